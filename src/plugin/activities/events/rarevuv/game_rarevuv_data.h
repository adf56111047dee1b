#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/items.h"

namespace engine {
class Sprite;
}

namespace Fish {

struct MsgRarevuvGetDailyReward;
struct MsgRarevuvHuntingAttack;
struct MsgRarevuvMap;
struct MsgRarevuvMove;
struct MsgRarevuvNotifyDailyReward;
struct MsgRarevuvNotifyItem;

/// The corsair map as the server last described it: the sea of 35 cells, the boat, the pirate of the cell it stands
/// on, the daily treasure and the last compass drop. Messages overwrite what they carry; nothing clears it.
class GameRarevuvData {
public:
    static constexpr int kCells = 35;
    static constexpr int kLevels = 6;
    static constexpr int kFullBlood = 10000;

    /// What a cell holds.
    enum Cell {
        kGoldSmall = 2,
        kGoldMiddle = 3,
        kGoldBig = 4,
        kPirate = 5,
        kCompass = 6,
        kTeleport = 7,
        kDestination = 8,
        kItem = 9,
    };
    /// How the boat gets to the next cell.
    enum Move { kNormal = 1, kAcross = 2, kTeleportMove = 3 };

    static GameRarevuvData& inst();

    /// The icon of a reward of the daily treasure or the pirate.
    static std::shared_ptr<Sprite> GetRewardIcon(const MsgCommonItem& item);
    /// The template of a cell's code; empty for a cell that shows nothing.
    static std::string CellTemplate(int code);
    /// The code of a cell; 0 outside the map.
    int CellCode(int cell) const;
    /// The gold prize of a level counted from 1; nothing outside the levels that the server sent.
    std::optional<int> LevelGain(int levelNumber) const;
    /// The level picture of `mission`; nothing outside the six levels.
    std::optional<int> MissionIndex() const;

    static constexpr int itemId = 3559;
    std::vector<int> map = std::vector<int>(kCells, 0);
    int mission = 0;  ///< The current level, from 1.
    int pos = 0;
    int prePos = 0;
    float score = 0;
    float code = 0;
    int leftSeconds = 0;
    int totalGain = 0;
    std::vector<int> levelGains;
    int level = 0;

    // The pirate of the boat's cell.
    bool isOver = false;
    int totalBlood = kFullBlood;
    int leftBlood = kFullBlood;
    int attackType = 0;  ///< Of the last shot: 2 on target, 1 near it, 0 otherwise.
    int hitValue = 0;
    bool isDouble = false;
    int startTs = 100000;
    int huntingLeftSeconds = 0;
    int hitTimes = 0;  ///< Shots of the current series of ten.
    int type = 0;
    int round = 0;
    bool isDoubleReward = true;
    std::vector<MsgCommonItem> pirateRewardItems;

    // The last move.
    int moveType = 0;
    int nextPos = 0;
    Vec2 dir{0, 0};
    std::vector<MsgCommonItem> rewardItems;  ///< What is to be shown next.

    // The daily treasure, which looks finished until the server says otherwise.
    int dailyRewardTotalCount = 10;
    int dailyRewardDayUseCount = 10;
    bool alreadyGet = true;
    float dailyRewardLeftSeconds = 0;
    MsgCommonItem dailyRewardItem;

    // The last compass drop at the table.
    int itemTotalCount = 10;
    int itemCount = 0;
    bool isGetItem = false;
    bool isShowTip = false;
    int fishId = 0;
};

/// The share of a day's progress bar, 0 when the server sets no total.
float DailyProgress(int used, int total);

// The handlers of the corsair map's messages.
void OnMsgRarevuvGetMap(const MsgRarevuvMap& record);
void OnMsgRarevuvMove(const MsgRarevuvMove& record);
void OnMsgRarevuvHuntingAttack(const MsgRarevuvHuntingAttack& record);
void OnMsgRarevuvNotifyDailyReward(const MsgRarevuvNotifyDailyReward& record);
void OnMsgRarevuvGetDailyReward(const MsgRarevuvGetDailyReward& record);
void OnMsgRarevuvNotifyItemInfo(const MsgRarevuvNotifyItem& record);

/// The corsair map: its handlers and its windows.
void RegisterRarevuv();

}  // namespace Fish
