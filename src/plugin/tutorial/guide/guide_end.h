#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}

namespace Fish {

/// What the skip reports to the server, by the step at which the player skipped: the gift's assets are the least.
struct GuideAssets {
    int32_t gold = 0;
    int32_t diamond = 0;

    static GuideAssets ForSkipAt(int stepId, int64_t shownGold, int64_t shownDiamond);
    bool operator==(const GuideAssets&) const = default;
};

/// The end of the tutorial: a closing line, then the button that takes the player into play, as the back key does once
/// the button shows.
class ForceGuideEnd : public Component {
public:
    static void Describe(Class<ForceGuideEnd>& c);
    void OnBtnEnd();

    Ref<Node> tips, next, mask;
    Ref<Text> textTips;
    bool touchOnce = false;

private:
    void OnStart() override;
    void OnDisable() override;
    void ShowButton();
};

/// The skip: its button ends the tutorial at once. The tutorial's overlay is gone by then, so there is nothing to go
/// back to: the back key takes the button's way out.
class ForceGuideSkip : public Component {
public:
    static void Describe(Class<ForceGuideSkip>& c);
    void OnBtnEnd();

    Ref<Node> tips, next, mask;
    Ref<Text> textTips;
    bool touchOnce = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};

/// A node that goes when the player skips the tutorial.
class GuideDestroyWhenSkip : public Component {
public:
    static void Describe(Class<GuideDestroyWhenSkip>&) {}

private:
    void OnEnable() override;
    void OnDisable() override { events_.Clear(); }

    Subscriptions events_;
};

/// A hand that follows the finger, and a button that opens the end of the tutorial.
class GuideSkip : public Component {
public:
    static void Describe(Class<GuideSkip>& c);
    void OnBtnSkip();

    Ref<Node> hand;
    bool isMove = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Fish
