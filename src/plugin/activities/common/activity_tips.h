#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// On an icon: a press shows the tip bubbles with its title and description; the release hides them when they show
/// only while pressed.
class ActivityTipsPointer : public Component, public PressHandler {
public:
    static void Describe(Class<ActivityTipsPointer>& c);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string title, desc;
    bool autoHide = true;
};

/// On an icon of a click bubble: names its parent, so that a second press on it closes the bubble.
class ActivityMagicTipsPointer : public Component, public PressHandler {
public:
    static void Describe(Class<ActivityMagicTipsPointer>& c);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string title, desc;
};

/// The plain bubble: shown while a finger is down, or until the next press anywhere. It stays on the screen.
class ActivityTips : public Component {
public:
    static void Describe(Class<ActivityTips>& c);

    Ref<Image> bg;
    Ref<Text> title, desc;
    bool autoHide = true;

    void OnShow(const ValueList& args);
    void OnHide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

/// The click bubble: a press opens it, the next press closes it, and a second press on the same icon too.
class ActivityClickTips : public Component {
public:
    static void Describe(Class<ActivityClickTips>& c);

    Ref<Node> view;
    Ref<Text> title, desc;
    std::string lastClickObjName;
    bool isClickClose = false;

    void OnShow(const ValueList& args);
    void OnHide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine ShowAtEndOfFrame(ValueList args);
};

/// A scrolled text whose content grows with it.
class ActivityText : public Component {
public:
    static void Describe(Class<ActivityText>& c);
    void SetText(const std::string& text);

    Ref<Node> content;
    Ref<Text> desc;
};

/// A place in a ranking: a medal for the first three, the number below, a mark for the unranked.
class ActivityRank : public Component {
public:
    static void Describe(Class<ActivityRank>& c);
    void SetRank(int rank);

    Ref<Image> imgMedal;
    Ref<Text> txtRank;
    Ref<Node> outRank;
};

/// The share page: fetches the share picture when it opens; its button asks the server to start a share.
class ActivityShare : public Component {
public:
    static void Describe(Class<ActivityShare>& c);
    void OnBtnShare();

private:
    void OnCreate() override;
};

void RegisterActivityTips();

}  // namespace Fish
