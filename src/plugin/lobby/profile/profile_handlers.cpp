// The server's answers to changes of the profile and to redemption codes.

#include "plugin/config/config.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/profile/user_info.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/messages/gift_code_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr float kTipSeconds = 2;
constexpr int kWrongCode = 1;

// A refusal leaves Me::sex as it was and triggers no event, so listeners hear of accepted changes
// only.
void OnMsgSetSex(const MsgUserSex& message) {
    if (message.code != 0) return;
    Me::sex = message.sex;
    EventCenter::Trigger(Events::EVT_USER_CHG_SEX, message.code, message.sex);
}

// The stored name changes before the event goes out, so a listener that reads Me::name already
// finds the new one. Codes 1 to 4 open a message box with their own text and trigger nothing; a
// code outside the table passes silently.
void OnMsgSetName(const MsgUserSetName& message) {
    static const std::map<int, const char*> refusals{{1, "string_yonghumingbunengweikong"},
                                                     {2, "string_yonghumingweigui"},
                                                     {3, "string_zuanshibuzu"},
                                                     {4, "string_yonghumingbunengxiangtong"}};
    if (message.code == 0) {
        Me::name = message.name;
        EventCenter::Trigger(Events::EVT_USER_CHG_NAME, 0, message.name, message.isFree);
    } else if (const auto refusal = refusals.find(message.code); refusal != refusals.end()) {
        MessageBox::Inst()->Show(Config::Str(refusal->second));
    }
}

void OnMsgSetPurl(const MsgUserSetPurl& message) {
    if (message.code != 0) return;
    // The event carries no address, and UserInfo::OnHeadChanged reads Me::headUrl instead, so this
    // has to be set before the trigger.
    Me::headUrl = message.purl;
    EventCenter::Trigger(Events::EVT_USER_CHG_PURL);
}

// Passes on the code whatever it is, since UserInfo::OnFreeChangeName picks the price text from
// it.
void OnMsgFreeSetName(const MsgUserFreeSetName& message) {
    EventCenter::Trigger(Events::EVT_USER_FREE_CHG_NAME, message.code);
}

void OnCodeViewReward(const MsgCodeGift& message) {
    if (message.code == 0) {
        // An accepted code without items shows nothing at all: GameReward logs an error for an
        // empty list, so the list is tested here.
        if (message.giftItems && !message.giftItems->empty()) GameReward::Inst().ShowReward(*message.giftItems);
        return;
    }
    // Code 1 gets the first text, and each other code except 0 gets the second.
    const char* tip =
        message.code == kWrongCode ? "string_shuruduihuanmayouwu" : "string_ninyijingshiyongguozhegeduihuanmale";
    MessageTip::Inst()->Show(Config::Str(tip), kTipSeconds);
}

// The profile that the windows read, and the balances on screen. The lobby's handlers of the same replies run after
// these and rely on them.
void OnMsgUserInfo(const MsgUserInfo& message) {
    Me::SetUserInfo(message);
    HandlerPlayerProperty::inst()->SetPlayerData(message);
}
void OnMsgGameData(const MsgGameData& message) { Me::SetGameData(message); }
void OnMsgChg(const MsgChg& message) { Me::ChangeData(message); }

}  // namespace

// RegisterProfile already calls this after registering the windows, so a caller of that function
// need not call it too.
void InitProfileHandlers() {
    NetCenter::Listen(Messages::user_info, OnMsgUserInfo);
    NetCenter::Listen(Messages::game_data, OnMsgGameData);
    NetCenter::Listen(Messages::chg, OnMsgChg);
    NetCenter::Listen(Messages::user_set_sex, OnMsgSetSex);
    NetCenter::Listen(Messages::user_set_name, OnMsgSetName);
    NetCenter::Listen(Messages::user_set_purl, OnMsgSetPurl);
    NetCenter::Listen(Messages::user_free_set_name, OnMsgFreeSetName);
    NetCenter::Listen(Messages::user_fishExCode, OnCodeViewReward);
}

void RegisterProfile() {
    Register<UserInfo, UserInfoHead, ChangeName, CodeView, UserLevel>();
    InitProfileHandlers();
}

}  // namespace Fish
