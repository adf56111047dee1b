#include <gmock/gmock.h>

#include <set>

#include "engine/base/files.h"
#include "standin/features/pinball_physics.h"
#include "standin/prelude.h"

namespace standin {
namespace {

using Fish::BallTrack;
using Fish::EFixedBallType;
using Fish::PinballBoard;

BallTrack Parsed(const Fish::BallTrackWriter& writer) {
    BallTrack track;
    track.Parse(writer.Bytes());
    return track;
}

TEST(PinballPhysics, TheSameDropAndSeedGiveTheSameTrack) {
    const auto first = SimulateBall(PinballBoard::Free(), 2, 42, 1).Bytes();
    EXPECT_EQ(SimulateBall(PinballBoard::Free(), 2, 42, 1).Bytes(), first);
    std::set<int> buckets;
    for (uint64_t seed = 1; seed <= 12; ++seed)
        buckets.insert(Parsed(SimulateBall(PinballBoard::Free(), 2, seed, 1)).DeadIndex());
    EXPECT_GT(buckets.size(), 2u) << "the seed should scatter the balls";
    EXPECT_THROW(SimulateBall(PinballBoard::Free(), 5, 1, 1), Error);
}

// What the board shows at a collision's step must be the ball touching what the collision names, and the ball
// comes to rest in the bucket that the track names. Counts the collisions with pegs and with reward balls.
std::pair<int, int> ExpectTouchesWhatItNames(const PinballBoard& board, const BallTrack& track) {
    int pegHits = 0, rewardHits = 0;
    EXPECT_GT(track.TrackPositions.size(), 20u);
    if (track.TrackPositions.empty()) return {};
    EXPECT_GE(track.DeadIndex(), 0);
    EXPECT_LT(track.DeadIndex(), 11);
    const Vec2 last = track.TrackPositions.back();
    EXPECT_EQ(board.BucketAt(last.x), track.DeadIndex());
    EXPECT_LT(last.y, board.bucketTop) << "it lands inside a bucket";
    for (const Fish::CollisionEvent& event : track.TrackEvents) {
        const auto shown = Fish::ReplayPosition(track, event.Frame);
        if (!shown) {
            ADD_FAILURE() << "no point at frame " << event.Frame;
            continue;
        }
        PinballBoard::Circle struck;
        if (event.BallType == EFixedBallType::White) {
            if (event.BallIndex < 0 || event.BallIndex >= static_cast<int>(board.pegs.size())) {
                ADD_FAILURE() << "no peg " << event.BallIndex;
                continue;
            }
            struck = board.pegs[event.BallIndex];
            ++pegHits;
        } else {
            auto reward = std::ranges::find(board.rewardBalls, event.BallType, &PinballBoard::RewardBall::type);
            if (reward == board.rewardBalls.end()) {
                ADD_FAILURE() << "no reward ball " << static_cast<int>(event.BallType);
                continue;
            }
            struck = reward->shape;
            ++rewardHits;
        }
        const float gap = (*shown - struck.center).Length() - struck.radius - board.ballRadius;
        EXPECT_LT(std::abs(gap), 4.0f) << "frame " << event.Frame;
    }
    return {pegHits, rewardHits};
}

TEST(PinballPhysics, AReplayedTrackTouchesThePegsItNames) {
    for (const PinballBoard* board : {&PinballBoard::Free(), &PinballBoard::Paid()}) {
        int pegHits = 0, rewardHits = 0;
        for (int drop = 0; drop < static_cast<int>(board->drops.size()); ++drop) {
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message() << "drop " << drop << " seed " << seed);
                const BallTrack track = Parsed(SimulateBall(*board, drop, seed, 1));
                EXPECT_EQ(track.BornIndex(), drop);
                const auto [pegs, rewards] = ExpectTouchesWhatItNames(*board, track);
                pegHits += pegs;
                rewardHits += rewards;
            }
        }
        EXPECT_GT(pegHits, 100);
        EXPECT_EQ(rewardHits > 0, !board->rewardBalls.empty());
    }
}

// The paid board's demonstration replays a stored track of its own board.
TEST(PinballPhysics, TheDemonstrationTrackIsOneOfThePaidBoard) {
    const std::string bytes = Files::Read(Files::ProjectDir() / "content/fish/config/ball_path");
    BallTrack track;
    track.Parse(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const auto [pegs, rewards] = ExpectTouchesWhatItNames(PinballBoard::Paid(), track);
    EXPECT_GT(pegs, 3);
    EXPECT_GT(rewards, 0);
}

}  // namespace
}  // namespace standin
