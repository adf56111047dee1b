#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Fish {

/// One saved account of the list: its id, name and level, and whether it is chosen.
class ChoiceAccountItem : public Component {
public:
    static void Describe(Class<ChoiceAccountItem>& c);

    /// Hides the slot for null data.
    void SetData(const Json& data);
    bool selected() const { return state; }
    void set_selected(bool value);

    Ref<Node> selectedImg;
    Ref<Text> userTxt;
    int64_t userId = 0;
    std::string token;
    bool state = false;

private:
    void OnUserInfo(int code, const std::string& body);
};

/// The accounts saved on this device, up to five, the first chosen; confirming logs in with the chosen one's token.
class ChoiceAccount : public Component {
public:
    static constexpr int kSlots = 5;

    static void Describe(Class<ChoiceAccount>& c);

    void OnClickChoice(int index);
    void OnConfirm();
    void Choice(int64_t userId, const std::string& token);

    std::vector<Ref<ChoiceAccountItem>> userList;

private:
    void OnEnable() override;
};

/// Binds a phone number to the current account with an SMS code.
class AccountUpgrade : public Component {
public:
    static void Describe(Class<AccountUpgrade>& c);

    void OnClickSendBtn();
    void OnClickOkBtn();
    void OnClickCloseBtn();
    void OnMobileEndEdit();
    void OnPasswdEndEdit() {}
    bool mobile_check();
    bool vcode_check();

    Ref<Text> tips;
    Ref<InputField> mobileIF;
    Ref<InputField> passwdIF;  ///< Not sent: the binding takes the current login's password.
    Ref<InputField> vcode;
    Ref<Button> btnSend;
    Ref<Text> sendDisableTxt;
    Ref<Node> btnSendDisable;
    Ref<Node> btnOk;
    Ref<Node> btnClose;
    float cdExpireTime = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnBound();
};

/// The account panel's password reset: phone number, SMS code and a new password.
class ResetPassword : public Component {
public:
    static void Describe(Class<ResetPassword>& c);

    void OnSendVcode();
    void OnClickLoginBtn();
    void OnMobileEndEdit() { mobile_check(); }
    void OnPasswdEndEdit() { passwd_check(); }
    bool mobile_check();
    bool passwd_check();
    /// From now on each opening empties the password and the code.
    void clearText() { clearFlags = "clear"; }

    Ref<InputField> mobile;
    Ref<InputField> new_passwdIF;
    Ref<InputField> vcodeIF;
    Ref<Button> sendBtn;
    Ref<Node> loginBtn;
    float cdExpireTime = 0;
    Ref<Node> sendDisableBtn;
    Ref<Text> sendDisableTxt;
    std::string clearFlags;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Fish
