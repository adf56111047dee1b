#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Skeleton;
}  // namespace engine

namespace Fish {

/// A live preview of a wing and a cannon together: the wing shows itself, then the cannon appears and fires for as
/// long as the preview lives. A template that sets both ids loads itself; the scripts and windows call `Init` or the
/// two loads.
class EquipmentCombine : public Component {
public:
    static void Describe(Class<EquipmentCombine>& c);

    void Init(int wingId, int cannonId, float wingScale, float cannonScale);
    /// The wing of that server id, showing itself when `anim` is set; nothing for an id below 1.
    Ref<Node> LoadWing(int wingId, float scale, bool anim);
    /// The cannon's window look, or else its seat look; nothing for an id below 1 or a cannon without a template.
    Ref<Node> LoadCannon(int cannonId, float scale);
    /// Forgets a cannon that waits for the wing's show to end.
    void BreakCannonLoading();
    /// For a window that wants only the wing: hides the cannon and the captions, and the preview's own picture.
    void JustShowWing();

    int wingId = 0;
    int cannonId = 0;
    Ref<Node> wingParent, cannonParent;
    float wingScale = 1;
    /// Shared by every preview: a cannon reads it when it starts firing.
    static inline float cannonScale = 1;

private:
    void OnStart() override;
    void FindParents();
    void StartLoading();
    Routine LoadCannonAfter(float seconds);

    int pendingCannonId_ = 0;
    RoutineHandle cannonLoading_;
};

/// The cannon of a preview: plays its entry, then fires every 1.8 s, a normal shot and a fury shot by turns.
class EquipmentCannon : public Component {
public:
    static void Describe(Class<EquipmentCannon>& c);

    int cannonId = 0;
    Ref<Animator> animator;
    /// Only when the cannon has no animator.
    Ref<Skeleton> skeleton;
    Ref<Node> furyNode;
    /// Whether the next shot is a fury shot.
    bool showFury = false;
    /// Set once the cannon proves to have no fury bullet.
    bool noFury = false;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Enter();
    Routine Firing();
    void PlayShotAnimation();
    Routine ShowFury();
    Routine Shoot(std::string suffix);
    Ref<Node> Root() const;
};

}  // namespace Fish
