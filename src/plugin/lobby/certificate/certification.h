#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Fish {

/// Seconds as the verification windows show them: whole days above a day ("233 d"), else "01:02:05" or "09:59".
std::string SetLeftTime(int64_t seconds, bool showHourForever = false);

/// The verification window: full name and identity number, or phone number and SMS code. With no play time left it
/// can't be closed.
class Certification : public WindowBase {
public:
    static constexpr int kIdentityStep = 0;
    static constexpr int kPhoneStep = 1;
    static constexpr int kResendSeconds = 60;

    static void Describe(Class<Certification>& c);

    void ShowCertification(int type);
    void OnBtnReward();
    void OnSendVcodeBtn();
    void OnSendBindPhone();
    void OnCloseBtn();

    Ref<Node> step1, step2;
    Ref<InputField> fullName, id, phone, code;
    Ref<Node> btnClose;
    Ref<Button> btnCode;
    Ref<Text> btnText;
    Ref<Node> btnBack;
    Ref<Text> textLeftTime;
    int countDownTime = kResendSeconds;
    bool isBtnClick = false;
    int64_t localEndTime = 0;  ///< UTC milliseconds.
    std::string nameStr, idStr, phoneStr, codeStr;
    int certType = kIdentityStep;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BindPhone();
    void OnCodeSent();
    Routine CountDown();
    Routine CountCode();
    void ShowSendable(bool sendable);
    void Lock();

    void OnIdentified();
    void OnPhoneBound();
    void OnCertificationReward();
    void OnBindPhoneReward();

    RoutineHandle windowTicks_, codeTicks_;
};

/// Decides which verification step or limit tip to show, from the verification state and from events. The lobby has
/// one, and so has a table.
class CertificationView : public Component {
public:
    static constexpr int kOneClickBinding = 2;
    static constexpr char kOwnProvider[] = "velko";

    static void Describe(Class<CertificationView>& c);

    void CheckCertification();
    void ShowCertificationView(int type);

    int viewType = -1;
    Ref<Certification> certView;

private:
    void OnEnable() override;
    void OnStart() override { CheckCertification(); }
    void OnDisable() override;

    void Listen(bool on);
    void OnOpen(const ValueList& args);
    void OnClose();
    void OnDestroyed(int closedType);
    void OnTip(int kind);
    void OnOneClickFailed();
    void OnOneClickBound();
    /// A guest who must bind a phone and has none.
    static bool GuestMustBind();
};

/// The count-down on the verification button of the dock: play time left while unverified, then the time left to
/// bind a phone.
class CertificationButton : public Component {
public:
    static void Describe(Class<CertificationButton>& c);

    void OnClick();
    void ResetCount();

    Ref<Text> leftTime;
    int64_t localEndTime = 0;  ///< UTC milliseconds.
    int64_t localLeftTime = 0;

private:
    void OnStart() override;
    void Begin(int64_t seconds, bool bindNumber);
    Routine Ticks(bool bindNumber);
    /// False when the ticks end.
    bool CountDown();
    bool CountDownBindNumber();

    RoutineHandle ticks_;
};

/// The limit tip: the login, recharge or minors' limit, each with a close button only when the server allows it.
class CertificationTip : public WindowBase {
public:
    static constexpr int kLoginLimit = 1;
    static constexpr int kRechargeLimit = 2;
    static constexpr int kAdultLimit = 3;

    static void Describe(Class<CertificationTip>& c);

    void ShowLoginLimit();
    void ShowRechargeLimit();
    void ShowAdultLimit();
    void OnShowAction(const Ref<Node>& node);

    void OnDestroyBtn();
    void OnVerifyNowBtn();
    void OnExitGameBtn();
    void OnCloseBtn();

    Ref<Node> gameLimit, loginLimit, rechargeLimit, adultLimit;
    Ref<Node> btnClose1, btnClose2, btnClose3, btnClose4;

private:
    void OnStart() override;
    void ShowOnly(const Ref<Node>& panel);
};

/// Answers an order that the account service refused for the real-name rules: the recharge limit tip, or the message
/// box of a minor's limit. False for any other code.
bool ShowPaymentRefusal(int code);

/// The real-name verification's own listeners and windows.
void RegisterCertification();

}  // namespace Fish
