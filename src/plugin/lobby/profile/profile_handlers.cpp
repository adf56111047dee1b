// The server's answer to a redemption code. The answers to changes of the profile are the lobby's handlers'.

#include "plugin/config/config.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/lobby/profile/user_info.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/gift_code_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr float kTipSeconds = 2;
constexpr int kWrongCode = 1;

void OnCodeViewReward(const MsgCodeGift& message) {
    if (message.code == 0) {
        if (message.giftItems && !message.giftItems->empty()) GameReward::Inst().ShowReward(*message.giftItems);
        return;
    }
    const char* tip =
        message.code == kWrongCode ? "string_shuruduihuanmayouwu" : "string_ninyijingshiyongguozhegeduihuanmale";
    MessageTip::Inst()->Show(Config::Str(tip), kTipSeconds);
}

}  // namespace

void InitProfileHandlers() { NetCenter::Listen(Messages::user_fishExCode, OnCodeViewReward); }

void RegisterProfile() {
    Register<UserInfo, UserInfoHead, ChangeName, CodeView, UserLevel>();
    InitProfileHandlers();
}

}  // namespace Fish
