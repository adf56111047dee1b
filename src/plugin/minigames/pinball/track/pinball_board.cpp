/*
 * Builds the free and the paid board from one set of measurements and finds the bucket under an x.
 * Build runs once for each board, on the first call of Free or Paid, and callers then share that
 * const object. Reward balls are placed before the pegs, because each peg position is tested
 * against them.
 */
#include "plugin/minigames/pinball/track/pinball_board.h"

#include <algorithm>

namespace Fish {

namespace {

constexpr int kBuckets = 11;
constexpr float kBucketWidth = 60;
constexpr int kRows = 10;
constexpr float kRowGap = 56;
constexpr float kFirstRow = 290;
constexpr float kPegRadius = 7;

PinballBoard Build(bool withRewardBalls) {
    PinballBoard board;
    board.left = -kBuckets * kBucketWidth / 2;
    board.right = -board.left;
    board.top = 400;
    board.floor = -420;
    board.bucketTop = -330;
    board.ballRadius = 12;
    if (withRewardBalls) {
        board.rewardBalls = {{EFixedBallType::RewardA, {{-165, 45}, 24}},
                             {EFixedBallType::RewardB, {{165, 45}, 24}},
                             {EFixedBallType::RewardC, {{0, -40}, 30}}};
    }
    // Rows alternate between pegs over the bucket walls and pegs over the buckets' middles.
    for (int row = 0; row < kRows; ++row) {
        board.rowStart.push_back(static_cast<int>(board.pegs.size()));
        const float y = kFirstRow - row * kRowGap;
        const bool overWalls = row % 2 == 0;
        // With left at -330, even rows span -270 to 270 in ten positions and odd rows -240 to 240
        // in nine.
        const float first = board.left + (overWalls ? kBucketWidth : kBucketWidth * 1.5f);
        const float last = board.right - (overWalls ? kBucketWidth : kBucketWidth * 1.5f);
        for (float x = first; x <= last + 0.5f; x += kBucketWidth) {
            const engine::Vec2 at{x, y};
            // A ball must pass between a reward ball and the pegs around it.
            const bool crowded = std::ranges::any_of(board.rewardBalls, [&](const PinballBoard::RewardBall& ball) {
                // The peg at (-210, 66) lies about 50 from RewardA's centre, less than 24 + 7 + 24
                // + 4 = 59, so the paid board omits it. Later pegs move down in index, so a
                // BallIndex fits only its own board.
                return (ball.shape.center - at).Length() < ball.shape.radius + kPegRadius + 2 * board.ballRadius + 4;
            });
            if (!crowded) board.pegs.push_back({at, kPegRadius});
        }
    }
    // The closing entry gives the last row an end as well.
    board.rowStart.push_back(static_cast<int>(board.pegs.size()));
    for (float x : {-120.0f, -60.0f, 0.0f, 60.0f, 120.0f}) board.drops.push_back({x, board.top - 30});
    for (int i = 0; i < kBuckets; ++i)
        board.buckets.push_back({board.left + i * kBucketWidth, board.left + (i + 1) * kBucketWidth});
    return board;
}

}  // namespace

const PinballBoard& PinballBoard::Free() {
    static const PinballBoard board = Build(false);
    return board;
}

const PinballBoard& PinballBoard::Paid() {
    static const PinballBoard board = Build(true);
    return board;
}

int PinballBoard::BucketAt(float x) const {
    // An x on a wall belongs to the bucket at its right: -270 gives 1. Beyond the sides, x falls
    // to bucket 0 or 10.
    for (int i = 0; i < static_cast<int>(buckets.size()); ++i)
        if (x < buckets[i].right) return i;
    return static_cast<int>(buckets.size()) - 1;
}

}  // namespace Fish
