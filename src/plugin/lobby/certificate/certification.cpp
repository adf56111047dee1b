/*
 * Runs the window that verifies a player by identity number or binds a phone by SMS code. Typing
 * fills string copies, the buttons check their format and pass them to the SDK, and the results
 * come back as events, which update the player's state and ask for the window to be closed. The
 * window only raises that close event and does not destroy itself. Two routines count beside this:
 * the play time left, which locks the window at zero, and the wait before another code may be
 * sent.
 */
#include "plugin/lobby/certificate/certification.h"

#include "engine/base/format.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/requests/sign_in_requests.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

constexpr int64_t kMillisPerSecond = 1000;
constexpr char kWrongPhoneOrCode[] = "手机号验证码错误";
constexpr char kSendCode[] = "发送验证码";
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1};

// Pads to at least two digits, so 5 becomes "05".
std::string TwoDigits(int64_t number) { return Format("{0:D2}", number); }

// Both lengths of identity number are accepted, 15 and 18 characters.
bool IsIdNumber(std::string_view text) { return Utils::CheckIDCard15(text) || Utils::CheckIDCard18(text); }

}  // namespace

// A day and more reads in whole days; exactly one day is already "1 d".
std::string SetLeftTime(int64_t seconds, bool showHourForever) {
    if (seconds >= kSecondsPerDay) return Format(Config::Str("{0}天"), seconds / kSecondsPerDay);
    // A time already past reads as zero instead of giving negative parts.
    const int64_t rest = seconds < 0 ? 0 : seconds;
    const int64_t hours = rest / kSecondsPerHour;
    int64_t minutes = rest / kSecondsPerMinute;
    // The 60 here serves as minutes in an hour. For 3725 seconds there is 1 hour and 62 minutes in
    // all, which leaves 2, and the seconds are 5. For 599 there is no hour and the result is
    // "09:59", or "00:09:59" with showHourForever.
    if (hours != 0) minutes %= kSecondsPerMinute;
    const std::string hourPart = hours != 0 ? TwoDigits(hours) + Config::Str("时") : (showHourForever ? "00:" : "");
    return hourPart + TwoDigits(minutes) + ":" + TwoDigits(rest % kSecondsPerMinute);
}

// The window

void Certification::Describe(Class<Certification>& c) {
    c.Base<WindowBase>()
        .Field("step1", &Certification::step1)
        .Field("step2", &Certification::step2)
        .Field("fullName", &Certification::fullName)
        .Field("id", &Certification::id)
        .Field("phone", &Certification::phone)
        .Field("code", &Certification::code)
        .Field("btnClose", &Certification::btnClose)
        .Field("btnCode", &Certification::btnCode)
        .Field("btnText", &Certification::btnText)
        .Field("btnBack", &Certification::btnBack)
        .Field("textLeftTime", &Certification::textLeftTime)
        .Method("ShowCertification", &Certification::ShowCertification)
        .Method("OnBtnReward", &Certification::OnBtnReward)
        .Method("OnSendVcodeBtn", &Certification::OnSendVcodeBtn)
        .Method("OnSendBindPhone", &Certification::OnSendBindPhone)
        .Method("OnCloseBtn", &Certification::OnCloseBtn);
}

void Certification::OnStart() {
    btnBack->SetActive(Certificate::new_certification);
    // The checks and requests below read these string copies, not the input fields.
    fullName->onValueChanged.Add({this, [this](const std::string& text) { nameStr = text; }});
    id->onValueChanged.Add({this, [this](const std::string& text) { idStr = text; }});
    code->onValueChanged.Add({this, [this](const std::string& text) { codeStr = text; }});
    phone->onValueChanged.Add({this, [this](const std::string& text) { phoneStr = text; }});
}

void Certification::OnEnable() {
    // A count, not a flag, so several windows can hold at once. OnDisable takes back exactly what
    // is added here.
    ++LobbyPopNotice::holdingWindows;
    EventCenter::Listen(Events::DO_USERIDENTIFY_SUCCESS, {this, &Certification::OnIdentified});
    EventCenter::Listen(Events::BIND_SNS_ID_SUCC, {this, &Certification::OnPhoneBound});
    EventCenter::Listen(Events::EVT_CERTIFICATION_REWARD, {this, &Certification::OnCertificationReward});
    EventCenter::Listen(Events::EVT_BIND_PHONE_REWARD, {this, &Certification::OnBindPhoneReward});
}

void Certification::OnDisable() {
    --LobbyPopNotice::holdingWindows;
    EventCenter::Ignore(Events::DO_USERIDENTIFY_SUCCESS, {this, &Certification::OnIdentified});
    EventCenter::Ignore(Events::BIND_SNS_ID_SUCC, {this, &Certification::OnPhoneBound});
    EventCenter::Ignore(Events::EVT_CERTIFICATION_REWARD, {this, &Certification::OnCertificationReward});
    EventCenter::Ignore(Events::EVT_BIND_PHONE_REWARD, {this, &Certification::OnBindPhoneReward});
}

// The lobby's series of windows goes on once this one is gone, unless another verification step has taken its place:
// one window at a time.
void Certification::OnDestroy() {
    // Sent before ShowNotice, so that a listener can put the next verification step in place
    // first. The type tells it which step has just gone.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_DESTROY, certType);
    LobbyPopNotice::ShowNotice();
}

// Any type other than the identity step shows the phone step, which has neither the play time
// countdown nor the lock.
void Certification::ShowCertification(int type) {
    certType = type;
    step1->SetActive(type == kIdentityStep);
    step2->SetActive(type != kIdentityStep);
    if (type != kIdentityStep) return;
    // The end is kept as a point in time, so late ticks do not add up to an error. The cast comes
    // before the multiplication to keep the milliseconds from overflowing an int.
    localEndTime = Utils::Tick() + static_cast<int64_t>(Certificate::leftTime) * kMillisPerSecond;
    if (Certificate::leftTime < 1) Lock();
    textLeftTime->text = SetLeftTime(Certificate::leftTime);
    windowTicks_ = StartRoutine(CountDown());
}

// With no play time left the window can be left only by verifying.
void Certification::Lock() {
    btnClose->SetActive(false);
    // Hiding the close button is not enough, as the back key would still be a way out.
    DelBackKey();
}

// Waits first, because ShowCertification has already written the starting text.
Routine Certification::CountDown() {
    while (true) {
        co_await Seconds(1);
        const int64_t left = localEndTime - Utils::Tick();
        // At least one full second must be left: 1500 ms shows 1 second, while 999 ms already
        // locks the window and shows zero.
        if (left > kMillisPerSecond - 1) {
            textLeftTime->text = SetLeftTime(left / kMillisPerSecond);
            continue;
        }
        Lock();
        textLeftTime->text = Config::Str("0秒");
        co_return;
    }
}

// One button serves both steps; in the phone step it does the same as OnSendBindPhone.
void Certification::OnBtnReward() {
    if (certType != kIdentityStep) return BindPhone();
    // A number in neither format is cleared from the field and never reaches the SDK.
    if (!IsIdNumber(idStr)) {
        id->SetText("");
        return MessageTip::Inst()->Show("您输入的实名信息有误，请仔细核对输入是否正确");
    }
    Global::sdkInterface->DoUserIdentify(nameStr, idStr);
}

void Certification::OnSendBindPhone() { BindPhone(); }

// A malformed phone number and a malformed code give the same message, and only the code field is
// cleared, so the phone number need not be typed again.
void Certification::BindPhone() {
    if (!Utils::CheckPhoneNumberFormat(phoneStr) || !Utils::CheckVerificationCodeFormat(codeStr)) {
        code->SetText("");
        return MessageTip::Inst()->Show(kWrongPhoneOrCode);
    }
    Global::sdkInterface->binbSnid(phoneStr, codeStr, std::to_string(Me::userId));
}

void Certification::OnSendVcodeBtn() {
    // Set while the resend countdown runs. OnCodeSent raises it, not the press, so a request whose
    // callback does not run leaves the button usable.
    if (isBtnClick) return;
    if (!Utils::CheckPhoneNumberFormat(phoneStr)) return MessageTip::Inst()->Show("手机号填写错误");
    Global::sdkInterface->getV5LoginVerifyCode(phoneStr, {this, &Certification::OnCodeSent});
}

void Certification::OnCodeSent() {
    isBtnClick = true;
    ShowSendable(false);
    countDownTime = kResendSeconds;
    btnText->text = Config::StrFormat("{0}秒", countDownTime);
    codeTicks_ = StartRoutine(CountCode());
}

// It ticks at once, then every second: 59 is shown at the press, and sending is allowed again a minute later.
Routine Certification::CountCode() {
    // From 60 the loop runs 59 times, showing 59 down to 1 with a one-second wait after each. At 1
    // it ends and the button is released.
    while (countDownTime >= 2) {
        --countDownTime;
        btnText->text = Config::StrFormat("{0}秒", countDownTime);
        co_await Seconds(1);
    }
    countDownTime = 0;
    ShowSendable(true);
    btnText->text = Config::Str(kSendCode);
    isBtnClick = false;
}

// Changes only the colours; what blocks a press is isBtnClick, so the two must be changed
// together.
void Certification::ShowSendable(bool sendable) {
    btnCode->GetNode()->Get<Graphic>()->color = sendable ? kWhite : kGrey;
    btnText->color = sendable ? kWhite : kGrey;
}

void Certification::OnCloseBtn() { EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE); }

void Certification::OnIdentified() {
    // Set here without waiting for the reward; OnCertificationReward sets it again, so either
    // event is enough to count the player as verified.
    Global::verified = true;
    Certificate::bindNumberleftTime = 1800;
    Global::sdkInterface->ReportCertificate();
    NetSender::CertificationReward();
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
}

void Certification::OnPhoneBound() {
    // Text that does not parse as a number is stored as 0.
    Me::mobile = TryParseInt64(phoneStr).value_or(0);
    Certificate::isBindPhone = true;
    NetSender::BindPhoneReward();
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
}

void Certification::OnCertificationReward() {
    Global::verified = true;
    MessageTip::Inst()->Show("实名认证奖励已经发送到您的邮箱，请注意查收！");
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
}

// Repeats the flag from OnPhoneBound, so the phone also counts as bound when only the reward event
// arrives.
void Certification::OnBindPhoneReward() {
    Certificate::isBindPhone = true;
    EventCenter::Trigger(Events::EVT_CERTIFICATION_CLOSE);
}

}  // namespace Fish
