#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

class LoginButtons;

/// The fish game's own login screen: consent to the agreements, the choice between an automatic login, the login
/// buttons and the account panel, the start view after a login, and the connection to the game server.
class LoginUI : public Component {
public:
    static constexpr float kButtonPause = 5;  // Seconds.

    static void Describe(Class<LoginUI>& c);

    // Bound to the window's controls.
    void OnLeftLoginBtn();
    void OnRightLoginBtn();
    void OnAutoLoginBtn();
    void OnChoiceAccount();
    void OnBtnPlay();
    void OnCustomerClick();
    void OnAgreeBtnClick();
    void OnDisagreeBtnClick();
    void OnPrivateCheckBoxClick();
    void OnUserProtocolBtnClick();
    void OnPrivacyBtnClick();
    void OnChildPrivacyBtnClick();
    void OnClickAgeTips();

    /// Asks for the game server's address and connects, with no consent check and no overlay.
    void Login();
    void ShowShanyanView();
    /// Decides between the automatic logins, the account panel and the login view.
    void LoadUserInfo();
    void ShowAccountLogin();
    void ShowPasswordLogin();
    void ShowCodeLogin();
    void ShowLoginView(bool autoLogin);
    void CheckAutoLogin();
    void ShowStartView();
    void SaveUserInfo();
    void SaveLoginType(const std::string& loginType);
    void HideConnectingTips();
    void OnLogout();
    /// Ends the process at once.
    static void ExitGame();

    Ref<Node> loginView;
    Ref<Node> startView;
    Ref<Node> accountPanel;
    Ref<Text> userText;
    Ref<Node> authenticationView;
    Ref<Node> privacytipView;
    bool privacyCheckBox = false;
    Ref<Text> externalVersionText;
    Ref<Node> privacytipNormal;
    Ref<Node> privacytipUpdate;
    Ref<Node> connectingGroup;
    Ref<LoginButtons> loginButtons;
    Ref<Toggle> privacyToggle;
    bool destroyed = false;
    std::string privacy_version;
    bool loginSuccess = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Listen(bool on);
    void CheckConsent();
    void OnAgreementVersion(int code, const std::string& body);
    void PressLogin(const std::string& loginType);
    Routine HideLoginButtons();
    void OnGetConnResponse(int code, const std::string& body);
    void OnUserInfo(int code, const std::string& body);

    void OnEvtConnectSuccess();
    void OnEvtConnectFailed();
    void OnEvtLoginFinish();
    void OnSdkLoginSuccess(const Json& result);
    void OnSdkLoginFailed(const ValueList& args);
    void OnSdkLoginCancel();
    void OnSDKLogout();
    void OnShanyanPregetComplete();
    void OnShanyanShowCode();
    void OnShanyanShowFast();
    void OnShanyanLoginCancel();
    void OnShanyanLoginFailed();
    void OnShanyanShowFailed();
};

}  // namespace Fish
