#pragma once

#include <cstdint>

#include "plugin/minigames/pinball/track/ball_track.h"
#include "plugin/minigames/pinball/track/pinball_board.h"

namespace standin {

/// Drops one ball on `board` at drop position `drop` and lets the 2D world move it until it lands in a bucket, one
/// track point per 0.02 s step. The seed nudges the ball sideways as it leaves the drop: the same board, drop and seed
/// give the same track. `DeadIndex` is the landing bucket and `SceneID` the `sceneId` given.
Fish::BallTrackWriter SimulateBall(const Fish::PinballBoard& board, int drop, uint64_t seed, int32_t sceneId);

}  // namespace standin
