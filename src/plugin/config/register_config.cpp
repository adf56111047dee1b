/*
 * Makes the configuration usable from scripts. `RegisterConfig` installs the text translator and
 * then hands each describing function to the registry: `DescribeConfig` lists the static lookups,
 * and the others list the fields of one row type each. A script therefore calls a lookup by its
 * registered name and reads the returned row through the field names given here. Small adapters
 * stand in where a lookup's arguments or result need another shape, such as lists and maps of
 * `Value`. The describing functions only declare names and bindings, so no table is read while
 * they run.
 */
#include "plugin/config/register_config.h"

#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/lottery_rows.h"
#include "plugin/config/player_rows.h"
#include "plugin/config/raw_table.h"
#include "plugin/config/recording_rows.h"
#include "plugin/config/shop_rows.h"
#include "plugin/config/task_rows.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/prelude.h"

namespace Fish {
namespace {

// The lookups whose C++ form a script can't call as it stands.

Value RawTableAsMaps(std::string_view tableName) {
    // The outer map is keyed by the text of each row's first cell, even where it looks like a
    // number: a line that starts with 7 is found under "7". The rows are added in the raw table's
    // order, and a repeated key has already been merged by `RawTable`.
    ValueMap rows;
    for (const TableRow& row : Config::LoadRawTable(tableName)) {
        ValueMap cells;
        // Cells are fetched by name, not by position. If two columns share a name, both entries
        // get the text of the later one, because that is the one `Text` finds.
        for (const auto& column : row.Columns()) cells.emplace_back(column, row.Text(column));
        rows.emplace_back(row.Key(), std::move(cells));
    }
    return rows;
}

// Formats the string stored under `key` with a list of script values. Booleans and numbers are
// passed on in their own types, while every other kind is first turned into text. For the list {5,
// "abc"} the first argument is an integer and the second a view of `texts[0]`.
std::string FormatValues(std::string_view key, const Value& values) {
    std::vector<std::string> texts;  // The arguments only view them.
    // Room for one text per value is enough, since each value adds at most one. Without it, a
    // growing vector could move its strings and leave earlier arguments viewing freed or moved
    // memory.
    texts.reserve(values.AsList().size());
    std::vector<FormatArg> arguments;
    for (const Value& value : values.AsList()) {
        switch (value.GetKind()) {
            case Value::Kind::Bool: arguments.emplace_back(value.AsBool()); break;
            case Value::Kind::Integer: arguments.emplace_back(value.AsInteger()); break;
            case Value::Kind::Number: arguments.emplace_back(value.AsNumber()); break;
            // `emplace_back` returns the stored string, so the argument views the copy in `texts`
            // and not the temporary, which ends with this statement.
            default: arguments.emplace_back(texts.emplace_back(value.AsText()));
        }
    }
    return FormatList(Config::Str(key), arguments);
}

// Chooses the lookup by the kind of the value: text and nil go to the one by name, anything else
// is converted to an id. The name's answer is passed on as it is, but an id without an icon gives
// nil, so a script must expect both an empty text and nil as "no icon".
Value IconByIdOrName(const Value& item) {
    if (item.IsNil() || item.GetKind() == Value::Kind::Text) return Config::GetItemIcon(item.AsText());
    const std::string icon = Config::GetItemIcon(item.As<int>());
    return icon.empty() ? Value() : Value(icon);
}

// The C++ lookup returns the level and writes the description through a reference. A script gets
// both as a list, the level first and the text second. The text starts empty and stays so if the
// lookup writes nothing.
Value UnlockedLevelAndText(int id, int curLevel) {
    std::string text;
    const int level = Config::GetCannonSpecialityUnlockedDesc(id, curLevel, text);
    return ValueList{level, text};
}

// The C++ lookup gives a list in table order, whereas scripts get a map: the expression with id 12
// is found under 12, wherever its line stands. The values are the rows themselves, read through
// the fields of `DescribeConfigExperssion`.
Value ExpressionsById() {
    ValueMap expressions;
    for (const auto& row : Config::GetExperssion()) expressions.emplace_back(row->expression_id, row);
    return expressions;
}

// Copies the pairs into a new map, so the result doesn't depend on how long `rewards` lives. No
// rewards give an empty map.
Value RewardsAsMap(const Config::Rewards& rewards) { return ValueMap(rewards.begin(), rewards.end()); }

// Binds each script name to a function. The string is what scripts call, so a C++ function can be
// renamed without touching them as long as its string stays. Functions whose signature passes
// through unchanged are bound by address, the others through the adapters above.
void DescribeConfig(Class<Config>& c) {
    c.Static("Init", &Config::Init);
    c.Static("Reload", &Config::Reload);
    c.Static("Reset", &Config::Reset);
    c.Static("LoadRawTable", RawTableAsMaps);
    c.Static("Str", &Config::Str);
    // Takes exactly two arguments, the key and one list with all the values, because a bound
    // function has a fixed number of parameters.
    c.Static("StrFormat", FormatValues);
    c.Static("IsUseFishMedal", &Config::IsUseFishMedal);
    // The unary plus turns the lambda into a plain function pointer, the same form in which the
    // static functions around it are passed. That works only while the lambda captures nothing.
    c.Static(
        "WeekMemberReward", +[] { return RewardsAsMap(Config::WeekMemberReward()); });
    c.Static(
        "RealNameAuthReward", +[] { return RewardsAsMap(Config::RealNameAuthReward()); });
    c.Static("RealNameAuthUrl", &Config::RealNameAuthUrl);
    c.Static("CloudId", &Config::CloudId);
    c.Static("BIReportUrl", &Config::BIReportUrl);
    c.Static("vipRecharge", &Config::vipRecharge);
    c.Static("GetFish", &Config::GetFish);
    c.Static("GetFishPriority", &Config::GetFishPriority);
    c.Static("GetFishFrame", &Config::GetFishFrame);
    c.Static("NormalFrames", &Config::NormalFrames);
    c.Static("CatchFrames", &Config::CatchFrames);
    c.Static("GetConfigBossEffect", &Config::GetConfigBossEffect);
    // Null for a boss without a recording; the next lookup answers the same question as a boolean.
    c.Static("GetRecording", &Config::GetRecording);
    c.Static("HasRecordingFishBoss", &Config::HasRecordingFishBoss);
    c.Static("GetRecordRounds", &Config::GetRecordRounds);
    // Changes the row in memory, so `GetRecordRounds` sees the new stretches from the next call
    // on. It throws for a boss without a recording, for a round outside 3 to 10 and for content
    // that can't be parsed.
    c.Static("RuntimeSaveRecordingData", &Config::RuntimeSaveRecordingData);
    c.Static("GetItem", &Config::GetItem);
    // One script name serves both ids and names; the adapter tells them apart by the value's kind.
    c.Static("GetItemIcon", IconByIdOrName);
    c.Static("GetItemBigIcon", &Config::GetItemBigIcon);
    c.Static("GetItemId", &Config::GetItemId);
    c.Static("GetServeId", &Config::GetServeId);
    c.Static("GetItemIdByIcon", &Config::GetItemIdByIcon);
    c.Static("ReplaceItemDescAction", &Config::ReplaceItemDescAction);
    c.Static("GetWeapon", &Config::GetWeapon);
    c.Static("GetWeaponCost", &Config::GetWeaponCost);
    c.Static("GetWeaponSpeed", &Config::GetWeaponSpeed);
    c.Static("GetWeaponAddition", &Config::GetWeaponAddition);
    c.Static("GetWeaponName", &Config::GetWeaponName);
    c.Static("GetPrevWeaponId", &Config::GetPrevWeaponId);
    c.Static("GetNextWeaponId", &Config::GetNextWeaponId);
    c.Static("GetWeaponUnlock", &Config::GetWeaponUnlock);
    c.Static("GetWeaponForge", &Config::GetWeaponForge);
    c.Static("GetForge", &Config::GetForge);
    c.Static("crystalEnough", &Config::crystalEnough);
    c.Static("GetSkill", &Config::GetSkill);
    c.Static("GetSkillCost", &Config::GetSkillCost);
    c.Static("GetSkillWeapon", &Config::GetSkillWeapon);
    c.Static("RefreshCannon", &Config::RefreshCannon);
    c.Static("GetCannons", &Config::GetCannons);
    c.Static("GetCannon", &Config::GetCannon);
    c.Static("GetCannonResStr", &Config::GetCannonResStr);
    c.Static("BiCanUP", &Config::BiCanUP);
    c.Static("GetCannonSpecialityDesc", &Config::GetCannonSpecialityDesc);
    // Scripts pass just the id and the current level; the text that C++ takes as a third argument
    // comes back in the result list.
    c.Static("GetCannonSpecialityUnlockedDesc", UnlockedLevelAndText);
    c.Static("GetCannonUnlockedSpecialityDesc", &Config::GetCannonUnlockedSpecialityDesc);
    c.Static("GetCannonEffect", &Config::GetCannonEffect);
    c.Static("GetCannonMethod", &Config::GetCannonMethod);
    c.Static("GetCannonSpeciality", &Config::GetCannonSpeciality);
    c.Static("GetSeries", &Config::GetSeries);
    c.Static("GetConfigWing", &Config::GetConfigWing);
    c.Static("GetConfigWings", &Config::GetConfigWings);
    c.Static("GetPaotai", &Config::GetPaotai);
    c.Static("GetLottery", &Config::GetLottery);
    c.Static("GetLotteryThreshold", &Config::GetLotteryThreshold);
    // The prize is named by its column, "prize1" to "prize6", and not by a number. A wrong name or
    // an unknown grade gives 0 here and an empty text for the icon, without an error.
    c.Static("GetLotterPrize", &Config::GetLotterPrize);
    c.Static("GetLotteryPrizeNum", &Config::GetLotteryPrizeNum);
    c.Static("GetLotteryPrizeIcon", &Config::GetLotteryPrizeIcon);
    // The union lookups take the same prize names but search a table of their own, so one id can
    // mean different grades in the two groups.
    c.Static("GetLotteryUnion", &Config::GetLotteryUnion);
    c.Static("GetLotteryUnionThreshold", &Config::GetLotteryUnionThreshold);
    c.Static("GetLotteryUnionPrize", &Config::GetLotteryUnionPrize);
    c.Static("GetLotteryUnionPrizeNum", &Config::GetLotteryUnionPrizeNum);
    c.Static("GetLotteryUnionPrizeIcon", &Config::GetLotteryUnionPrizeIcon);
    c.Static("GetTurnTable", &Config::GetTurnTable);
    c.Static("GetUserLvel", &Config::GetUserLvel);
    c.Static("GetUserName", &Config::GetUserName);
    // Searched by the farm's name as text, unlike the numeric ids of the lookups around it.
    c.Static("GetScene", &Config::GetScene);
    c.Static("GetConfigGuideInfo", &Config::GetConfigGuideInfo);
    c.Static("GetExperssionById", &Config::GetExperssionById);
    // Gives a map by id instead of the C++ list, so a script must not take its keys for positions.
    c.Static("GetExperssion", ExpressionsById);
    c.Static("GetNewShare", &Config::GetNewShare);
    c.Static("GetDailyQuest", &Config::GetDailyQuest);
    c.Static("GetDailyQuestReward", &Config::GetDailyQuestReward);
    c.Static("GetDailyQuestLucky", &Config::GetDailyQuestLucky);
    c.Static("GetNewbieTask", &Config::GetNewbieTask);
    c.Static("GetMatchTask", &Config::GetMatchTask);
    c.Static("GetDuanWuTask", &Config::GetDuanWuTask);
    c.Static("GetRebateTask", &Config::GetRebateTask);
    c.Static("GetAccumulativeAmount", &Config::GetAccumulativeAmount);
    c.Static("GetRebateTaskTips1", &Config::GetRebateTaskTips1);
    c.Static("GetRebateTaskTips2", &Config::GetRebateTaskTips2);
    c.Static("GetRebateTaskTips3", &Config::GetRebateTaskTips3);
    c.Static("GetAchievement", &Config::GetAchievement);
    c.Static("GetCompetition", &Config::GetCompetition);
    c.Static("GetArenaReward", &Config::GetArenaReward);
    c.Static("GetArenaRewardCount", &Config::GetArenaRewardCount);
    c.Static("GetMiniGame1", &Config::GetMiniGame1);
    c.Static("GetMiniGame2", &Config::GetMiniGame2);
    c.Static("GetUulockWeapon", &Config::GetUulockWeapon);
    c.Static("GetMinGold", &Config::GetMinGold);
    c.Static("GetMerryChristmas", &Config::GetMerryChristmas);
    c.Static("GetMerryChristmasRanking", &Config::GetMerryChristmasRanking);
    c.Static("GetMerryChristmasTask", &Config::GetMerryChristmasTask);
    c.Static("GetMerryChristmasTtips", &Config::GetMerryChristmasTtips);
    c.Static("GetConfigEggId", &Config::GetConfigEggId);
    c.Static("GetEggInnerId", &Config::GetEggInnerId);
    c.Static("GetBigMonsterReward", &Config::GetBigMonsterReward);
    c.Static("GetConfigMonopoly", &Config::GetConfigMonopoly);
    c.Static("GetCardSys", &Config::GetCardSys);
    c.Static("GetCardSysInfo", &Config::GetCardSysInfo);
    c.Static("GetStoreConfig", &Config::GetStoreConfig);
    c.Static("GetInnerId", &Config::GetInnerId);
    c.Static("GetProduct", &Config::GetProduct);
    c.Static("GetMoneyTree", &Config::GetMoneyTree);
}

// Lookups hand out pointers to shared rows, so a write to a field would reach everyone who holds
// the same row. That is why table values are bound with `ReadOnlyField`. A field missing from such
// a chain isn't available to scripts through it, even though C++ can read it.
void DescribeFish(Class<Config::Fish>& c) {
    using Row = Config::Fish;
    c.ReadOnlyField("fishResId", &Row::fishResId)
        .ReadOnlyField("fishName", &Row::fishName)
        .ReadOnlyField("fishType", &Row::fishType)
        .ReadOnlyField("score", &Row::score)
        .ReadOnlyField("fishValue", &Row::fishValue)
        .ReadOnlyField("moneyEffect", &Row::moneyEffect)
        .ReadOnlyField("dieEffect", &Row::dieEffect)
        .ReadOnlyField("scoreMultiples", &Row::scoreMultiples)
        .ReadOnlyField("priority", &Row::priority);
}

// Several values exist twice, plain and with `extend`, such as `roundTime` and `extendRoundTime`.
// Both are bound and nothing here picks between them, so the script has to choose.
void DescribeBossEffect(Class<Config::ConfigBossEffect>& c) {
    using Row = Config::ConfigBossEffect;
    c.ReadOnlyField("fishId", &Row::fishId)
        .ReadOnlyField("roundTime", &Row::roundTime)
        .ReadOnlyField("extendRoundTime", &Row::extendRoundTime)
        .ReadOnlyField("explodeTime", &Row::explodeTime)
        .ReadOnlyField("extendExplodeTime", &Row::extendExplodeTime)
        .ReadOnlyField("explodeFishDieDelayTime", &Row::explodeFishDieDelayTime)
        .ReadOnlyField("extendExplodeFishDieDelayTime", &Row::extendExplodeFishDieDelayTime)
        .ReadOnlyField("effectPrefab", &Row::effectPrefab)
        .ReadOnlyField("explodePrefab", &Row::explodePrefab)
        .ReadOnlyField("carrierPrefab", &Row::carrierPrefab)
        .ReadOnlyField("carrierBallPrefab", &Row::carrierBallPrefab)
        .ReadOnlyField("extendEffectPrefab", &Row::extendEffectPrefab)
        .ReadOnlyField("screenEdgeEffect", &Row::screenEdgeEffect)
        .ReadOnlyField("dropItemId", &Row::dropItemId);
}

// The second description, actions and light effect are separate fields, not entries of a list.
// `itemId` and `serve_id` are bound side by side and must not be swapped.
void DescribeItem(Class<Config::Item>& c) {
    using Row = Config::Item;
    c.ReadOnlyField("itemId", &Row::itemId)
        .ReadOnlyField("skillId", &Row::skillId)
        .ReadOnlyField("value", &Row::value)
        .ReadOnlyField("maxNumber", &Row::maxNumber)
        .ReadOnlyField("price", &Row::price)
        .ReadOnlyField("icon", &Row::icon)
        .ReadOnlyField("bigIcon", &Row::bigIcon)
        .ReadOnlyField("itemName", &Row::itemName)
        .ReadOnlyField("itemDesc", &Row::itemDesc)
        .ReadOnlyField("itemDesc2", &Row::itemDesc2)
        .ReadOnlyField("actions", &Row::actions)
        .ReadOnlyField("actions2", &Row::actions2)
        .ReadOnlyField("trade_limit", &Row::trade_limit)
        .ReadOnlyField("serve_id", &Row::serve_id)
        .ReadOnlyField("light_effect", &Row::light_effect)
        .ReadOnlyField("light_effect2", &Row::light_effect2);
}

void DescribeWeapon(Class<Config::Weapon>& c) {
    using Row = Config::Weapon;
    c.ReadOnlyField("weaponId", &Row::weaponId)
        .ReadOnlyField("weaponCost", &Row::weaponCost)
        .ReadOnlyField("multiple", &Row::multiple)
        .ReadOnlyField("cooldown", &Row::cooldown)
        .ReadOnlyField("bulletSpeed", &Row::bulletSpeed)
        .ReadOnlyField("weaponName", &Row::weaponName)
        .ReadOnlyField("addition", &Row::addition);
}

// Each crystal has a field of its own, so a script that adds up or shows the whole cost must name
// them one by one. A further material would need a line here as well as in the struct.
void DescribeForge(Class<Config::Forge>& c) {
    using Row = Config::Forge;
    c.ReadOnlyField("current_weapon", &Row::current_weapon)
        .ReadOnlyField("weapon_unlock", &Row::weapon_unlock)
        .ReadOnlyField("weapon_lvl", &Row::weapon_lvl)
        .ReadOnlyField("diamond", &Row::diamond)
        .ReadOnlyField("purplecrystal", &Row::purplecrystal)
        .ReadOnlyField("bluecrystal", &Row::bluecrystal)
        .ReadOnlyField("yellowcrystal", &Row::yellowcrystal)
        .ReadOnlyField("redcrystal", &Row::redcrystal)
        .ReadOnlyField("rawcrystal", &Row::rawcrystal)
        .ReadOnlyField("eldstone", &Row::eldstone)
        .ReadOnlyField("score_multiple", &Row::score_multiple);
}

// `unlocked` and `curLevel` are bound with `RuntimeField`, all the rest with `ReadOnlyField`. Keep
// the two groups apart when adding a field: `maxLevel` is on the read-only side although it stands
// beside `curLevel`.
void DescribeCannon(Class<Config::Cannon>& c) {
    using Row = Config::Cannon;
    c.ReadOnlyField("cannonId", &Row::cannonId)
        .RuntimeField("unlocked", &Row::unlocked)
        .ReadOnlyField("maxLevel", &Row::maxLevel)
        .RuntimeField("curLevel", &Row::curLevel)
        .ReadOnlyField("series", &Row::series)
        .ReadOnlyField("series_icon", &Row::series_icon)
        .ReadOnlyField("name", &Row::name)
        .ReadOnlyField("quality", &Row::quality)
        .ReadOnlyField("tag", &Row::tag)
        .ReadOnlyField("width", &Row::width)
        .ReadOnlyField("frag_id", &Row::frag_id)
        .ReadOnlyField("series_id", &Row::series_id)
        .ReadOnlyField("item_id", &Row::item_id)
        .ReadOnlyField("now_open", &Row::now_open)
        .ReadOnlyField("isLaserFury", &Row::isLaserFury)
        .ReadOnlyField("style", &Row::style)
        .ReadOnlyField("fire", &Row::fire)
        .ReadOnlyField("fury", &Row::fury)
        .ReadOnlyField("fireAudio", &Row::fireAudio)
        .ReadOnlyField("furyAudio", &Row::furyAudio)
        .ReadOnlyField("effect", &Row::effect)
        .ReadOnlyField("speciality", &Row::speciality)
        .ReadOnlyField("material", &Row::material)
        .ReadOnlyField("method", &Row::method);
}

void DescribeCannonEffect(Class<Config::CannonEffect>& c) {
    using Row = Config::CannonEffect;
    c.ReadOnlyField("id", &Row::id)
        .ReadOnlyField("name", &Row::name)
        .ReadOnlyField("icon", &Row::icon)
        .ReadOnlyField("detail", &Row::detail)
        .ReadOnlyField("desc", &Row::desc);
}

// Has `action` but no `name`, so code that shows effects, methods and specialities alike can rely
// on `id`, `icon` and `desc` alone.
void DescribeCannonMethod(Class<Config::CannonMethod>& c) {
    using Row = Config::CannonMethod;
    c.ReadOnlyField("id", &Row::id)
        .ReadOnlyField("icon", &Row::icon)
        .ReadOnlyField("desc", &Row::desc)
        .ReadOnlyField("action", &Row::action);
}

void DescribeCannonSpeciality(Class<Config::CannonSpeciality>& c) {
    using Row = Config::CannonSpeciality;
    c.ReadOnlyField("id", &Row::id)
        .ReadOnlyField("name", &Row::name)
        .ReadOnlyField("icon", &Row::icon)
        .ReadOnlyField("desc", &Row::desc)
        .ReadOnlyField("levels", &Row::levels);
}

// The icon is `seriesIcon` here but `series_icon` on cannons and wings. The strings follow each
// struct, so a script has to use the spelling of the row it holds.
void DescribeSeries(Class<Config::ConfigSeries>& c) {
    using Row = Config::ConfigSeries;
    c.ReadOnlyField("seriesId", &Row::seriesId)
        .ReadOnlyField("series", &Row::series)
        .ReadOnlyField("seriesIcon", &Row::seriesIcon);
}

// `wingIcon`, `namePicture` and `wingPicture` are three different fields, and `name` is bound
// apart from `namePicture`.
void DescribeWing(Class<Config::ConfigWing>& c) {
    using Row = Config::ConfigWing;
    c.ReadOnlyField("wingId", &Row::wingId)
        .ReadOnlyField("wingIcon", &Row::wingIcon)
        .ReadOnlyField("name", &Row::name)
        .ReadOnlyField("namePicture", &Row::namePicture)
        .ReadOnlyField("skillDescribe", &Row::skillDescribe)
        .ReadOnlyField("skillSwitch", &Row::skillSwitch)
        .ReadOnlyField("permanent", &Row::permanent)
        .ReadOnlyField("wingPicture", &Row::wingPicture)
        .ReadOnlyField("wingSpine", &Row::wingSpine)
        .ReadOnlyField("obtain", &Row::obtain)
        .ReadOnlyField("ui_scale", &Row::ui_scale)
        .ReadOnlyField("effects", &Row::effects)
        .ReadOnlyField("series", &Row::series)
        .ReadOnlyField("series_icon", &Row::series_icon)
        .ReadOnlyField("width", &Row::width)
        .ReadOnlyField("speciality", &Row::speciality);
}

// `quest_activevalue` and `active_value` are two fields of the same row. Their names are easily
// confused, and reading one in place of the other raises no error.
void DescribeDailyQuest(Class<Config::DailyQuest>& c) {
    using Row = Config::DailyQuest;
    c.ReadOnlyField("quest_id", &Row::quest_id)
        .ReadOnlyField("quest_description", &Row::quest_description)
        .ReadOnlyField("quest_activevalue", &Row::quest_activevalue)
        .ReadOnlyField("quest_goal", &Row::quest_goal)
        .ReadOnlyField("quest_available", &Row::quest_available)
        .ReadOnlyField("quest_icon", &Row::quest_icon)
        .ReadOnlyField("active_value", &Row::active_value);
}

void DescribeCannonSpecialityLevel(Class<Config::CannonSpecialityLevel>& c) {
    using Row = Config::CannonSpecialityLevel;
    c.ReadOnlyField("level", &Row::level).ReadOnlyField("percent", &Row::percent);
}

// Cannon's nested type gets a class of its own, because describing `Config::Cannon` binds that
// struct's members and not the members of types declared inside it.
void DescribeCannonItem(Class<Config::Cannon::Item>& c) {
    using Row = Config::Cannon::Item;
    c.ReadOnlyField("itemId", &Row::itemId).ReadOnlyField("count", &Row::count);
}

// The prizes are read through the lookups that name them.
void DescribeLottery(Class<Config::Lottery>& c) {
    using Row = Config::Lottery;
    // To reach a prize, a script passes the grade's id and a name such as "prize1" to the prize
    // lookups.
    c.ReadOnlyField("lotteryId", &Row::lotteryId).ReadOnlyField("threshold", &Row::threshold);
}

// `item_id` is a text here, a reward name, while on `NewShare` it is a whole number. The two can't
// be compared or passed to the same lookup without regard to their type.
void DescribeConfigTurnTable(Class<Config::ConfigTurnTable>& c) {
    using Row = Config::ConfigTurnTable;
    c.ReadOnlyField("position_id", &Row::position_id)
        .ReadOnlyField("item_id", &Row::item_id)
        .ReadOnlyField("number", &Row::number)
        .ReadOnlyField("probability", &Row::probability)
        .ReadOnlyField("cycle_upper_limit", &Row::cycle_upper_limit)
        .ReadOnlyField("icon", &Row::icon);
}

// Serves both ways to an expression: the single row from `GetExperssionById` and the values of the
// map from `GetExperssion`.
void DescribeConfigExperssion(Class<Config::ConfigExperssion>& c) {
    using Row = Config::ConfigExperssion;
    c.ReadOnlyField("expression_id", &Row::expression_id)
        .ReadOnlyField("expression_type", &Row::expression_type)
        .ReadOnlyField("increase_othercharm", &Row::increase_othercharm)
        .ReadOnlyField("increase_owncharm", &Row::increase_owncharm)
        .ReadOnlyField("expression_cost", &Row::expression_cost)
        .ReadOnlyField("expression_icon", &Row::expression_icon)
        .ReadOnlyField("expression_text", &Row::expression_text);
}

// `day_id` is the key that `GetNewShare` searches by; `gift_id` and `item_id` are ordinary columns
// and don't find a row.
void DescribeNewShare(Class<Config::NewShare>& c) {
    using Row = Config::NewShare;
    c.ReadOnlyField("day_id", &Row::day_id)
        .ReadOnlyField("gift_id", &Row::gift_id)
        .ReadOnlyField("number", &Row::number)
        .ReadOnlyField("item_id", &Row::item_id)
        .ReadOnlyField("icon", &Row::icon)
        .ReadOnlyField("item_describe", &Row::item_describe);
}

// The key is `quest_id` here and `task_id` on `EventTask`, though both types share the names
// `reward`, `reward_number` and `reward_icon`.
void DescribeNewbieTaskConfig(Class<Config::NewbieTaskConfig>& c) {
    using Row = Config::NewbieTaskConfig;
    c.ReadOnlyField("quest_id", &Row::quest_id)
        .ReadOnlyField("target", &Row::target)
        .ReadOnlyField("number", &Row::number)
        .ReadOnlyField("reward", &Row::reward)
        .ReadOnlyField("reward_number", &Row::reward_number)
        .ReadOnlyField("reward_icon", &Row::reward_icon);
}

void DescribeEventTask(Class<Config::EventTask>& c) {
    using Row = Config::EventTask;
    c.ReadOnlyField("task_id", &Row::task_id)
        .ReadOnlyField("task_description", &Row::task_description)
        .ReadOnlyField("task_viplimit", &Row::task_viplimit)
        .ReadOnlyField("task_goal", &Row::task_goal)
        .ReadOnlyField("task_weaponlvl", &Row::task_weaponlvl)
        .ReadOnlyField("reward", &Row::reward)
        .ReadOnlyField("reward_number", &Row::reward_number)
        .ReadOnlyField("reward_icon", &Row::reward_icon);
}

// The three rewards lie flat, joined by their digit: the second consists of `reward2_type`,
// `reward2_number`, `reward2_icon` and `tips2`. A fourth reward would take four more lines here.
void DescribeRebateTask(Class<Config::RebateTask>& c) {
    using Row = Config::RebateTask;
    c.ReadOnlyField("id", &Row::id)
        .ReadOnlyField("accumulative_amount", &Row::accumulative_amount)
        .ReadOnlyField("reward1_type", &Row::reward1_type)
        .ReadOnlyField("reward2_type", &Row::reward2_type)
        .ReadOnlyField("reward3_type", &Row::reward3_type)
        .ReadOnlyField("reward1_number", &Row::reward1_number)
        .ReadOnlyField("reward2_number", &Row::reward2_number)
        .ReadOnlyField("reward3_number", &Row::reward3_number)
        .ReadOnlyField("reward1_icon", &Row::reward1_icon)
        .ReadOnlyField("reward2_icon", &Row::reward2_icon)
        .ReadOnlyField("reward3_icon", &Row::reward3_icon)
        .ReadOnlyField("tips1", &Row::tips1)
        .ReadOnlyField("tips2", &Row::tips2)
        .ReadOnlyField("tips3", &Row::tips3);
}

void DescribeConfigMiniGame1(Class<Config::ConfigMiniGame1>& c) {
    using Row = Config::ConfigMiniGame1;
    c.ReadOnlyField("game_lvl", &Row::game_lvl)
        .ReadOnlyField("min_gold", &Row::min_gold)
        .ReadOnlyField("unlock_weapon", &Row::unlock_weapon);
}

// Binds the same three names as the first mini game, so a script can treat both rows alike. They
// are still distinct C++ types, and each needs its own registration.
void DescribeConfigMiniGame2(Class<Config::ConfigMiniGame2>& c) {
    using Row = Config::ConfigMiniGame2;
    c.ReadOnlyField("game_lvl", &Row::game_lvl)
        .ReadOnlyField("min_gold", &Row::min_gold)
        .ReadOnlyField("unlock_weapon", &Row::unlock_weapon);
}

// The suffix "_1" belongs to the script names; `gold`, `icon_scale` and `position_id` go without
// it.
void DescribeMerryChristmas(Class<Config::MerryChristmas>& c) {
    using Row = Config::MerryChristmas;
    c.ReadOnlyField("position_id", &Row::position_id)
        .ReadOnlyField("item_id_1", &Row::item_id_1)
        .ReadOnlyField("number_1", &Row::number_1)
        .ReadOnlyField("egg_lv_1", &Row::egg_lv_1)
        .ReadOnlyField("icon_1", &Row::icon_1)
        .ReadOnlyField("gold", &Row::gold)
        .ReadOnlyField("icon_scale", &Row::icon_scale);
}

void DescribeMerryChristmasRanking(Class<Config::MerryChristmasRanking>& c) {
    using Row = Config::MerryChristmasRanking;
    c.ReadOnlyField("rank", &Row::rank)
        .ReadOnlyField("reward_type_1", &Row::reward_type_1)
        .ReadOnlyField("reward_icon_1", &Row::reward_icon_1)
        .ReadOnlyField("reward_number_1", &Row::reward_number_1);
}

// Shares the field name `position_id` with `MerryChristmas`, but is a separate type with texts
// alone beside it.
void DescribeMerryChristmasTips(Class<Config::MerryChristmasTips>& c) {
    using Row = Config::MerryChristmasTips;
    c.ReadOnlyField("position_id", &Row::position_id)
        .ReadOnlyField("title", &Row::title)
        .ReadOnlyField("description", &Row::description);
}

void DescribeConfigCardSys(Class<Config::ConfigCardSys>& c) {
    using Row = Config::ConfigCardSys;
    c.ReadOnlyField("card_id", &Row::card_id)
        .ReadOnlyField("card_star", &Row::card_star)
        .ReadOnlyField("card_type", &Row::card_type)
        .ReadOnlyField("card_icon", &Row::card_icon)
        .ReadOnlyField("card_name", &Row::card_name)
        .ReadOnlyField("card_description", &Row::card_description);
}

// The field is plain `type` here and `card_type` on `ConfigCardSys`.
void DescribeConfigCardSysInfo(Class<Config::ConfigCardSysInfo>& c) {
    using Row = Config::ConfigCardSysInfo;
    c.ReadOnlyField("season_ver", &Row::season_ver)
        .ReadOnlyField("groups_num", &Row::groups_num)
        .ReadOnlyField("season_reward", &Row::season_reward)
        .ReadOnlyField("type", &Row::type);
}

}  // namespace

// The translator looks a key up each time it is called, not when it is installed. It can therefore
// be set before the strings are loaded, and it follows a later change of them.
void RegisterConfig() {
    // The templates' texts that begin with "string_" come from the string table.
    Text::SetTranslator([](const std::string& key) { return Config::Str(key); });
    // The class comes from the parameter type of the describing function, so no type is named
    // here. A new row type needs both a describing function and a line in this list; with the
    // function alone, scripts would not see its fields.
    RegisterWith(DescribeConfig);
    RegisterWith(DescribeFish);
    RegisterWith(DescribeBossEffect);
    RegisterWith(DescribeItem);
    RegisterWith(DescribeWeapon);
    RegisterWith(DescribeForge);
    RegisterWith(DescribeCannon);
    RegisterWith(DescribeCannonEffect);
    RegisterWith(DescribeCannonMethod);
    RegisterWith(DescribeCannonSpeciality);
    RegisterWith(DescribeSeries);
    RegisterWith(DescribeWing);
    RegisterWith(DescribeDailyQuest);
    // Types used inside other rows are registered like the rest, one call for each C++ type.
    RegisterWith(DescribeCannonSpecialityLevel);
    RegisterWith(DescribeCannonItem);
    RegisterWith(DescribeLottery);
    RegisterWith(DescribeConfigTurnTable);
    RegisterWith(DescribeConfigExperssion);
    RegisterWith(DescribeNewShare);
    RegisterWith(DescribeNewbieTaskConfig);
    RegisterWith(DescribeEventTask);
    RegisterWith(DescribeRebateTask);
    RegisterWith(DescribeConfigMiniGame1);
    RegisterWith(DescribeConfigMiniGame2);
    RegisterWith(DescribeMerryChristmas);
    RegisterWith(DescribeMerryChristmasRanking);
    RegisterWith(DescribeMerryChristmasTips);
    RegisterWith(DescribeConfigCardSys);
    RegisterWith(DescribeConfigCardSysInfo);
}

}  // namespace Fish
