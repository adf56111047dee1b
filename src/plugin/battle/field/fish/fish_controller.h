#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/battle/field/fish/swimming_fish.h"
#include "plugin/core/prelude.h"

namespace Fish {

class FishAdapter;
class FishAnchor;
class FishCollider;
class Path;
struct FishWave;

/// Moves a fish along its path by the clock alone, so that every client at the table sees it in the same place. Its
/// path state lies in `SwimmingFish`, whose pass moves all fish together.
class FishController : public Component {
public:
    static void Describe(Class<FishController>& c);
    FishController();
    ~FishController() override;

    /// Throws for a fish without a table row or a path. Takes the colliders that the hit test's grid places.
    void Init(const FishWave& wave, const std::vector<Ref<FishCollider>>& colliders);
    void Freeze() { SetMoving(false); }
    /// Goes on from where the fish was when the freeze began. Takes server times in seconds.
    void Unfreeze(double frozenTime, double unfrozenTime);
    /// Stops the fish, knocks it back or lets it flee.
    void Die(int reason, float dirx, float diry);
    /// Whether bullets can hit it: it is alive in the table's sea.
    void SetInSea(bool inSea) { Swim().inSea = inSea; }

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
    friend class SwimmingFish;

    /// A place on the path: between a sample and the next.
    struct Progress {
        size_t sample;
        float fraction;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    SwimState& Swim() const { return SwimmingFish::At(swim_); }
    void SetMoving(bool moving);
    void StartClock(double frozenTime);
    static float TimeOnPath(const SwimState& swim, int64_t now);
    /// Nothing beyond the path's end. The search starts from the sample `from`, which it moves to what it found.
    static std::optional<Progress> Locate(const Path& path, uint32_t& from, float time);
    static Vec2 PositionAt(const Path& path, Progress progress);
    /// False at the path's end.
    static bool CalcTransform(uint32_t index, int64_t now);
    static void Turn(uint32_t index, Progress progress);
    void KeepEdges(SwimState& swim) const;
    void KeepHits(SwimState& swim, const std::vector<Ref<FishCollider>>& colliders) const;
    static void PlaceHits(SwimState& swim);
    void CheckInScreen();
    void OnReachPathEnd();
    Vec2 ToView(const Node& point) const;
    Vec2 ToView(Vec3 world) const;

    uint32_t swim_ = 0;
    std::shared_ptr<const Path> path_;
    double fishEnterTime_ = 0;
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
