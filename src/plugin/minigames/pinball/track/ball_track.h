#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace Fish {

/// The kind of object that a ball struck.
enum class EFixedBallType : int32_t {
    White = 0,    ///< An ordinary peg of the board.
    RewardA = 1,  ///< The first reward ball of the paid board.
    RewardB = 2,  ///< The second reward ball.
    RewardC = 3,  ///< The big-prize ball.
};

/// One collision of a track: what was struck and at which track point it shows.
struct CollisionEvent {
    CollisionEvent(EFixedBallType ballType, int32_t ballIndex, int32_t frame)
        : BallType(ballType), BallIndex(ballIndex), Frame(frame) {}

    EFixedBallType BallType;
    /// For `White` the index of the peg in the board's peg list.
    int32_t BallIndex;
    int32_t Frame;
};

/// How often one object was struck during a track.
struct CollisionStatistic {
    CollisionStatistic(EFixedBallType ballType, int32_t ballIndex, int32_t triggerCount)
        : BallType(ballType), BallIndex(ballIndex), TriggerCount(triggerCount) {}

    void Trigger() { ++TriggerCount; }

    EFixedBallType BallType;
    int32_t BallIndex;
    int32_t TriggerCount;
};

/// One ball's flight as the server computed it, decoded from its little-endian bytes. Point k is the ball's position
/// at replay step k, in board units in the local space of the ball's parent. A track object is reused for every ball.
class BallTrack {
public:
    /// The longest flight a track may hold: 2000 points, 40 s of replay at one point a 0.02 s step. A board keeps
    /// room for that many, and the server computes no longer flight.
    static constexpr int32_t kMostPoints = 2000;
    /// The most statistics or collisions a track may hold: one for each point.
    static constexpr int32_t kMostRecords = kMostPoints;

    BallTrack();

    /// Replaces everything with the track in `data`. Every read is checked against the buffer: a buffer that ends
    /// before its counts are satisfied throws, and so does a count above the most a track may hold, so no replay
    /// outlasts its flight. A track that throws leaves this one empty, as it was built.
    void Parse(std::span<const uint8_t> data);

    /// The hits of the first statistic of a reward ball of that type; 0 when none. Refuses `White`.
    int32_t GetRewardBallTriggerNum(EFixedBallType ballType) const;

    int32_t SceneID() const { return sceneID_; }
    int32_t BornIndex() const { return bornIndex_; }
    int32_t DeadIndex() const { return deadIndex_; }
    float LifeTime() const { return lifeTime_; }
    float Velocity() const { return velocity_; }
    int32_t GlobalTriggerCount() const { return globalTriggerCount_; }
    int32_t GroundTriggerCount() const { return groundTriggerCount_; }

    std::vector<CollisionStatistic> Statistic;
    std::vector<CollisionEvent> TrackEvents;
    std::vector<engine::Vec2> TrackPositions;

private:
    void Clear();
    void Read(std::span<const uint8_t> data);

    int32_t sceneID_ = 0, bornIndex_ = 0, deadIndex_ = 0;
    float lifeTime_ = 0, velocity_ = 0;
    int32_t globalTriggerCount_ = 0, groundTriggerCount_ = 0;
};

/// Where a replay shows the ball at `step`: the first point at step 0, then the midpoint of points step - 1 and
/// step. None once the track has landed (step >= the point count), or for a track without points.
std::optional<engine::Vec2> ReplayPosition(const BallTrack& track, int step);

/// The collisions that a replay of the track shows, by step: a later collision of one step replaces an earlier one.
std::map<int32_t, CollisionEvent> CollisionsByStep(const BallTrack& track);

/// Writes a track in the same format; the stand-in sends what it computes with it.
class BallTrackWriter {
public:
    int32_t sceneID = 0, bornIndex = 0, deadIndex = 0;
    float lifeTime = 0, velocity = 0;
    int32_t globalTriggerCount = 0, groundTriggerCount = 0;
    std::vector<CollisionStatistic> statistics;
    std::vector<CollisionEvent> events;
    /// In board units; each is stored in tenths, rounded, and clamped to what 16 bits hold.
    std::vector<engine::Vec2> points;

    /// A hit of one object: its statistic counts one more, and an event shows it at `frame`.
    void Hit(EFixedBallType type, int32_t index, int32_t frame);

    std::vector<uint8_t> Bytes() const;
};

}  // namespace Fish
