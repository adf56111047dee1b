#include <gmock/gmock.h>

#include "engine/base/codec.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/zip.h"
#include "host/foundation/hall/compression.h"
#include "host/foundation/hall/data_holder.h"
#include "host/foundation/hall/ft_des.h"
#include "host/foundation/hall/json_request_data.h"
#include "host/foundation/hall/json_utility.h"
#include "host/foundation/host_context.h"
#include "tests/support/expected_errors.h"
#include "tests/support/restoring.h"

using namespace Host;
using testing::ElementsAre, testing::StartsWith;

TEST(HallFrames, AreHeadedAndScrambledAsTheServerExpects) {
    FTCode code = FTCode::ForSeed(0x0a1b);
    EXPECT_EQ(HexEncode(Serialize("fish", code)), "30303034403fdb45");
    EXPECT_EQ(Serialize("", code), "0000");
    EXPECT_THAT(Serialize(std::string(65535, 'x'), code), StartsWith("ffff"));
    EXPECT_THROW(Serialize(std::string(65536, 'x'), code), Error);
    EXPECT_EQ(DataHolder::ParseHeader("00fF"), 255);
    for (const char* header : {"00g0", "-001", " 001", "0x01"}) EXPECT_THROW(DataHolder::ParseHeader(header), Error);
}

TEST(HallFrames, AreCutFromAnyPiecesAndBadBodiesStillCount) {
    FTCode code = FTCode::ForSeed(100);
    std::string stream =
        Serialize(Deflate("one"), code) + "0000" + Serialize("junk", code) + Serialize(Deflate("鱼"), code);
    const auto read = [&](const std::vector<std::string_view>& pieces) {
        DataHolder holder(code);
        std::vector<std::optional<std::string>> frames;
        for (std::string_view piece : pieces) {
            holder.PushData(piece);
            for (; holder.IsFinished(); holder.RemoveFromHead()) frames.push_back(holder.RecvData());
        }
        EXPECT_EQ(holder.Count(), 0u);
        return frames;
    };
    const std::string_view whole = stream;
    std::vector<std::string_view> byteByByte;
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THAT(read({whole.substr(0, at), whole.substr(at)}), ElementsAre("one", std::nullopt, std::nullopt, "鱼"))
            << "split at " << at;
        byteByByte.push_back(whole.substr(at, 1));
    }
    EXPECT_THAT(read(byteByByte), ElementsAre("one", std::nullopt, std::nullopt, "鱼"));
}

TEST(HallFrames, HeadersInEitherCaseAndKeysOfSeedPlusLength) {
    for (auto [digits, value] :
         {std::pair{"00ff", 255}, {"FFFF", 65535}, {"ffff", 65535}, {"001A", 26}, {"001a", 26}, {"0000", 0}})
        EXPECT_EQ(DataHolder::ParseHeader(digits), value) << digits;
    EXPECT_EQ(Serialize(std::string(26, 'a'), FTCode::ForSeed(0)).substr(0, 4), "001a");

    // A body of ten bytes on a connection with seed 100 is scrambled with the key 110, and scrambling is its own
    // inverse.
    const FTCode code = FTCode::ForSeed(100);
    std::string body = "0123456789", byHand = body;
    code.ftcode(body);
    code.scrambler.Apply(110, byHand);
    EXPECT_EQ(body, byHand);
    EXPECT_NE(body, "0123456789");
    code.ftcode(body);
    EXPECT_EQ(body, "0123456789");

    DataHolder holder(code);
    holder.PushData("00");
    EXPECT_FALSE(holder.IsFinished());
    holder.PushData("0g");
    EXPECT_THROW(holder.IsFinished(), Error);
    EXPECT_EQ(holder.Count(), 4u) << "a malformed header consumes nothing";
}

TEST(HallRequest, CarriesTheAccountAndKeepsPaymentDataOutOfTheLog) {
    const Restoring context{HostContext::inst};
    HostContext::inst.userId = [] { return 9007199254740993; };
    HostContext::inst.gameId = [] { return 132; };
    EXPECT_THAT(JsonRequestData("chat", {{"userId", 1}, {"text", "hi"}}).GetReqCMDStr(),
                StartsWith(R"({"cmd":"chat","vid":"2.7","params":{"userId":9007199254740993,"text":"hi","gameId":132,)"
                           R"("clientId":"Android_5.00_)"));
    EXPECT_THROW(JsonRequestData::SendMsgStr("chat", "{"), Error);

    std::string steps;
    HostContext::inst.openUIAsyn = {kNoOwner, [&](const std::string& window, int) { steps += window; }};
    HostContext::inst.buy = {kNoOwner, [&](const auto&... parts) { steps += (parts + ...); }};
    JsonRequestData::Buy("6", "1", "id", "gold", "order-77");
    EXPECT_EQ(steps, "NetLoadingPay61idgoldorder-77");
    EXPECT_FALSE(WasLogged("order-77"));
}

TEST(JsonUtility, TreatsNullByType) {
    Json obj = Json::Parse(R"({"null":null,"two":2,"list":["1",2]})");
    EXPECT_EQ(JsonUtility::ToInt(obj, "null", 4), 4);
    EXPECT_EQ(JsonUtility::ToString(obj, "null", "a") + JsonUtility::ToString(obj, "none", "b"), "b");
    EXPECT_THROW(JsonUtility::ToLong(obj, "null", 4), Error);
    EXPECT_TRUE(JsonUtility::ToBool(obj, "two", false));
    EXPECT_THAT(JsonUtility::ToList<int>(obj["list"]), ElementsAre(1, 2));
}

TEST(FtDes, RoundTripsUnderTheSameKeyOnly) {
    EXPECT_EQ(FtDes::FtEncode("").size(), 44u);
    EXPECT_EQ(FtDes::FtDecode(FtDes::FtEncode("")), "");
    std::string enciphered = FtDes::FtEncode("捕鱼~fish");
    EXPECT_EQ(FtDes::FtDecode(enciphered), "捕鱼~fish");
    EXPECT_THROW(FtDes::FtDecode("Zg=="), Error);
    Settings::Set("hall.cipher.key", "otherkey");
    EXPECT_EQ(FtDes::FtDecode(enciphered), "");
    EXPECT_EQ(FtDes::MD5Encode(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Base64Helper::Base64Encode("é", Base64Helper::Encoding::Latin1), "6Q==");
    EXPECT_EQ(Base64Helper::Base64Decode("6Q=="), "6Q==");
}

TEST(HallCompression, FailuresLeaveTheOutputAlone) {
    auto folder = Files::DataDir(), output = folder / "output";
    EXPECT_EQ(ZlibCompress::DecompressString(ZlibCompress::CompressString("abc")), "abc");
    for (std::string bytes : {std::string(), std::string("\0\xff", 2), std::string(70000, 'q')})
        EXPECT_EQ(ZlibCompress::DecompressBytes(ZlibCompress::CompressBytes(bytes)), bytes);
    EXPECT_EQ(ZlibCompress::DecompressBytesSubOne("not a zlib stream"), std::nullopt);
    EXPECT_EQ(ZlibCompress::DecompressBytes(ZlibCompress::CompressBytes("cut").substr(0, 5)), std::nullopt);
    Files::Write(output, "kept");
    EXPECT_THROW(ZlibCompress::CompressFile(folder / "missing", output), Error);
    EXPECT_FALSE(ZlibCompress::DecompressFile(output, output));
    EXPECT_FALSE(UtilityZip::ZipFile(folder / "missing", output));

    ASSERT_TRUE(UtilityZip::ZipFile(output, folder / "a.zip", "shell"));
    ExpectError("Unzip file failed error : ");
    EXPECT_FALSE(UtilityZip::UnZipFile(folder / "a.zip", folder, "wrong"));
    EXPECT_TRUE(UtilityZip::UnZipData(Files::Read(folder / "a.zip"), folder / "copy", "shell"));
    EXPECT_EQ(Files::Read(output) + Files::Read(folder / "copy/output"), "keptkept");

    // No folder entries, and one entry that climbs out.
    WriteZip(folder / "b.zip", {{"deep/er/file.txt", "inside"}, {"../escaped.txt", "outside"}}, "");
    EXPECT_TRUE(UtilityZip::UnZipFile(folder / "b.zip", folder / "unpacked"));
    EXPECT_EQ(Files::Read(folder / "unpacked/deep/er/file.txt"), "inside");
    EXPECT_FALSE(Files::Exists(folder / "escaped.txt"));
}
