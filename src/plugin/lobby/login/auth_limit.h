#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Fish {

/// Tells the player that play, login or recharge is limited, and offers to verify now, to verify later and still
/// enter, or to leave.
class AuthLimit : public Component {
public:
    static void Describe(Class<AuthLimit>& c);

    void ShowLoginLimit();
    void ShowGameLimit();
    void ShowRechargeLimit();
    void OnAuthLaterBtnClick();
    void OnAuthNowBtnClick();
    void OnExitGameBtnClick();

    Ref<Node> gameLimit, loginLimit, rechargeLimit;

private:
    void ShowOnly(const Ref<Node>& panel);
};

/// Opens the limit panel on the login screen when the identity check of a new login reports a limit.
class AuthLimitGate : public Component {
public:
    static void Describe(Class<AuthLimitGate>& c);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCertificationUpdate();
};

/// Full name and identity number, with a panel to bind a phone by SMS code. Outside the login scene it can't be
/// closed: it stays until the player is verified.
class Authentication : public WindowBase {
public:
    static void Describe(Class<Authentication>& c);

    void set_tips(const std::string& text);
    void OnCloseBtn();
    void OnGoBtn();
    void OnSendVcodeBtn();
    void OnBindUserBtn();
    void OnUserIdentify();

    Ref<Text> tips_text;
    Ref<Node> tips_panel, vcode_panel, card_panel, ok_panel;
    Ref<InputField> mobileIF, vcode, user_name, icard;
    Ref<Node> closeBtn;

private:
    void OnStart() override { DelBackKey(); }
    void OnEnable() override;
    void OnDisable() override;
    void ShowOnly(const Ref<Node>& panel);
    void OnPhoneBound();
    void OnIdentified();
    static void BackToLogin();
};

}  // namespace Fish
