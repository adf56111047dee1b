#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/battle/paths/fish_type.h"
#include "plugin/core/prelude.h"

namespace Fish {

class FishAdapter;
class FishAnchor;
class Path;
struct FishWave;

/// Moves a fish along its path by the clock alone, so that every client at the table sees it in the same place.
class FishController : public Component {
public:
    static void Describe(Class<FishController>& c);

    /// Throws for a fish without a table row or a path.
    void Init(const FishWave& wave);
    void Freeze() { isMoving = false; }
    /// Goes on from where the fish was when the freeze began. Takes server times in seconds.
    void Unfreeze(double frozenTime, double unfrozenTime);
    /// Stops the fish, knocks it back or lets it flee.
    void Die(int reason, float dirx, float diry);

    /// The first anchor that is in the view, else the last: a view point in the table's frame.
    Vec2 GetAnchor() const;
    Vec2 CalcNextPosition(float time) const;

    Ref<FishAdapter> fishAdapt;
    std::vector<Ref<FishAnchor>> anchors;  ///< In order of preference.
    std::vector<Ref<Node>> edgePoints;     ///< The fish is on the screen while one of these is.
    bool isPerspective = false;            ///< The perspective camera draws it.

    int fishResId = 0;
    int fishId = 0;
    int fishType = 0;
    bool isInScreen = false;
    bool isMoving = false;

private:
    /// A place on the path: between a sample and the next.
    struct Progress {
        size_t sample;
        float fraction;
    };

    void OnUpdate() override;

    void StartClock(double frozenTime);
    float TimeOnPath() const;
    /// Nothing beyond the path's end.
    std::optional<Progress> Locate(float time) const;
    Vec2 PositionAt(Progress progress) const;
    /// False at the path's end.
    bool CalcTransform();
    void Turn(Progress progress);
    void CheckInScreen();
    void OnReachPathEnd();
    Vec2 ToView(const Node& point) const;

    FishType::MoveType moveType_ = FishType::MoveType::TurnAndRotate;
    std::shared_ptr<const Path> path_;
    double fishEnterTime_ = 0;
    int64_t beginMovingTick_ = 0;  // When the fish was, or will be, at the start of its path.
    int64_t beginFastTick_ = 0;    // When it began to flee; 0 while it doesn't.
    Vec2 ptHead_, ptTail_;         // Its last two positions.
    float prevRotation_ = 0;
};

/// Keeps a fish's art the right way up while the fish faces right.
class FishAdapter : public Component {
public:
    static void Describe(Class<FishAdapter>& c);

    void Setup();

    // Its node's pose while the fish faces right.
    Vec3 angles;
    Vec3 scales{1, 1, 1};
};

}  // namespace Fish
