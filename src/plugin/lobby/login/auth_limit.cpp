/*
 * Leads a player whose play or login is limited to identity verification or back to the login
 * scene. AuthLimitGate hears the certification update, reads Certificate::loginLimitCode and opens
 * AuthLimit on the matching panel; the buttons there lead to LoginUI, to the Authentication window
 * or out through a scene change. Authentication moves between its own panels as events come in: a
 * bound phone brings up the card form, and a passed identity check hides the window. Its listeners
 * live from OnEnable to OnDisable, so those results reach it only while it is enabled.
 */
#include "plugin/lobby/login/auth_limit.h"

#include "engine/scene/registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/login/login_ui.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

// Both compared with Global::currentScene and passed to loadScene, so the two uses must keep
// agreeing on the name.
constexpr char kLoginScene[] = "login";
constexpr char kWrongPhoneOrCode[] = "手机号验证码错误";
// The server's login limit codes: play time used up unverified, and the two limits of minors.
constexpr int kPlayTimeUsedUp = 30003;

}  // namespace

void AuthLimit::Describe(Class<AuthLimit>& c) {
    c.Field("gameLimit", &AuthLimit::gameLimit)
        .Field("loginLimit", &AuthLimit::loginLimit)
        .Field("rechargeLimit", &AuthLimit::rechargeLimit)
        .Method("ShowLoginLimit", &AuthLimit::ShowLoginLimit)
        .Method("ShowGameLimit", &AuthLimit::ShowGameLimit)
        .Method("ShowRechargeLimit", &AuthLimit::ShowRechargeLimit)
        .Method("OnAuthLaterBtnClick", &AuthLimit::OnAuthLaterBtnClick)
        .Method("OnAuthNowBtnClick", &AuthLimit::OnAuthNowBtnClick)
        .Method("OnExitGameBtnClick", &AuthLimit::OnExitGameBtnClick);
}

// Compares references, so the argument should be one of the three fields; anything else hides them
// all. The three fields must be set, since each is dereferenced whichever panel is asked for.
void AuthLimit::ShowOnly(const Ref<Node>& panel) {
    for (const Ref<Node>& each : {gameLimit, loginLimit, rechargeLimit}) each->SetActive(each == panel);
}

void AuthLimit::ShowLoginLimit() { ShowOnly(loginLimit); }
void AuthLimit::ShowGameLimit() { ShowOnly(gameLimit); }
void AuthLimit::ShowRechargeLimit() { ShowOnly(rechargeLimit); }

// The login window outlives the panel: it is the popup layer's, and one that is open already is used.
void AuthLimit::OnAuthLaterBtnClick() {
    Destroy(GetNode());
    // When Load yields nothing, the popup canvas is searched for a LoginUI instead. If that finds
    // none either, the click just closes the panel.
    Ref<LoginUI> login = UIPopup::Load<LoginUI>("ui_login", "login");
    if (!login) login = UIPopup::inst()->canvas->GetInChildren<LoginUI>();
    if (login) login->Login();
}

void AuthLimit::OnAuthNowBtnClick() {
    Destroy(GetNode());
    UIPopup::Load("ui_login", "authentication", false);
}

void AuthLimit::OnExitGameBtnClick() {
    // The connection is closed before the scene changes, the same order as in
    // Authentication::BackToLogin.
    NetMonitor::Inst()->Close();
    MonitorContext::inst.loadScene(kLoginScene, "");
}

void AuthLimitGate::Describe(Class<AuthLimitGate>&) {}

void AuthLimitGate::OnEnable() {
    EventCenter::Listen(Events::EVT_CERTIFICATION_UPDATE, {this, &AuthLimitGate::OnCertificationUpdate});
}

void AuthLimitGate::OnDisable() {
    // Must name the same event, object and method as the Listen call in OnEnable, so that the two
    // stay a pair.
    EventCenter::Ignore(Events::EVT_CERTIFICATION_UPDATE, {this, &AuthLimitGate::OnCertificationUpdate});
}

void AuthLimitGate::OnCertificationUpdate() {
    // Zero or less means there is no limit to show. Of the positive codes, 30003 opens the play
    // time panel and any other, say 1, the login panel.
    if (Certificate::loginLimitCode <= 0) return;
    const Ref<AuthLimit> panel = UIPopup::Load<AuthLimit>("ui_login", "auth_limit");
    if (!panel) return;
    if (Certificate::loginLimitCode == kPlayTimeUsedUp)
        panel->ShowGameLimit();
    else
        panel->ShowLoginLimit();
}

void Authentication::Describe(Class<Authentication>& c) {
    c.Base<WindowBase>()
        .Field("tips_text", &Authentication::tips_text)
        .Field("tips_panel", &Authentication::tips_panel)
        .Field("vcode_panel", &Authentication::vcode_panel)
        .Field("card_panel", &Authentication::card_panel)
        .Field("ok_panel", &Authentication::ok_panel)
        .Field("mobileIF", &Authentication::mobileIF)
        .Field("vcode", &Authentication::vcode)
        .Field("user_name", &Authentication::user_name)
        .Field("icard", &Authentication::icard)
        .Field("closeBtn", &Authentication::closeBtn)
        .Method("OnCloseBtn", &Authentication::OnCloseBtn)
        .Method("OnGoBtn", &Authentication::OnGoBtn)
        .Method("OnSendVcodeBtn", &Authentication::OnSendVcodeBtn)
        .Method("OnBindUserBtn", &Authentication::OnBindUserBtn)
        .Method("OnUserIdentify", &Authentication::OnUserIdentify)
        .Property(
            "tips", +[](const Authentication& self) { return self.tips_text->text; }, &Authentication::set_tips);
}

void Authentication::set_tips(const std::string& text) { tips_text->text = text; }

void Authentication::OnEnable() {
    EventCenter::Listen(Events::BIND_SNS_ID_SUCC, {this, &Authentication::OnPhoneBound});
    EventCenter::Listen(Events::DO_USERIDENTIFY_SUCCESS, {this, &Authentication::OnIdentified});
    // In the login scene the window starts at the tips, and the player goes on from there with
    // OnGoBtn. Elsewhere it starts at the card form without a close button. The panels are set
    // again on each enabling, so a half-finished step isn't resumed.
    const bool inLogin = Global::currentScene == kLoginScene;
    if (!inLogin) closeBtn->SetActive(false);
    tips_panel->SetActive(inLogin);
    card_panel->SetActive(!inLogin);
    vcode_panel->SetActive(false);
    ok_panel->SetActive(false);
}

void Authentication::OnDisable() {
    EventCenter::Ignore(Events::BIND_SNS_ID_SUCC, {this, &Authentication::OnPhoneBound});
    EventCenter::Ignore(Events::DO_USERIDENTIFY_SUCCESS, {this, &Authentication::OnIdentified});
}

void Authentication::ShowOnly(const Ref<Node>& panel) {
    for (const Ref<Node>& each : {tips_panel, vcode_panel, card_panel, ok_panel}) each->SetActive(each == panel);
}

// Static, so that the message box callback in OnIdentified can call it without holding the window.
void Authentication::BackToLogin() {
    NetMonitor::Inst()->Close();
    MonitorContext::inst.loadScene(kLoginScene, "");
}

// Hidden, not destroyed: the next opening is a new copy.
void Authentication::OnCloseBtn() {
    GetNode()->SetActive(false);
    // With a limit still in force, closing also drops the connection and returns to the login
    // scene; without one, the window simply goes away.
    if (Certificate::loginLimitCode > 0) BackToLogin();
}

void Authentication::OnGoBtn() {
    // For this one value the window's own card form is used; any other is handed to the SDK as the
    // name of the view to show.
    if (Global::realNameSdk == "velko") return ShowOnly(card_panel);
    Global::sdkInterface->showSDKAuthView(Global::realNameSdk);
}

void Authentication::OnSendVcodeBtn() {
    if (!Utils::CheckPhoneNumberFormat(mobileIF->GetText())) return MessageTip::Inst()->Show(kWrongPhoneOrCode);
    // The callback is empty: sending a code changes nothing in the window, and no countdown is
    // started here.
    Global::sdkInterface->getV5LoginVerifyCode(mobileIF->GetText(), {this, [] {}});
}

void Authentication::OnBindUserBtn() {
    // Both formats are checked before anything is sent, and either failure gives the same message,
    // so the player isn't told which field is wrong.
    if (!Utils::CheckPhoneNumberFormat(mobileIF->GetText()) || !Utils::CheckVerificationCodeFormat(vcode->GetText()))
        return MessageTip::Inst()->Show(kWrongPhoneOrCode);
    // The window stays on this panel until BIND_SNS_ID_SUCC arrives and OnPhoneBound shows the
    // card form.
    Global::sdkInterface->binbSnid(mobileIF->GetText(), vcode->GetText(), std::to_string(Me::userId));
}

void Authentication::OnPhoneBound() { ShowOnly(card_panel); }

void Authentication::OnUserIdentify() {
    const std::string& number = icard->GetText();
    // Passing either the 15 or the 18 character check is enough. The name gets no check here and
    // is sent as typed.
    if (!Utils::CheckIDCard15(number) && !Utils::CheckIDCard18(number))
        return MessageBox::Inst()->Show("身份证格式错误,请检查您的输入！");
    Global::sdkInterface->DoUserIdentify(user_name->GetText(), number);
}

// The login scene comes back once the player has read the box, which the scene change would otherwise take away.
void Authentication::OnIdentified() {
    // Read now and captured by value, so the callback depends neither on the window, hidden below,
    // nor on a later change of Me::authenLimit. OnCloseBtn decides by Certificate::loginLimitCode
    // instead.
    const bool limited = Me::authenLimit > 0;
    MessageBox::Inst()->ShowWithDestroy({}, "恭喜您实名认证通过，奖励已发送至您的邮箱，请注意查收！",
                                        {kNoOwner, [limited] {
                                             if (limited) BackToLogin();
                                         }});
    GetNode()->SetActive(false);
}

}  // namespace Fish
