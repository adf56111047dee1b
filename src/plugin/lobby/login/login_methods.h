#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Fish {

/// The resend count-down of a code button: hidden and dead while it counts, with the seconds on its stand-in.
struct CodeCountdown {
    static constexpr float kSeconds = 60;

    /// Starts it; the code has been sent.
    static void Start(float& expireTime, const Ref<Button>& sendBtn, const Ref<Node>& sendDisableBtn);
    /// Once a frame while it counts. `readyText`, when given, goes on the label when it ends.
    static void Tick(float expireTime, const Ref<Button>& sendBtn, const Ref<Node>& sendDisableBtn,
                     const Ref<Text>& sendDisableTxt, const char* readyText);
};

/// Phone number and password.
class LoginByPassword : public Component {
public:
    static void Describe(Class<LoginByPassword>& c);

    void OnClickLogin();
    void mobile_check();

    Ref<Node> backBtn;
    Ref<InputField> mobile;
    Ref<InputField> password;

private:
    void OnEnable() override;
    void OnStart() override;
};

/// Phone number and SMS code, with the resend count-down.
class LoginByVcode : public Component {
public:
    static void Describe(Class<LoginByVcode>& c);

    void OnSendVcode();
    void OnV5SendVcode();
    void OnClickLoginBtn();
    void mobile_check();

    Ref<InputField> mobile;
    Ref<InputField> vcode;
    Ref<Button> sendBtn;
    Ref<Node> sendDisableBtn;
    Ref<Text> sendDisableTxt;
    /// On the unscaled game clock, in seconds.
    float cdExpireTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnSent();
};

/// The carrier's one-click login with the number of the device's SIM.
class LoginByShanyan : public Component {
public:
    static void Describe(Class<LoginByShanyan>& c);

    void OnClickShanyan();
    void OnShowShanyanFailed();

    Ref<Node> backBtn;
    int retryCount = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// The spinner of the connecting overlay. It shows only when connecting takes longer than a second.
class LoginConnectting : public Component {
public:
    static constexpr float kDelay = 1;  // Seconds.

    static void Describe(Class<LoginConnectting>& c);

    void ResetInfo();

    float RotateSpeed = 0;  ///< Not used: it turns once a second.
    Ref<Node> RotateBg;
    Ref<Node> RotateTrans;
    float _delayTimer = 0;
    float _rotateTimer = 0;

private:
    void OnEnable() override { ResetInfo(); }
    void OnUpdate() override;
};

}  // namespace Fish
