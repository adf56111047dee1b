/*
 * Counts down a player's remaining time on a dock button and shows the limit window with one of
 * its four panels. The button takes its starting seconds from Certificate, fixes an end time and
 * writes the remainder back once a second, so the count lives on outside the component. Button and
 * window both ask for the identity or phone step through EVT_CERTIFICATION_OPEN and do not open
 * those views themselves. Payment refusals join the same path: ShowPaymentRefusal turns a result
 * code into a tip event or a message box.
 */
#include "engine/anim/easing.h"
#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/text.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/certificate/certification.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"

namespace Fish {
namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr int kFirstReminder = 1800, kLastReminder = 600;  // Seconds of play left.
constexpr char kNoTime[] = "00:00";

}  // namespace

// The dock's button

void CertificationButton::Describe(Class<CertificationButton>& c) {
    c.Field("leftTime", &CertificationButton::leftTime)
        .Method("OnClick", &CertificationButton::OnClick)
        .Method("ResetCount", &CertificationButton::ResetCount);
}

// Picks the count by verification state: a verified player gets the phone-binding count, any other
// player the play-time count. ResetCount switches a button that already exists over to the binding
// count.
void CertificationButton::OnStart() {
    if (Global::verified)
        Begin(Certificate::bindNumberleftTime, true);
    else
        Begin(Certificate::leftTime, false);
}

void CertificationButton::Begin(int64_t seconds, bool bindNumber) {
    // With no whole second left, no routine starts: the label shows 00:00, nothing is triggered,
    // and the button stays in place.
    if (seconds < 1) {
        leftTime->text = kNoTime;
        return;
    }
    // The end is an absolute tick in milliseconds, so a late wake-up of the routine makes one step
    // uneven but does not lengthen the count. With 90 seconds given, the end lies 90,000 ms after
    // the current tick.
    localEndTime = Utils::Tick() + seconds * kMillisPerSecond;
    leftTime->text = SetLeftTime(seconds);
    ticks_ = StartRoutine(Ticks(bindNumber));
}

// The check comes before the wait, and the routine ends by itself as soon as the chosen count
// returns false.
Routine CertificationButton::Ticks(bool bindNumber) {
    while (bindNumber ? CountDownBindNumber() : CountDown()) co_await Seconds(1);
}

void CertificationButton::OnClick() {
    EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN,
                         Global::verified ? Certification::kPhoneStep : Certification::kIdentityStep);
}

bool CertificationButton::CountDown() {
    // The division drops the fraction: 90,500 ms left gives 90, and 999 ms left already gives 0,
    // which ends the count.
    localLeftTime = (localEndTime - Utils::Tick()) / kMillisPerSecond;
    Certificate::leftTime = static_cast<int>(localLeftTime);
    // The player may become verified while this count runs. It then goes on without reminders, and
    // at zero the button removes itself where an unverified player would be sent to the identity
    // step.
    if (Global::verified) {
        if (localLeftTime > 0) {
            leftTime->text = SetLeftTime(localLeftTime);
            return true;
        }
        leftTime->text = kNoTime;
        Destroy(GetNode());
        return false;
    }
    if (localLeftTime < 1) {
        leftTime->text = kNoTime;
        EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, Certification::kIdentityStep);
        return false;
    }
    // Both reminders compare whole seconds, so they come up at 30 and at 10 minutes left. The
    // count carries on behind the identity step that they open.
    if (localLeftTime == kFirstReminder || localLeftTime == kLastReminder)
        EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, Certification::kIdentityStep);
    leftTime->text = SetLeftTime(localLeftTime);
    return true;
}

// The binding count opens no window: at zero it blanks the time and removes the button.
bool CertificationButton::CountDownBindNumber() {
    localLeftTime = (localEndTime - Utils::Tick()) / kMillisPerSecond;
    Certificate::bindNumberleftTime = static_cast<int>(localLeftTime);
    if (localLeftTime > 0) {
        leftTime->text = SetLeftTime(localLeftTime);
        return true;
    }
    leftTime->text = kNoTime;
    Destroy(GetNode());
    return false;
}

void CertificationButton::ResetCount() {
    // The old routine has to stop first, or two routines would write the same label and end time.
    if (ticks_) ticks_->Stop();
    Begin(Certificate::bindNumberleftTime, true);
}

// The limit tip

void CertificationTip::Describe(Class<CertificationTip>& c) {
    c.Base<WindowBase>()
        .Field("gameLimit", &CertificationTip::gameLimit)
        .Field("loginLimit", &CertificationTip::loginLimit)
        .Field("rechargeLimit", &CertificationTip::rechargeLimit)
        .Field("adultLimit", &CertificationTip::adultLimit)
        .Field("btnClose1", &CertificationTip::btnClose1)
        .Field("btnClose2", &CertificationTip::btnClose2)
        .Field("btnClose3", &CertificationTip::btnClose3)
        .Field("btnClose4", &CertificationTip::btnClose4)
        .Method("ShowLoginLimit", &CertificationTip::ShowLoginLimit)
        .Method("ShowRechargeLimit", &CertificationTip::ShowRechargeLimit)
        .Method("ShowAdultLimit", &CertificationTip::ShowAdultLimit)
        .Method("OnShowAction", &CertificationTip::OnShowAction)
        .Method("OnDestroyBtn", &CertificationTip::OnDestroyBtn)
        .Method("OnVerifyNowBtn", &CertificationTip::OnVerifyNowBtn)
        .Method("OnExitGameBtn", &CertificationTip::OnExitGameBtn)
        .Method("OnCloseBtn", &CertificationTip::OnCloseBtn);
}

// The lobby's series opens the tip for a minor's login limit without choosing a panel.
void CertificationTip::OnStart() {
    // Looks at each panel's own active flag, so a panel chosen before this runs is kept and the
    // adult panel serves as the fallback.
    const bool chosen = gameLimit->IsActiveSelf() || loginLimit->IsActiveSelf() || rechargeLimit->IsActiveSelf() ||
                        adultLimit->IsActiveSelf();
    if (!chosen) ShowAdultLimit();
}

void CertificationTip::ShowOnly(const Ref<Node>& panel) {
    // One pass switches the chosen panel on and the other three off, so calling a second Show
    // method replaces the panel and never stacks two.
    for (const Ref<Node>& each : {gameLimit, loginLimit, rechargeLimit, adultLimit}) each->SetActive(each == panel);
    OnShowAction(panel);
}

void CertificationTip::ShowLoginLimit() {
    ShowOnly(loginLimit);
    // The close button of each panel follows its own Certificate flag. It is set on every showing,
    // so a state left from an earlier one cannot linger.
    btnClose2->SetActive(Certificate::login_auth_tip);
}

void CertificationTip::ShowRechargeLimit() {
    ShowOnly(rechargeLimit);
    btnClose3->SetActive(Certificate::recharge_auth_tip);
}

void CertificationTip::ShowAdultLimit() {
    ShowOnly(adultLimit);
    btnClose4->SetActive(Certificate::game_adult);
    DelBackKey();
}

void CertificationTip::OnShowAction(const Ref<Node>& node) {
    // Starts at a fifth of full size, overshoots to 1.1 and settles at 1, in about 0.3 seconds
    // altogether. Setting the scale first makes a repeated showing start from the same size.
    node->SetLocalScale({0.2f, 0.2f, 1});
    RunAction(node, GAction::Sequence(GAction::ScaleTo(0.13333334f, 1.1f, 1.1f, 1)->Ease(EaseType::QuadOut),
                                      GAction::ScaleTo(0.16666667f, 1, 1, 1)->Ease(EaseType::QuadIn)));
}

void CertificationTip::OnDestroyBtn() { Destroy(GetNode()); }

void CertificationTip::OnVerifyNowBtn() {
    Destroy(GetNode());
    EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, Certification::kIdentityStep);
}

void CertificationTip::OnExitGameBtn() {
    Destroy(GetNode());
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
}

void CertificationTip::OnCloseBtn() {
    CloseWindow();
    MonitorContext::inst.loadScene("login", "");
    NetMonitor::Inst()->Close();
}

// Returns true when the code was one of these four and the player has been told, false when the
// caller still has to deal with it. For example, 30302 and 30303 share one message and return
// true, while 0 shows nothing and returns false.
bool ShowPaymentRefusal(int code) {
    constexpr int kUnverified = 30300, kUnder18 = 30301, kSingleLimit = 30302, kMonthLimit = 30303;
    switch (code) {
        case kUnverified: EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, CertificationTip::kRechargeLimit); break;
        case kUnder18:
            MessageBox::Inst()->Show(
                "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您未满18周岁，无法进行充值");
            break;
        case kSingleLimit:
        case kMonthLimit:
            MessageBox::Inst()->Show(
                "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》要求，您的充值金额已达上限，无法继续充值");
            break;
        default: return false;
    }
    return true;
}

// The account service's identity checks, whoever asked for them, fill the verification state.
void RegisterCertification() {
    Register<Certification, CertificationView, CertificationButton, CertificationTip>();
    EventCenter::Listen(Events::CHECK_USERIDENTIFY_SUCCESS, &Certificate::ApplyIdentityCheck);
}

}  // namespace Fish
