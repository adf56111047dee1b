/*
 * Takes the server's pearl gift messages, keeps their content in the shared PearlGiftData and
 * tells the rest of the program through EventCenter. InitPearlHandlers has to run before a message
 * can get here. The events carry no payload, so the handlers that trigger one store the data
 * first, and listeners read it from PearlGiftData::inst(). The resource name alone goes to
 * Hall::pearl_res and raises no event.
 */
#include "engine/base/json.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/message_keys.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

PearlGiftData& Data() { return *PearlGiftData::inst(); }

void OnMsgPearlResInfo(const Json& message) { Hall::pearl_res = message["result"].GetString("peal_res_name"); }

void OnMsgPearlPresentNotice(const Json& message) {
    Data().lobbyCountDown = message["result"]["notice_info"].GetInt("countdown_sec");
    EventCenter::Trigger(Events::ZHENZHU_LOBBY_TIME);
}

void OnMsgPearlShowDock(const MsgPearlGameShowDock& record) {
    Data().isShowDock = record.isOpen;
    EventCenter::Trigger(Events::ZHENZHU_UPDATE_DOCK);
}

// A drop names its fish; without one the message is the task itself. A drop before any task copies nothing.
void OnMsgPearlTaskInfo(const MsgPearlGiftTaskInfo& record) {
    // The copy is needed because the record is const, while the kept task is changed later: drops
    // and successful claims overwrite its countdown_sec.
    auto copy = std::make_shared<MsgPearlGiftTaskInfo>(record);
    if (record.fish_id != 0) {
        Data().fishCreatePearl = copy;
        // The shown task takes over only the remaining time. Its other fields keep their values,
        // and the drop's own figures wait in fishCreatePearl.
        if (Data().msgPearlGiftTaskInfo) Data().msgPearlGiftTaskInfo->countdown_sec = record.countdown_sec;
        return EventCenter::Trigger(Events::ZHENZHU_CREATE);
    }
    Data().msgPearlGiftTaskInfo = copy;
    EventCenter::Trigger(Events::ZHENZHU_UPDATE_TASK);
}

// A refused claim says nothing of the activity's time.
void OnMsgPresentReward(std::shared_ptr<const MsgPearlPresentReward> record) {
    // Kept for a refused claim too, and the event below is also raised then, so listeners must
    // check success themselves.
    Data().msgPearlPresentReward = record;
    if (record->success && Data().msgPearlGiftTaskInfo) {
        Data().msgPearlGiftTaskInfo->countdown_sec = record->countdown_sec;
    }
    EventCenter::Trigger(Events::ZHENZHU_FINISH_TASK);
}

void OnMsgPearlBankruptGift(const MsgPearlBankruptGift& record) {
    Data().msgPearBankruptGift = std::make_shared<MsgPearlBankruptGift>(record);
    EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_GIFTINFO);
}

void OnMsgPearlBkrptFreeGift(std::shared_ptr<const MsgPearlBankruptFreeGift> record) {
    Data().msgPearlBankruptFreeGift = record;
    EventCenter::Trigger(Events::ZHENZHU_BANKRUPT_FREE_SUCCESS);
}

}  // namespace

void InitPearlHandlers() {
    NetCenter::Listen(Messages::game_peal_present_res_info, OnMsgPearlResInfo);
    NetCenter::Listen(Messages::game_peal_present_notice, OnMsgPearlPresentNotice);
    NetCenter::Listen(Messages::game_peal_present_open_check, OnMsgPearlShowDock);
    NetCenter::Listen(Messages::game_notify_peal_task_info, OnMsgPearlTaskInfo);
    NetCenter::Listen(Messages::game_peal_present_reward, OnMsgPresentReward);
    NetCenter::Listen(Messages::game_peal_present_discount_gift_info, OnMsgPearlBankruptGift);
    NetCenter::Listen(Messages::game_peal_present_free_discount_rewards, OnMsgPearlBkrptFreeGift);
}

}  // namespace Fish
