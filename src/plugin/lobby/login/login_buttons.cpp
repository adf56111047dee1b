/*
 * Arranges the ways to log in and starts the ones picked by button. LoginButtons picks one of
 * several layouts from the three login types in Global, LoginTypes centres the row of entries that
 * are still active, and LoginPanel switches between its views by activating one and hiding the
 * others. The Apple, WeChat and guest buttons share one path, which reports the start of a login
 * and then calls the SDK interface. LoginTypes also borrows LoginButtons::SetX, so a change there
 * moves both rows.
 */
#include "plugin/lobby/login/login_buttons.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/lobby/login/account_views.h"
#include "plugin/lobby/login/login_rules.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

// The pivot is the point of the button that the x position refers to. With kRightEdge, x is where
// the button ends; with kLeftEdge, where it begins. Gaps therefore don't depend on the width of
// the pictures.
constexpr Vec2 kCentre{0.5f, 0.5f}, kLeftEdge{0, 0.5f}, kRightEdge{1, 0.5f};

// An unlisted type falls through to the account picture, so a new login type works without a
// change here but looks like an account login.
std::string ButtonSprite(const std::string& loginType) {
    if (loginType == "ysdk_wx") return "login_btn_wechat1";
    if (loginType == "ysdk_qq") return "login_btn_qq";
    if (loginType == "vkGuest" || loginType == "ysdk_guest") return "login_btn_tourist";
    return "login_btn_account";
}

void Place(const Ref<Node>& button, Vec2 pivot, float x) {
    button->SetActive(true);
    button->SetPivot(pivot);
    LoginButtons::SetX(button, x);
}

// The begin event is reported before the SDK is called, so it counts attempts, whatever their
// outcome.
void StartLogin(const char* loginType) {
    BI::ReportBi(BIEvents::SDK_LOGIN_BEGIN);
    Global::sdkInterface->loginByType(loginType);
}

}  // namespace

void LoginButtons::Describe(Class<LoginButtons>& c) {
    c.Field("leftLoginBtn", &LoginButtons::leftLoginBtn)
        .Field("rightLoginBtn", &LoginButtons::rightLoginBtn)
        .Field("autoLoginBtn", &LoginButtons::autoLoginBtn)
        .Method("ShowLoginButtons", &LoginButtons::ShowLoginButtons)
        .Method("HideLoginButtons", &LoginButtons::HideLoginButtons);
}

void LoginButtons::OnStart() {
    const std::pair<Ref<Node>, std::string> buttons[] = {{leftLoginBtn, Global::loginTypeLeft},
                                                         {rightLoginBtn, Global::loginTypeRight},
                                                         {autoLoginBtn, Global::loginTypeAuto}};
    // A button without a configured type keeps the picture it already has. Pictures are chosen
    // here at start, while ShowLoginButtons reads the types anew on each call and leaves the
    // pictures alone.
    for (const auto& [button, type] : buttons)
        if (!type.empty()) UpdateButtonSprite(button, type);
}

void LoginButtons::UpdateButtonSprite(const Ref<Node>& button, const std::string& loginType) {
    // A node without an Image is skipped silently.
    if (const Ref<Image> image = button->Get<Image>())
        image->sprite = Asset::LoadSprite("atlas_login", ButtonSprite(loginType));
}

void LoginButtons::SetX(const Ref<Node>& rect, float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }

void LoginButtons::HideLoginButtons() {
    for (const Ref<Node>& button : {leftLoginBtn, rightLoginBtn, autoLoginBtn}) button->SetActive(false);
}

// A button that a layout doesn't place keeps its position.
void LoginButtons::ShowLoginButtons() {
    const std::string &left = Global::loginTypeLeft, &right = Global::loginTypeRight,
                      &automatic = Global::loginTypeAuto;
    // Everything is hidden first, so each branch below needs to activate just the buttons it uses.
    HideLoginButtons();
    // The automatic type earns a third button only when it differs from both others. With left
    // "weixin", right "vkGuest" and automatic "vkGuest" this is false, and two buttons show.
    const bool withAuto = !automatic.empty() && automatic != left && automatic != right;
    if (!right.empty() && !left.empty()) {
        if (withAuto) {
            // The left button ends 120 left of the anchor, the right one is centred on it and the
            // automatic one begins 120 to its right.
            Place(leftLoginBtn, kRightEdge, -120);
            Place(rightLoginBtn, kCentre, 0);
            Place(autoLoginBtn, kLeftEdge, 120);
        } else {
            leftLoginBtn->SetActive(true);
            rightLoginBtn->SetActive(true);
        }
    } else if (!right.empty()) {
        if (!automatic.empty() && automatic != right) {
            // Here the right button takes the left half: it ends at -14 and the automatic one
            // begins at 14, which leaves a gap of 28.
            Place(rightLoginBtn, kRightEdge, -14);
            Place(autoLoginBtn, kLeftEdge, 14);
        } else {
            Place(rightLoginBtn, kCentre, 0);
        }
    } else if (!automatic.empty() && automatic != left) {
        leftLoginBtn->SetActive(true);
        Place(autoLoginBtn, kLeftEdge, 12);
    } else {
        // The right type is empty and the automatic one adds nothing, so the left button stands
        // alone. This is also the fallback when no type is configured.
        Place(leftLoginBtn, kCentre, 0);
    }
}

void LoginTypes::Describe(Class<LoginTypes>& c) {
    c.OptionalField("appleLogin", &LoginTypes::appleLogin)
        .OptionalField("wechatLogin", &LoginTypes::wechatLogin)
        .Field("loginTypes", &LoginTypes::loginTypes)
        .Method("ResetLoginTypes", &LoginTypes::ResetLoginTypes)
        .Method("DisableGuest", &LoginTypes::DisableGuest);
}

void LoginTypes::OnEnable() { EventCenter::Listen(Events::UPDATE_LOGIN_TYPES, {this, &LoginTypes::ResetLoginTypes}); }
void LoginTypes::OnDisable() { EventCenter::Ignore(Events::UPDATE_LOGIN_TYPES, {this, &LoginTypes::ResetLoginTypes}); }
void LoginTypes::OnStart() { ResetLoginTypes(); }

// An entry hidden once stays hidden.
void LoginTypes::ResetLoginTypes() {
    // Both entries are optional fields, hence the null checks before the SDK is asked.
    if (appleLogin && !Global::sdkInterface->CanAppleLogin()) appleLogin->SetActive(false);
    if (wechatLogin && !Global::sdkInterface->isWXAppInstalled()) wechatLogin->SetActive(false);
    // Counted before anything is placed, because the position of the first entry depends on how
    // many are shown. IsActiveSelf looks at the entry's own flag, so a hidden parent doesn't empty
    // the row.
    int shown = 0;
    for (const Ref<Node>& entry : loginTypes) shown += entry->IsActiveSelf() ? 1 : 0;
    int index = 0;
    for (const Ref<Node>& entry : loginTypes) {
        if (!entry->IsActiveSelf()) continue;
        // Spreads the entries evenly around 0. Three shown stand at -154, 0 and 154, two at -77
        // and 77, and a single one at 0.
        LoginButtons::SetX(entry, kSpacing * static_cast<float>(index) - kSpacing / 2 * static_cast<float>(shown - 1));
        ++index;
    }
}

// Finds the entry by its node name, so renaming that node would disconnect it. The others keep
// their places until ResetLoginTypes runs again.
void LoginTypes::DisableGuest() {
    for (const Ref<Node>& entry : loginTypes)
        if (entry->Name() == "guest") entry->SetActive(false);
}

void LoginPanel::Describe(Class<LoginPanel>& c) {
    c.Field("shanyanView", &LoginPanel::shanyanView)
        .Field("accountView", &LoginPanel::accountView)
        .Field("vcodeView", &LoginPanel::vcodeView)
        .Field("choiceView", &LoginPanel::choiceView)
        .Field("resetpasswdView", &LoginPanel::resetpasswdView)
        .Method("ShowShanyanView", &LoginPanel::ShowShanyanView)
        .Method("ShowPasswordLogin", &LoginPanel::ShowPasswordLogin)
        .Method("OnPasswordBtnClick", &LoginPanel::OnPasswordBtnClick)
        .Method("OnVcodeBtnClick", &LoginPanel::OnVcodeBtnClick)
        .Method("ShowAccountList", &LoginPanel::ShowAccountList)
        .Method("OnResetPasswordBtnClick", &LoginPanel::OnResetPasswordBtnClick)
        .Method("ShowUserPrivacy", &LoginPanel::ShowUserPrivacy)
        .Method("OnCloseBtn", &LoginPanel::OnCloseBtn)
        .Method("OnLoginCancel", &LoginPanel::OnLoginCancel)
        .Method("OnAppleBtnClick", &LoginPanel::OnAppleBtnClick)
        .Method("OnWechatBtnClick", &LoginPanel::OnWechatBtnClick)
        .Method("OnGuestBtnClick", &LoginPanel::OnGuestBtnClick);
}

// An empty reference matches none of the views, which is how ShowUserPrivacy hides all five.
void LoginPanel::ShowOnly(const Ref<Node>& view) {
    for (const Ref<Node>& each : {shanyanView, accountView, vcodeView, choiceView, resetpasswdView})
        each->SetActive(each == view);
}

void LoginPanel::ShowShanyanView() { ShowOnly(shanyanView); }
void LoginPanel::ShowPasswordLogin() { ShowOnly(accountView); }
void LoginPanel::OnVcodeBtnClick() { ShowOnly(vcodeView); }
void LoginPanel::ShowAccountList() { ShowOnly(choiceView); }
void LoginPanel::ShowUserPrivacy() { ShowOnly({}); }

// The one-click view is left as it is.
void LoginPanel::OnResetPasswordBtnClick() {
    for (const Ref<Node>& each : {accountView, vcodeView, choiceView}) each->SetActive(false);
    // The flag is set before the view is activated, so that this opening already finds it.
    resetpasswdView->Get<ResetPassword>()->clearText();
    resetpasswdView->SetActive(true);
}

void LoginPanel::OnCloseBtn() { GetNode()->SetActive(false); }

// Unlike OnCloseBtn, this also tells listeners that the login was cancelled, with the text to go
// with it.
void LoginPanel::OnLoginCancel() {
    GetNode()->SetActive(false);
    EventCenter::Trigger(Events::MSG_LOGIN_CANCEL.name, {Value("取消登录")});
}

void LoginPanel::OnAppleBtnClick() { StartLogin("apple"); }
void LoginPanel::OnWechatBtnClick() { StartLogin("weixin"); }
void LoginPanel::OnGuestBtnClick() { StartLogin(kGuestLogin); }

}  // namespace Fish
