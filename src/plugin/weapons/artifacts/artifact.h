#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"
#include "plugin/messages/artifact_records.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Fish {

class Artifact;

/// The trails of an artifact model, which its slot shows and hides with the slot's effect.
class ArtifactItemTrailEffects : public Component {
public:
    static void Describe(Class<ArtifactItemTrailEffects>& c);

    std::vector<Ref<Node>> effects;
};

/// One slot of the artifact carousel: the model, the effect and the trails of the artifact that it shows, which turn
/// and glow while in front.
class ArtifactItem : public Component {
public:
    static constexpr float kDegreesASecond = 25;

    static void Describe(Class<ArtifactItem>& c);

    void Init(int itemId);
    void ShowEffect();
    void HideEffect();
    void StopSpin(bool hideEffect);

    Ref<Node> model;
    Ref<Node> effect;
    std::vector<Ref<Node>> trailEffects;
    bool spin = false;
    float angle = 0;

private:
    void OnUpdate() override;
    void ShowEffects(bool shown);
};

/// Which slot an item goes to when the carousel moves by `delta` half screen widths (positive to the right), and
/// whether it is the last step of a drag: see `ArtifactModels::Move`.
struct CarouselStep {
    int k = 0;
    float f = 0;
    /// The slot of the item `i` places after the front one, for `n` slots.
    int SlotOf(int i, int n, bool settled) const;
    static CarouselStep Of(float delta);
    float delta = 0;
};

/// The carousel and its swipe area: a swipe turns the slots round, a tap on a neighbour brings it to the front.
class ArtifactModels : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float kTweenSeconds = 0.2f;
    static constexpr float kNeighbourStep = 0.9f;
    static constexpr float kTapSquare = 200;

    static void Describe(Class<ArtifactModels>& c);

    void Move(float delta);
    void HandleRelease(float pixels);
    void AutoSpin();
    /// Also cancels an auto-spin that waits.
    void StopAutoSpin(bool hideEffect);
    void AutoSpinLater(float seconds);
    /// The slot in front, if there is one.
    Ref<ArtifactItem> FrontItem() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Artifact> artifact;
    std::vector<Ref<ArtifactItem>> items;
    int currItem = 0;
    float screenHalf = 1;
    float beginTouchX = 0;
    std::vector<Vec3> originalPt, originalScale;
    std::vector<Ref<Node>> trans;

private:
    void OnStart() override;
    void Place(float delta, bool tween);
    Routine SpinAfter(float seconds);

    bool dragged_ = false;
    RoutineHandle pendingSpin_;
};

/// The area over the front model, where a drag turns that model about its up axis.
class ArtifactModelsCenter : public Component, public PressHandler, public DragHandler {
public:
    /// Degrees per pixel of drag per second of frame.
    static constexpr float kTurnRate = 15;
    static constexpr float kSpinAgainAfter = 1;

    static void Describe(Class<ArtifactModelsCenter>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<ArtifactModels> models;
    float prevX = 0;  ///< 0 until the drag's first move.
};

/// The window of the artifacts: one at a time, with its privileges and its activate or upgrade button.
class Artifact : public WindowBase {
public:
    static void Describe(Class<Artifact>& c);
    /// The bonus sentence of an artifact, with {0} for its value.
    static std::string GetDescFormat(int itemId);

    void SelectItem(int index);
    void Refresh();
    void OnBtnUse();
    void OnBtnDesc();
    void OnBtnDescClose();
    void OnBtnClose();

    /// Which artifact the window shows first: "lianjinlu", "jubaopen" or "fantianyin".
    static inline std::string initArtifact = "lianjinlu";
    Ref<ArtifactModels> models;
    std::vector<Ref<ArtifactItem>> items;
    Ref<Text> title;
    Ref<Node> currPrivilege;
    Ref<Text> currDesc;
    Ref<Node> nextPrivilege;
    Ref<Image> nextTitle;
    Ref<Text> nextDesc;
    Ref<Node> infoTitle;
    Ref<Node> iconFrame;
    Ref<Image> icon;
    Ref<Text> count;
    Ref<Button> btnUse;
    Ref<Animator> useAnimator;
    Ref<Node> useEffect;
    Ref<Text> useText;
    Ref<Node> desc;
    Ref<Text> descText;
    bool inited = false;
    int currItem = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnArtifactUse();
    void RefreshPrivilege(const MsgGetArtifactInfo::Item& item);
    void PlaySelectEffect();
    void Use(int itemId);
};

/// The lobby's button of the artifacts.
class ArtifactBtn : public Component {
public:
    static void Describe(Class<ArtifactBtn>& c);
    void OnBtnArtifact();
};

}  // namespace Fish
