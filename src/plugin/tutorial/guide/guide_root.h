#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The overlay of the tutorial scene: it dims the screen, says the step's line, points at the step's node, lifts a copy
/// of it above the dim with a click area over it, and offers the skip once the player has not touched for a while.
class GuideRoot : public Component {
public:
    static void Describe(Class<GuideRoot>& c);
    /// The scene's overlay; empty outside the tutorial scene.
    static Ref<GuideRoot> Instance() { return instance_; }

    void SetDataById(int stepId);
    void ShowGuideById(int stepId) { SetDataById(stepId); }
    void Hide();
    void OnClickArena();
    void SetArrowState(bool shown);
    void OnBtnSkip();
    /// 0 while a touch holds the skip button: the tap hand then leaves the touches alone.
    void OnSkipButtonTouch(int touchEvent);

    Ref<Node> anchor, fingerObj;
    Ref<Image> dialogBgSprite;
    Ref<Text> dialogText;
    Ref<Image> bg;
    Ref<Node> maskContainer, btnSkip, cloneContainer, clickArea, arrow, scriptObj;

    int curGuideId = 0;
    Ref<Node> curCloneGameObj;
    float maxWait = 8;
    float curDuration = 0;

private:
    void OnCreate() override { instance_ = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowFirstStep();
    void FireStartEvent();
    void OnSkipForceGuide();
    void CloneHighlighted(const Ref<Node>& node);

    static inline Ref<GuideRoot> instance_;
};

/// Shows where to tap: a press away from the target sends the hand from the finger to the target.
class GuideHand : public Component {
public:
    static void Describe(Class<GuideHand>& c);

    Ref<Node> target;
    float targetRadius = 20;
    Ref<Node> hand;
    Vec2 touchBeginPos;
    bool isNeedForceClick = false;
    bool isMouseDown = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

/// Takes the clicks on its node and passes them to nobody.
class GuidePostEvent : public Component, public ClickHandler {
public:
    static void Describe(Class<GuidePostEvent>&) {}
    void OnPointerClick(const PointerEvent& event) override;
};

/// Passes each click on its node to everything else under the pointer.
class GuidePostEventCommon : public Component, public ClickHandler {
public:
    static void Describe(Class<GuidePostEventCommon>&) {}
    void OnPointerClick(const PointerEvent& event) override;
};

/// Runs the click handlers of everything under the pointer but the node that took the click and `passer`.
void PassClickThrough(const PointerEvent& event, const Ref<Node>& passer);

/// A node whose template wires what a press, a release and a slide off it do.
class GuideClickButton : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Class<GuideClickButton>& c);

    void OnPointerDown(const PointerEvent&) override { OnDownHandler.Emit(); }
    void OnPointerUp(const PointerEvent&) override { OnUpHandler.Emit(); }
    void OnPointerExit(const PointerEvent&) override { OnExitHandler.Emit(); }

    Signal<> OnDownHandler, OnUpHandler, OnExitHandler;
};

/// A marker of the tutorial's templates.
class GuideClickLock : public Component {
public:
    static void Describe(Class<GuideClickLock>&) {}
};

/// Shows the tutorial's current step when it starts.
class GuideTest : public Component {
public:
    static void Describe(Class<GuideTest>&) {}

private:
    void OnStart() override;
};

}  // namespace Fish
