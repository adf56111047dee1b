/*
 * Runs the single login views: password, SMS code, one-click and the spinner shown while
 * connecting. The views read their input fields and pass the text to the SDK interface.
 * CodeCountdown keeps no state of its own: the caller owns the expiry time, Start sets it and
 * blocks the send button, and Tick must then be called each frame until the button is back. The
 * button's interactable flag is what tells LoginByVcode that a wait is running.
 */
#include "plugin/lobby/login/login_methods.h"

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/lobby/login/login_rules.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

constexpr float kTurnDegreesPerSecond = 360;

// Unscaled time, so slowing or pausing the game clock doesn't stretch the wait for a new code.
float Now() { return static_cast<float>(FrameClock::UnscaledNow()); }

}  // namespace

void CodeCountdown::Start(float& expireTime, const Ref<Button>& sendBtn, const Ref<Node>& sendDisableBtn) {
    // An end time is stored rather than a count of seconds left, so frames without a Tick don't
    // lengthen the wait. A view hidden for 15 seconds with 40 left comes back at about 25.
    expireTime = Now() + kSeconds;
    sendBtn->interactable = false;
    sendBtn->GetNode()->SetActive(false);
    sendDisableBtn->SetActive(true);
}

// Whole seconds, cut toward zero: the label counts 59 to 1 and the button returns below one second.
void CodeCountdown::Tick(float expireTime, const Ref<Button>& sendBtn, const Ref<Node>& sendDisableBtn,
                         const Ref<Text>& sendDisableTxt, const char* readyText) {
    const int remaining = static_cast<int>(expireTime - Now());
    if (remaining < 1) {
        // Also ends the ticking, since LoginByVcode::OnUpdate calls Tick only while the button
        // isn't interactable.
        sendBtn->interactable = true;
        // A null readyText leaves the last countdown text in the label, which is hidden on the
        // next step if it sits under the disabled button.
        if (readyText) sendDisableTxt->text = Config::Str(readyText);
        sendDisableBtn->SetActive(false);
        sendBtn->GetNode()->SetActive(true);
    } else {
        sendDisableTxt->text = Config::StrFormat("{0}秒", remaining);
    }
}

void LoginByPassword::Describe(Class<LoginByPassword>& c) {
    c.Field("backBtn", &LoginByPassword::backBtn)
        .Field("mobile", &LoginByPassword::mobile)
        .Field("password", &LoginByPassword::password)
        .Method("OnClickLogin", &LoginByPassword::OnClickLogin)
        .Method("mobile_check", &LoginByPassword::mobile_check);
}

void LoginByPassword::OnEnable() { PopIn(GetNode()); }

void LoginByPassword::OnStart() {
    const auto isOneClick = [](const std::string& type) { return type == kOneClickLogin; };
    // Going back makes sense only if one-click login is configured in at least one of the three
    // places. Decided once at start, so later changes to the types don't show here.
    backBtn->SetActive(isOneClick(Global::loginTypeAuto) || isOneClick(Global::loginTypeLeft) ||
                       isOneClick(Global::loginTypeRight));
}

// The phone rule runs when the field is left, not here.
void LoginByPassword::OnClickLogin() {
    BI::ReportBi(BIEvents::SDK_LOGIN_BEGIN);
    Global::sdkInterface->sdkLoginWithPassword(mobile->GetText(), password->GetText(), "");
}

// The result is dropped, so a bad number doesn't block OnClickLogin.
void LoginByPassword::mobile_check() { CheckPhone(mobile->GetText()); }

void LoginByVcode::Describe(Class<LoginByVcode>& c) {
    c.Field("mobile", &LoginByVcode::mobile)
        .Field("vcode", &LoginByVcode::vcode)
        .Field("sendBtn", &LoginByVcode::sendBtn)
        .Field("sendDisableBtn", &LoginByVcode::sendDisableBtn)
        .Field("sendDisableTxt", &LoginByVcode::sendDisableTxt)
        .Method("OnSendVcode", &LoginByVcode::OnSendVcode)
        .Method("OnV5SendVcode", &LoginByVcode::OnV5SendVcode)
        .Method("OnClickLoginBtn", &LoginByVcode::OnClickLoginBtn)
        .Method("mobile_check", &LoginByVcode::mobile_check);
}

void LoginByVcode::OnEnable() { PopIn(GetNode()); }

void LoginByVcode::OnSendVcode() {
    if (!CheckPhone(mobile->GetText())) return;
    // The wait begins in OnSent, when the SDK interface calls back, not at the press. A number
    // that fails the check leaves the button usable.
    Global::sdkInterface->getLoginVerifyCode(mobile->GetText(), {this, &LoginByVcode::OnSent});
}

// Sends the number without the CheckPhone step of OnSendVcode; the countdown is shared.
void LoginByVcode::OnV5SendVcode() {
    Global::sdkInterface->getV5LoginVerifyCode(mobile->GetText(), {this, &LoginByVcode::OnSent});
}

void LoginByVcode::OnSent() { CodeCountdown::Start(cdExpireTime, sendBtn, sendDisableBtn); }

void LoginByVcode::OnClickLoginBtn() {
    // Reported ahead of the phone check, so an attempt stopped by a bad number is counted too.
    BI::ReportBi(BIEvents::SDK_LOGIN_BEGIN);
    if (!CheckPhone(mobile->GetText())) return;
    Global::sdkInterface->sdkLoginWithCode(mobile->GetText(), vcode->GetText());
}

void LoginByVcode::mobile_check() { CheckPhone(mobile->GetText()); }

void LoginByVcode::OnUpdate() {
    if (sendBtn && !sendBtn->interactable)
        CodeCountdown::Tick(cdExpireTime, sendBtn, sendDisableBtn, sendDisableTxt, "获取验证码");
}

void LoginByShanyan::Describe(Class<LoginByShanyan>& c) {
    c.OptionalField("backBtn", &LoginByShanyan::backBtn)
        .Method("OnClickShanyan", &LoginByShanyan::OnClickShanyan)
        .Method("OnShowShanyanFailed", &LoginByShanyan::OnShowShanyanFailed);
}

void LoginByShanyan::OnEnable() { PopIn(GetNode()); }

void LoginByShanyan::OnStart() {
    retryCount = 0;
    // Listens from start to destruction rather than while enabled, because OnClickShanyan hides
    // this node and the failure event has to reach it while hidden.
    EventCenter::Listen(Events::MSG_SHANYAN_SHOW_FAILED, {this, &LoginByShanyan::OnShowShanyanFailed});
}

void LoginByShanyan::OnDestroy() {
    EventCenter::Ignore(Events::MSG_SHANYAN_SHOW_FAILED, {this, &LoginByShanyan::OnShowShanyanFailed});
}

void LoginByShanyan::OnClickShanyan() {
    GetNode()->SetActive(false);
    Global::sdkInterface->loginByType(kOneClickLogin);
}

void LoginByShanyan::OnShowShanyanFailed() {
    ++retryCount;
    GetNode()->SetActive(true);
    // The first failure just brings the view back; the message appears from the second on. A new
    // click doesn't reset the count.
    if (retryCount > 1) MessageTip::Inst()->Show("未获取到本机号码，请重试或选择其他方式登录");
}

void LoginConnectting::Describe(Class<LoginConnectting>& c) {
    c.Field("RotateSpeed", &LoginConnectting::RotateSpeed)
        .Field("RotateBg", &LoginConnectting::RotateBg)
        .Field("RotateTrans", &LoginConnectting::RotateTrans)
        .Method("ResetInfo", &LoginConnectting::ResetInfo);
}

// Starts the delay over and hides the spinner. Without this call a second wait would show the
// spinner at once, as the delay timer would already be full.
void LoginConnectting::ResetInfo() {
    RotateBg->SetActive(false);
    _delayTimer = 0;
    _rotateTimer = 0;
}

void LoginConnectting::OnUpdate() {
    const float delta = FrameClock::Delta();
    // The spinner appears only after kDelay, so a short wait shows nothing. The timer stops
    // growing once it gets there, so this activates the background once per reset.
    if (_delayTimer < kDelay) {
        _delayTimer += delta;
        if (_delayTimer >= kDelay) RotateBg->SetActive(true);
    }
    if (!RotateBg->IsActiveSelf()) return;
    _rotateTimer += delta;
    // The angle comes from the total time, not from the previous angle, so no rounding error
    // builds up: after 0.25 seconds it is -90 degrees, after one second a full turn.
    RotateTrans->SetLocalEuler({0, 0, -kTurnDegreesPerSecond * _rotateTimer});
}

}  // namespace Fish
