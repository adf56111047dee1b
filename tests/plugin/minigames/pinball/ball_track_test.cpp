/*
 * Checks how a ball's recorded flight is read from bytes and written to them: seven header
 * integers, then three lists, each led by its count, of hit statistics, collision events and
 * points. The helpers build such buffers by hand, so that BallTrack::Parse is tested against the
 * layout itself, and the last test passes BallTrackWriter's bytes through the same Parse.
 * ReplayPosition turns the parsed points into the ball's place at a step. A buffer that is cut
 * short or declares too much makes Parse throw and leaves the track empty.
 */
#include "plugin/minigames/pinball/track/ball_track.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace Fish {
namespace {

using engine::Vec2;

// Integers are stored low byte first: 7 becomes 07 00 00 00 and -4 becomes FC FF FF FF. The cast
// to unsigned makes the shift of a negative number bring in zeros.
std::vector<uint8_t> Ints(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (int32_t value : values)
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return out;
}

// 7 is the scene, 9 the dead index and 5 the count of global triggers. Seven integers make 28
// bytes, and the three counts that follow bring an empty track to 40.
std::vector<uint8_t> Header() { return Ints({7, 2, 9, 0, 0, 5, 1}); }

// The fold runs over commas, which are evaluated left to right, so the parts stand in the buffer
// in the order of the arguments.
template <class... Parts>
std::vector<uint8_t> Join(const Parts&... parts) {
    std::vector<uint8_t> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

TEST(BallTrack, AnEmptyTrackIsFortyBytesOfHeaderAndCounts) {
    BallTrack track;
    const auto bytes = Join(Header(), Ints({0, 0, 0}));
    ASSERT_EQ(bytes.size(), 40u);
    track.Parse(bytes);
    EXPECT_EQ(track.SceneID(), 7);
    EXPECT_EQ(track.DeadIndex(), 9);
    EXPECT_EQ(track.GlobalTriggerCount(), 5);
    EXPECT_TRUE(track.Statistic.empty());
    EXPECT_TRUE(track.TrackEvents.empty());
    EXPECT_TRUE(track.TrackPositions.empty());
    EXPECT_FALSE(ReplayPosition(track, 0));
}

TEST(BallTrack, PointsAreSignedTenthsAndEventsKeepTheirOrder) {
    BallTrack track;
    const std::vector<uint8_t> extremes{0xFF, 0x7F, 0x00, 0x80,
                                        0x0F, 0x00, 0xF6, 0xFF};  // (3276.7, -3276.8), (1.5, -1)
    // Two statistics of type, index and hits: (1, 0, 3) and (1, 0, 0). Two events of type, index
    // and step: (0, 12, 1) and (3, 1, 1). Then the count of the points, whose bytes follow as
    // pairs of signed 16-bit numbers: 0x7FFF is 32767, or 3276.7, and 0xFFF6 is -10, or -1.
    track.Parse(Join(Header(), Ints({2, 1, 0, 3, 1, 0, 0}), Ints({2, 0, 12, 1, 3, 1, 1}), Ints({2}), extremes));
    ASSERT_EQ(track.TrackPositions.size(), 2u);
    EXPECT_FLOAT_EQ(track.TrackPositions[0].x, 3276.7f);
    EXPECT_FLOAT_EQ(track.TrackPositions[0].y, -3276.8f);
    EXPECT_EQ(track.TrackPositions[1], (Vec2{1.5f, -1}));
    // A statistic of no hits is dropped; both events of step 1 stay, in stored order.
    ASSERT_EQ(track.Statistic.size(), 1u);
    ASSERT_EQ(track.TrackEvents.size(), 2u);
    EXPECT_EQ(track.TrackEvents[0].BallIndex, 12);
    EXPECT_EQ(track.TrackEvents[1].BallType, EFixedBallType::RewardC);
    EXPECT_EQ(*ReplayPosition(track, 0), track.TrackPositions[0]);
    // Step 1 lies halfway between the two points, at x = 1639.1, and two points give no step 2.
    EXPECT_FLOAT_EQ(ReplayPosition(track, 1)->x, (3276.7f + 1.5f) / 2);
    EXPECT_FALSE(ReplayPosition(track, 2));
}

// Whatever a refused track held before its fault, and whatever the track held before it, is gone: a script or a
// replay finds an empty track, not a part of one.
TEST(BallTrack, ARefusedTrackLeavesNothingBehind) {
    const auto expectEmpty = [](const BallTrack& track) {
        EXPECT_TRUE(track.Statistic.empty());
        EXPECT_TRUE(track.TrackEvents.empty());
        EXPECT_TRUE(track.TrackPositions.empty());
        EXPECT_EQ(track.SceneID(), 0);
        EXPECT_EQ(track.BornIndex(), 0);
        EXPECT_EQ(track.DeadIndex(), 0);
        EXPECT_EQ(track.LifeTime(), 0);
        EXPECT_EQ(track.GlobalTriggerCount(), 0);
        EXPECT_EQ(track.GroundTriggerCount(), 0);
    };
    // One statistic, one event and one point, (1.6, 1.6), as each half of 0x00100010 is 16.
    const std::vector<uint8_t> whole = Join(Header(), Ints({1, 1, 0, 3, 1, 2, 0, 5, 1, 0x00100010}));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case refused[] = {
        {"cut inside the second point",
         Join(Header(), Ints({1, 1, 0, 3, 0, 3, 0x00100010}), std::vector<uint8_t>{1, 2})},
        {"more statistics than the buffer holds", Join(Header(), Ints({50, 1, 0, 2}))},
        {"cut inside the header", Ints({1, 2})},
        {"too many points", Join(Header(), Ints({1, 3, 0, 2, 0, BallTrack::kMostPoints + 1}))},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        BallTrack track;
        // The track is filled first, so that values left over from it would show after the
        // refusal.
        track.Parse(whole);
        ASSERT_EQ(track.TrackPositions.size(), 1u);
        EXPECT_THROW(track.Parse(c.bytes), engine::Error);
        expectEmpty(track);
        EXPECT_LE(track.Statistic.capacity(), 100u) << "a declared count reserves nothing";
        EXPECT_EQ(track.GetRewardBallTriggerNum(EFixedBallType::RewardA), 0);
    }

    // Negative counts read nothing; a later parse leaves nothing of an earlier one.
    BallTrack track;
    track.Parse(whole);
    track.Parse(Join(Header(), Ints({-4, -1, -9})));
    EXPECT_TRUE(track.Statistic.empty());
    EXPECT_TRUE(track.TrackPositions.empty());
    EXPECT_EQ(track.DeadIndex(), 9);
}

// A flight longer than a track may hold is a damaged track, refused before its records are read, however many of
// them the buffer really holds: 11,000 points would hold the board for 220 s.
TEST(BallTrack, ATrackLongerThanAFlightIsRefused) {
    // A point takes 4 bytes and a record 12. With the declared points really present, a refusal
    // comes from the limit and not from a lack of bytes.
    const auto points = [](int32_t count) { return std::vector<uint8_t>(4 * static_cast<size_t>(count), 0); };
    const auto records = [](int32_t count) { return std::vector<uint8_t>(12 * static_cast<size_t>(count), 0); };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case refused[] = {
        {"11,000 points", Join(Header(), Ints({0, 0, 11000}), points(11000))},
        {"one point too many", Join(Header(), Ints({0, 0, BallTrack::kMostPoints + 1}), points(2001))},
        {"too many collisions", Join(Header(), Ints({0, BallTrack::kMostRecords + 1}), records(2001), Ints({0}))},
        {"too many statistics", Join(Header(), Ints({BallTrack::kMostRecords + 1}), records(2001), Ints({0, 0}))},
        {"a huge count", Join(Header(), Ints({0, 0, 0x7FFFFFFF}))},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        BallTrack track;
        EXPECT_THROW(track.Parse(c.bytes), engine::Error);
        EXPECT_TRUE(track.TrackPositions.empty());
        EXPECT_TRUE(track.TrackEvents.empty());
        EXPECT_TRUE(track.Statistic.empty());
    }
    // The limit itself is still accepted. At 20 ms a point, which 220 s for 11,000 points implies,
    // 2,000 points last 40 s.
    BallTrack longest;
    longest.Parse(Join(Header(), Ints({0, 0, BallTrack::kMostPoints}), points(BallTrack::kMostPoints)));
    EXPECT_EQ(longest.TrackPositions.size(), 2000u);
}

TEST(BallTrack, RewardHitsComeFromTheFirstStatisticOfTheirType) {
    BallTrack track;
    // RewardA has two statistics, of 3 hits and of 6: the answer is 3, not their sum 9. White has
    // one as well, of 2 hits, and is refused all the same.
    track.Parse(Join(Header(), Ints({3, 1, 0, 3, 1, 1, 6, 0, 4, 2}), Ints({0, 0})));
    EXPECT_EQ(track.GetRewardBallTriggerNum(EFixedBallType::RewardA), 3);
    EXPECT_EQ(track.GetRewardBallTriggerNum(EFixedBallType::RewardB), 0);
    EXPECT_THROW(track.GetRewardBallTriggerNum(EFixedBallType::White), std::invalid_argument);
}

TEST(BallTrack, WhatTheWriterWritesReadsBack) {
    BallTrackWriter writer;
    writer.sceneID = 2;
    writer.bornIndex = 3;
    writer.deadIndex = 10;
    writer.lifeTime = 4.5f;
    // Points are rounded to tenths: 200.06 becomes 2001 tenths, where cutting off would give 2000.
    // 5000 would be 50000 tenths, more than a signed 16-bit number holds, so it ends at 32767.
    writer.points = {{0, 370}, {-12.34f, 200.06f}, {5000, -5000}};
    writer.Hit(EFixedBallType::White, 17, 1);
    writer.Hit(EFixedBallType::RewardB, 0, 2);
    writer.Hit(EFixedBallType::White, 17, 2);
    const auto bytes = writer.Bytes();
    // The two hits on ball 17 share one statistic but stay two events, hence 2 statistics and 3
    // events: 40 + 60 + 12 = 112 bytes.
    EXPECT_EQ(bytes.size(), 40u + 12 * (2 + 3) + 4 * 3);

    BallTrack track;
    track.Parse(bytes);
    EXPECT_EQ(track.BornIndex(), 3);
    EXPECT_EQ(track.DeadIndex(), 10);
    EXPECT_FLOAT_EQ(track.LifeTime(), 4.5f);
    ASSERT_EQ(track.TrackPositions.size(), 3u);
    EXPECT_FLOAT_EQ(track.TrackPositions[1].x, -12.3f);
    EXPECT_FLOAT_EQ(track.TrackPositions[1].y, 200.1f);
    EXPECT_FLOAT_EQ(track.TrackPositions[2].x, 3276.7f);  // Clamped to what the format holds.
    ASSERT_EQ(track.TrackEvents.size(), 3u);
    EXPECT_EQ(track.TrackEvents[2].Frame, 2);
    ASSERT_EQ(track.Statistic.size(), 2u);
    EXPECT_EQ(track.Statistic[0].TriggerCount, 2);
    EXPECT_EQ(track.GetRewardBallTriggerNum(EFixedBallType::RewardB), 1);
}

}  // namespace
}  // namespace Fish
