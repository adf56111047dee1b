/*
 * Holds what the client knows of the newbie tasks and of the newbie draw, in one shared object for
 * each. Server messages reach plain handler functions, which pass them to the shared object; this
 * updates its fields and then triggers an event, so that widgets can read the new state from it. A
 * pushed task is either announced at once or kept in a queue until PopCurTaskInfo is called. The
 * draw's state starts from a full record and is then carried forward locally by shots, cannon
 * changes, draws and exchanges.
 */
#include "plugin/tutorial/newbie/newbie_models.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/messages/newbie_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {
namespace {

// A table's id divided by this gives its room: 280010003 / 10000 = 28001.
constexpr int kTableIdsPerRoom = 10000;
constexpr int kExchangeItem = 3208;
// The refusal text in OnDrawExchange spells out the same 50, so the two have to change together.
constexpr float kExchangeSum = 50;

const Json& Result(const Json& message) { return message["result"]; }

void OnMsgTaskInfo(const Json& message) { NewbieTaskModel::inst()->OnTaskInfo(message); }
void OnMsgTaskReward(const Json& message) { NewbieTaskModel::inst()->OnRewardInfo(message); }

void OnDrawState(const MsgNewBieRewardInfo& record) { NewbieReward::inst()->SetNewbieReward(record); }

// Results for other players are dropped first. Code 0 is a draw that took place, 1 to 3 each have
// their own notice, and an unknown code changes nothing and shows nothing.
void OnDrawLottery(const MsgNewBieRewardLottery& record) {
    if (record.userId != Me::userId) return;
    switch (record.code) {
        case 0: NewbieReward::inst()->SetNewbieRewardLottery(record.rwd); return;
        case 1: MessageTip::Inst()->Show("房间未开启"); return;
        case 2: MessageTip::Inst()->Show("抽奖次数用完"); return;
        case 3: MessageTip::Inst()->Show("开火数不足"); return;
        default: return;
    }
}

void OnDrawExchange(const MsgNewBieRewardHuanqu& record) {
    if (record.userId != Me::userId) return;
    if (record.code != 0) {
        MessageTip::Inst()->Show("需要累计50元才能兑换哦");
        return;
    }
    NewbieReward::inst()->SetNewbieRewardHuanqu();
    GameReward::Inst().ShowReward({MsgGiftItem(kExchangeItem, 1)});
}

// The weapon id of the event is ignored and the multiple is read from the local player's current
// weapon. The result is therefore right only if that weapon is already updated when the event is
// triggered.
void OnMultipleChanged(int seatId, int /*weaponId*/, bool /*isUp*/) {
    if (seatId != Game::seatId || !NewbieReward::isShowNewbieTask) return;
    NewbieReward::inst()->OnMultipleChanged(NewbieReward::LocalMultiple());
}

}  // namespace

// The tasks

const std::shared_ptr<NewbieTaskModel>& NewbieTaskModel::inst() {
    static const auto model = std::make_shared<NewbieTaskModel>();
    return model;
}

NewbieTaskModel::NewbieTaskModel() {
    // The handlers are plain functions that fetch the model when a message comes, so the net
    // center is given no pointer to an object still under construction.
    NetCenter::Listen(NewbieTaskConst::MSG_NEWBIE_TASK_START, OnMsgTaskInfo);
    NetCenter::Listen(NewbieTaskConst::MSG_NEWBIE_TASK_REWARD_GET, OnMsgTaskReward);
}

// Setting isFirstEnter again lets the next new task be announced on arrival instead of waiting in
// the queue. taskInfo and ErrorCode keep the values of the last push.
void NewbieTaskModel::Release() {
    isFirstEnter = true;
    hasNextTask = false;
    lastTaskId = 0;
    taskList.clear();
    taskQueue.clear();
}

void NewbieTaskModel::ReqGetReward() { NetSender::SendTableMsg("table_call2", "new_user_task_reward"); }

// Runs the state step for the queued task; the front id leaves the queue only if taskInfo has
// reached its total. With an empty queue it does nothing, so no sync event is sent.
void NewbieTaskModel::PopCurTaskInfo() {
    if (!taskQueue.empty()) SetTaskState();
}

bool NewbieTaskModel::IsFreeTaskUIValid() const {
    const int kind = Game::roomId / kTableIdsPerRoom;
    // ErrorCode starts at -1, so this stays false until a push with code 0 has come.
    return (kind == 28001 || kind == 28002) && ErrorCode == 0;
}

// A nonzero code ends the chain for the widgets and leaves taskInfo as it was. Otherwise the push
// overwrites the one taskInfo, and the queue decides whether it is shown now or later.
void NewbieTaskModel::OnTaskInfo(const Json& message) {
    const Json& result = Result(message);
    ErrorCode = Int(result, "code");
    if (ErrorCode != 0) {
        EventCenter::Trigger(Events::EVT_NEWBIE_TASK_FINISH);
        return;
    }
    const Json& task = result["new_user_task_info"];
    taskInfo.taskName = String(task, "target");
    taskInfo.taskId = Int(task, "missionId");
    taskInfo.total = static_cast<float>(Int(task, "number"));
    taskInfo.current = static_cast<float>(Int(task, "progress"));
    taskInfo.taskIcon = String(task, "target_icon");
    taskInfo.isFinish = Int(task, "isFinish") == 1;
    taskInfo.canProcess = Bool(result, "new_user_task_can_show");
    // A task already paid out has refreshed the fields above, but it isn't queued or announced,
    // and the reward fields stay as they were.
    if (Int(task, "isRewarded") == 1) return;
    // A reward that isn't an array gives an empty list and skips the loop. Of several entries, the
    // last one stays in taskInfo.
    for (const Json& reward : task["reward"].IsArray() ? task["reward"].Items() : std::vector<Json>{}) {
        taskInfo.rewardCount = Int(reward, "count");
        taskInfo.rewardName = String(reward, "name");
    }
    taskInfo.rewardIcon = String(task, "reward_icon");
    // An id stands in the queue once, so a further push of a waiting task is just a progress
    // update. The two shown flags are cleared for a newly queued id alone; clearing them on each
    // push would repeat the notice and the seal.
    if (std::ranges::find(taskQueue, taskInfo.taskId) == taskQueue.end()) {
        taskQueue.push_back(taskInfo.taskId);
        taskInfo.isShowded2 = false;
        taskInfo.isShowed = false;
        if (isFirstEnter) SetTaskState();
    }
    // A new task that isn't the first has isShowded2 still false, so it waits for PopCurTaskInfo
    // even when it is alone in the queue. Later pushes of an announced task pass straight through
    // while at most one id is queued. The newbie rooms don't wait at all.
    if ((taskQueue.size() <= 1 && taskInfo.isShowded2) || IsFreeTaskUIValid()) SetTaskState();
}

// Announces the task if that hasn't happened yet, takes a completed one off the queue and ends
// with a sync. The flags are set before the notice event, so a listener that comes back here
// doesn't announce it twice.
void NewbieTaskModel::SetTaskState() {
    if (isFirstEnter) {
        isFirstEnter = false;
        taskInfo.isShowded2 = true;
        EventCenter::Trigger(Events::EVT_SHOW_MID_TIPS);
    } else if (!taskInfo.isShowded2) {
        taskInfo.isShowded2 = true;
        EventCenter::Trigger(Events::EVT_SHOW_MID_TIPS);
    }
    // Progress of 10 out of 10 counts as done, and so does a total of 0.
    if (taskInfo.current >= taskInfo.total) {
        if (!taskQueue.empty()) taskQueue.pop_front();
        EventCenter::Trigger(Events::EVT_TASK_TITLE_FINISH, std::string("ui_game"), std::string("newbie_task_title"));
    }
    EventCenter::Trigger(Events::EVT_NEWBIE_TASK_SYNC);
}

// A refused claim is dropped without an event. On success the granted reward replaces the pushed
// one, since the title drops whatever taskInfo holds when the event comes.
void NewbieTaskModel::OnRewardInfo(const Json& message) {
    const Json& result = Result(message);
    if (Int(result, "code") != 0) return;
    for (const Json& reward : result["reward"].IsArray() ? result["reward"].Items() : std::vector<Json>{}) {
        taskInfo.rewardCount = Int(reward, "count");
        taskInfo.rewardName = String(reward, "name");
    }
    EventCenter::Trigger(Events::EVT_NEWBIE_TASK_REWARD_GETED);
}

void DropNewbieTaskReward(const std::string& rewardName, int rewardCount, Vec2 position) {
    int itemId = 0;
    const bool many = rewardCount > 1;
    if (rewardName == "user:chip") {
        Audio::PlayEffect("get_coins");
        itemId = 1;
    } else if (rewardName == "user:diamond") {
        itemId = 2;
    } else {
        if (rewardName == "item:13101") {
            Audio::PlayEffect(many ? "get_item_lock_multi" : "get_item_lock_single");
        } else if (rewardName == "item:13102") {
            Audio::PlayEffect(many ? "get_item_ice_multi" : "get_item_ice_single");
        } else {
            Audio::PlayEffect(many ? "get_items_multi" : "get_item_single");
        }
        // The id is what follows ":1". In "item:13101" that mark is at position 4, so parsing
        // starts at 6 and gives 3101. A name without the mark, or with no number after it, gives
        // 0.
        const size_t at = rewardName.find(":1");
        if (at != std::string::npos) itemId = TryParseInt(rewardName.substr(at + 2)).value_or(0);
    }
    EventCenter::Trigger(Events::EVT_DROP_IN_GAME, CommonItems{MsgCommonItem(itemId, rewardCount)}, position);
}

// The draw

std::shared_ptr<NewbieReward> NewbieReward::inst() {
    static const auto draw = std::make_shared<NewbieReward>();
    return draw;
}

// Rounds up, as a part of a shot still costs a whole one: 250 chips at multiple 100 are 2.5, so 3
// shots. The multiple must not be 0; LocalMultiple falls back to 1 for that reason.
double NewbieReward::Shots(double chips, int multiple) { return std::ceil(chips / multiple); }

int NewbieReward::LocalMultiple() {
    const PlayerPtr me = Game::players ? Game::players->me() : nullptr;
    return me && me->curWeapon.multiple > 0 ? me->curWeapon.multiple : 1;
}

// Takes over a full state from the server. When the draw is switched off, the flag alone changes
// and no event is sent.
void NewbieReward::SetNewbieReward(const MsgNewBieRewardInfo& record) {
    isShowNewbieTask = record.isShow;
    if (!isShowNewbieTask) return;
    rewardNum = record.rewardNum;
    startTime = Utils::Tick();
    leftTime = record.endTime;
    costChip = record.costChip;
    lotteryNum = record.lotteryCount;
    rewardType = record.rewardType;
    huanquCount = record.huanquCount;
    totalLotteryCount = record.totalLotteryCount;
    leftLotteryCount = record.leftLotteryCount;
    costChipCongfig = record.costChipConfig.value_or(std::vector<double>{});
    rewardConfig = record.rewardConfig.value_or(std::vector<float>{});
    // An absent cost list and an empty one both leave an empty vector; this flag keeps them apart,
    // and the title draws nothing until it is set.
    hasCostConfig = record.costChipConfig.has_value();
    roomId = Substring(std::to_string(Game::roomId), 0, 5);
    isLastRoom = record.isLastRoom;
    // With no draws left, the last room means the draw is over for good; in other rooms the title
    // points to the next room.
    if (leftLotteryCount < 1) {
        needCostChip = 0;
        needFireNum = 0;
        isLotteryFinish = isLastRoom;
    } else {
        // A count of draws beyond the cost list needs no more chips.
        const bool listed = lotteryNum >= 0 && lotteryNum < std::ssize(costChipCongfig);
        // With costs {1000, 5000}, one draw made and 1200 chips spent, 3800 are missing, or 38
        // shots at multiple 100. Spending beyond the cost makes this negative, which the title
        // treats as ready to draw.
        needCostChip = listed ? costChipCongfig[lotteryNum] - costChip : 0;
        needFireNum = Shots(needCostChip, LocalMultiple());
        if (needFireNum == 0 && needCostChip > 0) needFireNum = 1;
    }
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

// Books a shot locally, without waiting for a new state. The shots left are counted with the fired
// weapon's multiple, or the local cannon's if the config has no usable one. If 3800 chips are
// missing, a shot of 500 at multiple 500 leaves 3300, which is 6.6 and shows as 7.
void NewbieReward::OnFireResponse(int64_t chips, int weaponId) {
    if (!isShowNewbieTask) return;
    costChip += static_cast<double>(chips);
    needCostChip = std::max(needCostChip - static_cast<double>(chips), 0.0);
    const auto weapon = Config::GetWeapon(weaponId);
    const int multiple = weapon && weapon->multiple > 0 ? weapon->multiple : LocalMultiple();
    needFireNum = Shots(needCostChip, multiple);
    if (needFireNum <= 0) needFireNum = needCostChip > 0 ? 1 : 0;
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

void NewbieReward::OnMultipleChanged(int multiple) {
    needFireNum = Shots(needCostChip, multiple);
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

// Moves on to the next draw, whose spending starts from 0. With costs {1000, 5000}, the first draw
// makes 5000 the next goal; after the second, index 2 is past the list and nothing more is needed.
// leftLotteryCount isn't touched here.
void NewbieReward::SetNewbieRewardLottery(float amount) {
    lotteryNum += 1;
    costChip = 0;
    rewardNum += amount;
    rwd = amount;
    if (lotteryNum < std::ssize(costChipCongfig)) {
        needCostChip = costChipCongfig[lotteryNum];
        needFireNum = std::max(Shots(needCostChip, LocalMultiple()), needCostChip > 0 ? 1.0 : 0.0);
    } else {
        needCostChip = 0;
        needFireNum = 0;
    }
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE_LOTTERY, amount);
}

void NewbieReward::SetNewbieRewardHuanqu() {
    rewardNum -= kExchangeSum;
    EventCenter::Trigger(Events::EVT_NEWBIE_REWARD_CHANGE);
}

// The sum and the flag are static, while the chip counters belong to the shared object, hence the
// two ways of clearing. The cost list and the draw counts stay until the next state.
void NewbieReward::ResetNewbieData() {
    isShowNewbieTask = false;
    rewardNum = 0;
    rwd = 0;
    const auto draw = inst();
    draw->costChip = 0;
    draw->needCostChip = 0;
    draw->needFireNum = 0;
}

std::string NewbieReward::GetAtlasPlatform() {
    return Global::platform == "ios" ? "atlas_newbie_reward_ios" : "atlas_newbie_reward";
}

// For 1200 of 5000 chips this gives 0.24. No cost list or an index outside it gives 0, and a draw
// that costs nothing counts as full, which also avoids dividing by 0.
float NewbieReward::Progress(bool logBadIndex) const {
    if (costChipCongfig.empty()) return 0;
    if (lotteryNum < 0 || lotteryNum >= std::ssize(costChipCongfig)) {
        if (logBadIndex)
            Log::Warning("NewbieReward.inst.costChipCongfig={0} NewbieReward.inst.lotteryNum={1}",
                         costChipCongfig.size(), lotteryNum);
        return 0;
    }
    const double cost = costChipCongfig[lotteryNum];
    return cost > 0 ? static_cast<float>(std::clamp(costChip / cost, 0.0, 1.0)) : 1.0f;
}

void InitNewbieHandlers() {
    NetCenter::Listen(NewbieTaskConst::MSG_NEWBIE_TASK_START, OnMsgTaskInfo);
    NetCenter::Listen(NewbieTaskConst::MSG_NEWBIE_TASK_REWARD_GET, OnMsgTaskReward);
    NetCenter::Listen(Messages::new_user_envelopes_info, OnDrawState);
    NetCenter::Listen(Messages::new_user_fowfmpqft_lottery, OnDrawLottery);
    NetCenter::Listen(Messages::new_user_fowfmpqft_huanqu, OnDrawExchange);
    EventCenter::Listen(Events::EVT_MULTIPLE_CHANGED, OnMultipleChanged);
}

}  // namespace Fish
