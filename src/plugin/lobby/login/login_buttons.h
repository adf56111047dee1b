#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Lays out the login view's three buttons by the configured login types, each with the picture of its type.
class LoginButtons : public Component {
public:
    static void Describe(Class<LoginButtons>& c);

    void ShowLoginButtons();
    void HideLoginButtons();
    static void UpdateButtonSprite(const Ref<Node>& button, const std::string& loginType);
    /// Keeps the vertical anchored position.
    static void SetX(const Ref<Node>& rect, float x);

    Ref<Node> leftLoginBtn, rightLoginBtn, autoLoginBtn;

private:
    void OnStart() override;
};

/// The account panel's row of other logins: the entries that the device can't use hide, the rest stand centred.
class LoginTypes : public Component {
public:
    static constexpr float kSpacing = 154;

    static void Describe(Class<LoginTypes>& c);

    void ResetLoginTypes();
    void DisableGuest();

    Ref<Node> appleLogin, wechatLogin;
    std::vector<Ref<Node>> loginTypes;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// The account panel: one view at a time of one-click, password, SMS code, saved accounts and password reset.
class LoginPanel : public Component {
public:
    static void Describe(Class<LoginPanel>& c);

    void ShowShanyanView();
    void ShowPasswordLogin();
    void OnPasswordBtnClick() { ShowPasswordLogin(); }
    void OnVcodeBtnClick();
    void ShowAccountList();
    void OnResetPasswordBtnClick();
    void ShowUserPrivacy();
    void OnCloseBtn();
    void OnLoginCancel();
    void OnAppleBtnClick();
    void OnWechatBtnClick();
    void OnGuestBtnClick();

    Ref<Node> shanyanView, accountView, vcodeView, choiceView, resetpasswdView;

private:
    void ShowOnly(const Ref<Node>& view);
};

}  // namespace Fish
