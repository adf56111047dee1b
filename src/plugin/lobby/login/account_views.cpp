/*
 * Drives three account windows: choosing among several accounts, binding a phone to the current
 * one, and setting a new password. ChoiceAccount deals the entries of Global::userList out to its
 * rows, each row fetches its own details over HTTP, and the confirmed row's token logs the player
 * in. The two phone windows check the input locally before calling the SDK. They share one pattern
 * for text codes: the SDK's callback starts a countdown that OnUpdate moves on.
 */
#include "plugin/lobby/login/account_views.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/config/config.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/login/login_methods.h"
#include "plugin/lobby/login/login_rules.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

constexpr int kRequestTimeout = 5;  // Seconds.

// For id 1001, name Ann and level 12 this gives "1001 (Ann) ", then the configured level word,
// then 12.
std::string EntryText(int64_t userId, const std::string& name, int level) {
    return Format("{0} ({1}) {2}{3}", userId, name, Config::Str("string_lv"), level);
}

}  // namespace

void ChoiceAccountItem::Describe(Class<ChoiceAccountItem>& c) {
    c.Field("selectedImg", &ChoiceAccountItem::selectedImg)
        .Field("userTxt", &ChoiceAccountItem::userTxt)
        .Method("SetData", &ChoiceAccountItem::SetData)
        .Property("selected", &ChoiceAccountItem::selected, &ChoiceAccountItem::set_selected);
}

void ChoiceAccountItem::set_selected(bool value) {
    selectedImg->SetActive(value);
    state = value;
}

void ChoiceAccountItem::SetData(const Json& data) {
    // Anything but an object hides the row; ChoiceAccount passes null for rows it has no account
    // for.
    if (!data.IsObject()) return GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    userId = data["id"].AsInt64();
    token = data["token"].AsString();
    // A placeholder with an empty name and level 1 stands until the reply arrives, and stays if
    // the request fails. The row can be chosen meanwhile, since its id and token are already set.
    userTxt->text = EntryText(userId, "", 1);
    const Utils::UrlParams params{{"clientId", Global::clientId},
                                  {"userId", std::to_string(userId)},
                                  {"time", std::to_string(Utils::GetTimeStamp())},
                                  {"token", Global::token}};
    Utils::HttpGet(Utils::AdjustUrl(Global::srvUrl) + "nodrel/sales/getUserInfo?" + Utils::GetUrlParamsWithCode(params),
                   kRequestTimeout, {this, &ChoiceAccountItem::OnUserInfo});
}

void ChoiceAccountItem::OnUserInfo(int code, const std::string& body) {
    if (code != Utils::kHttpOk) return MessageTip::Inst()->Show(Config::Str("网络异常，请稍后重试"));
    const std::optional<Json> reply = Json::TryParse(body);
    // The conditional yields a temporary Json, which the const reference keeps alive to the end of
    // the function. A reply that cannot be parsed or is not an object becomes an empty value and
    // fails the next test.
    const Json& result = reply && reply->IsObject() ? (*reply)["result"] : Json();
    // A missing code reads as -1, so a reply counts as good only if it states 0 itself.
    if (!result.IsObject() || result["code"].AsInt(-1) != 0) return MessageTip::Inst()->Show("获取用户信息失败");
    // The name is chosen by a player, so its tags are escaped and show as plain letters.
    userTxt->text = EntryText(userId, EscapeRichText(result["name"].AsString()), result["level"].AsInt());
}

void ChoiceAccount::Describe(Class<ChoiceAccount>& c) {
    c.Field("userList", &ChoiceAccount::userList)
        .Method("OnClickChoice", &ChoiceAccount::OnClickChoice)
        .Method("OnConfirm", &ChoiceAccount::OnConfirm)
        .Method("Choice", &ChoiceAccount::Choice);
}

void ChoiceAccount::OnEnable() {
    PopIn(GetNode());
    const Json& accounts = Global::userList;
    if (!accounts.IsArray()) return;
    // The smallest of the three bounds wins, which keeps both indexes in range. With 2 accounts
    // and 3 rows, if kSlots allows it, rows 0 and 1 are filled, row 0 starts selected and row 2 is
    // hidden. An empty list hides every row.
    const int shown = std::min({accounts.Size(), kSlots, static_cast<int>(userList.size())});
    for (int k = 0; k < static_cast<int>(userList.size()); ++k) {
        if (k < shown) {
            userList[k]->SetData(accounts[k]);
            userList[k]->set_selected(k == 0);
        } else {
            userList[k]->SetData(nullptr);
        }
    }
}

void ChoiceAccount::OnClickChoice(int index) {
    // Exactly one row ends up selected for a valid index. An index outside the list clears them
    // all, and OnConfirm then does nothing.
    for (int k = 0; k < static_cast<int>(userList.size()); ++k) userList[k]->set_selected(k == index);
}

void ChoiceAccount::OnConfirm() {
    // A hidden row keeps its old selected state, since SetData(nullptr) does not reset it, so the
    // row must be active as well.
    for (const Ref<ChoiceAccountItem>& item : userList)
        if (item->GetNode()->IsActiveSelf() && item->selected()) return Choice(item->userId, item->token);
}

// The token alone identifies the account to the SDK; the id is accepted but not used.
void ChoiceAccount::Choice(int64_t, const std::string& token) { Global::sdkInterface->loginByToken(token); }

void AccountUpgrade::Describe(Class<AccountUpgrade>& c) {
    c.Field("tips", &AccountUpgrade::tips)
        .Field("mobileIF", &AccountUpgrade::mobileIF)
        .Field("passwdIF", &AccountUpgrade::passwdIF)
        .Field("vcode", &AccountUpgrade::vcode)
        .Field("btnSend", &AccountUpgrade::btnSend)
        .Field("sendDisableTxt", &AccountUpgrade::sendDisableTxt)
        .Field("btnSendDisable", &AccountUpgrade::btnSendDisable)
        .Field("btnOk", &AccountUpgrade::btnOk)
        .Field("btnClose", &AccountUpgrade::btnClose)
        .Method("OnClickSendBtn", &AccountUpgrade::OnClickSendBtn)
        .Method("OnClickOkBtn", &AccountUpgrade::OnClickOkBtn)
        .Method("OnClickCloseBtn", &AccountUpgrade::OnClickCloseBtn)
        .Method("OnMobileEndEdit", &AccountUpgrade::OnMobileEndEdit)
        .Method("OnPasswdEndEdit", &AccountUpgrade::OnPasswdEndEdit);
}

void AccountUpgrade::OnStart() { tips->text = Format(Config::Str("您正在绑定用户ID: {0}"), Me::userId); }

bool AccountUpgrade::mobile_check() { return CheckPhone(mobileIF->GetText()); }

bool AccountUpgrade::vcode_check() {
    if (IsSmsCode(vcode->GetText())) return true;
    MessageBox::Inst()->Show("验证码输入错误");
    return false;
}

void AccountUpgrade::OnClickSendBtn() {
    if (!mobile_check()) return;
    // The countdown begins in the SDK's callback and not at the click, so the button keeps its
    // state until the SDK answers.
    Global::sdkInterface->getV5LoginVerifyCode(
        mobileIF->GetText(), {this, [this] { CodeCountdown::Start(cdExpireTime, btnSend, btnSendDisable); }});
}

void AccountUpgrade::OnUpdate() {
    // A send button that cannot be pressed is taken as the sign of a running countdown, so no
    // separate flag is kept. Code that disables the button for another reason would set the
    // countdown ticking too.
    if (!btnSend->interactable) CodeCountdown::Tick(cdExpireTime, btnSend, btnSendDisable, sendDisableTxt, nullptr);
}

void AccountUpgrade::OnClickOkBtn() {
    // The phone number is tested first and the code only if that passes, so one click reports one
    // problem at most.
    if (!mobile_check() || !vcode_check()) return;
    Global::sdkInterface->bindMobile(mobileIF->GetText(), vcode->GetText(), std::to_string(Me::userId),
                                     {this, &AccountUpgrade::OnBound});
}

void AccountUpgrade::OnBound() {
    // Reads the field when the SDK answers, not when the button was pressed. Text that is not a
    // number is stored as 0.
    Me::mobile = TryParseInt64(mobileIF->GetText()).value_or(0);
    MessageTip::Inst()->Show("升级账号成功");
    Destroy(GetNode());
}

void AccountUpgrade::OnClickCloseBtn() { Destroy(GetNode()); }

// Run for its effect on leaving the field; the result is dropped, and the send and confirm buttons
// check again.
void AccountUpgrade::OnMobileEndEdit() { mobile_check(); }

void ResetPassword::Describe(Class<ResetPassword>& c) {
    c.Field("mobile", &ResetPassword::mobile)
        .Field("new_passwdIF", &ResetPassword::new_passwdIF)
        .Field("vcodeIF", &ResetPassword::vcodeIF)
        .Field("sendBtn", &ResetPassword::sendBtn)
        .Field("loginBtn", &ResetPassword::loginBtn)
        .Field("sendDisableBtn", &ResetPassword::sendDisableBtn)
        .Field("sendDisableTxt", &ResetPassword::sendDisableTxt)
        .Method("OnSendVcode", &ResetPassword::OnSendVcode)
        .Method("OnClickLoginBtn", &ResetPassword::OnClickLoginBtn)
        .Method("OnMobileEndEdit", &ResetPassword::OnMobileEndEdit)
        .Method("OnPasswdEndEdit", &ResetPassword::OnPasswdEndEdit)
        .Method("clearText", &ResetPassword::clearText);
}

void ResetPassword::OnEnable() {
    PopIn(GetNode());
    // Earlier input survives reopening unless clearFlags holds "clear". Even then only the
    // password and the code are emptied, and the phone number stays.
    if (clearFlags != "clear") return;
    new_passwdIF->SetText("");
    vcodeIF->SetText("");
}

bool ResetPassword::mobile_check() { return CheckPhone(mobile->GetText()); }

bool ResetPassword::passwd_check() {
    if (IsNewPassword(new_passwdIF->GetText())) return true;
    MessageBox::Inst()->Show("新密码必须包含字母和数字，6-20字符");
    return false;
}

void ResetPassword::OnSendVcode() {
    // The new password has to pass before a code is requested, so a player does not use up a code
    // on a password that would be refused afterwards.
    if (!passwd_check() || !mobile_check()) return;
    Global::sdkInterface->getLoginVerifyCode(
        mobile->GetText(), {this, [this] { CodeCountdown::Start(cdExpireTime, sendBtn, sendDisableBtn); }});
}

void ResetPassword::OnUpdate() {
    // Works as in AccountUpgrade, with an expiry time of this window's own.
    if (!sendBtn->interactable) CodeCountdown::Tick(cdExpireTime, sendBtn, sendDisableBtn, sendDisableTxt, nullptr);
}

// The phone rule is not run here: the code request has run it.
void ResetPassword::OnClickLoginBtn() {
    // Checked again because the password can be edited between asking for the code and pressing
    // this button.
    if (!passwd_check()) return;
    Global::sdkInterface->sdkResetPassword(mobile->GetText(), new_passwdIF->GetText(), vcodeIF->GetText());
}

}  // namespace Fish
