#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/format.h"

namespace Fish {

class RawTable;
class TableRow;
// The two rows that the core names, in its helpers and events, stand outside the class so that it can declare them.
struct ItemRow;
struct CannonRow;

/// The game's static tables and display texts. Main thread only.
///
/// A lookup of a key that its table lacks gives null, 0 or the empty text. Rows are shared and outlive a reload.
/// They are only declared here: to read one, include the header of its family.
class Config {
public:
    template <class T>
    using Row = std::shared_ptr<const T>;
    /// Item ids with their counts, in the order they were written.
    using Rewards = std::vector<std::pair<int, int>>;

    // fish_rows.h
    struct Fish;
    struct FishFrame;
    struct ConfigBossEffect;
    // item_rows.h
    using Item = ItemRow;
    // weapon_rows.h
    struct Weapon;
    struct WeaponUnlock;
    struct WeaponForge;
    struct Forge;
    struct Skill;
    // cannon_rows.h
    using Cannon = CannonRow;
    struct CannonEffect;
    struct CannonSpeciality;
    struct CannonSpecialityLevel;
    struct CannonMethod;
    struct ConfigSeries;
    // equipment_rows.h
    struct ConfigWing;
    struct Paotai;
    // lottery_rows.h
    struct Lottery;
    struct ConfigTurnTable;
    using LotteryUnion = Lottery;
    // player_rows.h
    struct UserLvel;
    struct UserName;
    struct ConfigScene;
    struct ConfigGuideInfo;
    struct ConfigExperssion;
    struct NewShare;
    // task_rows.h
    struct DailyQuest;
    struct DailyQuestReward;
    struct DailyQuestLucky;
    struct NewbieTaskConfig;
    struct ConfigMatchTask;
    struct EventTask;
    struct RebateTask;
    struct ConfigAchievement;
    using DuanWuTask = EventTask;
    using MerryChristmasTask = EventTask;
    // activity_rows.h
    struct ConfigCompetition;
    struct ConfigCompetitionReward;
    struct ConfigMiniGame1;
    struct ConfigMiniGame2;
    struct MerryChristmas;
    struct MerryChristmasRanking;
    struct MerryChristmasTips;
    struct ConfigEggTips;
    struct BigMonsterReward;
    struct ConfigMonopoly;
    struct ConfigCardSys;
    struct ConfigCardSysInfo;
    // shop_rows.h
    struct ConfigShop;
    struct ProductConf;
    struct MoneyTree;
    // recording_rows.h
    struct RecordRound;
    struct Recording;

    /// Loads every table. When one is missing or malformed it throws, and the tables loaded before stay in use.
    static void Init();
    static void Reload();
    /// Reloads the fish types, paths and tracks as well.
    static void Reset();
    static RawTable LoadRawTable(std::string_view tableName);

    // Display texts. A key without a text is shown as it is.
    static std::string Str(std::string_view key);
    template <class... Args>
    static std::string StrFormat(std::string_view key, const Args&... args) {
        return engine::Format(Str(key), args...);
    }

    // Public settings.
    static bool IsUseFishMedal();
    static Rewards WeekMemberReward();
    static Rewards RealNameAuthReward();
    static std::string RealNameAuthUrl();
    static int CloudId();
    static std::string BIReportUrl();
    static int vipRecharge(int vipLevel);

    // Fish.
    static Row<Fish> GetFish(int fishResId);
    static float GetFishPriority(int fishResId);
    static Row<FishFrame> GetFishFrame(int fishResId);
    static std::optional<std::vector<int>> NormalFrames(int fishResId);
    static std::optional<std::vector<int>> CatchFrames(int fishResId);
    static Row<ConfigBossEffect> GetConfigBossEffect(int fishId);

    // Recorded boss scenes.
    static Row<Recording> GetRecording(int fishID);
    static bool HasRecordingFishBoss(int bossID);
    /// The stretches for that many rounds, or else the boss's default one.
    static std::vector<RecordRound> GetRecordRounds(int fishID, int round);
    /// Replaces the stretches of one round count until the next load.
    static void RuntimeSaveRecordingData(int bossID, int round, std::string_view roundContent);
    /// Stretches written as "begin_end_speed|...", none for the empty text. Throws for a text that is not that.
    static std::vector<RecordRound> ParseRecrodRounds(std::string_view content);

    // Items. A `name` is one of the server's reward names: "user:chip", "item:13111", "13111".
    /// Gold and diamonds get a record made on the spot, whose name is already a display text.
    static Row<Item> GetItem(int itemId);
    static std::string GetItemIcon(int itemId);
    static std::string GetItemIcon(std::string_view name);
    static std::string GetItemBigIcon(std::string_view name);
    static int GetItemId(std::string_view name);
    static int GetServeId(int itemId);
    static int GetItemIdByIcon(std::string_view icon);
    /// Switches every item to its description and actions of the new cannon system, until the next load.
    static void ReplaceItemDescAction();

    // Weapons and skills.
    static Row<Weapon> GetWeapon(int weaponId);
    static int GetWeaponCost(int weaponId);
    static int GetWeaponSpeed(int weaponId);
    static int GetWeaponAddition(int weaponId);
    static std::string GetWeaponName(int weaponId);
    /// The neighbouring weapon, or the same one at the end of the range that the player may use.
    static int GetPrevWeaponId(int weaponId);
    static int GetNextWeaponId(int weaponId);
    static Row<WeaponUnlock> GetWeaponUnlock(int weaponId);
    static Row<WeaponForge> GetWeaponForge(int weaponId);
    static Row<Forge> GetForge(int weaponId);
    /// Whether the local player can afford to forge the next weapon.
    static bool crystalEnough();
    static Row<Skill> GetSkill(int skillId);
    static int GetSkillCost(int skillId);
    static int GetSkillWeapon(int skillId);

    // Cannons. Only those that the server has listed are found; the handlers write ownership and level into them.
    static void RefreshCannon(const std::vector<int>& cannonIds);
    static std::vector<std::shared_ptr<Cannon>> GetCannons();
    /// By cannon id, or else by the id of the item that stands for it.
    static std::shared_ptr<Cannon> GetCannon(int id);
    /// The suffix of the cannon's resources at its current level.
    static std::string GetCannonResStr(int id);
    /// Reports an analytics event that also says whether any cannon can be upgraded now.
    static void BiCanUP(int bievent, std::string_view key1, int value1);
    static std::string GetCannonSpecialityDesc(int id, int curLevel);
    /// Gives the highest level unlocked and describes it in `text`; gives 0 and leaves `text` alone if there is none.
    static int GetCannonSpecialityUnlockedDesc(int id, int curLevel, std::string& text);
    static std::string GetCannonUnlockedSpecialityDesc(int cannonId, int curLevel);
    static Row<CannonEffect> GetCannonEffect(int id);
    static Row<CannonMethod> GetCannonMethod(int id);
    static Row<CannonSpeciality> GetCannonSpeciality(int id);
    static Row<ConfigSeries> GetSeries(int id);

    // Wings and turrets.
    static Row<ConfigWing> GetConfigWing(int wingId);
    static std::vector<Row<ConfigWing>> GetConfigWings();
    static Row<Paotai> GetPaotai(int cannonId);

    // Lotteries. An `index` is "prize1" to "prize6".
    static Row<Lottery> GetLottery(int lotteryId);
    static int GetLotteryThreshold(int lotteryId);
    static int GetLotterPrize(int lotteryId, std::string_view index);
    static int GetLotteryPrizeNum(int lotteryId, std::string_view index);
    static std::string GetLotteryPrizeIcon(int lotteryId, std::string_view index);
    static Row<LotteryUnion> GetLotteryUnion(int lotteryId);
    static int GetLotteryUnionThreshold(int lotteryId);
    static int GetLotteryUnionPrize(int lotteryId, std::string_view index);
    static int GetLotteryUnionPrizeNum(int lotteryId, std::string_view index);
    static std::string GetLotteryUnionPrizeIcon(int lotteryId, std::string_view index);
    static Row<ConfigTurnTable> GetTurnTable(int positionId);

    // Players, scenes, the tutorial and chat.
    static Row<UserLvel> GetUserLvel(int level);
    static Row<UserName> GetUserName(int id);
    static Row<ConfigScene> GetScene(std::string_view farmName);
    static Row<ConfigGuideInfo> GetConfigGuideInfo(int id);
    static Row<ConfigExperssion> GetExperssionById(int id);
    static std::vector<Row<ConfigExperssion>> GetExperssion();
    static Row<NewShare> GetNewShare(int dayId);

    // Tasks and achievements.
    static Row<DailyQuest> GetDailyQuest(int questId);
    static Row<DailyQuestReward> GetDailyQuestReward(int rewardLevel);
    static Row<DailyQuestLucky> GetDailyQuestLucky(int positionId);
    static Row<NewbieTaskConfig> GetNewbieTask(int id);
    static Row<ConfigMatchTask> GetMatchTask(int id);
    static Row<DuanWuTask> GetDuanWuTask(int taskId);
    static Row<RebateTask> GetRebateTask(int taskId);
    static std::string GetAccumulativeAmount(int taskId);
    static std::optional<std::string> GetRebateTaskTips1(int taskId);
    static std::optional<std::string> GetRebateTaskTips2(int taskId);
    static std::optional<std::string> GetRebateTaskTips3(int taskId);
    static Row<ConfigAchievement> GetAchievement(std::string_view id);

    // Activities and mini-games.
    static Row<ConfigCompetition> GetCompetition(int id);
    /// By position in the table, from 0.
    static Row<ConfigCompetitionReward> GetArenaReward(int index);
    static int GetArenaRewardCount();
    static Row<ConfigMiniGame1> GetMiniGame1(int level);
    static Row<ConfigMiniGame2> GetMiniGame2(int level);
    /// Level 1 is the first mini-game and level 2 the second.
    static int GetUulockWeapon(int level);
    static int GetMinGold(int level);
    static Row<MerryChristmas> GetMerryChristmas(int positionId);
    static Row<MerryChristmasRanking> GetMerryChristmasRanking(int rank);
    static Row<MerryChristmasTask> GetMerryChristmasTask(int taskId);
    static Row<MerryChristmasTips> GetMerryChristmasTtips(int positionId);
    static int GetConfigEggId(int id);
    static int GetEggInnerId(int itemId);
    static Row<BigMonsterReward> GetBigMonsterReward(int rank);
    static Row<ConfigMonopoly> GetConfigMonopoly(int missionId);
    static Row<ConfigCardSys> GetCardSys(int cardId);
    static Row<ConfigCardSysInfo> GetCardSysInfo(int season);

    // Shops.
    static Row<ConfigShop> GetStoreConfig(int goodsId);
    /// The first coupon pack in the table that holds at least this many coupons.
    static int GetInnerId(int coupon);
    static Row<ProductConf> GetProduct(std::string_view productId);
    static Row<MoneyTree> GetMoneyTree(int positionId);

private:
    struct Tables;
    static Tables inst;
};

}  // namespace Fish
