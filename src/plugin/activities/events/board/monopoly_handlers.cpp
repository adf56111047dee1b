/*
 * Turns the server's board-game replies into state in `MonopolyData` and then fires an event, so
 * listeners always find the model already updated. `InitMonopoly` binds each message key to a
 * handler, and the task keys come in two forms, one for the lobby and one for a table, that share
 * a handler. A map reply must have filled the mission number and prize lists before a move reply
 * can store its prize. Map and move events fire for refused replies too, while daily and task
 * replies with a non-zero code are dropped.
 */
#include "plugin/activities/events/board/monopoly_handlers.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/monopoly_data.h"
#include "plugin/messages/monopoly_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/event_requests.h"

namespace Fish {

namespace {

/// The roll's die leaves the shown count at the next fixed step; the bag's change follows from the server.
constexpr float kDiceCostSeconds = 0;

/// The prize list of the current mission, or none when the server's mission number names no mission.
std::vector<MonoPolyRewardItem>* CurrentMissionPrize() {
    // Missions count from 1 and the list from 0: mission 1 gives index 0, while mission 0 gives -1
    // and is turned away, as is mission 6 of 5.
    const int index = MonopolyData::missionId - 1;
    if (index < 0 || index >= std::ssize(MonopolyData::mission_rewards)) {
        Log::Warning(Format("The board game's mission {0} is not among its {1} missions", MonopolyData::missionId,
                            MonopolyData::mission_rewards.size()));
        return nullptr;
    }
    return &MonopolyData::mission_rewards[index];
}

}  // namespace

namespace MonopolyHandlers {

void OnInfo(const std::shared_ptr<MsgMonopolyInfo>& record) {
    MonopolyData::spinBarValue = record->spinBarValue;
    MonopolyData::spinBarTotal = record->spinBarTotal;
    MonopolyData::spinLeft = record->spinLeft;
    EventCenter::Trigger(Events::EVT_MONOPOLY_INFO, record);
}

// Only a reply with code 0 replaces the model, but the event fires either way, so a listener has
// to check the code in the record.
void OnMap(const std::shared_ptr<MsgMonopolyMap>& record) {
    if (record->code == 0) {
        MonopolyData::chessIndex = record->pos;
        MonopolyData::missionId = record->mission_id;
        // A field absent from the reply becomes an empty list, so nothing of the previous map
        // stays behind.
        MonopolyData::finalRewards = record->finalRewards.value_or(MonopolyData::Rewards{});
        MonopolyData::mission_rewards = record->missionRewards;
        MonopolyData::pointers = record->pointers.value_or(std::vector<int>{});
        MonopolyData::transfers = record->transfers;
        MonopolyData::rewards = record->rewards.value_or(std::vector<int>{});
        MonopolyData::finalPos = record->fianlIndex;
        MonopolyData::row = record->fianlIndex / MonopolyData::col;
        MonopolyData::addition = record->addition;
        MonopolyData::activityLeftSecond = static_cast<float>(record->activityLeftSeconds);
    }
    EventCenter::Trigger(Events::EVT_MONOPOLY_MAP, record);
}

// A refused move leaves the model and the dice count as they were and still fires the event, which
// lets the board end the roll.
void OnMove(const std::shared_ptr<MsgMonopolyMove>& record) {
    if (record->code == 0) {
        MonopolyData::spin_num = record->spinNum;
        // The returned pointer reaches into `mission_rewards`, so this writes the current
        // mission's entry in place; with no such mission the prize is skipped and the rest of the
        // move is still stored.
        if (auto* prize = CurrentMissionPrize()) *prize = record->cur_mission_prize;
        MonopolyData::move_list = record->move_list.value_or(std::vector<int>{});
        MonopolyData::move_rewards = record->move_rewards;
        HandlerPlayerProperty::inst()->RegisterPropertyEvent(kDiceCostSeconds, -1, ItemId::MONOPOLY_DICE);
    }
    EventCenter::Trigger(Events::EVT_MONOPOLY_SPIN_END, record);
}

void OnNotifyDailyReward(const MsgMonopolyNotifyDailyReward& record) {
    if (record.code != 0) return;
    MonopolyData::dailyRewardDayUseCount = record.dayUseCount;
    MonopolyData::dailyRewardTotalCount = record.totalCount;
    MonopolyData::alreadyGet = record.recvFlag;
    // Without a reward the treasure keeps showing the last one.
    if (!record.items.empty()) MonopolyData::dailyRewardItem = record.items.front();
    MonopolyData::dailyRewardLeftSeconds = static_cast<float>(record.leftSeconds);
    MonopolyData::dailyTaskId = record.task_id;
    // This event carries no record, so its listeners read `MonopolyData`, and every field above
    // has to be written first.
    EventCenter::Trigger(Events::EVT_MONOPOLY_NOTIFY_DAILY_REWARD);
}

void OnGetDailyReward(const MsgMonopolyGetDailyReward& record) {
    if (record.code != 0) return;
    if (!record.items.empty()) MonopolyData::dailyRewardItem = record.items.front();
    // Set before the event, because the daily window picks its image from this flag while handling
    // it.
    MonopolyData::alreadyGet = true;
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_DAILY_REWARD);
}

void OnTaskInfo(const std::shared_ptr<MsgMonopolyGetTaskInfo>& record) {
    if (record->code != 0) return;
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_TASK_INFO, record);
}

void OnTaskReward(const std::shared_ptr<MsgMonopolyGetTaskReward>& record) {
    if (record->code != 0) return;
    // Claiming changes which tasks can still be claimed, so the list is asked for again; its reply
    // comes back through `OnTaskInfo` and rebuilds the rows.
    NetSender::MonopolyGetTaskInfo();
    EventCenter::Trigger(Events::EVT_MONOPOLY_GET_TASK_REWARD, record);
}

}  // namespace MonopolyHandlers

void Handlers::InitMonopoly() {
    using namespace MonopolyHandlers;
    NetCenter::Listen(Messages::game_notify_monopoly_info, OnInfo);
    NetCenter::Listen(Messages::game_monopoly_map, OnMap);
    NetCenter::Listen(Messages::game_monopoly_move, OnMove);
    NetCenter::Listen(Messages::game_monopoly_task_notify, OnNotifyDailyReward);
    NetCenter::Listen(Messages::game_monopoly_task_get, OnGetDailyReward);
    NetCenter::Listen(Messages::game_monopoly_quest_task_info, OnTaskInfo);
    NetCenter::Listen(Messages::table_call2_monopoly_quest_task_info, OnTaskInfo);
    NetCenter::Listen(Messages::game_monopoly_quest_task_reward, OnTaskReward);
    NetCenter::Listen(Messages::table_call2_monopoly_quest_task_reward, OnTaskReward);
}

}  // namespace Fish
