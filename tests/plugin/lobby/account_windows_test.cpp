/*
 * Works the account windows as a player would, by filling fields, pressing buttons and going back,
 * and checks which panels show and which messages come up. Global::currentScene decides how the
 * authentication window opens, so tests set it before the window is loaded. Refused input brings
 * message boxes that lie over the window and have to be closed before the next press. The last
 * test builds its own small login panel to watch when the reset view clears its fields.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/login/account_views.h"
#include "plugin/lobby/login/auth_limit.h"
#include "plugin/lobby/login/login_buttons.h"
#include "plugin/net/monitor_context.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class AccountWindows : public FishStage {
protected:
    /// Leaving a field checks it too, so a press may bring two boxes.
    void CloseBoxes() {
        // The search is repeated after each press because the boxes change. The steps give a
        // closed box time to go; without them the loop could find it again.
        while (!FindAll("message_box/ok").empty()) {
            Press(FindAll("message_box/ok").back());
            Step(10);
        }
    }
};

TEST_F(AccountWindows, TheAuthenticationWindowOpensByScene) {
    // In the lobby the window goes straight to the card form and has no way out: no close button,
    // and Back has no effect.
    Global::currentScene = "lobby";
    UIPopup::Load("ui_login", "authentication", false);
    WaitFor("authentication/card_panel");
    Step(20);
    EXPECT_FALSE(IsShown("authentication/close"));
    EXPECT_FALSE(IsShown("tips_panel"));
    Back();
    Step(3);
    EXPECT_TRUE(IsShown("authentication"));

    Fill("card_panel/name", "Li Lei");
    // An ID number ends in a digit or an X, so the final Y is enough to have it refused.
    Fill("card_panel/number", "11010519491231002Y");
    Press("card_panel/submit");
    WaitForText("That is not a valid ID number. Please check what you entered.");
    Step(20);
    Screenshot("authentication-refused");
    Press("message_box/ok");

    // From the login scene the same window starts with its tips and can be closed. The lobby's
    // window is still open, so the new one is the second match and is addressed as
    // authentication[1].
    Global::currentScene = "login";
    UIPopup::Load("ui_login", "authentication", false);
    WaitFor("authentication[1]/tips_panel");
    Step(20);
    Screenshot("authentication-in-login");
    EXPECT_FALSE(IsShown("authentication[1]/card_panel"));
    EXPECT_TRUE(IsShown("authentication[1]/close"));
    Press("authentication[1]/tips_panel/go");  // the real-name provider is our own
    EXPECT_TRUE(IsShown("authentication[1]/card_panel"));
    Press("authentication[1]/close");
    Step(2);
    EXPECT_FALSE(IsShown("authentication[1]"));
}

TEST_F(AccountWindows, TheLimitPanelOffersToVerifyNow) {
    const Ref<AuthLimit> limit = UIPopup::Load<AuthLimit>("ui_login", "auth_limit");
    limit->ShowGameLimit();
    WaitFor("auth_limit/gameLimit");
    Step(20);
    Screenshot("auth-limit-game");
    EXPECT_FALSE(IsShown("auth_limit/loginLimit"));
    // The two limits share one panel, and showing one hides the other.
    limit->ShowLoginLimit();
    EXPECT_TRUE(IsShown("auth_limit/loginLimit"));
    EXPECT_FALSE(IsShown("auth_limit/gameLimit"));
    // Set before the press, because the authentication window opened by the button follows the
    // scene and should start with its tips.
    Global::currentScene = "login";
    Press("auth_limit/now");
    WaitFor("authentication/tips_panel");
    EXPECT_FALSE(IsShown("auth_limit"));

    // With a login limit, closing the window or leaving the panel goes back to the login.
    std::vector<std::string> loaded;
    // Records the scenes asked for instead of loading them, so that each way back to the login can
    // be counted.
    MonitorContext::inst.loadScene = [&](const std::string& scene, const std::string&) { loaded.push_back(scene); };
    // The code is set after the window has opened and still takes effect when it closes.
    Certificate::loginLimitCode = 30004;
    Step(20);
    Press("authentication/close");
    EXPECT_EQ(loaded, std::vector<std::string>{"login"});
    UIPopup::Load<AuthLimit>("ui_login", "auth_limit")->ShowLoginLimit();
    WaitFor("auth_limit/loginLimit");
    Step(20);
    // The second way back: leaving the panel itself adds another "login" to the one from closing
    // the window.
    Press("auth_limit/exit");
    EXPECT_EQ(loaded, (std::vector<std::string>{"login", "login"}));
}

TEST_F(AccountWindows, UpgradingChecksThePhoneAndTheCode) {
    // Too large for 32 bits: cut to them it would read 705032711, so the tip also shows that the
    // whole id is kept.
    Me::userId = 5'000'000'007;
    Build("use: ui_login/account_upgrade")->SetName("account_upgrade");
    Step();
    EXPECT_EQ(TextOf("account_upgrade/tips"), "You are upgrading the account of player ID 5000000007.");
    Fill("mobile", "2380013800");  // leaving the field checks it
    WaitForText("That is not a valid phone number.");
    CloseBoxes();
    // The button checks the number again by itself, so the same refusal must come back although
    // the boxes were closed.
    Press("account_upgrade/ok");
    WaitForText("That is not a valid phone number.");
    CloseBoxes();
    // A good number gets past the first check, and the refusal that follows is about the code,
    // which has letters where digits belong.
    Fill("mobile", "13800138000");
    Fill("vcode", "abcdef");
    Step(20);
    Screenshot("account-upgrade");
    Press("account_upgrade/ok");
    WaitForText("The code is wrong.");
    CloseBoxes();
    Press("account_upgrade/close");
    Step(2);
    EXPECT_FALSE(IsShown("account_upgrade"));
}

TEST_F(AccountWindows, TheResetViewEmptiesItsFieldsOnlyOnceTheResetButtonOpenedIt) {
    // A cut-down login panel: the four other views are empty nodes, and only the reset view has
    // real fields and buttons, wired by path.
    const Ref<Node> panel = Build(R"(
LoginPanel: {shanyanView: one, accountView: two, vcodeView: three, choiceView: four, resetpasswdView: reset}
children:
  one: {}
  two: {}
  three: {}
  four: {}
  reset:
    active: false
    ResetPassword: {mobile: phone, new_passwdIF: secret, vcodeIF: code, sendBtn: send/send, loginBtn: confirm, sendDisableBtn: send/wait, sendDisableTxt: send/wait/label}
    children:
      phone: {use: input, position: [0, 180]}
      secret: {use: input, position: [0, 110]}
      code: {use: input, position: [0, 40]}
      send: {use: ui_login/code_button, position: [0, -30]}
      confirm: {use: button, position: [0, -110], onClick: ResetPassword.OnClickLoginBtn}
)");
    const Ref<LoginPanel> login = panel->Get<LoginPanel>();
    // Joins password and code with a bar, so "|" alone means that both are empty.
    const auto fields = [&] {
        return Find<InputField>("reset/secret")->GetText() + "|" + Find<InputField>("reset/code")->GetText();
    };
    login->ShowShanyanView();
    // Switching the view on and off directly, without the reset button, must keep what was typed.
    panel->Find("reset")->SetActive(true);
    Fill("reset/secret", "abc123");
    Fill("reset/code", "123456");
    panel->Find("reset")->SetActive(false);
    panel->Find("reset")->SetActive(true);
    EXPECT_EQ(fields(), "abc123|123456");

    login->OnResetPasswordBtnClick();
    EXPECT_TRUE(panel->Find("one")->IsActiveSelf());  // the one-click view is left alone
    EXPECT_FALSE(panel->Find("two")->IsActiveSelf());
    login->ShowPasswordLogin();
    // The view was already active at the first click. Switched off here, it is truly opened by the
    // second one, and both fields then read empty.
    panel->Find("reset")->SetActive(false);
    login->OnResetPasswordBtnClick();
    EXPECT_EQ(fields(), "|");

    // Seven letters satisfy the length of 6 to 20, so it is the missing digit that has this
    // password refused.
    Fill("reset/secret", "letters");
    Press("reset/confirm");
    WaitForText("The new password needs letters and digits, 6 to 20 characters.");
}

}  // namespace
}  // namespace Fish
