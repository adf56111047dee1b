/*
 * Keeps one shared record of the corsair map up to date from the server's messages and tells the
 * windows of each change by an event. Handlers::InitRarevuv ties message keys to the handlers,
 * which copy what a message carries into GameRarevuvData::inst() and then trigger an event that
 * has no arguments. Listeners read the new values from the shared record, so the fields must be
 * written before the trigger. Replies that carry a nonzero code leave the record untouched.
 */
#include "plugin/activities/events/rarevuv/game_rarevuv_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/rarevuv_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr char kAtlas[] = "atlas_game_rarevuv";

/// The pirate of the boat's cell, as a map or a move describes it.
template <class Record>
void TakePirate(GameRarevuvData& data, const Record& record, int leftSeconds) {
    data.totalBlood = record.totalBlood;
    // The records carry the damage done so far, not the blood left: a total of 10000 with 2300
    // hurt leaves 7700.
    data.leftBlood = record.totalBlood - record.hurt;
    data.startTs = record.startTs;
    // Passed in by the caller because the two records name it differently: in a map, leftSeconds
    // is a separate count that goes to data.leftSeconds.
    data.huntingLeftSeconds = leftSeconds;
    data.hitTimes = record.hitTimes;
    data.type = record.type;
    data.round = record.round;
    data.pirateRewardItems = record.pirateItems;
}

}  // namespace

// Built at the first call and kept until the program ends, so the handlers and the windows work on
// the same object.
GameRarevuvData& GameRarevuvData::inst() {
    static GameRarevuvData data;
    return data;
}

std::shared_ptr<Sprite> GameRarevuvData::GetRewardIcon(const MsgCommonItem& item) {
    switch (item.itemId) {
        case 101: return Asset::LoadSprite(kAtlas, "haidao_coin");
        case 102: return Asset::LoadSprite("atlas_icon", "icon_diamond4");
        case 103: return Asset::LoadSprite("atlas_icon", "icon_medal");
        case 3104: return Asset::LoadSprite("atlas_icon", "icon_fury_none");
        default: {
            // Items without a fixed picture take their icon from the item table; an id that has no
            // row there still gets a picture.
            const auto row = Config::GetItem(item.itemId);
            return Asset::LoadSprite("atlas_icon", row ? row->icon : "icon_gold5");
        }
    }
}

std::string GameRarevuvData::CellTemplate(int code) {
    switch (code) {
        case kGoldSmall: return "gold_small";
        case kGoldMiddle: return "gold_middle";
        case kGoldBig: return "gold_big";
        case kPirate: return "pirate";
        case kCompass: return "compass";
        case kTeleport: return "teleport";
        case kDestination: return "reward";
        case kItem: return "item";
        default: return {};
    }
}

// The last valid cell is 34. For -1 or 35 the result is 0, for which CellTemplate gives an empty
// name, so callers may probe past the edges.
int GameRarevuvData::CellCode(int cell) const {
    return cell >= 0 && cell < static_cast<int>(map.size()) ? map[cell] : 0;
}

std::optional<int> GameRarevuvData::LevelGain(int levelNumber) const {
    // The bound is the length of the list received, not kLevels, since a map may bring fewer
    // levels. Level 1 reads index 0.
    if (levelNumber < 1 || levelNumber > static_cast<int>(levelGains.size())) return std::nullopt;
    return levelGains[levelNumber - 1];
}

std::optional<int> GameRarevuvData::MissionIndex() const {
    if (mission < 1 || mission > kLevels) return std::nullopt;
    return mission - 1;
}

float DailyProgress(int used, int total) {
    if (total <= 0) return 0;
    // The cast comes before the division, as 3 of 10 in integers would give 0 and not 0.3. A count
    // above the total, such as 12 of 10, stops at 1.
    return std::min(static_cast<float>(used) / static_cast<float>(total), 1.0f);
}

void OnMsgRarevuvGetMap(const MsgRarevuvMap& record) {
    GameRarevuvData& data = GameRarevuvData::inst();
    data.level = record.level;
    data.mission = record.mission;
    data.pos = record.pos;
    data.score = record.score;
    data.totalGain = record.totalGain;
    data.leftSeconds = record.leftSeconds;
    data.levelGains = record.levelGains;
    if (record.levelGains.size() > GameRarevuvData::kLevels) {
        Log::Warning("The corsair map has {0} levels; the first {1} are kept", record.levelGains.size(),
                     GameRarevuvData::kLevels);
        data.levelGains.resize(GameRarevuvData::kLevels);
    }
    // The sea has 35 cells: cells beyond them are left out, and missing ones hold nothing.
    if (record.nodes.size() != GameRarevuvData::kCells) {
        Log::Warning("The corsair map has {0} cells in place of {1}", record.nodes.size(), GameRarevuvData::kCells);
    }
    data.map.assign(GameRarevuvData::kCells, 0);
    // The smaller of the two sizes keeps the copy inside both lists: 30 nodes fill cells 0 to 29
    // and leave 30 to 34 at 0.
    std::copy_n(record.nodes.begin(), std::min<size_t>(record.nodes.size(), GameRarevuvData::kCells), data.map.begin());
    if (data.mission < 1 || data.mission > GameRarevuvData::kLevels) {
        // The odd number is stored all the same; MissionIndex gives nothing for it, so code that
        // picks a picture through that method stays in range.
        Log::Warning("The corsair map is at level {0}, which it does not have", data.mission);
    }
    if (record.isPirate) {
        // A finished pirate sets just the flag, and its blood, times and rewards keep their
        // earlier values. When the cell has no pirate, even the flag stays as it was.
        if (record.isOver) {
            data.isOver = true;
        } else {
            data.isOver = false;
            TakePirate(data, record, record.huntingLeftSeconds);
        }
    }
    EventCenter::Trigger(Events::EVT_RAREVUV_UPDATE_MAP);
}

void OnMsgRarevuvMove(const MsgRarevuvMove& record) {
    if (record.code != 0) {
        EventCenter::Trigger(Events::EVT_RAREVUV_MOVE_REFUSED);
        return;
    }
    GameRarevuvData& data = GameRarevuvData::inst();
    data.moveType = record.moveType;
    // Must come before pos is overwritten, or the start of the move is lost: from 4 to 9 gives
    // prePos 4 and pos 9.
    data.prePos = data.pos;
    data.nextPos = record.nextPos;
    data.pos = record.nextPos;
    data.rewardItems = record.items;
    // The gold a move finds is won at once: the map's count grows with it, and the next map reply confirms it.
    for (const MsgCommonItem& item : record.items) {
        if (item.itemId == ItemId::kGold) data.totalGain += static_cast<int>(item.itemCount);
    }
    // The server's axes are swapped and one is negated: dirX 1 with dirY 0 becomes (0, -1).
    data.dir = {static_cast<float>(record.dirY), static_cast<float>(-record.dirX)};
    if (record.isPirate) {
        TakePirate(data, record, record.leftSeconds);
        data.isOver = record.isOver;
    }
    EventCenter::Trigger(Events::EVT_RAREVUV_MOVE);
    // A move costs one item unless the boat was teleported, and the count is lowered after the
    // move event has gone out.
    if (record.moveType != GameRarevuvData::kTeleportMove) HandlerPlayerProperty::inst()->SubtractItem(data.itemId, 1);
}

// The hunting window lowers the compasses for each shot that it shows, so the reply does not lower them again.
void OnMsgRarevuvHuntingAttack(const MsgRarevuvHuntingAttack& record) {
    if (record.code != 0) return;
    GameRarevuvData& data = GameRarevuvData::inst();
    data.attackType = record.attackType;
    data.isDouble = record.isDouble;
    // The doubling applies to the number shown, so 1200 becomes 2400; leftBlood is taken as sent
    // and must not be lowered again here.
    data.hitValue = record.isDouble ? record.hitValue * 2 : record.hitValue;
    data.leftBlood = record.leftBlood;
    data.rewardItems = record.items;
    EventCenter::Trigger(Events::EVT_RAREVUV_HUNTING_ATTACK);
}

void OnMsgRarevuvNotifyDailyReward(const MsgRarevuvNotifyDailyReward& record) {
    GameRarevuvData& data = GameRarevuvData::inst();
    data.dailyRewardDayUseCount = record.dayUseCount;
    data.dailyRewardTotalCount = record.totalCount;
    data.alreadyGet = record.recvFlag;
    data.dailyRewardLeftSeconds = static_cast<float>(record.leftSeconds);
    // A notice without a reward keeps the one that the treasure already shows.
    if (!record.items.empty()) data.dailyRewardItem = record.items.front();
    EventCenter::Trigger(Events::EVT_RAREVUV_NOTIFY_DAILY_REWARD);
}

void OnMsgRarevuvGetDailyReward(const MsgRarevuvGetDailyReward& record) {
    if (record.code != 0) return;
    GameRarevuvData& data = GameRarevuvData::inst();
    // Moves, shots and the treasure write to this same list, so the last reply wins and a listener
    // should read it while handling its event.
    data.rewardItems = record.items;
    data.alreadyGet = true;
    EventCenter::Trigger(Events::EVT_RAREVUV_GET_DAILY_REWARD);
}

void OnMsgRarevuvNotifyItemInfo(const MsgRarevuvNotifyItem& record) {
    GameRarevuvData& data = GameRarevuvData::inst();
    data.itemCount = record.itemCount;
    data.fishId = record.fishId;
    data.isShowTip = record.isShowTip;
    data.itemTotalCount = record.itemTotalCount;
    data.isGetItem = record.isGetReward;
    EventCenter::Trigger(Events::EVT_RAREVUV_NOTIFY_ITEM);
}

void Handlers::InitRarevuv() {
    // A new message needs its own line here, since this is where NetCenter learns which handler
    // takes which key.
    NetCenter::Listen(Messages::game_rarevuv_hunting, OnMsgRarevuvHuntingAttack);
    NetCenter::Listen(Messages::game_rarevuv_map, OnMsgRarevuvGetMap);
    NetCenter::Listen(Messages::game_rarevuv_move, OnMsgRarevuvMove);
    NetCenter::Listen(Messages::game_rarevuv_notify_daily_reward, OnMsgRarevuvNotifyDailyReward);
    NetCenter::Listen(Messages::game_rarevuv_get_daily_reward, OnMsgRarevuvGetDailyReward);
    NetCenter::Listen(Messages::game_rarevuv_notify_info, OnMsgRarevuvNotifyItemInfo);
}

}  // namespace Fish
