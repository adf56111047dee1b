#pragma once

#include <vector>

#include "engine/base/math.h"
#include "plugin/minigames/pinball/track/ball_track.h"

namespace Fish {

/// One board that balls fall through: the client lays its pegs, buttons and buckets out from it and the stand-in
/// computes its tracks on it, so the two always agree. Board units, y up, the origin at the board's centre.
struct PinballBoard {
    struct Circle {
        engine::Vec2 center;
        float radius = 0;
    };
    struct RewardBall {
        EFixedBallType type = EFixedBallType::RewardA;
        Circle shape;
    };
    struct Bucket {
        float left = 0, right = 0;
    };

    /// The free board, or the paid one with its three reward balls in the middle.
    static const PinballBoard& Free();
    static const PinballBoard& Paid();

    /// The bucket under `x`, by the buckets' edges.
    int BucketAt(float x) const;

    float left = 0, right = 0, top = 0, floor = 0;
    float ballRadius = 0;
    /// Row by row from the top, each row from the left: the index of a peg is its `BallIndex`.
    std::vector<Circle> pegs;
    /// The peg rows, as ranges of `pegs`: row r holds the pegs from rowStart[r] to rowStart[r + 1].
    std::vector<int> rowStart;
    std::vector<RewardBall> rewardBalls;
    /// Where a ball starts, by drop position; it falls from rest.
    std::vector<engine::Vec2> drops;
    /// The 11 landing buckets from the left; the walls between them rise to `bucketTop`.
    std::vector<Bucket> buckets;
    float bucketTop = 0;
};

}  // namespace Fish
