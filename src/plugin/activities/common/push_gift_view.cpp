/*
 * Runs a gift page that pays only while device notices are allowed, and a settings window with one
 * switch per notice kind. The page requests the gift state once when created, then redraws from
 * ActivityPushGiftModel when enabled, when EVT_PUSH_GIFT_UPDATE fires and when focus returns. The
 * window clones one row per notice and remembers the stored state of each. A switch saves its
 * state at the press, so closing the window only has to decide whether the notice list must be
 * requested again.
 */
#include "plugin/activities/common/push_gift_view.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/lobby_requests.h"

namespace Fish {
namespace {

constexpr const char* kAtlas = "atlas_activity_push_gift";

// Relies on the numeric order of the enum: values after Incubate1 up to Incubate8 count as
// followers. Incubate1 itself does not, so it keeps the one row that stands for all of them.
bool IsHatchingFollower(EPushNotificationType type) {
    const int value = static_cast<int>(type);
    return value > static_cast<int>(EPushNotificationType::Incubate1) &&
           value <= static_cast<int>(EPushNotificationType::Incubate8);
}

ActivityPushGiftModel& Model() { return *ActivityPushGiftModel::inst(); }

}  // namespace

void PushGiftView::Describe(Class<PushGiftView>& c) {
    c.Field("GetButton", &PushGiftView::GetButton)
        .Field("SettingBtn", &PushGiftView::SettingBtn)
        .Field("TxtHint", &PushGiftView::TxtHint)
        .OptionalField("GiftBadge", &PushGiftView::GiftBadge)
        .Method("OnBtnGet", &PushGiftView::OnBtnGet)
        .Method("OnBtnSetting", &PushGiftView::OnBtnSetting);
}

void PushGiftView::OnCreate() {
    if (GetButton) GetButton->onClick.Add({this, &PushGiftView::OnBtnGet});
    if (SettingBtn) SettingBtn->onClick.Add({this, &PushGiftView::OnBtnSetting});
    ActivityPushGiftModel::SendUpdateGiftInfoMessage();
}

void PushGiftView::OnEnable() {
    // The owner and method given here must match those in OnDisable, or the listener would not be
    // found for removal.
    EventCenter::Listen(Events::EVT_PUSH_GIFT_UPDATE, {this, &PushGiftView::Refresh});
    Refresh();
}

void PushGiftView::OnDisable() { EventCenter::Ignore(Events::EVT_PUSH_GIFT_UPDATE, {this, &PushGiftView::Refresh}); }

// Back from the device's notice settings, the page shows what is now so.
void PushGiftView::OnFocus(bool focused) {
    if (focused) Refresh();
}

void PushGiftView::Refresh() {
    // With an error code set, the widgets stay as they were last drawn.
    if (Model().ErrorCode != 0) return;
    const bool taken = Model().IsGetReward();
    if (TxtHint) taken ? Utils::SetGray(TxtHint) : Utils::SetNormal(TxtHint);
    if (GiftBadge) GiftBadge->SetActive(!taken);
    if (GetButton) {
        if (const Ref<Image> image = GetButton->GetNode()->Get<Image>()) {
            image->sprite =
                Asset::LoadSprite(kAtlas, taken ? "activity_push_gift_btngrey" : "activity_push_gift_btn_yellow");
        }
    }
}

void PushGiftView::OnBtnGet() {
    if (Model().ErrorCode != 0) return;
    // The order of the checks decides what the player is told: missing permission comes before a
    // gift already taken. The claim is sent only when every check has passed.
    if (!ActivityPushGiftModel::IsEnableNotification()) {
        // The first callback opens the device settings, the second only reports the refusal.
        // Neither claims the gift, so the player has to press the button again afterwards.
        MessageBox::Inst()->Show({kNoOwner, &ActivityPushGiftModel::OpenMobileNotificationView},
                                 {kNoOwner, [] { BI::ReportBi(BIEvents::CANCEL_OPEN_APP_NOTICE_VIEW); }},
                                 Config::Str("尚未开启推送通知，是否前往设置"));
        return;
    }
    if (Model().IsGetReward()) {
        MessageTip::Inst()->Show(Config::Str("您本周已经领取过奖励"), 2);
        return;
    }
    ActivityPushGiftModel::SendGetGiftMessage();
}

void PushGiftView::OnBtnSetting() { UIPopup::Load("ui_activity_push_gift", "push_setting", true); }

void PushSettingElement::Describe(Class<PushSettingElement>& c) {
    c.Field("Desc", &PushSettingElement::Desc)
        .Field("ToggleBtn", &PushSettingElement::ToggleBtn)
        .Field("ToggleTxt", &PushSettingElement::ToggleTxt)
        .Method("OnClickToogle", &PushSettingElement::OnClickToogle);
}

// Stores the kind first, because OnClickToogle later saves under NoticeType, then places the
// switch at its saved state without animation.
void PushSettingElement::InitElement(EPushNotificationType type, const std::string& text) {
    NoticeType = type;
    if (Desc) Desc->text = text;
    SetToogleStateImmediate(ActivityPushGiftModel::GetPlayerPrefsToggleState(type));
}

// Places label and knob at once and writes nothing to the stored state. The knob sits at x -61 for
// on and 61 for off.
void PushSettingElement::SetToogleStateImmediate(bool on) {
    _toggleState = on;
    if (ToggleTxt) ToggleTxt->text = Config::Str(on ? "开" : "关");
    if (ToggleBtn) ToggleBtn->GetNode()->SetAnchoredPosition({KnobX(on), 0});
}

void PushSettingElement::OnClickToogle() {
    // A press during the move is dropped. OnUpdate takes its starting point from the opposite of
    // _toggleState, so a flip halfway would make the knob jump to an end.
    if (_isMoving) return;
    _moveTimer = 0;
    _isMoving = true;
    _toggleState = !_toggleState;
    if (ToggleTxt) ToggleTxt->text = Config::Str(_toggleState ? "开" : "关");
    ActivityPushGiftModel::SetPlayerPrefsToggleState(NoticeType, _toggleState);
}

void PushSettingElement::OnUpdate() {
    if (!_isMoving) return;
    _moveTimer += FrameClock::Delta();
    // Clamped so that a long frame cannot carry the knob past its end. Switching on, 0.075 s gives
    // t = 0.5 and x = 61 - 122 * 0.5 = 0; 0.2 s gives t = 1 and x = -61.
    const float t = std::min(_moveTimer / kMoveSeconds, 1.0f);
    // _toggleState already holds the target, so the start is its opposite.
    const float from = KnobX(!_toggleState), to = KnobX(_toggleState);
    if (ToggleBtn) ToggleBtn->GetNode()->SetAnchoredPosition({from + (to - from) * t, 0});
    if (_moveTimer > kMoveSeconds) _isMoving = false;
}

void PushSettingView::Describe(Class<PushSettingView>& c) {
    c.Base<WindowBase>()
        .Field("ElementTemplate", &PushSettingView::ElementTemplate)
        .Field("CloseBtn", &PushSettingView::CloseBtn)
        .Method("OnClickCloseBtn", &PushSettingView::OnClickCloseBtn);
}

void PushSettingView::OnCreate() {
    if (CloseBtn) CloseBtn->onClick.Add({this, &PushSettingView::OnClickCloseBtn});
    if (!ElementTemplate) return;
    // The template stays hidden and serves only as the source of the clones, which are switched on
    // one by one.
    ElementTemplate->SetActive(false);
    for (const NoticeWrapper& notice : Model().Notices) {
        if (IsHatchingFollower(notice.NoticeType)) continue;
        const Ref<Node> row = ElementTemplate->Clone(ElementTemplate->Parent());
        row->SetName("row_" + std::to_string(static_cast<int>(notice.NoticeType)));
        row->SetActive(true);
        const Ref<PushSettingElement> element = row->Get<PushSettingElement>();
        // Such a row enters neither list, which keeps Settings and RecordStates aligned by index.
        if (!element) continue;
        element->InitElement(notice.NoticeType, notice.UI);
        Settings.push_back(element);
        RecordStates.push_back(ActivityPushGiftModel::GetPlayerPrefsToggleState(notice.NoticeType));
    }
}

void PushSettingView::OnClickCloseBtn() {
    for (size_t i = 0; i < Settings.size(); ++i) {
        // Compares end states, not presses: a switch flipped twice counts as unchanged. One
        // difference is enough, since the request covers the whole list.
        if (Settings[i] && Settings[i]->ToggleState() != RecordStates[i]) {
            Log::Info("重新请求通知信息。");
            NetSender::GetPushNoticeInfo();
            break;
        }
    }
    CloseWindow();
}

void RegisterPushGiftViews() { Register<PushGiftView, PushSettingElement, PushSettingView>(); }

}  // namespace Fish
