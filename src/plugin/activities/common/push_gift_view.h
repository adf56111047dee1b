#pragma once

#include <vector>

#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Fish {

/// The page of the weekly gift for allowing notices: its claim button and the way to the notice settings.
class PushGiftView : public Component {
public:
    static void Describe(Class<PushGiftView>& c);

    void OnBtnGet();
    void OnBtnSetting();
    void Refresh();

    Ref<Button> GetButton, SettingBtn;
    Ref<Text> TxtHint;
    /// The bell's mark of a gift still to take.
    Ref<Node> GiftBadge;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
};

/// One switch of the notice settings.
class PushSettingElement : public Component {
public:
    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kKnobX = 61;

    static void Describe(Class<PushSettingElement>& c);

    void InitElement(EPushNotificationType type, const std::string& text);
    void SetToogleStateImmediate(bool on);
    void OnClickToogle();
    bool ToggleState() const { return _toggleState; }

    Ref<Text> Desc;
    Ref<Button> ToggleBtn;
    Ref<Text> ToggleTxt;
    EPushNotificationType NoticeType = EPushNotificationType::None;

private:
    void OnUpdate() override;
    static float KnobX(bool on) { return on ? -kKnobX : kKnobX; }

    bool _toggleState = true;
    bool _isMoving = false;
    float _moveTimer = 0;
};

/// The notice settings: one switch a kind of notice on the server's list, the hatching reminders as one. Closing
/// it after a change asks for the list again, whose answer reschedules the device's notices.
class PushSettingView : public WindowBase {
public:
    static void Describe(Class<PushSettingView>& c);

    void OnClickCloseBtn();

    Ref<Node> ElementTemplate;
    Ref<Button> CloseBtn;
    std::vector<Ref<PushSettingElement>> Settings;
    std::vector<bool> RecordStates;

private:
    void OnCreate() override;
};

void RegisterPushGiftViews();

}  // namespace Fish
