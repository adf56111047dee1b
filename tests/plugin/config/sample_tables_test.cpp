// The sample tables: their format, and the references from one to another that the game follows.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "plugin/config/activity_rows.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/lottery_rows.h"
#include "plugin/config/player_rows.h"
#include "plugin/config/raw_table.h"
#include "plugin/config/recording_rows.h"
#include "plugin/config/weapon_rows.h"
#include "tests/plugin/config/config_fixture.h"

using namespace Fish;
using namespace testing;

namespace {

using Columns = std::vector<std::string>;

/// Every table of the configuration with its columns in file order; the first one holds the key.
const std::map<std::string, Columns> kTableColumns = {
    {"ct_language_key", {"key", "string_zhcn"}},
    {"ct_fish",
     {"fishResId", "fish_name", "fish_type", "score", "value", "coin_effect", "death_effect", "float_score",
      "priority"}},
    {"ct_fish_frame", {"fishResId", "normal_frames", "normal_delay", "fast_delay", "catch_frames", "catch_delay"}},
    {"ct_item",
     {"itemId", "skill_id", "value", "max_number", "price", "icon", "big_icon", "item_name", "item_description",
      "item_description2", "actions", "actions2", "trade_limit", "serve_id", "light_effect", "light_effect2"}},
    {"ct_weapon", {"weaponId", "weapon_cost", "multiple", "cool_down", "bullet_speed", "weapon_name", "addition"}},
    {"ct_weapon_unlock", {"weaponId", "weapon_unlock", "unlock_cost", "unlock_award"}},
    {"ct_weapon_forge",
     {"weaponId", "multiple", "rate", "diamond", "purple", "blue", "yellow", "red", "raw", "score_multiple"}},
    {"ct_lottery", {"lotteryId",     "threshold_value", "prize1",        "prize1_icon",   "prize1_number",
                    "prize2",        "prize2_icon",     "prize2_number", "prize3",        "prize3_icon",
                    "prize3_number", "prize4",          "prize4_icon",   "prize4_number", "prize5",
                    "prize5_icon",   "prize5_number",   "prize6",        "prize6_icon",   "prize6_number"}},
    {"ct_lottery_union", {"lotteryId",     "threshold_value", "prize1",        "prize1_icon",   "prize1_number",
                          "prize2",        "prize2_icon",     "prize2_number", "prize3",        "prize3_icon",
                          "prize3_number", "prize4",          "prize4_icon",   "prize4_number", "prize5",
                          "prize5_icon",   "prize5_number",   "prize6",        "prize6_icon",   "prize6_number"}},
    {"ct_user_level", {"level", "exp", "total_exp", "upgrade_reward"}},
    {"ct_skill", {"skillId", "duration", "cool_down", "cost", "used_weapon"}},
    {"ct_user_name", {"id", "random1", "random2", "random3"}},
    {"ct_competition_reward", {"rank", "reward_type", "reward_number"}},
    {"ct_scene", {"FishFarm_Name", "Min_Bet", "Max_LVL", "Min_Gold", "Unlock_Description", "BGM"}},
    {"ct_competition",
     {"competition_id", "competition_type", "competition_starttime", "competition_endtime", "competition_signuptime",
      "competition_ticket", "competition_length", "competition_bullet_number", "dailygoal_1", "reward_1_type",
      "reward_1_number", "dailygoal_2", "reward_2_type", "reward_2_number"}},
    {"ct_mini_game1", {"game_lvl", "Min_Gold", "Unlock_weapon"}},
    {"ct_mini_game2", {"game_lvl", "min_gold", "unlock_weapon"}},
    {"ct_match_task",
     {"quest_id", "quest_lvl", "quest_scene", "quest_time", "target1", "number1", "target1_icon", "target2", "number2",
      "target2_icon", "target3", "number3", "target3_icon", "reward"}},
    {"ct_lucky_turntable", {"position_id", "item_id", "number", "probability", "cycle_upper_limit", "icon"}},
    {"ct_experssion",
     {"expression_id", "expression_type", "increase_othercharm", "increase_owncharm", "expression_cost",
      "expression_icon", "expression_text"}},
    {"ct_duanwu_task",
     {"task_id", "task_description", "task_viplimit", "task_goal", "task_weaponlvl", "reward", "reward_number",
      "reward_icon"}},
    {"ct_daily_quest",
     {"quest_id", "quest_description", "quest_activevalue", "quest_goal", "quest_available", "quest_icon"}},
    {"ct_dailyquest_lucky", {"position_id", "item_id", "number", "probability", "icon_scale", "icon"}},
    {"ct_dailyquest_reward",
     {"reward_lvl", "active_value", "reward1_type", "reward1_number", "reward1_icon", "reward2_type", "reward2_number",
      "reward2_icon"}},
    {"ct_newshare", {"day_id", "gift_id", "number", "item_id", "icon", "item_describe"}},
    {"ct_rebate_task",
     {"id", "accumulative_amount", "reward1_type", "reward2_type", "reward3_type", "reward1_number", "reward2_number",
      "reward3_number", "reward1_icon", "reward2_icon", "reward3_icon", "tips1", "tips2", "tips3"}},
    {"ct_egg", {"position_id", "item_id_1", "number_1", "egg_lv_1", "icon_1", "gold", "icon_scale"}},
    {"ct_egg_ranking", {"rank", "reward_type_1", "reward_icon_1", "reward_number_1"}},
    {"ct_egg_task",
     {"task_id", "task_description", "task_viplimit", "task_goal", "task_weaponlvl", "reward", "reward_number",
      "reward_icon"}},
    {"ct_chrismas_tips", {"position_id", "title", "description"}},
    {"ct_big_monster_ranking",
     {"rank", "reward_type_1", "reward_icon_1", "reward_number_1", "reward_type_2", "reward_icon_2", "reward_number_2",
      "reward_type_3", "reward_icon_3", "reward_number_3"}},
    {"ct_shop", {"goods_id", "shop_type", "goods_icon", "price", "goods_type", "number"}},
    {"ct_store", {"id", "displayName", "price", "prodType"}},
    {"ct_newbie_task", {"quest_id", "target", "number", "reward", "reward_number", "reward_icon"}},
    {"ct_pocket_shop", {"position_id", "item_id", "number", "work_integral"}},
    {"ct_cardsys", {"card_id", "card_star", "card_type", "card_icon", "card_name", "card_description"}},
    {"ct_cardsys_info", {"season_ver", "groups_num", "season_reward", "type"}},
    {"ct_boss_base_effect",
     {"fishId", "roundTime", "extendRoundTime", "explodeTime", "extendExplodeTime", "explodeFishDieDelayTime",
      "extendExplodeFishDieDelayTime", "effectPrefab", "explodePrefab", "carrierPrefab", "carrierBallPrefab",
      "extendEffectPrefab", "screenEdgeEffect", "dropItemId"}},
    {"ct_wing",
     {"wingId", "wing_icon", "name", "name_picture", "skill_describe", "skill_switch", "permanent", "wing_picture",
      "wing_spine", "obtain", "ui_scale", "effect_id", "series", "series_icon", "width", "speciality_id"}},
    {"ct_paotai",
     {"crg_id", "weapon_icon", "weapon_key", "weapon2_key", "item_id", "time_limit", "name", "obtain", "fire_audio",
      "fury_audio", "fire_bullet", "fury_bullet", "fire_bullet_node", "fury_bullet_node"}},
    {"ct_weapon_upgrade",
     {"current_weapon", "weapon_unlock", "weapon_lvl", "diamond", "purplecrystal", "bluecrystal", "yellowcrystal",
      "redcrystal", "eldstone", "score_multiple"}},
    {"ct_monopoly",
     {"missionId", "map", "bg", "level_image", "level_title", "transfer_left_image", "transfer_right_image",
      "gift_image", "level_item_title_image"}},
    {"ct_guide",
     {"guideId", "isShowBg", "guideText", "DialogPos", "showFinger", "event", "showType", "clickType", "clickAction",
      "nextId", "isShowText"}},
    {"ct_egg_tips", {"id", "index", "item"}},
    {"ct_cannon", {"cannonId", "level",   "series",    "series_icon", "name",       "quality",   "tag",
                   "width",    "frag_id", "series_id", "item_id",     "now_open",   "fury_type", "style",
                   "fire",     "fury",    "audio",     "effect",      "speciality", "material",  "method"}},
    {"ct_cannon_effect", {"id", "name", "icon", "detail", "desc"}},
    {"ct_cannon_speciality", {"id", "name", "icon", "desc", "unlock"}},
    {"ct_cannon_method", {"id", "icon", "desc", "action"}},
    {"ct_series", {"seriesId", "series", "series_icon"}},
    {"ct_achievement_career", {"id", "sub_title", "title", "desc", "target"}},
    {"ct_achievement_fish", {"id", "sub_title", "title", "desc", "target"}},
    {"ct_achievement_activity", {"id", "sub_title", "title", "desc", "target"}},
    {"ct_recording", {"fish_id", "default", "time3", "time4", "time5", "time6", "time7", "time8", "time9", "time10"}},
};

// The constructor initialises Config after ConfigFixture has set itself up, so a test body can
// call the getters at once. A test that writes tables of its own has to call Reload afterwards.
class SampleTables : public ConfigFixture {
protected:
    SampleTables() { Config::Init(); }

    // Reads the ids from the raw table rather than through the typed getters. A test thus walks
    // the rows that the file holds and can notice a getter that finds nothing for one of them. The
    // key column must hold whole numbers.
    static std::vector<int> Keys(std::string_view table) {
        std::vector<int> keys;
        for (const TableRow& row : Config::LoadRawTable(table)) keys.push_back(row.IntKey());
        return keys;
    }

    // Str hands back the key itself when it has no text for it, so an unchanged result counts as
    // missing. A text spelled exactly like its key would count as missing too.
    static bool HasText(const std::string& key) { return Config::Str(key) != key; }
    static bool HasSprite(std::string_view atlas, std::string_view name) { return !!Asset::LoadSprite(atlas, name); }
};

// A row made of zeros suits every conversion but the recorded rounds. That it loads under the columns of the format
// shows that no loader reads a column which the format lacks, also for the tables that hold no rows yet.
TEST_F(SampleTables, EveryTableHasExactlyTheColumnsOfItsFormat) {
    std::set<std::string> files;
    for (const std::string& path : engine::Assets::List("fish/config/ct")) files.insert(path);
    EXPECT_EQ(kTableColumns.size(), 53u);
    // Equal counts alone would not show that the names agree. Together with the lookup of each
    // table's path in the loop, they leave no room for a file that the format does not list.
    EXPECT_EQ(files.size(), kTableColumns.size());

    for (const auto& [table, columns] : kTableColumns) {
        EXPECT_TRUE(files.contains(engine::Format("fish/config/ct/{0}.tsv", table))) << table;
        // A table that cannot be loaded reads as empty text and fails the header comparison under
        // its own name, while the loop goes on to the others. The header must end in a bare
        // newline: a carriage return would stay in the last column's name and make it differ.
        const std::string text = Asset::LoadText(table, "config").value_or("");
        EXPECT_EQ(Split(text.substr(0, text.find('\n')), '\t'), columns) << table;

        // The recorded rounds are the one kind of cell that a plain 0 does not suit, so that table
        // gets 0_0_0 in its cells. Its first cell is the key and is set back to 0 below.
        const std::string zero = table == "ct_recording" ? "0_0_0" : "0";
        std::vector<std::string> cells(columns.size(), zero);
        cells.front() = "0";
        // The override comes after the header check, which has to see the sample file and not this
        // text. The new text has the expected header and a single row with key 0.
        Override(engine::Format("ct/{0}.tsv", table), Join(columns, "\t") + "\n" + Join(cells, "\t") + "\n");
    }
    // Reloading waits until all tables are overridden, so that the loaders meet nothing but zero
    // rows. A loader that asks for a column outside the format would throw here.
    EXPECT_NO_THROW(Config::Reload());
    // Both expectations follow from the zero rows: one reward row to count, and an achievement
    // whose key is 0.
    EXPECT_EQ(Config::GetArenaRewardCount(), 1);
    EXPECT_TRUE(Config::GetAchievement("0"));
}

// A key written twice keeps only its last row, so the other text or values are silently lost.
TEST_F(SampleTables, NoTableNamesOneKeyTwice) {
    for (const auto& [table, columns] : kTableColumns) {
        const std::string text = Asset::LoadText(table, "config").value_or("");
        std::set<std::string> keys;
        // The search for the newline skips the header. For a text without one, npos + 1 wraps to 0
        // and the whole text is scanned, which for a missing table is nothing at all.
        for (const std::string& line : Split(text.substr(text.find('\n') + 1), '\n')) {
            if (line.empty()) continue;
            // The key is what stands before the first tab, or the whole line if it has none. Keys
            // are compared as written, so 1 and 01 would pass as two different keys.
            const std::string key = line.substr(0, line.find('\t'));
            // The insertion reports false when the set already holds the key. The raw text is read
            // for this because RawTable has already merged repeated keys into one row.
            EXPECT_TRUE(keys.insert(key).second) << table << " names " << key << " twice";
        }
    }
}

TEST_F(SampleTables, FishItemsAndSkillsReferToRowsThatExist) {
    // These three tables have fish ids as their keys, so a row without a fish of the same id
    // describes nothing that can appear.
    for (const char* table : {"ct_fish_frame", "ct_boss_base_effect", "ct_recording"}) {
        for (int fishId : Keys(table)) EXPECT_TRUE(Config::GetFish(fishId)) << table << " " << fishId;
    }
    for (int bossId : Keys("ct_boss_base_effect")) {
        // The result is used without a null check because the id was just read from the keys of
        // the same table. Asking with ids from elsewhere would need a check first.
        for (int itemId : Config::GetConfigBossEffect(bossId)->dropItemId)
            EXPECT_TRUE(Config::GetItem(itemId)) << "boss " << bossId << " drops " << itemId;
    }
    for (int itemId : Keys("ct_item")) {
        const auto item = Config::GetItem(itemId);
        EXPECT_TRUE(HasSprite("atlas_icon", item->bigIcon)) << itemId;
        // A skill id of 0 marks an item without a skill, so only other values must lead to a row
        // in the skill table.
        if (item->skillId != 0) EXPECT_TRUE(Config::GetSkill(item->skillId)) << itemId;
    }
    for (int skillId : Keys("ct_skill")) {
        const int weaponId = Config::GetSkillWeapon(skillId);
        // As with the skills of items, 0 stands for no weapon and needs no row.
        if (weaponId != 0) EXPECT_TRUE(Config::GetWeapon(weaponId)) << "skill " << skillId;
    }
    for (int grade : Keys("ct_lottery")) {
        for (int prize = 1; prize <= 6; ++prize) {
            // The getters take the name of the prize rather than its number, so 1 to 6 become
            // prize1 to prize6, the same names that the table's columns carry.
            const std::string index = engine::Format("prize{0}", prize);
            EXPECT_TRUE(Config::GetItem(Config::GetLotterPrize(grade, index))) << grade << index;
            EXPECT_TRUE(HasSprite("atlas_icon", Config::GetLotteryPrizeIcon(grade, index))) << grade << index;
        }
    }
    for (int grade : Keys("ct_lottery_union")) {
        for (int prize = 1; prize <= 6; ++prize) {
            const std::string index = engine::Format("prize{0}", prize);
            EXPECT_TRUE(Config::GetItem(Config::GetLotteryUnionPrize(grade, index))) << grade << index;
        }
    }
    for (int egg : Keys("ct_egg_tips")) EXPECT_TRUE(Config::GetItem(Config::GetConfigEggId(egg))) << egg;
    for (int level : {1, 2}) EXPECT_TRUE(Config::GetWeapon(Config::GetUulockWeapon(level))) << level;
}

// The columns that name a sprite which the program shows from one atlas, besides those checked with their rows above.
TEST_F(SampleTables, EverySpriteThatATableNamesIsInItsAtlas) {
    // Each entry names a table, a column and the atlas that must hold a sprite for every cell of
    // that column. One table may appear several times, as ct_monopoly does, once for each of its
    // columns.
    const struct {
        const char *table, *column, *atlas;
    } columns[] = {
        {"ct_item", "icon", "atlas_icon"},
        {"ct_daily_quest", "quest_icon", "atlas_activity_daily_task"},
        {"ct_dailyquest_lucky", "icon", "atlas_icon"},
        {"ct_monopoly", "level_image", "atlas_monopoly"},
        {"ct_monopoly", "level_title", "atlas_monopoly"},
        {"ct_monopoly", "transfer_left_image", "atlas_monopoly"},
        {"ct_monopoly", "transfer_right_image", "atlas_monopoly"},
        {"ct_monopoly", "gift_image", "atlas_monopoly"},
        {"ct_monopoly", "level_item_title_image", "atlas_monopoly"},
    };
    for (const auto& c : columns) {
        // The rows are counted because a table without any would run through the loop unchecked
        // and look as if it had passed.
        int rows = 0;
        for (const TableRow& row : Config::LoadRawTable(c.table)) {
            EXPECT_TRUE(HasSprite(c.atlas, row.Text(c.column))) << c.table << " " << row.Key() << " " << c.column;
            ++rows;
        }
        EXPECT_GT(rows, 0) << c.table;
    }
}

// Unlocking leads from 2101 to 2136, the forge on to 2157, one weapon a step.
TEST_F(SampleTables, EveryWeaponHasTheRowsOfItsStep) {
    for (int id = 2101; id <= 2157; ++id) {
        EXPECT_TRUE(Config::GetWeapon(id)) << id;
        if (id < 2136) {
            // Up to 2135 the unlock row must exist and point to the very next id, so 2101 leads to
            // 2102 and 2135 to 2136. The null check comes first so that a missing row fails the
            // expectation instead of being dereferenced.
            const auto unlock = Config::GetWeaponUnlock(id);
            EXPECT_TRUE(unlock && unlock->nextWeaponId == id + 1) << id;
        } else {
            // From 2136 on, the forge takes over and each id needs a forge row, including 2157,
            // from which no further step leads.
            EXPECT_TRUE(Config::GetWeaponForge(id)) << id;
            const auto step = Config::GetForge(id);
            // A missing step is replaced by the expected value, so this line judges only steps
            // that exist. For 2136 the step must lead to 2137.
            EXPECT_EQ(step ? step->weapon_unlock : id + 1, id + 1) << id;
            // Here the existence itself is judged: 2156 must still have a step and 2157 must have
            // none.
            EXPECT_EQ(!!step, id < 2157) << id;
        }
    }
}

TEST_F(SampleTables, EveryCannonHasItsTurretSeriesAndLevels) {
    const std::vector<int> cannonIds = Keys("ct_cannon");
    // GetCannons lists what RefreshCannon was given, so all keys of the table go in. The assertion
    // after it stops the test if the list came out shorter, since the loop would then pass over
    // the cannons left out.
    Config::RefreshCannon(cannonIds);
    ASSERT_EQ(Config::GetCannons().size(), cannonIds.size());
    // An item id of 0 means that there is no item, which is allowed for the item of a cannon, its
    // parts and its materials.
    const auto isItem = [](int itemId) { return itemId == 0 || Config::GetItem(itemId); };
    for (const auto& cannon : Config::GetCannons()) {
        SCOPED_TRACE(engine::Format("cannon {0}", cannon->cannonId));
        const auto turret = Config::GetPaotai(cannon->cannonId);
        // The turret is dereferenced in the lines that follow, so its absence has to end the test.
        // A plain expectation would report it and carry on into a null pointer.
        ASSERT_TRUE(turret);
        EXPECT_EQ(turret->item_id, cannon->item_id);
        EXPECT_TRUE(HasSprite("atlas_weapon", turret->weapon_icon));
        EXPECT_TRUE(HasSprite("atlas_gun", turret->name));
        // The word null, written out in the table, marks a turret without a description. Any other
        // value is a language key and must have a text.
        EXPECT_TRUE(turret->weapon_key == "null" || HasText(turret->weapon_key));
        EXPECT_TRUE(Config::GetSeries(cannon->series_id));
        EXPECT_TRUE(isItem(cannon->item_id) && isItem(cannon->frag_id));
        // Effects and specialities are lists of lists, so both levels have to be walked to reach
        // the ids. The methods further down are a flat list.
        for (const auto& group : cannon->effect)
            for (int id : group) EXPECT_TRUE(Config::GetCannonEffect(id)) << "effect " << id;
        for (const auto& group : cannon->speciality)
            for (int id : group) EXPECT_TRUE(Config::GetCannonSpeciality(id)) << "speciality " << id;
        for (int id : cannon->method) EXPECT_TRUE(Config::GetCannonMethod(id)) << "method " << id;
        // Each level that can still grow has the materials of its step.
        if (cannon->maxLevel > 1) EXPECT_GE(std::ssize(cannon->material), cannon->maxLevel);
        // The materials are grouped by step, and a step can ask for several items. Each of them
        // must exist unless its id is 0.
        for (const auto& step : cannon->material)
            for (const auto& material : step) EXPECT_TRUE(isItem(material.itemId)) << "material " << material.itemId;
    }
    // The loop has shown that each cannon has a turret. This adds the other direction, that no
    // turret lacks a cannon, and the order of the rows in the two files does not matter.
    EXPECT_THAT(Keys("ct_paotai"), UnorderedElementsAreArray(cannonIds));
    // The equipment window tells the cannons apart by their descriptions too.
    std::map<std::string, int> described;
    for (const int id : cannonIds) {
        const auto turret = Config::GetPaotai(id);
        // Turrets marked null have no description to compare. Without this they would all meet
        // under the same text and be reported as alike.
        if (!turret || turret->weapon_key == "null") continue;
        // The map is keyed by the translated text, so two different language keys with the same
        // wording still collide. On a collision emplace keeps the earlier entry, and the message
        // can name both cannons: the stored id and the current one.
        const auto [other, first] = described.emplace(Config::Str(turret->weapon_key), id);
        EXPECT_TRUE(first) << "cannons " << other->second << " and " << id << " read \"" << other->first << "\"";
    }
    // The names and descriptions in these tables are language keys, so a filled cell is not enough
    // and the key must lead to a text. Ids come from each table's own keys, which covers rows that
    // no cannon refers to.
    for (int id : Keys("ct_cannon_speciality")) EXPECT_TRUE(HasText(Config::GetCannonSpeciality(id)->name)) << id;
    for (int id : Keys("ct_cannon_effect")) EXPECT_TRUE(HasText(Config::GetCannonEffect(id)->name)) << id;
    for (int id : Keys("ct_cannon_method")) EXPECT_TRUE(HasText(Config::GetCannonMethod(id)->desc)) << id;
    for (int id : Keys("ct_series")) EXPECT_TRUE(HasText(Config::GetSeries(id)->series)) << id;
}

TEST_F(SampleTables, EveryWingIsAnItemWithItsPictures) {
    // An empty list would skip the loop and let the test pass without having looked at a single
    // wing.
    ASSERT_THAT(Config::GetConfigWings(), Not(IsEmpty()));
    for (const auto& wing : Config::GetConfigWings()) {
        SCOPED_TRACE(engine::Format("wing {0}", wing->wingId));
        // A wing has no separate column for its item: the wing's id is at the same time the id of
        // the item.
        EXPECT_TRUE(Config::GetItem(wing->wingId));
        EXPECT_TRUE(HasSprite("atlas_wing", wing->wingPicture));
        EXPECT_TRUE(HasSprite("atlas_gun", wing->namePicture));
        EXPECT_TRUE(HasText(wing->skillDescribe) && HasText(wing->obtain) && HasText(wing->series));
    }
}

// The name dialog draws the first part from rows 1 to 60, the second from 1 to 7 and the third from 1 to 100.
TEST_F(SampleTables, LevelsAddUpAndEveryDrawnNamePartIsThere) {
    // The running sum includes the level's own experience. If the first three levels asked for 0,
    // 10 and 20, their totals would have to read 0, 10 and 30.
    int total = 0;
    for (int level = 1; level <= 100; ++level) {
        const auto row = Config::GetUserLvel(level);
        // A gap must end the test, because the row is read next and the sum would be wrong for all
        // levels after it.
        ASSERT_TRUE(row) << level;
        total += row->exp;
        EXPECT_EQ(row->total_exp, total) << level;
    }
    for (int id = 1; id <= 100; ++id) {
        const auto name = Config::GetUserName(id);
        ASSERT_TRUE(name) << id;
        // An empty part is accepted only beyond the range from which it is drawn. Row 61 may leave
        // the first part empty and row 8 the second, while row 60 and row 7 may not.
        EXPECT_EQ(!name->random1.empty() || id > 60, true) << id;
        EXPECT_EQ(!name->random2.empty() || id > 7, true) << id;
        // The third part is drawn from all the rows looked at here, so it has no exception.
        EXPECT_FALSE(name->random3.empty()) << id;
    }
}

}  // namespace

namespace {

// A coupon top-up names what it buys after its own article: the names that purchases hand it have texts of their
// own, which bring none.
TEST_F(SampleTables, EveryTopUpNamesItsPurchaseOnce) {
    for (const char* name : {"首充礼包", "礼包", "遗迹礼包", "天月卡", "成长基金", "新手礼包", "特权礼包", "超值大转盘",
                             "幸运转转转", "zeze"}) {
        // The names serve directly as language keys. This has to hold for the check below to mean
        // anything, since a name without a text would come back unchanged and could not contain a
        // doubled article.
        EXPECT_TRUE(HasText(name)) << name;
        // The sentence is put together from its template, the number 100, an empty text and the
        // translated name. If the template ends in an article and the name's text begins with one,
        // the two meet as "the the".
        const std::string text =
            Config::StrFormat("string_dianquanbuzuchongzhichenggonghouzhijiegoumai", 100, "", Config::Str(name));
        EXPECT_THAT(text, Not(HasSubstr("the the"))) << text;
    }
}

}  // namespace
