#include "plugin/net/transport/net_coder.h"

#include <gmock/gmock.h>

#include <bit>

#include "engine/base/codec.h"
#include "engine/base/settings.h"
#include "plugin/net/transport/frame_reader.h"
#include "standin/wire.h"

namespace Fish {
namespace {

using namespace engine;

// 2587 in decimal, which is how the FrameReader test reports it after the greeting.
constexpr uint16_t kSeed = 0x0a1b;
const NetCoder coder({}, kSeed);
const standin::Wire server({}, kSeed);

/// With one intake for all, as a connection has, so that what a body leaves behind could show in the next.
std::optional<Json> Decode(std::string_view content) {
    static NetCoder::Intake intake = coder.NewIntake();
    // The coder takes a body without its header, as reading the header is left to the FrameReader.
    std::string body = server.Frame(content).substr(NetCoder::kHeaderSize);
    return coder.Decode(body, intake);
}

/// A frame's header, then its descrambled body in hexadecimal.
std::string Plain(const std::string& frame) {
    std::string body = frame.substr(NetCoder::kHeaderSize);
    // The key is the seed plus the body's length, so the length must be taken from the body alone,
    // without the four header characters.
    Scrambler().Apply(kSeed + body.size(), body);
    return frame.substr(0, NetCoder::kHeaderSize) + " " + HexEncode(body);
}

/// What a reader makes of a stream that arrives in these pieces.
std::vector<std::string> Read(const std::vector<std::string_view>& pieces) {
    using Kind = FrameReader::Step::Kind;
    std::vector<std::string> outcomes;
    FrameReader reader({});
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            // Copies no more than the reader has room for, so a piece can take several turns. The
            // reader must have room after each step, or this loop would not end.
            const size_t count = piece.copy(reader.Room().data(), reader.Room().size());
            piece.remove_prefix(count);
            const FrameReader::Step step = reader.Advance(count);
            if (step.kind == Kind::Seed) outcomes.push_back("seed " + std::to_string(reader.Coder().Seed()));
            if (step.kind == Kind::Heartbeat) outcomes.push_back("heartbeat");
            // "none" stands for a frame that was read correctly but carries no message for the
            // client.
            if (step.kind == Kind::Message) outcomes.push_back(step.message ? step.message->Dump() : "none");
        }
    }
    return outcomes;
}

TEST(NetCoder, ScramblesARequestAsTheServerExpects) {
    // The header is the body's length as four hexadecimal digits and is not scrambled: 0014 for
    // the 20 bytes of this request.
    EXPECT_EQ(coder.Encode(R"({"cmd":"heart_beat"})"), "0014" + HexDecode("67f8a488c753f740fa53ee823c1a2a93ec5f4e3e"));
    // Four digits reach 65,535 at most; one byte more must be refused, since its length could not
    // be written.
    EXPECT_EQ(coder.Encode(std::string(0xffff, 'x')).substr(0, 4), "ffff");
    EXPECT_THROW(coder.Encode(std::string(0x10000, 'x')), Error);
}

// Client and stand-in both take the scrambler from the settings, so that they change together.
TEST(NetCoder, TakesTheModulusFromTheSettings) {
    const std::string_view request = R"({"cmd":"heart_beat"})";
    // Kept to be put back at the end, since the settings are shared with the other tests.
    const Json usual = Settings::Get("fish.scrambler.modulus");
    EXPECT_EQ(usual.AsInt(), 251);
    EXPECT_EQ(NetCoder(Scrambler::FromSettings("fish"), kSeed).Encode(request), coder.Encode(request));

    Settings::Set("fish.scrambler.modulus", 97);
    const Scrambler changed = Scrambler::FromSettings("fish");
    EXPECT_EQ(changed.modulus, 97u);
    std::string frame = NetCoder(changed, kSeed).Encode(request);
    EXPECT_NE(frame, coder.Encode(request));
    standin::Wire reader(changed, kSeed);
    reader.Feed(frame);
    EXPECT_EQ(reader.TakeBody(), request);

    // The scrambler refuses these as soon as it is read from the settings, before a coder can use
    // them.
    for (int modulus : {0, 257}) {
        Settings::Set("fish.scrambler.modulus", modulus);
        EXPECT_THROW(Scrambler::FromSettings("fish"), Error) << modulus;
    }
    Settings::Set("fish.scrambler.modulus", usual);
}

TEST(NetCoder, ReadsHeadersLeniently) {
    // Characters that are no hexadecimal digits are not refused. Letters count on past f, so "g"
    // is 16 and "x" is 33: "0x10" gives 33 * 256 + 16 = 8464. "-" counts as 0, and "g000" would be
    // 65,536, which wraps to 0 in 16 bits.
    const std::pair<const char*, int> cases[] = {{"0000", 0},   {"00ab", 171},  {"00AB", 171}, {"ffff", 65535},
                                                 {"00g0", 256}, {"0x10", 8464}, {"0-10", 16},  {"g000", 0}};
    for (const auto& [header, value] : cases) EXPECT_EQ(NetCoder::DecodeNumber(header), value) << header;
}

TEST(NetCoder, LaysOutVerifyFramesAndCutsLargeIds) {
    const Shooter shooter{.userId = 0x0102030405060708, .tableId = -2, .seatId = 3};
    // After "$fs" (246673) and the type come the user, table, seat, weapon, x, y and bullet, with
    // the high byte first: 4 + 8 + 8 + 1 + 2 + 4 + 4 + 1 = 32 bytes, or 0020. Bullet 300 is cut to
    // its low byte, 2c.
    EXPECT_EQ(Plain(coder.EncodeFireVerify(shooter, {.weaponId = 2114, .x = 0.5f, .y = -2, .bulletId = 300})),
              "0020 24667301"
              "0102030405060708"
              "fffffffffffffffe"
              "03"
              "0842"
              "3f000000"
              "c0000000"
              "2c");
    // The bullet comes before the weapon here, unlike in a fire frame. The fish id keeps its low
    // 16 bits: 0x12345 goes out as 2345.
    const HitReport hit{.bulletId = 9, .weaponId = 2114, .fishId = 0x12345, .dirx = 1, .diry = 0.25f};
    EXPECT_EQ(Plain(coder.EncodeCatchVerify(shooter, hit, NetCoder::CMD_CATCH_VERIFY2)),
              "0022 24667307"
              "0102030405060708"
              "fffffffffffffffe"
              "03"
              "09"
              "0842"
              "2345"
              "3f800000"
              "3e800000");
}

TEST(NetCoder, DecodesBinaryRecordsAndRefusesShortOnes) {
    // Gold and item counts are signed: fffffffffffffff6 is -10 and ffffffff is -1. In a catch
    // record a count byte says how many items of six bytes follow, two for the id and four for the
    // count.
    const std::pair<const char*, const char*> cases[] = {
        {"02"
         "ff"
         "0842"
         "01"
         "fffffffffffffff6"
         "0000010000000000",
         R"({"cmd":"fire_response","bulletId":255,"weaponId":2114,"reason":1,"gold":-10,"totalGold":1099511627776})"},
        {"03"
         "04"
         "07"
         "0835"
         "3f000000"
         "3e800000"
         "0000000100000000",
         R"({"cmd":"fire_broadcast","seatId":4,"bulletId":7,"weaponId":2101,"x":0.5,"y":0.25,"gold":4294967296})"},
        {"05"
         "02"
         "07"
         "0835"
         "ffff"
         "3f000000"
         "bf000000"
         "00",
         R"({"cmd":"catch_success","seatId":2,"bulletId":7,"weaponId":2101,"fishId":65535,"dirx":0.5,"diry":-0.5,"items":[]})"},
        {"05"
         "02"
         "07"
         "0835"
         "0001"
         "3f000000"
         "3f000000"
         "02"
         "0065000001f4"
         "0c1dffffffff",
         R"({"cmd":"catch_success","seatId":2,"bulletId":7,"weaponId":2101,"fishId":1,"dirx":0.5,"diry":0.5,)"
         R"("items":[{"itemId":101,"count":500},{"itemId":3101,"count":-1}]})"},
        {"06"
         "07"
         "0102"
         "03",
         R"({"cmd":"catch_failed","bulletId":7,"fishId":258,"reason":3})"},
    };
    for (const auto& [hex, text] : cases) {
        const std::string record = "$fs" + HexDecode(hex);
        EXPECT_EQ(Decode(record).value().Dump(), text);
        EXPECT_EQ(standin::PackRecord(Json::Parse(text)), record);
        // Starts at 3, the bare "$fs" without even a type, and ends one byte short of the whole
        // record.
        for (size_t size = 3; size < record.size(); ++size) {
            ASSERT_TRUE(Decode(record));  // The whole record first, whose bytes a short one must not take up.
            EXPECT_THROW(Decode(record.substr(0, size)), Error) << text << size;
        }
    }
    // A record of this type is no error, but it yields no message.
    EXPECT_EQ(Decode("$fs\x04"), std::nullopt);
}

TEST(NetCoder, GivesEachFloatItsOwnValueThoughTheyShareTheirPlaces) {
    // More floats than the coder keeps, each seen twice: once new and once again, so that some come back to the
    // place of another.
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t step = 0; step < 200; ++step) {
            const float x = 0.1f + 0.37f * static_cast<float>(step);
            const uint32_t bits = std::bit_cast<uint32_t>(x);
            // The x value starts at byte 8, after "$fs", the type, the seat, the bullet and two
            // bytes of weapon; the loop below writes it there with the high byte first.
            std::string record = "$fs" + HexDecode("030102083500000000000000000000000000000000");
            for (int shift = 0; shift < 4; ++shift) record[8 + shift] = static_cast<char>(bits >> (24 - 8 * shift));
            const Json message = Decode(record).value();
            EXPECT_EQ(message["x"], Json(x)) << step;
            // Checked as well, so that the changing x cannot pass as the value of its neighbour,
            // which stays 0.
            EXPECT_EQ(message["y"], Json(0.0f)) << step;
        }
    }
}

TEST(NetCoder, RefusesWhatIsNoMessage) {
    // Subtracts the eight characters around the filler, so the whole text has exactly `size`
    // characters.
    const auto ofSize = [](size_t size) { return R"({"a":")" + std::string(size - 8, 'x') + R"("})"; };
    EXPECT_TRUE(Decode(ofSize(65536)));
    // The limit of 65,536 applies to the unpacked text: a run of one letter packs into a small
    // frame, so the header's length alone could not catch it.
    for (const std::string& content : {ofSize(65537), std::string("[1]"), std::string("{"), std::string()}) {
        EXPECT_THROW(Decode(content), Error) << content.substr(0, 10);
    }
    EXPECT_THROW(coder.Decode("not compressed"), Error);
    // A greeting of four zeros would be a seed of 0, which the reader refuses.
    EXPECT_THROW(Read({"0000"}), Error);
}

TEST(FrameReader, ReadsAlikeWhereverTheStreamIsSplit) {
    const std::string bytes = server.Greeting() + server.Frame(R"({"cmd":"一"})") + server.Heartbeat() +
                              server.Frame("$fs\x09") + server.Frame("$fs\x06\x01\x01\x01\x02") + server.Heartbeat();
    const std::string_view stream = bytes;
    const std::vector<std::string> expected = {"seed 2587",
                                               R"({"cmd":"一"})",
                                               "heartbeat",
                                               "none",
                                               R"({"cmd":"catch_failed","bulletId":1,"fishId":257,"reason":2})",
                                               "heartbeat"};
    std::vector<std::string_view> byteByByte;
    // Split points fall inside headers, bodies and the three-byte character alike. At 0 the first
    // piece is empty, and `Read` skips it.
    for (size_t at = 0; at < stream.size(); ++at) {
        EXPECT_EQ(Read({stream.substr(0, at), stream.substr(at)}), expected) << "split at " << at;
        byteByByte.push_back(stream.substr(at, 1));
    }
    EXPECT_EQ(Read(byteByByte), expected);
}

}  // namespace
}  // namespace Fish
