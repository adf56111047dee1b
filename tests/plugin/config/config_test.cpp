/*
 * Checks how the configuration tables are read, looked up and handed to scripts. A test usually
 * replaces the rows of a table with SetRows or a file with Override, calls Config::Reload to make
 * them count, and then compares lookups with values worked out from those rows. Without a
 * replacement the lookups see the sample tables that the constructor loaded. Rules that depend on
 * the local player ask the hooks in PlayerStock::inst, which tests overwrite and the stock member
 * puts back.
 */
#include "plugin/config/config.h"

#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/player_stock.h"
#include "plugin/config/raw_table.h"
#include "plugin/config/recording_rows.h"
#include "plugin/config/register_config.h"
#include "plugin/config/task_rows.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/player/me.h"
#include "tests/plugin/config/config_fixture.h"
#include "tests/support/restoring.h"

using namespace Fish;
using namespace testing;

namespace {

class ConfigTest : public ConfigFixture {
protected:
    // The base class has already mounted the content by now, which Init needs to find the tables.
    ConfigTest() { Config::Init(); }

    /// What the rules ask about the local player.
    const Restoring<PlayerStock> stock{PlayerStock::inst};

    /// Gives a table these rows, written with blanks between the cells, under its usual header.
    void SetRows(const std::string& table, std::string rows) {
        const std::string text = Asset::LoadText(table, "config").value();
        std::ranges::replace(rows, ' ', '\t');
        Override("ct/" + table + ".tsv", text.substr(0, text.find('\n') + 1) + rows);
    }
};

// Matches a callable that throws and whose message contains the given part, so a case needs to
// spell out only the place of the error.
auto FailsWith(const std::string& message) { return ThrowsMessage<std::exception>(HasSubstr(message)); }

TEST_F(ConfigTest, ABadCellIsReportedWithItsPlaceAndTheWorkingTablesStay) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"ct_user_level", "1 2 3 4\n\n2 2 many 4", "ct_user_level, line 4, column total_exp"},
        {"ct_user_level", "1  3 4", "ct_user_level, line 2, column exp"},
        {"ct_user_level", "1 2 3 99999999999", "line 2, column upgrade_reward"},
        {"ct_user_level", "   ", "line 2, column level"},
        {"ct_user_level", "7 1 1 1\n07 1 1 1", "line 3, column level"},
        {"ct_fish", "1 a 1 1 1.5.5 1 1 1 1", "ct_fish, line 2, column value"},
        {"ct_fish", "1 a 1 1 1  1 1 1", "ct_fish, line 2, column coin_effect"},
        {"ct_cannon_speciality", "1 a b c 2:10;5", "ct_cannon_speciality, line 2, column unlock"},
        {"ct_recording", "9         ", "ct_recording, line 2, column default: Recording round content is empty."},
    };
    // Taken before the failures, to show that a failed reload leaves the tables in use as they
    // were and swaps in nothing by halves.
    const auto level = Config::GetUserLvel(50);
    for (const auto& [table, rows, place] : cases) {
        // The good text is kept and put back at the end of each round; otherwise the next case
        // could fail on this table and not on its own.
        const std::string working = Asset::LoadText(table, "config").value();
        SetRows(table, rows);
        EXPECT_THAT(Config::Reload, FailsWith(place));
        EXPECT_EQ(Config::GetUserLvel(50), level);
        EXPECT_TRUE(Config::GetPaotai(1));
        Override("ct/" + table + ".tsv", working);
    }
    // A column missing from the header is an error even if no cell is bad, and the message names
    // the column.
    Override("ct/ct_user_level.tsv", "level\texp\n1\t2");
    EXPECT_THAT(Config::Reload, FailsWith("column total_exp"));
    EXPECT_THAT([] { Config::LoadRawTable("ct_nothing"); }, FailsWith("ct_nothing"));
}

TEST_F(ConfigTest, TextsHaveLineBreaksAndFallBackToTheirKey) {
    // The raw string holds a backslash and an n, not a line break. Loading turns that pair into a
    // break but leaves the backslash and t alone, as the expected text shows.
    SetRows("ct_language_key", R"(string_a {0}\n\t{1})");
    Config::Reload();
    EXPECT_EQ(Config::StrFormat("string_a", 1, "b"), "1\n\\tb");
    // The key has no row, so it serves as the format itself and still gets its argument filled in.
    EXPECT_EQ(Config::StrFormat("no {0}", 7), "no 7");
}

TEST_F(ConfigTest, ReadsThePublicSettings) {
    Override(
        "json/cj_public.json",
        R"({"isUseFishMedal": 0, "vipRecharge3": 300, "weekMemberReward": {"3101": 2, "101": 5000}, "realNameAuthReward": {"gold": 1}})");
    Config::Reload();
    EXPECT_FALSE(Config::IsUseFishMedal());
    EXPECT_EQ(Config::vipRecharge(3), 300);
    EXPECT_EQ(Config::vipRecharge(4), 0);
    // The pairs come in the order of the file, 3101 before 101, not sorted by id.
    EXPECT_THAT(Config::WeekMemberReward(), ElementsAre(Pair(3101, 2), Pair(101, 5000)));
    // The key gold is not an item number. The reload above accepts the file all the same, and the
    // error comes only when this reward is asked for.
    EXPECT_ANY_THROW(Config::RealNameAuthReward());

    // The settings must be a JSON object; an array makes the whole reload fail.
    Override("json/cj_public.json", "[]");
    EXPECT_THAT(Config::Reload, FailsWith("cj_public"));
}

TEST_F(ConfigTest, ResolvesRewardNames) {
    // Numeric names carry an offset of 10000, with or without the item prefix: 13101 gives 3101,
    // and 101 gives -9899. The lowest int would overflow in that subtraction and gives 0, as do 1x
    // with its trailing letter and chip without its prefix. A name may resolve to an id and still
    // have no icon.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"user:chip", 101, "icon_gold"},
        {"user:diamond", 102, "icon_diamond"},
        {"user:coupon", 103, "icon_medal"},
        {"user:medal", 103, "icon_medal"},
        {"item:13101", 3101, "icon_lock"},
        {"13102", 3102, "icon_frozen"},
        {"gangzhu", 3588, ""},
        {"item:all_privilege", 959595, ""},
        {"101", -9899, ""},
        {"item:1x", 0, ""},
        {"-2147483648", 0, ""},
        {"chip", 0, ""},
        {"", 0, ""},
    };
    for (const auto& [name, id, icon] : cases) {
        EXPECT_EQ(Config::GetItemId(name), id) << name;
        EXPECT_EQ(Config::GetItemIcon(name), icon) << name;
    }
    EXPECT_EQ(Config::GetItem(ItemId::kGold)->itemName, "Gold");
    // A reward built from a currency's row must keep the currency's id, or it shows without its icon.
    EXPECT_EQ(Config::GetItem(ItemId::kGold)->itemId, ItemId::kGold);
    EXPECT_EQ(Config::GetItem(ItemId::kDiamond)->itemId, ItemId::kDiamond);
    // A currency's icon is reached by its name, such as user:chip; its number finds none.
    EXPECT_EQ(Config::GetItemIcon(ItemId::kGold), "");
    EXPECT_EQ(Config::GetItemIdByIcon("icon_torpedo"), ItemId::TORPEDO_SHARK);
}

TEST_F(ConfigTest, TheNewCannonSystemChangesHeldItemsUntilTheNextLoad) {
    const auto crystal = Config::GetItem(ItemId::CRYSTAL_RED);
    Config::ReplaceItemDescAction();
    // The row was fetched before the change and shows it, so callers share the table's rows and
    // must expect them to change under their hands. The reload then brings the actions back.
    EXPECT_EQ(crystal->itemDesc, "string_item_3114_desc2");
    EXPECT_THAT(crystal->actions, IsEmpty());
    Config::Reload();
    EXPECT_THAT(Config::GetItem(ItemId::CRYSTAL_RED)->actions, ElementsAre("resolve"));
}

TEST_F(ConfigTest, StepsOverGapsAndStopsAtThePlayersRange) {
    SetRows("ct_weapon", "2101 1 1 1 1 a 0\n2104 1 1 1 1 a 0\n2105 1 1 1 1 a 0\n2201 1 1 1 1 a 0");
    Config::Reload();
    // The player's range is 2100 to 2149. From 2101 the next step passes over the missing 2102 and
    // 2103 to 2104. From 2105 the only higher row is 2201, beyond the range, so the weapon stays
    // where it is, as 2101 does when there is nothing below.
    PlayerStock::inst.minWeaponId = [] { return 2100; };
    PlayerStock::inst.maxWeaponId = [] { return 2149; };
    EXPECT_EQ(Config::GetNextWeaponId(2101), 2104);
    EXPECT_EQ(Config::GetPrevWeaponId(2105), 2104);
    EXPECT_EQ(Config::GetPrevWeaponId(2104), 2101);
    EXPECT_EQ(Config::GetPrevWeaponId(2101), 2101);
    EXPECT_EQ(Config::GetNextWeaponId(2105), 2105);
}

TEST_F(ConfigTest, ForgingTakesEveryCrystalAndTwentyDiamonds) {
    SetRows("ct_weapon_upgrade", "2135 2136 1 0 0 0 0 0 0 0\n2136 2137 1 500 5 5 5 5 0 0");
    Config::Reload();
    // Gives the player 5 of each item but only 4 of the scarce one; 0 makes no crystal scarce. The
    // hooks capture by value because they stay in PlayerStock::inst after this call has returned.
    const auto enough = [](int weaponId, int diamonds, int scarceItem) {
        Me::weaponId = weaponId;
        PlayerStock::inst.displayedDiamonds = [=] { return diamonds; };
        PlayerStock::inst.bagCount = [=](int itemId) { return itemId == scarceItem ? 4 : 5; };
        return Config::crystalEnough();
    };
    EXPECT_TRUE(enough(2136, 20, 0));
    EXPECT_FALSE(enough(2136, 19, 0));
    // Weapon 2135 has a row whose crystal costs are 0, and 2137 has no row. Neither counts as
    // enough, however much the player holds.
    EXPECT_FALSE(enough(2135, 20, 0));
    EXPECT_FALSE(enough(2137, 20, 0));
    // The crystals' ids follow one another, so the loop reaches each kind. Being one short of a
    // single kind, 4 where 5 are needed, is enough to refuse.
    for (int crystal = ItemId::CRYSTAL_PURPLE; crystal <= ItemId::CRYSTAL_RED; ++crystal)
        EXPECT_FALSE(enough(2136, 20, crystal));
}

TEST_F(ConfigTest, OnlyTheServersCannonsAreFound) {
    SetRows("ct_cannon",
            "3 3 0 0 a 0 0 1 0 0 803 1 0  0 0 fire 0 0  0\n"
            "5 4 0 0 a 0 0 1 0 0 805 1 0 7,8,9 0 0 fire 0 0 1:2,3;;4:5 0");
    Config::Reload();
    // The rows are loaded, but the server has not named any cannon yet, so the lookup finds
    // nothing and the resource falls back to 1.
    EXPECT_FALSE(Config::GetCannon(805));
    EXPECT_EQ(Config::GetCannonResStr(5), "1");

    // The list's order is kept, 99 has no row and is dropped, and the second 5 adds nothing, which
    // leaves cannons 5 and 3. GetCannon takes the cannon's own id, as with 3, as well as the
    // number 805 from its row.
    Config::RefreshCannon({5, 99, 3, 5});
    const auto cannon = Config::GetCannon(805);
    EXPECT_THAT(Config::GetCannons(), ElementsAre(cannon, Config::GetCannon(3)));
    // Semicolons part the groups and commas the entries. In 1:2,3;;4:5 the lone 3 has no amount
    // and the middle group is empty, so both are left out.
    EXPECT_THAT(cannon->material, ElementsAre(ElementsAre(FieldsAre(1, 2)), ElementsAre(FieldsAre(4, 5))));
    EXPECT_EQ(Config::GetCannonResStr(3), "3");
    // The row lists the looks 7, 8 and 9 for levels from 1 up. Level 0 is held to the first and
    // level 4 to the last. Cannon 3 lists none and uses its bare id. Setting curLevel on the row
    // is enough, because GetCannonResStr reads the same row.
    for (const auto& [level, suffix] : {std::pair{0, "5_7"}, {1, "5_7"}, {3, "5_9"}, {4, "5_9"}}) {
        cannon->curLevel = level;
        EXPECT_EQ(Config::GetCannonResStr(5), suffix);
    }
}

TEST_F(ConfigTest, DescribesSpecialitiesByLevel) {
    SetRows("ct_cannon_speciality", "1 a b Eye 2:10;5:20;8:30\n2 a b Barrel 5:1;6:2\n3 a b Plain 0");
    Config::Reload();
    Config::RefreshCannon({109});
    // At level 6 the steps for 2 and 5 stars are unlocked and the one for 8 is not. The highest
    // unlocked step, 20%, gets the bright colour, the others the dull one.
    EXPECT_EQ(Config::GetCannonSpecialityDesc(1, 6),
              "<color=#849D9E>1: 10% [2-star unlock] Unlocked</color>\n"
              "<color=#fAE53B>2: 20% [5-star unlock] Unlocked</color>\n"
              "<color=#849D9E>3: 30% [8-star unlock] </color>");
    EXPECT_EQ(Config::GetCannonSpecialityDesc(3, 6), "Plain");
    // At level 1 nothing is unlocked and the text is empty. At 5 it shows just the step reached,
    // 20%, and at 6 the second speciality joins it.
    EXPECT_EQ(Config::GetCannonUnlockedSpecialityDesc(109, 1), "");
    EXPECT_EQ(Config::GetCannonUnlockedSpecialityDesc(109, 5),
              "<color=#fAE53B>Eye\n2: 20% [5-star unlock] Unlocked</color>");
    EXPECT_THAT(Config::GetCannonUnlockedSpecialityDesc(109, 6), HasSubstr("Barrel"));
}

TEST_F(ConfigTest, RecordedRoundsFallBackToTheDefault) {
    using Round = Config::RecordRound;
    // The second cell is the default and the third belongs to round 3. Empty parts are skipped, so
    // 1__5_1.5 reads as 1, 5, 1.5, and the doubled bar in round 3 adds no entry. The trailing
    // blanks leave the later rounds empty.
    SetRows("ct_recording", "9 1__5_1.5 0_1_1||1_2_2       ");
    Config::Reload();
    EXPECT_THAT(Config::GetRecordRounds(9, 3), ElementsAre(Round{0, 1, 1}, Round{1, 2, 2}));
    for (int round : {2, 4, 11}) EXPECT_THAT(Config::GetRecordRounds(9, round), ElementsAre(Round{1, 5, 1.5}));
    // The default belongs to a recording that has a row; recording 8 has none and gives an empty
    // list.
    EXPECT_THAT(Config::GetRecordRounds(8, 3), IsEmpty());

    Config::RuntimeSaveRecordingData(9, 10, "2_3.5_1.1");
    // Content needs three parts, and 1_2 has two. The refusal must come before anything is stored,
    // for round 10 still holds the earlier text at the end. An unknown round or recording is
    // refused too, with its number in the message.
    EXPECT_THAT([] { Config::RuntimeSaveRecordingData(9, 10, "1_2"); },
                FailsWith("Recording round content is invalid : 1_2"));
    EXPECT_THAT([] { Config::RuntimeSaveRecordingData(9, 2, ""); }, FailsWith("2"));
    EXPECT_THAT([] { Config::RuntimeSaveRecordingData(8, 3, ""); }, FailsWith("8"));
    EXPECT_EQ(Config::GetRecordRounds(9, 10).at(0).ToString(), "2_3.5_1.1");
}

TEST_F(ConfigTest, SearchesFollowTheOrderOfTheFile) {
    SetRows("ct_competition_reward", "3 0 0\n1 0 0");
    SetRows("ct_shop", "1 1 a 0 0 500\n2 4 a 0 0 10\n3 4 a 0 0 100\n4 4 a 0 0 50");
    SetRows("ct_achievement_career", "both a career c d");
    SetRows("ct_achievement_activity", "both a activity c d\nonly a activity c d");
    Config::Reload();
    // Both rows cover 0, and the first in the file wins, although its rank 3 is the higher number.
    EXPECT_EQ(Config::GetArenaReward(0)->rank, 3);
    EXPECT_FALSE(Config::GetArenaReward(2));
    EXPECT_EQ(Config::GetInnerId(10), 2);
    // For 30 the first row that reaches the amount is the one with 100, so the result is 3, though
    // 50 further down would be closer. For 101 the row with 500 is no match, as its second cell is
    // 1 and not 4.
    EXPECT_EQ(Config::GetInnerId(30), 3);
    EXPECT_EQ(Config::GetInnerId(101), 0);
    // The career table is searched before the activity table, so it wins for a key that stands in
    // both.
    EXPECT_EQ(Config::GetAchievement("both")->title, "career");
    EXPECT_TRUE(Config::GetAchievement("only"));
    EXPECT_EQ(Config::GetLotterPrize(1, "prize6"), ItemId::kGold);
    // Prize names must match in case as well.
    EXPECT_EQ(Config::GetLotterPrize(1, "Prize6"), 0);
}

// Callers test for absence, so a missing key must give null, 0 or the empty text and never throw.
TEST_F(ConfigTest, EveryLookupOfAMissingKeyReportsAbsence) {
    constexpr int kNone = 987654;
    const std::string index = "prize1";
    // The chain stops at the first lookup that finds something, so a failure shows that one of
    // them did but not which. A lookup that throws fails the test as well.
    EXPECT_FALSE(Config::GetFish(kNone) || Config::GetFishFrame(kNone) || Config::GetConfigBossEffect(kNone) ||
                 Config::GetRecording(kNone) || Config::GetItem(kNone) || Config::GetWeapon(kNone) ||
                 Config::GetWeaponUnlock(kNone) || Config::GetWeaponForge(kNone) || Config::GetForge(kNone) ||
                 Config::GetSkill(kNone) || Config::GetCannon(kNone) || Config::GetCannonEffect(kNone) ||
                 Config::GetCannonMethod(kNone) || Config::GetCannonSpeciality(kNone) || Config::GetSeries(kNone) ||
                 Config::GetConfigWing(kNone) || Config::GetPaotai(kNone) || Config::GetLottery(kNone) ||
                 Config::GetLotteryUnion(kNone) || Config::GetTurnTable(kNone) || Config::GetUserLvel(kNone) ||
                 Config::GetUserName(kNone) || Config::GetScene("none") || Config::GetConfigGuideInfo(kNone) ||
                 Config::GetExperssionById(kNone) || Config::GetNewShare(kNone) || Config::GetDailyQuest(kNone) ||
                 Config::GetDailyQuestReward(kNone) || Config::GetDailyQuestLucky(kNone) ||
                 Config::GetNewbieTask(kNone) || Config::GetMatchTask(kNone) || Config::GetDuanWuTask(kNone) ||
                 Config::GetRebateTask(kNone) || Config::GetAchievement("none") || Config::GetCompetition(kNone) ||
                 Config::GetArenaReward(kNone) || Config::GetMiniGame1(kNone) || Config::GetMiniGame2(kNone) ||
                 Config::GetMerryChristmas(kNone) || Config::GetMerryChristmasRanking(kNone) ||
                 Config::GetMerryChristmasTask(kNone) || Config::GetMerryChristmasTtips(kNone) ||
                 Config::GetBigMonsterReward(kNone) || Config::GetConfigMonopoly(kNone) || Config::GetCardSys(kNone) ||
                 Config::GetCardSysInfo(kNone) || Config::GetStoreConfig(kNone) || Config::GetProduct("none") ||
                 Config::GetMoneyTree(kNone));
    EXPECT_EQ(Config::GetFishPriority(kNone), 0);
    EXPECT_FALSE(Config::NormalFrames(kNone) || Config::CatchFrames(kNone));
    EXPECT_THAT(Config::GetRecordRounds(kNone, 3), IsEmpty());
    EXPECT_FALSE(Config::HasRecordingFishBoss(kNone));
    // Most of these miss by id. The mini game lookups take 3 instead, since the games there are
    // numbered 1 and 2.
    const int numbers[] = {
        Config::GetServeId(kNone),
        Config::GetItemIdByIcon("none"),
        Config::GetWeaponCost(kNone),
        Config::GetWeaponSpeed(kNone),
        Config::GetWeaponAddition(kNone),
        Config::GetSkillCost(kNone),
        Config::GetSkillWeapon(kNone),
        Config::GetLotteryThreshold(kNone),
        Config::GetLotterPrize(kNone, index),
        Config::GetLotteryPrizeNum(kNone, index),
        Config::GetLotteryUnionThreshold(kNone),
        Config::GetLotteryUnionPrize(kNone, index),
        Config::GetLotteryUnionPrizeNum(kNone, index),
        Config::GetUulockWeapon(3),
        Config::GetMinGold(3),
        Config::GetConfigEggId(kNone),
        Config::GetEggInnerId(kNone),
        Config::GetInnerId(kNone),
    };
    EXPECT_THAT(numbers, Each(0));
    const std::string texts[] = {
        Config::GetItemIcon(kNone),
        Config::GetItemBigIcon("item:1987654"),
        Config::GetWeaponName(kNone),
        Config::GetLotteryPrizeIcon(kNone, index),
        Config::GetLotteryUnionPrizeIcon(1, "prize7"),
        Config::GetCannonSpecialityDesc(kNone, 1),
        Config::GetCannonUnlockedSpecialityDesc(kNone, 1),
        Config::GetAccumulativeAmount(kNone),
    };
    EXPECT_THAT(texts, Each(IsEmpty()));
    // The one text that is not empty on a miss: a cannon without a row still gets a resource to
    // show.
    EXPECT_EQ(Config::GetCannonResStr(kNone), "1");
    EXPECT_FALSE(Config::GetRebateTaskTips1(kNone) || Config::GetRebateTaskTips2(kNone) ||
                 Config::GetRebateTaskTips3(kNone));
    std::string text = "kept";
    // The text is an out parameter. When the result is 0 it must stay as the caller left it, which
    // the last check of the three proves.
    EXPECT_EQ(Config::GetCannonSpecialityUnlockedDesc(kNone, 9, text), 0);
    EXPECT_EQ(Config::GetCannonSpecialityUnlockedDesc(3, 9, text), 0);  // a speciality without levels
    EXPECT_EQ(text, "kept");

    // The server's choice of cannons lasts until the next load.
    Config::RefreshCannon({1});
    EXPECT_TRUE(Config::GetCannon(1));
    Config::Reload();
    EXPECT_THAT(Config::GetCannons(), IsEmpty());
}

TEST_F(ConfigTest, ScriptsReachLookupsAndRows) {
    RegisterConfig();
    // Goes the way a script does: the method is found by name and number of arguments, and the
    // empty instance marks it as static.
    const auto call = [](std::string_view name, const ValueList& arguments) {
        return Registry::Find("Fish.Config")->FindMethod(name, arguments.size())->Call({}, arguments);
    };
    const engine::Value weapon = call("GetWeapon", {2114});
    const Instance row = Instance::Of(weapon);
    EXPECT_EQ(row.type->FindField("multiple")->Get(row).AsInteger(), 300);
    // The values for the placeholders travel as one list inside the argument list. The format has
    // no row of its own and serves as its own text; D2 pads 7 to 07.
    EXPECT_EQ(call("StrFormat", {"{0:D2} {1} {2}", ValueList{7, "a", "b"}}).AsText(), "07 a b");
    // With one argument either way, the value's kind picks the overload: the number 3101 is an
    // item id, while the text 13101 goes through the name rule and loses 10000.
    EXPECT_EQ(call("GetItemIcon", {3101}).AsText(), call("GetItemIcon", {"13101"}).AsText());
    // A script gets nil where C++ code gets an empty text.
    EXPECT_TRUE(call("GetItemIcon", {1}).IsNil());
    // A raw table hands out its cells as text, keyed by the text of the first column, so the score
    // is "2" and not a number.
    EXPECT_EQ(call("LoadRawTable", {"ct_fish"}).Member("1101").Member("score").AsText(), "2");
}

// The lookups that serve the scripts hand them rows whose fields the scripts can read.
TEST_F(ConfigTest, ScriptsReadTheRowsOfTheirLookups) {
    // The replacements are gathered first and take effect with the single Reload below. The
    // lookups without a replacement here, such as GetLotteryUnion and the mini games, read the
    // sample rows.
    SetRows("ct_lucky_turntable", "3 user:chip 500 10 2 icon_gold");
    SetRows("ct_experssion", "4 1 2 3 50 emoji_4 hello");
    SetRows("ct_newshare", "2 7 30 3101 icon_lock string_share");
    SetRows("ct_newbie_task", "6 string_task 10 101 500 icon_gold");
    SetRows("ct_duanwu_task", "8 string_task 3 20 2105 102 5 icon_diamond");
    SetRows("ct_rebate_task", "9 600 chip dmd coupon 1 2 3 a b c t1 t2 t3");
    SetRows("ct_egg", "5 3101 2 1 icon_lock 100 0.5");
    SetRows("ct_egg_ranking", "1 102 icon_diamond 30");
    SetRows("ct_egg_task", "11 string_task 2 9 2106 101 40 icon_gold");
    SetRows("ct_chrismas_tips", "12 title text");
    SetRows("ct_cardsys", "13 3 2 card_13 string_card string_card_desc");
    SetRows("ct_cardsys_info", "14 6 3101 1");
    Config::Reload();
    RegisterConfig();
    const struct {
        const char* lookup;
        int key;
        const char* field;
        const char* expected;
    } cases[] = {
        {"GetLotteryUnion", 2, "threshold", "20000"},
        {"GetTurnTable", 3, "item_id", "user:chip"},
        {"GetExperssionById", 4, "expression_icon", "emoji_4"},
        {"GetNewShare", 2, "item_id", "3101"},
        {"GetNewbieTask", 6, "reward_number", "500"},
        {"GetDuanWuTask", 8, "task_weaponlvl", "2105"},
        {"GetRebateTask", 9, "reward2_type", "dmd"},
        {"GetMiniGame1", 1, "unlock_weapon", "2114"},
        {"GetMiniGame2", 2, "min_gold", "100000"},
        {"GetMerryChristmas", 5, "icon_1", "icon_lock"},
        {"GetMerryChristmasRanking", 1, "reward_number_1", "30"},
        {"GetMerryChristmasTask", 11, "reward_number", "40"},
        {"GetMerryChristmasTtips", 12, "description", "text"},
        {"GetCardSys", 13, "card_icon", "card_13"},
        {"GetCardSysInfo", 14, "season_reward", "3101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lookup);
        const Instance row = Instance::Of(Registry::Find("Fish.Config")->FindMethod(c.lookup, 1)->Call({}, {c.key}));
        // A row whose type was not registered has no type here, and the field lookup below would
        // have nothing to work on.
        ASSERT_TRUE(row.type) << "the script gets a row it cannot read";
        const engine::Value value = row.type->FindField(c.field)->Get(row);
        // Fields are texts or whole numbers; the numbers are turned into text so that one column
        // of expected values serves both.
        EXPECT_EQ(value.GetKind() == engine::Value::Kind::Text ? value.AsText() : ToText(value.AsInteger()),
                  c.expected);
    }
}

TEST_F(ConfigTest, TheSampleRowsNameTextsIconsAndWeaponsThatExist) {
    const std::pair<std::string, std::string> textColumns[] = {
        {"ct_fish", "fish_name"},
        {"ct_item", "item_name"},
        {"ct_item", "item_description"},
        {"ct_item", "item_description2"},
        {"ct_weapon", "weapon_name"},
        {"ct_cannon", "name"},
        {"ct_wing", "name"},
        {"ct_paotai", "obtain"},
    };
    // Str gives back the key when a text is missing, so a result that differs from the key shows
    // that the text exists.
    for (const auto& [table, column] : textColumns) {
        for (const TableRow& row : Config::LoadRawTable(table))
            EXPECT_NE(Config::Str(row.Text(column)), row.Text(column));
    }
    for (const TableRow& row : Config::LoadRawTable("ct_item"))
        EXPECT_TRUE(Asset::LoadSprite("atlas_icon", row.Text("icon"))) << row.Key();
    // Weapons up to 2135 are followed by way of their unlock row, those from 2136 by way of their
    // forge row. A successor without a row would cost 0 and fail the comparison, so this proves
    // that it exists as well as that prices rise.
    for (int id = 2101; id < 2157; ++id) {
        const int next = id < 2136 ? Config::GetWeaponUnlock(id)->nextWeaponId : Config::GetForge(id)->weapon_unlock;
        EXPECT_GT(Config::GetWeaponCost(next), Config::GetWeaponCost(id));
    }
}

}  // namespace
