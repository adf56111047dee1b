#include "host/foundation/util/util.h"

#include <gmock/gmock.h>

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/net/http.h"
#include "engine/scene/frame.h"
#include "engine/ui/image.h"
#include "host/foundation/configs.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_storage.h"
#include "host/foundation/util/data_stream.h"
#include "host/foundation/util/file_utils.h"
#include "host/foundation/util/request_utils.h"
#include "tests/support/expected_errors.h"
#include "tests/support/network/stepped_standin.h"
#include "tests/support/restoring.h"
#include "tests/support/stage.h"

using namespace Host;
using testing::ElementsAre, testing::HasSubstr, testing::Not, testing::Optional;

TEST(DataStorage, HasItsDefaultsAndKeepsTokensOutOfThePlainStore) {
    EXPECT_TRUE(DataStorage::GetZhenDong());
    EXPECT_EQ(DataStorage::GetTileSkin(), 1);
    // The switch is on when nothing is stored, and a stored 2 turns it off, so it cannot be read
    // as a plain zero or non-zero flag.
    DataStorage::SaveInt(DataStorage::ZhenDong, 2);
    EXPECT_FALSE(DataStorage::GetZhenDong());

    DataStorage::SaveLoginToken("pearl");
    // The general SaveString has to recognise this key as well. The stored value comes back
    // through GetJwtToken, yet the settings file on disk must hold neither token.
    DataStorage::SaveString("jwttoken", "pearl");
    EXPECT_EQ(DataStorage::GetLoginToken() + DataStorage::GetJwtToken(), "pearlpearl");
    EXPECT_THAT(Files::Read(Files::DataDir() / "stored_settings.json"), Not(HasSubstr("pearl")));
}

TEST(DataStream, ReadsAndWritesInEitherByteOrder) {
    DataStream stream(true);
    stream.Write<uint16_t>(0x1234);
    stream.Write<int32_t>(-2);
    // The change applies to later writes and leaves earlier bytes alone: 1234 and fffffffe are
    // big-endian, and the last value becomes 3412.
    stream.SetBigEndian(false);
    stream.Write<uint16_t>(0x1234);
    EXPECT_EQ(HexEncode(stream.ToByteArray()), "1234fffffffe3412");

    DataStream fixed(stream.ToByteArray(), true);
    // Six back from the end of eight bytes is offset 2, where the int32 begins. Reading it leaves
    // two bytes, so neither another four-byte read nor a three-byte write fits, and both throw.
    fixed.Seek(-6, DataStream::Origin::End);
    EXPECT_EQ(fixed.Read<int32_t>(), -2);
    EXPECT_THROW(fixed.Read<int32_t>(), Error);
    EXPECT_THROW(fixed.WriteRaw("abc"), Error);
}

TEST(DataStream, NamedReadersAndWritersFollowTheByteOrder) {
    struct Case {
        bool bigEndian;
        std::function<void(DataStream&)> write;
        std::string bytes;
        std::function<int64_t(DataStream&)> read;
        // The 64-bit type keeps signed and unsigned results apart: the bytes fffffffe read as -2
        // through ReadSInt32 but as 4294967294 through ReadInt32.
        int64_t value;
    };
    const std::vector<Case> cases{
        {true, [](DataStream& s) { s.WriteUInt16(0x1234); }, "1234", [](DataStream& s) { return s.ReadUInt16(); },
         0x1234},
        {false, [](DataStream& s) { s.WriteInt16(0x1234); }, "3412", [](DataStream& s) { return s.ReadInt16(); },
         0x1234},
        {true, [](DataStream& s) { s.WriteSInt32(-2); }, "fffffffe", [](DataStream& s) { return s.ReadSInt32(); }, -2},
        {true, [](DataStream& s) { s.WriteInt32(0xfffffffe); }, "fffffffe", [](DataStream& s) { return s.ReadInt32(); },
         0xfffffffe},
        {false, [](DataStream& s) { s.WriteSInt64(-3); }, "fdffffffffffffff",
         [](DataStream& s) { return s.ReadSInt64(); }, -3},
        {true, [](DataStream& s) { s.WriteSByte(-1); }, "ff", [](DataStream& s) { return s.ReadSByte(); }, -1},
        {false, [](DataStream& s) { s.WriteByte(0xfe); }, "fe", [](DataStream& s) { return s.ReadUByte(); }, 0xfe},
        {true, [](DataStream& s) { s.WriteInteger(std::string("\x01\x02\x03", 3)); }, "030201",
         [](DataStream& s) { return s.ReadUByte(); }, 3},
    };
    for (const Case& test : cases) {
        DataStream stream(test.bigEndian);
        test.write(stream);
        EXPECT_EQ(HexEncode(stream.ToByteArray()), test.bytes);
        // Writing leaves the position at the end, so the stream has to go back before the same
        // bytes are read.
        stream.Seek(0);
        EXPECT_EQ(test.read(stream), test.value) << test.bytes;
    }

    // Covers nothing, one byte and an odd count, where the middle byte stays in place.
    for (auto [bytes, flipped] : {std::pair{"", ""}, {"a", "a"}, {"abcde", "edcba"}}) {
        std::string flip = bytes;
        EXPECT_EQ(DataStream::FlipBytes(flip), flipped);
    }
    // Offset 2 and length 4 select "abcd", whose big-endian value is 0x61626364. In the next
    // check, offset 2 plus length 2 passes the end of a three-byte string, so construction throws.
    DataStream part("..abcd..", 2, 4, true);
    EXPECT_EQ(part.ReadUInt32(), 0x61626364u);
    EXPECT_THROW(DataStream("abc", 2, 2, true), Error);
    part.Close();
    EXPECT_THROW(part.ReadByte(), Error);
}

TEST(FileUtils, ListsCopiesAndDeletesByName) {
    auto source = Files::DataDir() / "source", target = Files::DataDir() / "target";
    for (const char* name : {"a.ab", "b.AB", "deep/c.ab"}) FileUtils::WriteStringToFile(source / name, "\r\n 1.2 \n3");
    for (const char* name : {"b.AB", "own.txt"}) FileUtils::WriteVersionData(target / name, "old");
    // The copy replaces the target's older b.AB but leaves own.txt, which the source does not
    // have.
    FileUtils::CopyDir(source, target);
    // Removes a.ab alone: the suffix is matched with its case, so b.AB stays, and the search does
    // not go into deep. GetFiles does descend, which is why deep/c.ab is listed next.
    FileUtils::DelFiles(target, ".ab");
    EXPECT_THAT(FileUtils::GetFiles(target, "?.*"), ElementsAre(target / "b.AB", target / "deep/c.ab"));
    EXPECT_THAT(FileUtils::GetDirectories(target), Optional(ElementsAre(target / "deep")));
    // The stored text starts with a line break and pads the number with spaces. The reader skips
    // the blank line, trims the first real one and ignores the "3" after it.
    EXPECT_EQ(FileUtils::ReadVersionData(target / "b.AB"), "1.2");
    EXPECT_THAT(FileUtils::ReadStringListFromFile(target / "own.txt"), ElementsAre("old"));
    EXPECT_FALSE(FileUtils::EnsurePath(""));
}

TEST(HostUtil, RoundsHalvesToEvenAndDerivesItsConfiguration) {
    const Restoring kept{Configs::isTestCancelURL, HostContext::inst};
    // Both numbers are exact in binary and so are true halves: 0.125 goes down to 0.12 and 0.375
    // up to 0.38. Rounding halves up would give 0.13 for the first.
    EXPECT_THAT((std::array{Util::Float(0.125), Util::Float(0.375)}), ElementsAre(0.12f, 0.38f));
    EXPECT_EQ(ToText(ZeRodurur::bundleVersion, "#0.0000"), "5.0500");
    HostContext::inst.fishClientId = [] { return "Android_5.220_guest"; };
    // The value is the part between the underscores of the client id.
    EXPECT_EQ(Configs::fish_versin(), "5.220");
    // Taken before the flag changes, because the address is worked out on the call.
    std::string production = Configs::appAccountCancelURL();
    Configs::isTestCancelURL = true;
    EXPECT_NE(Configs::appAccountCancelURL(), production);
}

TEST(HostUtil, IdentitiesComeFromTheNewestFileAndAlwaysArrive) {
    Settings::Set("content.package", (Files::DataDir() / "package").string());
    std::string seen;
    // The word "later:" separates identities delivered during the calls from those that come
    // within the next two frames. With no file at all, both callbacks still get a single space,
    // and not silence.
    auto identities = [&] {
        seen.clear();
        Util::loadCallback note{kNoOwner, [&](const std::string& identity) { seen += identity + "|"; }};
        Util::getApkMd5(note);
        Util::getABZipMd5(note);
        seen += "later:";
        for (int frame = 0; frame < 2; ++frame) Frame::Step(0.02f);
        return seen;
    };
    EXPECT_EQ(identities(), "later: | |");

    ExpectError("当前热更开启，本地AB文件md5为空");
    Files::Write(Configs::SaveLocalABVersion(), R"({"apk_uuid":"apk1"})");
    EXPECT_EQ(identities(), "later:apk1| |");

    // A downloaded version file outranks the local one and answers both questions during the call.
    // The list written next replaces the resource identity alone, so apk2 stays and res2 becomes
    // res3.
    Files::Write(Files::DataDir() / "ZQ_Android/version.json", R"({"apk_uuid":"apk2","md5":"res2"})");
    EXPECT_EQ(identities(), "apk2|res2|later:");
    Files::Write(Configs::version_path(), R"({"common/AB_Android_ZQ":"res3"})");
    EXPECT_EQ(identities(), "apk2|res3|later:");
}

namespace {

class Downloads : public StageTest {
protected:
    // The members below are initialised before this body runs, in their declared order, so standIn
    // must stay above base.
    Downloads() { utils->cdnurl = base; }

    /// Serves a picture that is known by its width.
    std::string ServePicture(const std::string& path, int width) {
        Files::Write(served / path, Bitmap(width, 2, {9, 9, 9, 255}).EncodePng());
        return base + path;
    }

    Ref<Image> Ask(const std::string& url) {
        Ref<Image> image = Node::Create("head")->Add<Image>();
        utils->SetAsyncImage(url, image, true, {kNoOwner, [this] { ++callbacks; }});
        return image;
    }

    void Finish() {
        // When nothing is pending no frame is run, so an answer from storage has to arrive without
        // one.
        while (Http::Pending() > 0) {
            standIn.Settle();
            Run(kFrame);
        }
    }

    void SetUp() override { standIn->web.Serve("/", served); }

    SteppedStandIn standIn;
    std::string base = standIn->BaseUrl();
    Files::Path served = Files::DataDir() / "served";
    Ref<RequestUtils> utils = RequestUtils::Instance();
    int callbacks = 0;
};

}  // namespace

TEST_F(Downloads, OnePictureIsFetchedOnceEvenAfterAFailureAndARestart) {
    std::string url = ServePicture("head.png", 5);
    standIn->web.Fail("head.png");
    Ref<Image> unlucky = Ask(url), local = Ask("file://" + (served / "head.png").string());
    Finish();
    // Neither picture arrives: the first meets the failing server, and a file address is not
    // loaded even though the file exists.
    EXPECT_FALSE(unlucky->sprite || local->sprite);

    // Three images ask for one address while it is still loading, and one is destroyed before the
    // answer. The other two must be filled from the single request.
    Ref<Image> first = Ask(url), second = Ask(url);
    DestroyImmediate(Ask(url)->GetNode());
    Finish();
    EXPECT_EQ(first->GetNode()->Size(), Vec2({5, 2}));
    EXPECT_TRUE(second->sprite);
    // Five asks have been made by now, so a caller cannot count on its callback in every case.
    EXPECT_EQ(callbacks, 3);

    // A new instance has nothing in memory, so the sprite must come from what was stored. It is
    // set before Ask returns, and the server's count stays at two: the failure and the one
    // success.
    DestroyImmediate(utils->GetNode());
    utils = RequestUtils::Instance();
    EXPECT_TRUE(Ask(url)->sprite);
    EXPECT_EQ(standIn->web.Received("head.png").size(), 2u);
}

TEST_F(Downloads, APlaceholderAvatarBecomesOneOfOurOwn) {
    std::string first = ServePicture("avatars.example/mmopen/1", 3),
                second = ServePicture("avatars.example/mmopen/2", 3);
    // The hash is taken from the served file, so the picture has to be written first. Both
    // addresses serve identical bytes, and one hash therefore marks both.
    Settings::Set("hall.avatars.placeholder_md5", Md5Hex(Files::Read(served / "avatars.example/mmopen/1")));
    ServePicture("headimg/headimg_377.jpg", 8);
    // A fixed random value makes the choice land on picture 377, the only replacement that is
    // served.
    Random::SetSource([] { return 0.9999; });
    for (const std::string& url : {first, second, first}) {
        Ref<Image> image = Ask(url), waiting = Ask(url);
        Finish();
        // Two replacements of width 8 make 16, while two placeholders would make 6.
        EXPECT_EQ(image->sprite->size.x + waiting->sprite->size.x, 16);
    }
    EXPECT_EQ(callbacks, 6);
    // Two avatars and one replacement were fetched. The third round repeats the first address and
    // costs no request.
    EXPECT_EQ(standIn->web.Received().size(), 3u);
}

TEST_F(Downloads, AJsonFileIsKeptUnlessItGoesToACallbackOrFails) {
    std::string url = base + "notice.json", seen;
    Callback<std::string> note{kNoOwner, [&](const std::string& text) { seen += text; }};
    auto download = [&](const Callback<std::string>& callback, bool force) {
        utils->DownloadJsonFile(url, "notice.json", callback, force);
        Finish();
    };
    Files::Write(served / "notice.json", "[1]");
    // The first call stores [1]. The second has a callback and no force, so it gets the stored [1]
    // although [2] is now served. The forced third hands over [2] without storing it. The last two
    // meet the two failures set up below, so nothing more is seen and [1] remains stored.
    download({}, false);
    Files::Write(served / "notice.json", "[2]");
    download(note, false);
    download(note, true);
    standIn->web.Fail("notice.json", 404, 2);
    download(note, true);
    download({}, true);
    EXPECT_EQ(seen, "[1][2]");
    EXPECT_EQ(utils->GetConfigStr("notice.json"), "[1]");
    // A name that climbs out of the storage folder is refused with an exception.
    EXPECT_THROW(utils->DownloadJsonFile(url, "../../url.json", {}), Error);
}
