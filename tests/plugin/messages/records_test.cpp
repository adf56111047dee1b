/*
 * Builds message records from JSON and compares them with what scripts would see. BuildRecord
 * finds a record by dispatch key or class name, AsScriptsSee turns it into JSON through the
 * registry, and Check compares chosen paths of that JSON with expected values or expects the build
 * to throw. Building a record can also have effects outside it: reward lines queue credits in the
 * property handler, and some records write to Me or to the shop. TakeCredits and CreditsOf watch
 * that queue, and RecordsTest puts back the statics named in its Restoring members.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/cannon_records.h"
#include "plugin/messages/monopoly_data.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"
#include "plugin/messages/shop_data.h"
#include "plugin/shop/bag/bag.h"
#include "tests/plugin/config/config_fixture.h"
#include "tests/support/expected_errors.h"
#include "tests/support/restoring.h"

using namespace Fish;

namespace {

// Check recognises this mark by its address, not by its text, so a case has to name kFails itself;
// the same word written out as a literal would be parsed as JSON. The reader test uses the text
// instead, as the value that stands for a refusal.
constexpr char kFails[] = "fails";

/// The cases are written with single quotes.
Json Parse(std::string_view text) { return Json::Parse(Replace(text, "'", "\"")); }

/// What a script sees of a value.
Json AsScriptsSee(const Value& value) {
    Json seen = Json::Object();
    switch (value.GetKind()) {
        // Nil becomes JSON null, which is how a case tells a missing list from an empty one.
        case Value::Kind::Nil: return nullptr;
        case Value::Kind::List:
            seen = Json::Array();
            for (const Value& item : value.AsList()) seen.Add(AsScriptsSee(item));
            return seen;
        case Value::Kind::Map:
            // Map keys become text, so a map keyed by numbers is compared with '7' and not with 7.
            for (const auto& [key, item] : value.AsMap()) seen.Set(key.AsText(), AsScriptsSee(item));
            return seen;
        case Value::Kind::Boxed: {
            // A boxed Json is plain data already and has no registered fields to walk.
            if (value.Unbox(typeid(Json))) return value.As<Json>();
            const Instance instance = Instance::Of(value);
            // A type that isn't registered is reported as a failure and not thrown. The walk below
            // then has no type to visit, and the value is seen as an empty object.
            EXPECT_TRUE(instance.type) << TypeName(*value.AsBox().actual) << " is not open to scripts";
            // A class lists its own fields only, so the walk goes on through its bases to collect
            // the inherited ones.
            for (const ClassInfo* type = instance.type; type; type = type->base) {
                for (const FieldInfo& field : type->fields) seen.Set(field.name, AsScriptsSee(field.Get(instance)));
            }
            return seen;
        }
        default: return value.As<Json>();
    }
}

/// A record by its dispatch key, or by its class's name as a script would build it.
Json BuildRecord(const std::string& key, const Json& message) {
    // Convert gives null for a key that it doesn't know, and the text is then looked up as a class
    // name. The New with one argument is the constructor that takes the whole message.
    if (const auto record = MsgBase::Convert(key, message)) return AsScriptsSee(record);
    const ClassInfo* type = Registry::Find(key);
    if (!type) {
        // The failure is recorded before the throw because the EXPECT_THROW in Check accepts any
        // std::exception. Without it a misspelt key would pass as a case that is meant to fail.
        ADD_FAILURE() << key << " is neither a key nor a record";
        throw std::logic_error(key);
    }
    return AsScriptsSee(type->FindMethod("New", 1)->Call({}, {message}));
}

// Gives each test the loaded configuration, the registered messages and a player who sits at seat
// 2 of a room. The tests feed it tables of cases, and the statics that the records touch go back
// to their old values when the fixture is destroyed.
class RecordsTest : public ConfigFixture {
protected:
    /// `expected` maps paths in the record to their values, or is `kFails`.
    struct Case {
        const char* key;
        const char* result;
        const char* expected;
    };

    /// Reading the product list files the products in the shop.
    const Restoring<ShopData> shop{ShopData::inst};
    /// Reading a reward queues its credits, and the records read where the player sits: a later test would find the
    /// player at this one's table with its credits pending.
    const Restoring<std::vector<PropertyCredit>, int, int> table{PropertyCredits::evtLists, Game::roomId, Game::seatId};

    RecordsTest() {
        // The override has to be in place before Config::Init reads the tables. Its only
        // achievement has id 1 and the target text Target, and the achievement cases look for
        // both.
        Override("ct/ct_achievement_fish.tsv", "id\tsub_title\ttitle\tdesc\ttarget\n1\ts\tTitle\tDesc\tTarget\n");
        Config::Init();
        RegisterMessages();
        // The Restoring members are initialised before this body runs, so they hold the values
        // from before these assignments. A gchg without a seat falls back to seat 2, and the
        // envelope case depends on the room.
        Game::roomId = 201020001;
        Game::seatId = 2;
    }

    // An expected text lists the paths to compare; fields that it doesn't name stay unchecked. An
    // expected {} therefore asks only that the record can be built.
    static void Check(std::initializer_list<Case> cases) {
        for (const auto& [key, result, expected] : cases) {
            SCOPED_TRACE(Format("{0} {1}", key, result));
            Json message = Parse(result);
            // Json(message) makes the copy before it is added, so the nested result holds the
            // fields and not itself.
            message.Set("result", Json(message));  // Some records read the top level.
            if (expected == kFails) {
                EXPECT_THROW(BuildRecord(key, message), std::exception);
                continue;
            }
            Json record;
            EXPECT_NO_THROW(record = BuildRecord(key, message));
            // A build that threw leaves the record absent. The exception is already reported, so
            // the paths are skipped instead of failing one by one.
            if (record.IsAbsent()) continue;
            const Json values = Parse(expected);
            for (const auto& [path, value] : values.Members()) {
                EXPECT_TRUE(Wire::At(record, path) == value) << path << " is " << Wire::At(record, path).Dump();
            }
        }
    }

    /// The credits queued since the last call, as item:count@seconds.
    static std::string TakeCredits() {
        std::vector<std::string> credits;
        // The exchange hands over the queue and leaves an empty one in a single step, so the same
        // credit is never returned by two calls.
        for (const auto& credit : std::exchange(HandlerPlayerProperty::inst()->evtLists, {})) {
            credits.push_back(Format("{0}:{1}@{2}", credit.itemId, credit.count, credit.duration));
        }
        return Join(credits, " ");
    }

    static std::string CreditsOf(const std::string& key, std::string_view result) {
        // Only `result` is filled here, without the copy at the top level that Check makes.
        // Credits queued earlier come out together with the new ones, so a test calls TakeCredits
        // first when previous builds may have left some.
        BuildRecord(key, {{"result", Parse(result)}});
        return TakeCredits();
    }
};

TEST(MsgBase, ReadersConvertOrRefuse) {
    // Turns a refusal into a value, so that the answers of all five readers to one input fit into
    // one array and are compared together.
    const auto read = [](auto reader, const Json& object) {
        try {
            return Json(reader(object));
        } catch (const std::exception&) {
            return Json(kFails);
        }
    };
    // What Int, Long, Float, Bool and String make of a value, with the defaults 7, 7, 7, true and "x".
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "[7, 7, 7, true, 'x']"},
        {"{'k': null}", "[7, 'fails', 'fails', 'fails', '']"},
        {"{'k': 0}", "[0, 0, 0, false, '0']"},
        {"{'k': 2.5}", "[2, 2, 2.5, true, '2.5']"},
        {"{'k': 3.5}", "[4, 4, 3.5, true, '3.5']"},
        {"{'k': true}", "[1, 1, 1, true, 'True']"},
        {"{'k': ' -12 '}", "[-12, -12, -12, 'fails', ' -12 ']"},
        {"{'k': '1.5'}", "['fails', 'fails', 1.5, 'fails', '1.5']"},
        {"{'k': 'FALSE'}", "['fails', 'fails', 'fails', false, 'FALSE']"},
        {"{'k': 3000000000}", "['fails', 3000000000, 3e9, true, '3000000000']"},
        {"{'k': [1]}", "['fails', 'fails', 'fails', 'fails', '[\\n  1\\n]']"},
        {"[]", "['fails', 'fails', 'fails', 'fails', 'fails']"},
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Null gives the default for Int
    // and an empty text for String, but the other three refuse it. 3000000000 is above an int's
    // 2147483647, so Int refuses it while Long takes it. Text is parsed as the type asked for: '
    // -12 ' may have spaces around the number, '1.5' is a Float but no Int or Long, and 'FALSE' is
    // only a Bool. String turns even a list into its text.
    for (const auto& [text, expected] : cases) {
        const Json in = Parse(text);
        const Json results = Json::Array({read([](const Json& o) { return MsgBase::Int(o, "k", 7); }, in),
                                          read([](const Json& o) { return MsgBase::Long(o, "k", 7); }, in),
                                          read([](const Json& o) { return MsgBase::Float(o, "k", 7); }, in),
                                          read([](const Json& o) { return MsgBase::Bool(o, "k", true); }, in),
                                          read([](const Json& o) { return MsgBase::String(o, "k", "x"); }, in)});
        EXPECT_TRUE(results == Parse(expected)) << text << " gives " << results.Dump();
    }
}

TEST_F(RecordsTest, EachRewardRuleReadsItsOwnNames) {
    // 0 couldn't mark a refusal, because several rules return it for a name that they can't place.
    // A negative id alone is no refusal either: ItemPrefix takes 10000 from 25 without a lower
    // limit and gives -9975.
    constexpr int kRefused = -1;
    const char* names[] = {"user:chip", "user:coupon", "item:13104", "item:25", "item:x", "gold:1", "dmd"};
    const std::pair<RewardId::Rule, std::vector<int>> cases[] = {
        {RewardId::AfterColonOne, {kRefused, kRefused, 3104, kRefused, kRefused, kRefused, kRefused}},
        {RewardId::CurrencyOrColonOne, {101, 103, 3104, kRefused, kRefused, kRefused, kRefused}},
        {RewardId::ColonOneOrConfig, {101, 103, 3104, 0, 0, 0, 0}},
        {RewardId::CurrencyOrFourDigits, {101, 103, 3104, kRefused, kRefused, kRefused, kRefused}},
        {RewardId::CurrencyOrNumber, {101, 103, 3104, 25, kRefused, 1, kRefused}},
        {RewardId::ItemPrefix, {101, 0, 3104, -9975, kRefused, 0, 0}},
        {RewardId::ItemPrefixOrConfig, {101, 0, 3104, -9975, 0, 0, 0}},
        {RewardId::Arena, {101, 103, 3104, kRefused, kRefused, 0, 0}},
        {RewardId::DailyQuest, {kRefused, kRefused, 3104, 25, kRefused, 1, 102}},
        {RewardId::Tournament, {101, 103, 3104, kRefused, kRefused, kRefused, 102}},
        {RewardId::MonsterHit, {1, 103, 3104, 0, 0, 0, 0}},
    };
    // The rules can't be exchanged for one another. user:chip is 101 under CurrencyOrColonOne, 1
    // under MonsterHit and refused under DailyQuest, and item:25 is 25, -9975, 0 or refused
    // depending on the rule. Where a rule falls back to the configuration, as ColonOneOrConfig
    // does, an unknown name gives 0 instead of an error.
    for (const auto& [rule, expected] : cases) {
        std::vector<int> ids;
        for (const char* name : names) {
            try {
                ids.push_back(rule(name));
            } catch (const Error&) {
                // Only Error counts as a refusal; an exception of another kind leaves the loop and
                // fails the test.
                ids.push_back(kRefused);
            }
        }
        EXPECT_EQ(ids, expected);
    }
}

// The fuzzer's corpus has a sample for each record that needs more than an empty result.
TEST_F(RecordsTest, EveryKeyAndEveryRecordBuilds) {
    std::set<std::string> sampled;
    // Samples are kept by builder and not by key, so keys that share a builder share its sample,
    // and the corpus needs a line for only one of them.
    std::map<RecordTable::Builder, Json> samples;
    const RecordTable& table = RecordTable::Get();
    for (const auto& file :
         std::filesystem::directory_iterator(Files::ProjectDir() / "tests/fuzz/corpus/record_factory")) {
        for (const std::string& line : SplitLines(Files::Read(file))) {
            const std::string key = line.substr(0, line.find(' '));
            // The rest of the line still begins with the space after the key, which JSON ignores.
            const Json message = Json::Parse(line.substr(key.size()));
            EXPECT_NO_THROW(BuildRecord(key, message)) << line;
            samples[table.Find(key)] = message;
            sampled.insert(key);
        }
    }

    const Json bare{{"result", Json::Object()}};
    // The count catches a key that is lost or added by accident, so a wanted change to the table
    // has to change this number too.
    EXPECT_EQ(table.Keys().size(), 355u);
    for (const std::string_view key : table.Keys()) {
        // A key whose builder has no sample must be able to build from an empty result.
        const auto sample = samples.find(table.Find(key));
        std::shared_ptr<MsgBase> record;
        EXPECT_NO_THROW(record = MsgBase::Convert(key, sample == samples.end() ? bare : sample->second)) << key;
        // The record's bases are marked along with its own class, so the loop below is left with
        // the record classes that no key and no sample has reached.
        for (auto* type = record ? Instance::Of(record).type : nullptr; type; type = type->base)
            sampled.insert(type->name);
    }
    for (const ClassInfo* type : Registry::All()) {
        if (type->IsA(typeid(MsgBase)) && !sampled.contains(type->name))
            EXPECT_NO_THROW(BuildRecord(type->name, bare)) << type->name;
    }
}

TEST_F(RecordsTest, KeysMatchExactlyAndOnlySignalsDoWithoutAResult) {
    // This message has no result at all, which Check never sends. The three groups below are the
    // three outcomes: an unknown key gives null, a signal gives a record, and a key whose record
    // needs the result throws.
    const Json empty = Json::Object();
    for (const char* key : {"LED", "led_", "game_lucky_wheel_info", "game_get_privilege_add_ratio_info"})
        EXPECT_FALSE(MsgBase::Convert(key, empty)) << key;
    for (const char* key : {"bind_user", "game_achievement_open", "tide_start", "user_hallNotice", "catch_failed"})
        EXPECT_TRUE(MsgBase::Convert(key, empty)) << key;
    for (const char* key : {"leave", "storm_use", "shenniu_boss_update"})
        EXPECT_THROW(MsgBase::Convert(key, empty), Error) << key;
    EXPECT_TRUE(WasLogged("---Messages.shenniu_update"));
}

// Keys that are numbers lose leading zeros. '03002' becomes 3002, but its seconds are then looked
// up under 3002, which the message doesn't have, so the value is 0 and not 5. newBattery supplies
// the cannon from its first entry: {'105': 3} gives crgId 105 and crgLevel 3. The match may be
// left out, which gives null, but a cmTbMatch that is null fails the record.
TEST_F(RecordsTest, TableAndAccount) {
    // -1 stands for a number that the server didn't send, as in ud.diamond and fish_catch, so
    // scripts can tell it from a real 0. In chg, itm keeps item:13106 as 3106 and drops user:chip.
    // An isDiscount of 1 is false in memberInfo but true in weekMemberInfo, so the two can't share
    // one reader. gchg reports seat 2, which it takes from the fixture.
    Check({
        {"table_info",
         "{'gunUp': {}, 'groups': [], 'frozenSeconds': 2.5, 'players': [{'crgId': 9, 'wingInfo': {'remain_seconds': "
         "{'3001': 600, '03002': 5}}}, {'newBattery': {'105': 3, '106': 1}, 'wingInfo': {'remain_seconds': {}}}]}",
         "{'frozenSeconds': 2, 'bigNianStat': -1, 'cmTBMatch': null, 'gunUp.csm': null, 'players[0].crgId': 0, "
         "'players[0].focus': -1, 'players[0].score': -1, 'players[0].wingInfo.remain_seconds': {'3001': 600, '3002': "
         "0}, 'players[1].crgId': 105, 'players[1].crgLevel': 3}"},
        {"table_info", "{'gunUp': {}, 'groups': [], 'players': [{'wingInfo': {}}]}", kFails},
        {"table_info", "{'gunUp': {}, 'groups': [], 'players': [{'wingInfo': {'remain_seconds': {'03001': null}}}]}",
         kFails},
        {"table_info", "{'gunUp': {}, 'groups': [], 'players': [], 'cmTbMatch': null}", kFails},
        {"game_fish_sync", "{'groups': [{'grpId': 'a'}]}", kFails},
        {"sit", "{'info': {'crgId': 9, 'focus': 4, 'wingInfo': {}}}", "{'player.crgId': 9, 'player.focus': 0}"},
        {"quick_start", "{'reason': 2, 'tableId': 5}", "{'reason': 2, 'tableId': 0}"},
        {"gchg", "{}", "{'seatId': 2}"},
        {"gup", "{'seatId': 3, 'next': {'dmd': 20, 'chip': 9}}",
         "{'seatId': 3, 'gain': null, 'next.csm.dmd': 20, 'next.prst.chip': 9}"},
        {"lvup", "{'gain': {'chip': 100, 'item:10101': 3}}", "{'gain': {'chip': 100, 'dmd': 0, 'items': {'101': 3}}}"},
        {"leave", "{'userId': null}", "{'userId': 0}"},
        {"chg", "{'ud': {'chip': 12}, 'itm': {'item:13106': 5, 'user:chip': 9}}",
         "{'ud.chip': 12, 'ud.diamond': -1, 'gd': null, 'fish_catch': -1, 'itm': {'3106': 5}}"},
        {"user_info",
         "{'udata': {'vipInfo': {}, 'memberInfo': {'isDiscount': 1}, 'weekMemberInfo': {'isDiscount': 1}}}",
         "{'udata.super_vip': -1, 'udata.memberInfo.isDiscount': false, 'udata.weekMemberInfo.isDiscount': true}"},
        {"user_info", "{'udata': {'vipInfo': {}, 'memberInfo': {}}}", kFails},
    });
}

// The guide's chips have several sources. They are 4000 when no asset info comes, 0 when the info
// has diamonds only, and 4000 again when is_need_new_user_guide_v3 is the text null, although the
// info then offers 6. The recharge gifts are read only when isNewRechargeOpen is set; without it
// both the list and its end time stay at their defaults.
TEST_F(RecordsTest, GameData) {
    // Day 1 of the VIP rewards holds 13112, 13115 and user:chip, yet 101 already stands at index
    // 1, so the first two items make one line, 3511. 13113 on day 2 gives 3511 as well. In
    // vip_desc the keys '1' and '01' are the same number, and the repeated key fails the record.
    Check({
        {"game_data", "{'gdata': {}}",
         "{'gdata.new_user_guide_chip': 4000, 'gdata.is_show_cardbook_reward_in_lottery_task': 1, "
         "'gdata.curUseArtifact': [], 'gdata.artifact': null, 'gdata.highVipBack': null}"},
        {"game_data",
         "{'gdata': {'new_user_guide_asset_info': {'diamond': 6}, 'new_level': 3, 'room_user_guide_steps': "
         "{'DockFreeSeason': 4}}}",
         "{'gdata.new_user_guide_chip': 0, 'gdata.new_user_guide_diamond': 6, 'gdata.newLevel': 3, "
         "'gdata.DockFreeSeasonFireCount': 4}"},
        {"game_data", "{'gdata': {'is_need_new_user_guide_v3': 'null', 'new_user_guide_asset_info': {'chip': 6}}}",
         "{'gdata.new_user_guide_chip': 4000}"},
        {"game_data", "{'gdata': {'newRechargeGiftInfo': {'end_ts': 5, 'res': {'p': {}}}}}",
         "{'gdata.newRechargeGiftInfos': null, 'gdata.newRechargeGiftEndtime': 0}"},
        {"game_data", "{'gdata': {'isNewRechargeOpen': 1, 'newRechargeGiftInfo': {'res': {'p': {'wing': 2}}}}}",
         "{'gdata.newRechargeGiftInfos': [{'productId': 'p', 'buy_count': 0, 'wingId': 2}]}"},
        {"game_data",
         "{'gdata': {'high_vip_come_back_info': {'days': {'1': {}, '2': {}, '3': {}, '4': {}, '5': {}, '6': {}, '7': "
         "{}}, 'rewards': {'1': [{'name': 'item:13112'}, {'name': 'item:13115'}, {'name': 'user:chip'}], '2': "
         "[{'name': 'item:13113'}], '3': [], '4': [], '5': [], '6': [], '7': []}}}}",
         "{'gdata.highVipBack.rewards.1[0].itemId': 3511, 'gdata.highVipBack.rewards.1[1].itemId': 101, "
         "'gdata.highVipBack.rewards.2[0].itemId': 3511}"},
        {"game_data", "{'gameId': 28, 'gdata': {'laserSaleStatus': true}}", "{'gdata.laserSaleStatus': false}"},
        {"game_get_game_config", "{'config_type': 'display_wing', 'config': [3, 5]}",
         "{'wings': [3, 5], 'guns': null}"},
        {"game_get_game_config", "{'config_type': 'vip_desc', 'config': {'1': 'a', '01': 'b'}}", kFails},
    });
    // The record also writes the flag to Me. This has to be checked before the next batch, which
    // sends the same flag with gameId 9999 and turns it on; with gameId 28 it is ignored.
    EXPECT_FALSE(Me::laserSaleStatus);
    Check({{"game_data", "{'gameId': 9999, 'gdata': {'laserSaleStatus': true}}", "{'gdata.laserSaleStatus': true}"},
           {"MsgVerifyClient", "{'new_total_exp': 500, 'new_exp': 120}", "{}"}});
    EXPECT_TRUE(Me::laserSaleStatus);
    // 500 in total less 120 new gives 380. The case above expects {} and so checks no field, which
    // makes this line its real check.
    EXPECT_EQ(Me::newExp, 380);
}

// catch_boss keeps a running total: gain is 0 at the first item, which comes before the 500 gold,
// and 500 at the third, which comes after it. laser_penetrate puts the chips first, as item 1,
// although the message names the card first. In catch_success the pair 65535 and 4294967295 is
// dropped, so the other item moves to index 0.
TEST_F(RecordsTest, CatchesAndSkills) {
    // Similar records read amounts differently: nbomb_explode takes '250' as text but refuses 2.5,
    // while drammer_fire makes 2 of 2.5. In drammer_fire '012' becomes key 12, whose value is
    // looked up under '12' and is 0 when that is missing; when both spellings come, the repeated
    // key fails the record. For drill_hit an empty gain is a line of item 1 with count 0, but a
    // missing gain is an error.
    Check({
        {"catch_success", "{'items': [{'itemId': 65535, 'count': 4294967295}, {'itemId': 1, 'count': 5000000000}]}",
         "{'boxId': -1, 'items': [{'itemId': 1, 'itemCount': 5000000000, 'gain': 0}]}"},
        {"catch_success", "{'seatId': 1}", kFails},
        {"catch_boss", "{'gain': [{'itemId': 3106}, {'itemId': 1, 'count': 500}, {'itemId': 3107}]}",
         "{'gain': 500, 'items[0].gain': 0, 'items[2].gain': 500}"},
        {"skill_freeze", "{'msg_key': 'a', 'useDmd': 1}", "{'str': '', 'isUseDiamond': true}"},
        {"storm_use", "{'reason': 3, 'msg_key': 'a'}", "{'str': 'a'}"},
        {"laser_shot", "{'loc': [0.5]}", kFails},
        {"laser_penetrate", "{'gain': {'card': 1, 'chip': 5000000000}}",
         "{'items[0].itemId': 1, 'items[0].itemCount': 5000000000, 'items[1].itemId': 3}"},
        {"nbomb_explode", "{'catched': {'7': '250', '8': 5000000000}}", "{'items': {'7': 250, '8': 5000000000}}"},
        {"nbomb_explode", "{'catched': {'7': 2.5}}", kFails},
        {"drammer_fire", "{'catchedFids': {'012': 40, '7': 2.5}}", "{'items': {'12': 0, '7': 2}}"},
        {"drammer_fire", "{'catchedFids': {'12': 500, '012': 40}}", kFails},
        {"drill_hit", "{'gain': {}}", "{'items': [{'itemId': 1, 'itemCount': 0, 'gain': 0}]}"},
        {"drill_hit", "{}", kFails},
        {"round_catch_gain", "{'catchFishes': {'3': 9}}", "{'catchFishes.3[0].itemCount': 9}"},
        {"dragonplate_get", "{'score_list': [[1], [2], [3], [4], [5], [6], [7], [8], [9], [10]]}", kFails},
    });
}

// A win beyond 32 bits is an ordinary win at a high stake, not a malformed message.
TEST_F(RecordsTest, BigWinsKeepTheirSixtyFourBits) {
    // 5000000000 is above 4294967295, so neither a signed nor an unsigned 32-bit number can hold
    // it, and a narrowed read would show. The counts per fish may also come as text: '6000000000'
    // is read, but the exponent form '6e9' is refused.
    Check({
        {"fire_response", "{'reason': 0, 'gold': 5000000000, 'totalGold': 9000000000}",
         "{'gold': 5000000000, 'totalGold': 9000000000}"},
        {"laser_release", "{'win': 5000000000}", "{'win': 5000000000}"},
        {"drill_hit", "{'gain': {'chip': 5000000000}}", "{'gain': 5000000000, 'items[0].itemCount': 5000000000}"},
        {"drill_explode", "{'loc': [0, 0], 'catchedFids': {'4': 6000000000}, 'gain': 6000000000}",
         "{'items': {'4': 6000000000}, 'gain': 6000000000}"},
        {"sbomb_burst", "{'catchedFids': {'3': '6000000000'}, 'gain': {'chip': 5000000000}}",
         "{'items': {'3': 6000000000}, 'gain': 5000000000}"},
        {"supper_nbomb_explode", "{'win': 7000000000, 'catched': {'9': '7000000000'}}",
         "{'win': 7000000000, 'items': {'9': 7000000000}}"},
        {"rulaishenzhang_get", "{'chip': 5000000000}", "{'chip': 5000000000}"},
        {"fire_phoenix_dead", "{'chip': 5000000000, 'catchFishes': {'2': 5000000000}}",
         "{'chip': 5000000000, 'catchFishes.2[0].itemCount': 5000000000}"},
        {"specialFish", "{'struck': [], 'gain': {'chip': 5000000000}}", "{'chip': 5000000000}"},
        {"dragonKing_ballSkillEffect", "{'allPunishChipNow': 5000000000, 'seatsPunishChipList': [5000000000]}",
         "{'allPunishChipNow': 5000000000, 'seatsPunishChipList': [5000000000]}"},
        {"skill_return", "{'gain': {'itemId': 13101, 'count': 2}}",
         "{'item': {'itemId': 3101, 'itemCount': 2, 'gain': 0}}"},
        {"sbomb_burst", "{'catchedFids': {'3': '6e9'}}", kFails},
    });
}

// Every amount, id and time that the records keep in 64 bits is read so: past 2^31 it fails no record.
TEST_F(RecordsTest, SixtyFourBitFieldsTakeValuesPastThirtyTwoBits) {
    // Format puts this text in at {0}. Its braces stand single because only those of the format
    // string itself have to be doubled.
    constexpr const char* kPlayers =
        "'gunUp': {}, 'groups': [], 'players': [{'chip': 5000000000, 'dmd': 5000000001, "
        "'wingInfo': {'remain_seconds': {}}}]";
    // Fields of one message get different values, 5000000000, 5000000001 and so on, so a field
    // read from its neighbour's name would show. The c_str() in the table_info case points into a
    // temporary string, which lives until this whole call ends. Cases moved into a variable of
    // their own would be left with a dangling pointer.
    Check({
        {"game_data", "{'gdata': {'lotteryPool': 5000000000, 'lotteryFishNum': 3}}",
         "{'gdata.lotteryPool': 5000000000}"},
        {"game_data", "{'gdata': {'lotteryPool': null}}", "{'gdata.lotteryPool': 0}"},
        {"game_data",
         "{'gdata': {'auto_fire_end_ts': 5000000000, 'baicaishen_new_user_end_time': 5000000001, "
         "'new_user_guide_asset_info': {'chip': 5000000002, 'diamond': 5000000003}}}",
         "{'gdata.auto_fire_end_ts': 5000000000, 'gdata.investNewUserEndTS': 5000000001, "
         "'gdata.new_user_guide_chip': 5000000002, 'gdata.new_user_guide_diamond': 5000000003}"},
        {"MsgFishGameData", "{'gdata': {'lotteryPool': 5000000000}}", "{'lotteryPool': 5000000000}"},
        {"game_recharge_luck_roulette_info", "{'info': {'wheels': [[1], [2], [3]], 'base_chip': 5000000000}}",
         "{'baseChip': 5000000000}"},
        {"game_recharge_luck_roulette_settle_info", "{'info': {'wheels': [[1], [2], [3]], 'base_chip': 5000000000}}",
         "{'baseChip': 5000000000}"},
        {"table_info",
         Format("{{'tableId': 5000000000, 'lotteryPool': 5000000001, 'bigNianHp': 5000000002, "
                "'stageHpInfo': [5000000003], {0}}}",
                kPlayers)
             .c_str(),
         "{'tableId': 5000000000, 'lotteryPool': 5000000001, 'bigNianHp': 5000000002, 'stageHpInfo': [5000000003], "
         "'players[0].chip': 5000000000, 'players[0].dmd': 5000000001}"},
        {"quick_start", "{'reason': 0, 'tableId': 5000000000}", "{'tableId': 5000000000}"},
        {"chg", "{'userId': 5000000000, 'ud': {'chip': 5000000001, 'diamond': 5000000002}}",
         "{'userId': 5000000000, 'ud.chip': 5000000001, 'ud.diamond': 5000000002}"},
        {"user_info",
         "{'udata': {'vipInfo': {}, 'memberInfo': {}, 'weekMemberInfo': {}, 'chip': 5000000000, 'diamond': "
         "5000000001, 'coin': 5000000002}}",
         "{'udata.chip': 5000000000, 'udata.diamond': 5000000001, 'udata.coin': 5000000002}"},
        {"game_get_golden_pig_lottery_record",
         "{'highestRecord': {'lotteryChip': 5000000000, 'fromNow': 5000000001}, 'lotteryPool': [5000000002], "
         "'recordList': []}",
         "{'highestRecord.lotteryChip': 5000000000, 'highestRecord.fromNow': 5000000001, 'lotteryPool': "
         "[5000000002]}"},
        {"game_golden_pig_kill_reward", "{'rewardChip': 5000000000, 'lotteryList': [], 'lotteryScore': []}",
         "{'rewardChip': 5000000000}"},
        {"game_big_nian_co_hp", "{'currentHp': 5000000000}", "{'currentHp': 5000000000}"},
        {"game_dressWing", "{'userId': 5000000000}", "{'userId': 5000000000}"},
        {"menu_list", "{'userId': 5000000000, 'menus': []}", "{'userId': 5000000000}"},
        {"catch_boss", "{'gain': [{'itemId': 1, 'count': 5000000000}]}", "{'gain': 5000000000}"},
    });
}

// Modules are kept by name, and the last one of a name replaces the earlier ones: in the update
// case the second a has no needReport, so the result is count 2 and report false. A flag of 2 is
// false for needReport but true for report. In prod_delivery the mere presence of error, even as
// null, marks a failure, and prodId then stays empty.
TEST_F(RecordsTest, LobbyAndShop) {
    // A gift's title is the number still to be bought, 3 - 1 = 2, and of its three items only
    // item:13112 makes a line. A perWeek gift goes to weekLists and one without limit_type to
    // monthLists, with different icons for the same gold. Wing 10005 is in both wing_effect_state
    // and have_lock and gets state 2; 10007 is in have_lock alone and gets 1. A mail reward of
    // 5000000000 is held at an int's largest value.
    Check({
        {"message_list", "{'msgs': [{}, {'attachment': {'typeid': 'a', 'assets': []}}]}",
         "{'code': -1, 'msgs[0].isRead': -1, 'msgs[0].attachment': {}, 'msgs[1].attachment.attachment.typeid': 'a'}"},
        {"message_receive", "{'rewards': {'item:10010': 5000000000, 'user:coupon': 3}}",
         "{'msgGiftItems[0]._id': 10, 'msgGiftItems[0]._count': 2147483647, 'msgGiftItems[1]._id': 103}"},
        {"led", "{'ts': '1', 'text': 'a'}", "{'text_shuihu': 'a', 'text': []}"},
        {"led_killboss", "{'text': [{'text': 'a'}], 'params': {'b': [1]}}",
         "{'text': [{'text': 'a'}], 'param_s': {'b': [1]}}"},
        {"module_tip_update", "{'modules': [{'name': 'a', 'needReport': 2}]}", "{'notifyList.a._report': false}"},
        {"module_tip_report", "{'modules': [{'name': 'a', 'report': 2}]}", "{'notifyList.a._report': true}"},
        {"module_tip_report", "{'modules': [{'name': 'a', 'count': 1}, {'name': 'a', 'count': 3, 'report': 1}]}",
         "{'notifyList.a._count': 3, 'notifyList.a._report': true}"},
        {"module_tip_update", "{'modules': [{'name': 'a', 'needReport': 1}, {'name': 'b'}, {'name': 'a', 'count': 2}]}",
         "{'notifyList.a._count': 2, 'notifyList.a._report': false, 'notifyList.b._count': 0}"},
        {"user_fishExCode", "{'rwitems': []}", "{'giftItems': null}"},
        {"mini_game_start", "{'reward': []}", "{'reward': [], 'reward1': null}"},
        {"prod_delivery", "{'error': null, 'prodId': 'a'}", "{'isError': true, 'prodId': '', 'content2': null}"},
        {"prod_delivery", "{'artifact_addition': {}}", "{'content2': {}, 'artifactAddition': null}"},
        {"game_get_gift_store",
         "{'gift_list': [{'price': 6, 'all_count': 3, 'bought_count': 1, 'tips': {}, 'items': [{'itemId': "
         "'user:chip'}, {'itemId': 'item:13112', 'count': 5}, {'itemId': 'item:13111'}]}]}",
         "{'packages[0].title': 2, 'packages[0].items': [{'icon': 'icon_crystal', 'count': '5', 'special': false}]}"},
        {"game_get_gift_store", "{'gift_list': [{'items': []}]}", kFails},
        {"game_get_new_gift_store",
         "{'gift_list': [{'price': 6, 'limit_type': 'perWeek', 'items': [{'itemId': 'user:chip'}]}, {'items': "
         "[{'itemId': 'user:chip'}]}]}",
         "{'packages': [], 'weekLists[0].items[0].icon': 'gift_icon_gold', 'monthLists[0].items[0].icon': "
         "'icon_gold'}"},
        {"game_update_wing_info",
         "{'udata': {'wingsInfo': {}, 'wing_effect_state': {'10005': 1}, 'have_lock': [10005, 10007]}}",
         "{'wingState': {'5': 2, '7': 1}}"},
        {"fish_union_search", "{'unionInfo': {'base': '12#Reef#Marlin#7#9'}}", "{'info.unionId': 0}"},
        {"fish_union_list", "{'unionInfos': [{'base': '12#Reef#Marlin#7#9'}]}", "{'unionList[0].memNum': '9/50'}"},
        {"fish_union_chat", "{'allMsg': ['[30, 1, 1, 1]', '[10, 2, 2, 2]']}", "{'unionMsgs[0].timeStamp': 10}"},
    });
}

// Scripts build these from the card book's replies; the counts come as numbers or as their text.
TEST_F(RecordsTest, CardBookSeasons) {
    // The season mixes both forms of a count: card 101 has the text '3', which must come out as
    // the number 3.
    const char* season =
        "{'season_ver': 3, 'info': {'user_card_info': {'9': 1, '101': '3'}, 'flash_card_lottery_info': {}, "
        "'has_collected': {'7': 0}, 'general_card_info': {'interval': 60, 'count': 2}}}";
    // A count may be a number or the text of a whole one, so x and 1.5 fail the record, and an
    // info without general_card_info fails it too. In MsgCardBookMainInfo an empty object in the
    // list becomes a season of zeros and an empty list stays empty, but a reply without the list
    // is refused.
    Check({
        {"MsgCardBookInfo", season,
         "{'season_ver': 3, 'info.user_card_info': {'9': 1, '101': 3}, 'info.has_collected': {'7': 0}, "
         "'info.general_card_info': {'interval': 60, 'flag': 0, 'count': 2}}"},
        {"MsgCardBookInfo", "{'info': {'user_card_info': {}, 'flash_card_lottery_info': {}, 'has_collected': {}}}",
         kFails},
        {"MsgCardBookInfo",
         "{'info': {'user_card_info': {'9': 'x'}, 'flash_card_lottery_info': {}, 'has_collected': {}, "
         "'general_card_info': {}}}",
         kFails},
        {"MsgCardBookInfo",
         "{'info': {'user_card_info': {'9': 1.5}, 'flash_card_lottery_info': {}, 'has_collected': {}, "
         "'general_card_info': {}}}",
         kFails},
        {"MsgCardBookInfo", "{'info': {'user_card_info': [], 'flash_card_lottery_info': {}, 'has_collected': {}}}",
         kFails},
        {"MsgCardBookMainInfo", "{'info': [{'season_ver': 2, 'own_count': 5, 'total_count': 40}, {}]}",
         "{'info[0]': {'season_ver': 2, 'own_count': 5, 'total_count': 40, 'is_current_season': 0}, "
         "'info[1].season_ver': 0}"},
        {"MsgCardBookMainInfo", "{'info': []}", "{'info': []}"},
        {"MsgCardBookMainInfo", "{'action': 'a'}", kFails},
    });
}

TEST_F(RecordsTest, Achievements) {
    // An achievement is an array read by position. Here the first value, 1, is the configured row
    // that supplies Target, and the last, 4, becomes the key in detailsDict. The completion date
    // loses its time of day. Without an achievement_list the main list isn't kept either. In
    // replace_show id 1 is configured and id 2 isn't, so only the first case gets a detail and
    // takes over the old id 9.
    Check({
        {"game_get_achievement_info_new", "{'ret': {'legend': [2], 'main_list': [{}]}}",
         "{'sub_id': 1, 'achieveMains': null, 'detailsDict': null}"},
        {"game_get_achievement_info_new",
         "{'ret': {'main_list': [{'main_reward_id': 1}], 'achievement_list': [[2], [1, 5, 0, 2, 3, 'a', 1, 0, "
         "'2020-01-31 10:00', 1, 101, 4]]}}",
         "{'achieveMains[0].main_reward_id': 3554, 'achieveSubs': null, 'mainAchieveDetails[0].longDesc': 'Target', "
         "'detailsDict.4[0].completions_date': '2020-01-31'}"},
        {"game_get_achievement_reward",
         "{'replace_show': {'achievement_id': 1, 'old_achievement_id': 9, 'completions_date': '2020-01-31'}}",
         "{'curAchievementId': 9, 'achieveDetail.completions_date': '', 'rewards': null}"},
        {"game_get_achievement_reward", "{'replace_show': {'achievement_id': 2, 'old_achievement_id': 9}}",
         "{'curAchievementId': 0, 'achieveDetail': null}"},
    });
}

// Rewards of the same item add up in `rewards`, 5000000000 + 5 = 5000000005, while `_rewards`
// keeps both lines. _bigMonsterRanksKey keeps the server's order, b before a. A quest whose reward
// was taken is dropped, and due, which lacks no progress, moves ahead of open, which still lacks
// 5. An egg is ready at sts plus left: 1000 + 300 = 1300.
TEST_F(RecordsTest, Activities) {
    // An activity without an Id is skipped, and a numeric Id becomes text. The spelling isopen is
    // the one that counts: its 1 wins over the 0 under isOpen. When pinball's reward_a lists two
    // rewards, the second is kept, 103. In the pirate map pos is an index: cell 1 holds 5, so
    // isPirate is true, while position 35 of an empty map gives false and no error.
    Check({
        {"activity_fish_update", "{'info': [{'name': 'a'}, {'Id': 5, 'isOpen': 0, 'isopen': 1}]}",
         "{'info[0].Id': '5', 'info[0].isOpen': 1}"},
        {"game_get_pinball_v1_info",
         "{'total_chip_count': 5000000000, 'reward_a': [{'name': 'item:13111'}, {'name': 'user:coupon'}]}",
         "{'chipNum': 5000000000, 'gameType': -1, 'rewardA.itemId': 103, 'rewardB': null}"},
        {"game_get_pinball_v1_path", "{'path': 'AQI=', 'reward_c': {'path_data_list': []}}",
         "{'path': [1, 2], 'ballCPath': null}"},
        {"game_get_pinball_v1_path",
         "{'reward_c': {'path_data_list': [''], 'chip_count_list': [], 'pos_pair_list': [[1, 2]]}}", kFails},
        {"game_big_nian_lose_hp",
         "{'lose': 5000000000, 'rewards': [{'name': 'user:chip', 'count': 5000000000}, {'name': 'user:chip', 'count': "
         "5}]}",
         "{'lose': 5000000000, 'rewards': {'1': 5000000005}, '_rewards[1].itemCount': 5}"},
        {"game_big_nian_rank_info",
         "{'rankInfo': {'b': {'catchUserId': 1, 'catchUserName': ['x'], 'rank': []}, 'a': {'rank': []}}}",
         "{'_bigMonsterRanksKey': ['b', 'a'], 'bigMonsterRanks.b.catchUserName': 'x'}"},
        {"game_egg_active_reward", "{'reward': [{'name': 'user:diamond', 'count': 2}, {}]}", "{'rewards': {'102': 2}}"},
        {"game_get_pirate_mission", "{'res': {'pos': 1, 'chips': [], 'map': [0, 5]}}",
         "{'isPirate': true, 'isOver': true}"},
        {"game_get_pirate_mission", "{'res': {'chips': [], 'map': [], 'pirate': {}}}",
         "{'isPirate': false, 'isOver': false}"},
        // The handler keeps the map's 35 cells and six levels: the record reads whatever the server sent.
        {"game_get_pirate_mission", "{'res': {'pos': 35, 'chips': [], 'map': []}}", "{'isPirate': false}"},
        {"game_get_pirate_mission", "{'res': {'chips': [1, 2, 3, 4, 5, 6, 7], 'map': []}}",
         "{'levelGains': [1, 2, 3, 4, 5, 6, 7]}"},
        {"game_monopoly_map", "{'code': 1}", "{'transfers': {}, 'pointers': null, 'finalRewards': null}"},
        {"game_monopoly_quest_task_info",
         "{'quest_task_info': [{'task_id': 'done', 'rewarded': true, 'reward_items': [{}]}, {'task_id': 'open', "
         "'max_progress': 5, 'reward_items': [{}]}, {'task_id': 'due', 'reward_items': [{}]}]}",
         "{'items[0].taskId': 'due', 'items[1].taskId': 'open'}"},
        {"egg_collect_egg_synthesize", "{'res': [3012, 3020, 3007]}", "{'get_egg': 3007, 'synthesizeSuccess': false}"},
        {"egg_collect_get_static_info", "{'res': {'egg_tips': {'1': 'A：10%|B：20%'}}}",
         "{'eggTipsDict.1[1]': {'reward': 'B', 'probability': '20%'}, 'matureInfoDict': null}"},
        {"egg_collect_get_total_info", "{'res': {'positions': [{'sts': 1000, 'left': 300}]}}",
         "{'matureEndTime': [1300]}"},
    });
}

// A lottery board has 12 places, each worth base_chip times its ratio: 1.5 * 1000 goes to places 0
// and 3, 2 * 1000 goes to place 11, and place 12 is refused. The magic box has positions 1 to 30;
// with 1 and 3 used, 28 are left, so index 0 is 2 and index 27 is 30. A prodPrice of 6 becomes 60
// for both gifts.
TEST_F(RecordsTest, WheelsAndGifts) {
    // The envelope case depends on the fixture's room: 201020001 belongs to 20102, whose lists are
    // the ones expected, and 20103 after it keeps isLastRoom false. The lottery counts of 20101
    // and 20102 add up to 2. An _evtId of -2 in growth_gift_info shows that a gift on offer queues
    // no credit. In the weekly reward item 13005 comes out as 1 although its count is 3.
    Check({
        {"game_discount_gift_bkrpt", "{'gift_info': {'prodPrice': 6, 'old_theme_add_item_count': 2}}",
         "{'gift1.price': 60, 'gift2.price': 60, 'leftAddItemCount': 0}"},
        {"game_discount_gift_bkrpt", "{'gift_info': {'theme_add_item_count': 3, 'theme_add_icon': 'a'}}",
         "{'leftAddItemCount': 3, 'leftAddItemIcon': 'a'}"},
        {"game_dgb_get_lottery_indexs", "{'res': {'1': {'base_chip': 1000, 'indexs': [[1.5, [0, 3]], [2, [11]]]}}}",
         "{'infos.1.chips': [1500, 0, 0, 1500, 0, 0, 0, 0, 0, 0, 0, 2000]}"},
        {"game_dgb_get_lottery_indexs", "{'res': {'1': {'indexs': [[1, [12]]]}}}", kFails},
        {"game_recharge_luck_roulette_info", "{'info': {'wheels': [[99], [5, 9, 3], [10, 40, 20], [70, 8]]}}",
         "{'smallReward': 9, 'bigReward': 40, 'multiple': 8}"},
        {"game_get_magicbox_info", "{'res': {}}", "{'isOpen': false, 'canUsePos': null}"},
        {"game_get_magicbox_info", "{'res': {'usedPositions': [1, 3]}}", "{'canUsePos[0]': 2, 'canUsePos[27]': 30}"},
        {"new_user_envelopes_info",
         "{'rooms_order': [20101, 20102, 20103], 'info': {'20101': {'lottery_count': 1, 'cost_chip_conf': [1]}, "
         "'20102': {'lottery_count': 1, 'cost_chip_conf': [5, 6, 7], 'fowfmpqfts': [2]}, '20103': {}}}",
         "{'isShow': true, 'isLastRoom': false, 'totalConfigLength': 3, 'leftLotteryCount': 2, 'costChipConfig': [5, "
         "6, 7], 'rewardConfig': [2]}"},
        {"game_duanwu_active_reward", "{'reward': [{'name': 'user:chip'}]}", "{'rewards[0]._id': 101}"},
        {"user_newUser3Gift", "{'code': 4, 'rwx': []}", "{'code': 4}"},
        {"game_grow_up_fund_get_reward", "{'code': 1, 'reason': 'no'}", "{'reason': 'no', 'rewardList': []}"},
        {"game_grow_up_fund_list",
         "{'growUpFundReward': [], 'gunUpReward': [{'wpId': '1', 'item': '13104', 'state': 1}, {'wpId': '2114', "
         "'item': 'user:diamond', 'count': 50}]}",
         "{'gunUpReward[0].valid': false, 'gunUpReward[0].state': 0, 'gunUpReward[1].itemIcon': 'icon_diamond3', "
         "'gunUpReward[1].itemCount': 'x50'}"},
        {"growth_gift_info",
         "{'packages': {'a': {'bought': true, 'levels': [{'stat': 1, 'items': [{'itemId': 10001}]}]}}}",
         "{'finished': false, 'packages[0].levels[0].items': [{'_id': 1, '_count': 0, '_evtId': -2}]}"},
        {"game_peal_present_reward", "{'rewards': [], 'task_info': {}}", "{'success': true, 'task_info': null}"},
        {"MsgWishPoolWeekReward",
         "{'rewards': [{'name': 'user:chip', 'count': 9}, {'name': 'item:13005', 'count': 3}]}",
         "{'rewards': {'101': 9, '3005': 1}}"},
    });
}

// A missing weekCp stays an empty object in match_info, but in match_info_ystd it is filled in
// with an empty name and 0. The active guns come out sorted. 4294967296 is 2^32, which must fail
// rather than wrap round to 0. The countdown reads the name senconds, so its 60 counts and the 5
// under seconds doesn't. A chg without itm gives an empty map, but an item name without a number
// fails.
TEST_F(RecordsTest, ArenaAndTable) {
    Check({
        {"match_result", "{'rank': 3}", "{'rank': 3, 'reason': -1}"},
        {"match_info", "{}", "{'weekCp': {}, 'rkLst': []}"},
        {"match_info", "{'weekCp': {'nm': null, 's': '7'}}", "{'weekCp': {'nm': '', 's': 7}}"},
        {"match_info_ystd", "{'rkLst': [{'rk': 1, 'nm': 'a'}]}", "{'weekCp': {'nm': '', 's': 0}, 'rkLst[0].nm': 'a'}"},
        {"match_info_ystd", "{}", kFails},
        {"match_reward", "{'reward': [{'name': 'item:10025', 'count': 2}, {'name': 'gold', 'count': 1}]}",
         "{'reward[0]._id': 25, 'reward[1]._id': 0}"},
        {"match_reward", "{'reward': [{'name': 'item:123'}]}", kFails},
        {"match_reward_list", "{'goto': [{'canEnter': 1}], 'lst': [{'rwx': {'user:chip': 5, 'item:13111': '6'}}]}",
         "{'gotoArena[0].canEnter': true, 'lst[0].rwx': {'user:chip': 5, 'item:13111': 6}}"},
        {"match_reward_list", "{'goto': [], 'lst': [{'rwx': {'user:chip': '5.5'}}]}", kFails},
        {"tlmt_task_finish", "{'action': 'finish', 'score': 0}", "{'action': 'finish', 'score': 0}"},
        {"game_activeGunCrg", "{'crgIds': [3, 1, 2]}", "{'activeGuns': [1, 2, 3]}"},
        {"game_activeGunCrg", "{'crgIds': [4294967296]}", kFails},
        {"add_group", "{'groups': [{'grpId': 'boss_1', 'enT': 2.5}]}",
         "{'groups[0].enT': 2.5, 'groups[0].fStartId': 0}"},
        {"bkrpt", "{}", "{'seatId': 0}"},
        {"fish_benefits_countdown", "{'senconds': 60, 'seconds': 5, 'sendChips': 9}",
         "{'cdLeftTime': 60, 'gainChips': 9}"},
        {"chg", "{'ud': {'chip': 1200}}",
         "{'ud': {'chip': 1200, 'diamond': -1, 'coupon': -1, 'charm': -1, 'conch': -1}, 'gd': null, 'itm': {}}"},
        {"chg", "{'itm': {'item:x': 1}}", kFails},
        {"boss_warning", "{'anything': 1}", "{}"},
        {"MsgChatEmoji", "{'seatId': 2, 'msg': 'e3'}", "{'gameId': 0, 'seatId': 2, 'msg': 'e3'}"},
        {"MsgComboNbomb", "{'code': 4}", "{'code': 4}"},
    });
    // The match_reward cases above may have queued credits of their own; dropping them leaves only
    // the medal's credit for the next check.
    TakeCredits();
    EXPECT_EQ(CreditsOf("match_reward", "{'reward': [{'name': 'user:medal', 'count': 3}]}"), "103:3@40");
}

// activity_fish_reward lists rewards for charge and none for daily. It keeps items only, so
// user:chip is dropped, but a malformed item number fails the record. In game_egg_act_get_reward
// an entry without a count is left out, and an unknown asset such as shell gets id 0. The upgrade
// table turns its mixed values into text, so 2 becomes '2', and a name without a number, chest,
// gets key 0.
TEST_F(RecordsTest, EventBoards) {
    // With code 3 the pirate move doesn't read its res, so nextPos stays 0 although 4 was sent.
    // When res is read, dir may be empty, which gives dirX 0, but a single number or a missing dir
    // fails. game_notify_pirate_info needs at least one reward, and a count of 0 there means that
    // none was received.
    Check({
        {"activity_fish_reward", "{'activityId': 'daily', 'rwx': {'item:13111': 5}}", "{'rewards': {}}"},
        {"activity_fish_reward", "{'activityId': 'charge', 'rwx': {'item:13111': 5, 'user:chip': 9}}",
         "{'rewards': {'3111': 5}}"},
        {"activity_fish_reward", "{'activityId': 'charge', 'rwx': {'item:13111': 5, 'item:1311x1': 5}}", kFails},
        {"game_get_artifact_upgrade_conf",
         "{'conf': {'item:13201': ['a', 2], 'chest': []}, 'tips': {'item:13201': 'd'}}",
         "{'dict': {'3201': ['a', '2'], '0': []}, 'desc': {'3201': 'd'}}"},
        {"game_get_golden_pig_lottery_record",
         "{'highestRecord': {'lotteryChip': 5000000000}, 'lotteryPool': [1, 2, 3], 'recordList': [{'spoils': 60}]}",
         "{'highestRecord.lotteryChip': 5000000000, 'lotteryPool': [1, 2, 3], 'recordList[0].spoils': 60}"},
        {"game_get_pinball_info", "{}", kFails},
        {"game_get_pinball_info", "{'bucket_list': [5000000000], 'buy_exchange': {'count': 6, 'product_id': 'p'}}",
         "{'bucketPool': [5000000000], 'gameType': -1, 'price': 6, 'product_id': 'p'}"},
        {"game_get_pinball_path", "{'chip_count': 5000000000, 'total_chip_count': 6000000000}",
         "{'chipNum': 5000000000, 'totalChip': 6000000000, 'path': [], 'bucketPool': null}"},
        {"game_get_pinball_v1_path",
         "{'reward_a': [{'name': 'item:13111'}, {'name': 'user:diamond'}, {'name': 'user:coupon', 'count': 2}]}",
         "{'rewardA[0].itemId': 3111, 'rewardA[1].itemId': 102, 'rewardA[2].itemId': 103, 'rewardB': "
         "null}"},
        {"game_get_pinball_v1_path", "{'path': '%%'}", kFails},
        {"game_server_big_nian_get_reward",
         "{'rewards': [{'name': 'user:coupon', 'count': 5000000000}, {'name': 'item:13554', 'count': 1}]}",
         "{'rewards[0]._id': 103, 'rewards[0]._count': 5000000000, 'rewards[1]._id': 3554}"},
        {"game_egg_act_get_reward",
         "{'rewards': [{'type': 'item', 'kindId': 13554, 'count': 2}, {'type': 'item', 'kindId': 13555}]}",
         "{'rewards': {'3554': 2}}"},
        {"game_egg_act_get_reward", "{'rewards': [{'type': 'asset', 'kindId': 'user:diamond', 'count': 3}]}",
         "{'rewards': {'102': 3}}"},
        {"game_egg_act_get_reward", "{'rewards': [{'type': 'asset', 'kindId': 'user:coupon', 'count': 3}]}",
         "{'rewards': {'103': 3}}"},
        {"game_egg_act_get_reward", "{'rewards': [{'type': 'asset', 'kindId': 'shell', 'count': 3}]}",
         "{'rewards': {'0': 3}}"},
        {"game_egg_act_get_reward", "{}", kFails},
        {"game_egg_active_reward", "{'reward': []}", kFails},
        {"game_egg_active_reward", "{'reward': [{'name': 'item:13554', 'count': 4}]}", "{'rewards': {'3554': 4}}"},
        {"game_egg_active_info", "{'info': {'Id': 'x', 'info': {'task': [{'Id': 5, 'finished': 1}]}}}",
         "{'info1.Id': 'x', 'info1.info2.Tasks[0].Id': 0, 'info1.info2.Tasks[0].finished': 1}"},
        {"game_egg_act_score_rank", "{'rankInfo': {'mineRank': {'rank': 2}}}", kFails},
        {"game_pirate_move", "{'code': 3, 'res': {'nextPos': 4}}", "{'code': 3, 'nextPos': 0, 'items': []}"},
        {"game_pirate_move", "{'res': {'dir': [], 'rewards': [{'name': 'shell', 'count': 2}]}}",
         "{'dirX': 0, 'items': [{'itemId': 0, 'itemCount': 2, 'gain': 0}], 'isPirate': false}"},
        {"game_pirate_move", "{'res': {'dir': [1]}}", kFails},
        {"game_pirate_move", "{'res': {}}", kFails},
        {"game_notify_pirate_info", "{'res': {'rewards': [{'name': 'item:13554', 'count': 0}]}}",
         "{'itemCount': 0, 'isGetReward': false}"},
        {"game_notify_pirate_info", "{'res': {'rewards': []}}", kFails},
    });
    EXPECT_TRUE(WasLogged("_pirate == null"));
}

// daily_quest_reward takes the number after the colon, or the whole name when there is no colon,
// and subtracts 10000 only from larger numbers: 10005 gives 5, while 9999 and 10000 stay. shell
// has no number and fails there, yet among a product's wings it gives 0. An opening time needs
// both its ends. A reply with a nonzero code builds without its products, and the phone reward
// then ignores even the rwd that was sent.
TEST_F(RecordsTest, GiftsAndShopLines) {
    Check({
        {"user_fishExCode", "{'rwitems': [{'name': 'item:13554', 'count': 2}, {'name': 'user:coupon'}]}",
         "{'giftItems[0]._id': 3554, 'giftItems[1]._id': 103}"},
        {"game_bindPhoneReward", "{'code': 1, 'rwd': [{'name': 'user:chip'}]}", "{'code': 1, 'giftItems': null}"},
        {"daily_quest_reward", "{'gotReward': [1], 'rwx': {'item:10005': 1, 'x:9999': 2, '10000': 3}}",
         "{'gifts[0]._id': 5, 'gifts[1]._id': 9999, 'gifts[2]._id': 10000}"},
        {"daily_quest_reward", "{'gotReward': [], 'rwx': {'shell': 1}}", kFails},
        {"MsgCheckIdentify", "{'verified': 1, 'month_pay_limit': 5000000000, 'tips': {'a': 'b', 'c': 5}}",
         "{'verified': true, 'month_pay_limit': 5000000000, 'tips': {'a': 'b', 'c': '5'}}"},
        {"gunbox_get_products",
         "{'res': {'prodlist': [{'price': {'old': 9, 'new': 6}, 'open_time': [5000000000, 6000000000], 'wings': "
         "['shell', 'item:13005'], 'content': [{'name': 'user:chip', 'count': 3}]}]}}",
         "{'products[0].newPrice': 6, 'products[0].bgnTime': 5000000000, 'products[0].endTime': 6000000000, "
         "'products[0].wings': [0, 3005], 'products[0].items[0].itemId': 101}"},
        {"gunbox_notify_products",
         "{'res': {'prodlist': [{'price': {}, 'open_time': [1], 'wings': [], 'content': []}]}}", kFails},
        {"gunbox_notify_products", "{'code': 4}", "{'code': 4, 'products': []}"},
    });
    TakeCredits();
    // With code 2 nothing was bought, so the item that the reply still lists must not be credited.
    // Below, the same record without a code is a success.
    EXPECT_EQ(CreditsOf("gunbox_buy_product", "{'code': 2, 'res': {'items': [{'name': 'user:chip', 'count': 1}]}}"),
              "");
    EXPECT_EQ(CreditsOf("gunbox_buy_product", "{'res': {'items': [{'name': 'item:13554', 'count': 2}]}}"), "3554:2@40");
}

// A line built with two values queues its credit at once, shown or not; one built with three queues nothing.
TEST_F(RecordsTest, AGiftLineCreditsItsCountOnce) {
    const Ref<HandlerPlayerProperty> shown = HandlerPlayerProperty::inst();
    TakeCredits();
    // Even a count of 0 takes an id and a place in the queue, and so does a bag item, so the four
    // ids follow one another without a gap.
    const MsgGiftItem nothing(ItemId::kGold, 0);
    const MsgGiftItem bagItem(3500, 4);
    const MsgGiftItem first(ItemId::kGold, 5);
    const MsgGiftItem second(ItemId::kGold, 7);
    const MsgGiftItem byView(ItemId::kDiamond, 9, MsgGiftItem::kCreditByView);
    const MsgGiftItem byNone(ItemId::kDiamond, 9, MsgGiftItem::kNoCredit);
    EXPECT_GT(nothing._evtId, 0);
    EXPECT_THAT((std::vector{bagItem._evtId, first._evtId, second._evtId}),
                testing::ElementsAre(nothing._evtId + 1, nothing._evtId + 2, nothing._evtId + 3));
    // These two values mark lines that have nothing in the queue: -1 leaves the credit to the view
    // that shows the line, and -2 means that there is none.
    EXPECT_EQ(byView._evtId, -1);
    EXPECT_EQ(byNone._evtId, -2);
    EXPECT_EQ(shown->evtLists.size(), 4u);

    // The handler is shared with other tests, so the balances are compared with what they were and
    // not with fixed numbers.
    const int64_t gold = shown->gold;
    const int64_t diamond = shown->diamond;
    // `first` is sent twice but pays once, so gold rises by 5 + 7 = 12. The ids -1 and -2 match no
    // credit and leave the diamonds alone. The bag item's credit leaves the queue without changing
    // the gold.
    for (const MsgGiftItem* line : {&nothing, &bagItem, &first, &second, &first, &byView, &byNone})
        EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, line->_evtId);
    EXPECT_EQ(shown->gold, gold + 12);
    EXPECT_EQ(shown->diamond, diamond);
    EXPECT_TRUE(shown->evtLists.empty());
}

// Where a record says so, a list or map that the server leaves out or sends empty is not there at all; elsewhere it
// is there, empty. Null stands for "not there".
TEST_F(RecordsTest, AnAbsentListIsNotAnEmptyOne) {
    // Similar replies differ on purpose here, so one rule for all would break some. With both
    // lists empty friends_read_info drops them, while friends_read_applicants keeps them.
    // prod_delivery makes an empty map of its missing items but null of its missing addition.
    // egg_collect_get_hatch_rewards has null for a missing list and [] for an empty one, whereas
    // MsgWishPoolWeekReward makes null of an empty one.
    Check({
        {"lvup", "{}", "{'gain': null}"},
        {"table_info", "{'gunUp': {}, 'groups': [], 'players': []}",
         "{'goldenPigInfo': null, 'newUserMissionInfo': null, 'allMiniGameSids': [], 'stageHpInfo': []}"},
        {"prod_delivery", "{'prodId': 'p'}", "{'content2': {}, 'artifactAddition': null}"},
        {"gunbox_open_box", "{'code': 1}", "{'rewards': []}"},
        {"get_share_info_share_complete_reward", "{'reward': []}", "{'giftItems': null}"},
        {"get_share_info_share_complete_reward", "{}", "{'giftItems': null}"},
        {"lottery_task", "{}", "{'reward': null}"},
        {"lottery_task", "{'reward': {'level': 2}}", "{'reward.level': 2}"},
        {"MsgHappyTycoon",
         "{'info': {'random_reward': {}, 'scratch_off': {}, 'aleatorycontract': {'a': '12'}, 'huanqu_list': []}}",
         "{'info.huanqu_list': null, 'info.aleatorycontract': {'a': 12}}"},
        // The server's empty object for "no list" is no list either, and the overview still arrives.
        {"MsgHappyTycoon",
         "{'info': {'random_reward': {}, 'scratch_off': {}, 'aleatorycontract': {}, 'huanqu_list': {}}}",
         "{'info.huanqu_list': null}"},
        {"MsgHappyTycoon",
         "{'info': {'random_reward': {}, 'scratch_off': {}, 'aleatorycontract': {}, 'huanqu_list': [{'name': 'a', "
         "'stock': 2}]}}",
         "{'info.huanqu_list': [{'name': 'a', 'stock': 2, 'cost': 0}]}"},
        {"MsgHappyAleatoryContract", "{}", "{'record': null}"},
        {"MsgHappyAleatoryContract", "{'record': []}", "{'record': []}"},
        {"friends_read_info", "{'info': {'new': [], 'old': []}}", "{'info': {}}"},
        {"friends_read_info", "{'info': {'new': [{}], 'old': []}}", "{'info.new[0].isGiftsGot': 1}"},
        {"friends_read_applicants", "{'applicants': {'new': [], 'old': []}}", "{'applicants': {'new': [], 'old': []}}"},
        {"MsgWishPoolBaseInfo", "{'info': {'week_reward_info': {'week_lottery_reward_states': []}}}",
         "{'weekLotteryRewardStates': null}"},
        {"MsgWishPoolBaseInfo", "{'info': {'week_reward_info': {'week_lottery_reward_states': [0, 1, 2]}}}",
         "{'weekLotteryRewardStates': [0, 1, 2]}"},
        {"MsgWishPoolCompose", "{'res': []}", "{'rewards': null}"},
        {"MsgWishPoolHuanquCoin", "{'res': []}", "{'huanquRewards': null}"},
        {"MsgWishPoolWeekReward", "{'rewards': []}", "{'rewards': null}"},
        {"MsgTreasureRankInfo", "{'tabs': {'rank_info': []}}", "{'my_rank_info': null, 'rank_info': []}"},
        {"game_second_anniversary_lottery_ranking", "{'rankInfo': {'rank_info': []}}",
         "{'rankInfo.rankInfo.my_rank_info': {}, 'rankInfo.rankInfo.rank_info': []}"},
        {"game_second_anniversary_buy_egg", "{'code': 1}", "{'res.rewards': {}}"},
        {"egg_collect_get_hatch_rewards", "{'res': {}}", "{'rewards': null}"},
        {"egg_collect_get_hatch_rewards", "{'res': {'rewards': []}}", "{'rewards': []}"},
        {"egg_collect_get_static_info", "{'res': {}}",
         "{'matureInfoDict': null, 'eggTipsDict': null, 'unclockHatchPosConfigs': null}"},
        {"egg_collect_get_total_info", "{'res': {}}", "{'hatchPits': null, 'matureEndTime': null}"},
        {"game_monopoly_task_notify", "{'code': 1}", "{'items': []}"},
        {"MsgPearlGift", "{'res': {}}", "{'isOpen': false, 'usedPositions': null, 'canUsePos': null}"},
    });
}

// Where a record's own rule for reward names can't read gold, diamonds or coupons, the configuration reads them.
TEST_F(RecordsTest, AnOrdinaryRewardNameDoesNotFailTheMessage) {
    // user:medal is read as 103, the same id as user:coupon. MsgFestivalCheckInRewards keeps its
    // rewards by item id, so a second user:chip repeats a key and fails the record instead of
    // being added to the first.
    Check({
        {"message_receive", "{'rewards': {'user:medal': 2, 'user:chip': 5, 'item:13104': 1}}",
         "{'msgGiftItems[0]._id': 103, 'msgGiftItems[1]._id': 101, 'msgGiftItems[2]._id': 3104}"},
        {"get_share_info_share_complete_reward",
         "{'reward': [{'name': 'user:medal', 'count': 1}, {'name': 'user:chip', 'count': 3}]}",
         "{'giftItems[0]._id': 103, 'giftItems[1]._id': 101, 'giftItems[1]._count': 3}"},
        {"MsgFestivalCheckInRewards",
         "{'res_reward': [{'name': 'user:coupon', 'count': 3}, {'name': 'user:diamond', 'count': 2}, {'name': "
         "'item:13101', 'count': 1}]}",
         "{'rewards': {'103': 3, '102': 2, '3101': 1}}"},
        {"game_duanwu_active_reward",
         "{'reward': [{'name': 'user:diamond', 'count': 2}, {'name': 'user:coupon', 'count': 1}]}",
         "{'rewards[0]._id': 102, 'rewards[1]._id': 103}"},
        // A reward still comes once.
        {"MsgFestivalCheckInRewards", "{'res_reward': [{'name': 'user:chip'}, {'name': 'user:chip'}]}", kFails},
    });
    TakeCredits();
}

TEST_F(RecordsTest, OnlyRewardsThatWerePaidQueueCredits) {
    // Names without a prefix work here too: chip is 101. For card_book the value is not a count
    // but the item's id, so 42 is credited once.
    EXPECT_EQ(CreditsOf("daily_quest_reward", "{'gotReward': [], 'rwx': {'chip': 500, 'card_book': 42}}"),
              "101:500@40 42:1@40");
    EXPECT_EQ(CreditsOf("growth_gift_get", "{'rwd': [{'itemId': 13104, 'count': 2}]}"), "3104:2@40");
    // A gift that is only on offer queues nothing; the reply to collecting one, just above, does.
    EXPECT_EQ(
        CreditsOf("growth_gift_info", "{'packages': {'a': {'levels': [{'items': [{'itemId': 101, 'count': 2}]}]}}}"),
        "");
    // Code 1 means that the check-in failed, so the listed gold is not credited.
    EXPECT_EQ(CreditsOf("month_checkin_fish_checkin_new", "{'code': 1, 'rwd': [{'name': 'user:chip', 'count': 2}]}"),
              "");

    // A message that fails to be read reaches no handler: the lines read before the fault take their credits back,
    // and credits queued before it stay.
    const MsgGiftItem before(ItemId::kDiamond, 4);
    for (const auto& [key, result] : {
             std::pair{"match_reward", "{'reward': [{'name': 'user:chip', 'count': 5}, {'name': 'item:123'}]}"},
             std::pair{"game_get_achievement_reward",
                       "{'replace_show': {'achievement_id': 1}, 'rewards': [{'name': 'user:chip', 'count': 5}, "
                       "{'name': 'shell', 'count': 1}]}"},
         }) {
        EXPECT_THROW(BuildRecord(key, {{"result", Parse(result)}}), std::exception) << key;
    }
    // In both messages 5 gold are read before the second name fails. If their credits stayed,
    // 101:5 would stand here beside the 4 diamonds queued before the loop.
    EXPECT_EQ(TakeCredits(), "102:4@40");

    const char* move =
        "{'move_result': {'move_path_list': [], 'mission_prize': [{'name': 'user:chip'}], 'move_reward_list': "
        "[{'type': 'ratio', 'reward': 1.5}, {'type': 'mission', 'reward': [{'name': 'user:chip', 'count': 7}]}]}}";
    // There are three missions. With missionId 2 the move queues only the 7 gold of its mission
    // entry; the prize list and the ratio queue nothing. A missionId of 3 is past the last
    // mission, so the 9 diamonds of finalRewards are queued as well, with a duration of 0.
    MonopolyData::mission_rewards.resize(3);
    MonopolyData::finalRewards = {{.itemId = 102, .itemCount = 9}};
    MonopolyData::missionId = 2;
    EXPECT_EQ(CreditsOf("game_monopoly_move", move), "101:7@40");
    MonopolyData::missionId = 3;
    EXPECT_EQ(CreditsOf("game_monopoly_move", move), "101:7@40 102:9@0");
}

// The scripts hand over the check-in flag and the array of maps from a reply of their own.
TEST_F(RecordsTest, ScriptsBuildTheTreasureMapsFromAFlagAndAnArray) {
    const auto build = [](const char* maps) {
        // The constructor is found by its number of arguments, so this takes the one with two: the
        // flag 3 and the array.
        return AsScriptsSee(Registry::Find("TreasureMapInfo")->FindMethod("New", 2)->Call({}, {3, Parse(maps)}));
    };
    // The second map has nothing but an id: the number 7 becomes text, and its missing counts
    // become 0.
    const Json info = build(
        "[{'treasure_map_id': 'gold', 'treasure_map_count': 2, 'treasure_map_dig_1': 5, 'treasure_map_dig_10': 40, "
        "'treasure_map_dig_base': 1}, {'treasure_map_id': 7}]");
    EXPECT_TRUE(info == Parse("{'treasure_map_check_in': 3, 'treasure_map_list': [{'treasure_map_id': 'gold', "
                              "'treasure_map_count': 2, 'treasure_map_dig_1': 5, 'treasure_map_dig_10': 40, "
                              "'treasure_map_dig_base': 1}, {'treasure_map_id': '7', 'treasure_map_count': 0, "
                              "'treasure_map_dig_1': 0, 'treasure_map_dig_10': 0, 'treasure_map_dig_base': 0}]}"))
        << info.Dump();
    // An entry that isn't an object and a list that isn't an array must both throw, so a wrong
    // reply can't pass for a player without maps.
    EXPECT_THROW(build("[5]"), std::exception);
    EXPECT_THROW(build("{}"), std::exception);
    // A map of their own, for a list they build themselves.
    const auto* make = Registry::Find("TreasureMapData")->FindMethod("New", 5);
    // The next line calls through the pointer, so a missing constructor has to end the test here.
    ASSERT_TRUE(make) << "scripts can't make a map";
    const Json map = AsScriptsSee(make->Call({}, {std::string("gold"), 2, 5, 40, 1}));
    EXPECT_TRUE(map == Parse("{'treasure_map_id': 'gold', 'treasure_map_count': 2, 'treasure_map_dig_1': 5, "
                             "'treasure_map_dig_10': 40, 'treasure_map_dig_base': 1}"))
        << map.Dump();
}

TEST_F(RecordsTest, ACannonCanBeUpgradedOnlyWithinItsLevelsAndWithItsMaterial) {
    const Json result = Parse(
        "{'ret': {'new_batterys': [1], 'upgraded_levels': [1], 'cur_battery': {}, 'consumes': [{'item:13578': [10, 20, "
        "40], 'item:13579': [1]}]}}");
    // The cannon is a copy, so changing its level below doesn't depend on how long the record
    // lives.
    MsgWeaponCrg cannon = ReadRecord<MsgNewBatteryUpgradeInfo>({{"result", result}})->list.at(0);
    EXPECT_FALSE(cannon.CheckConsume());
    // The costs 10, 20 and 40 are in item 3578, and 20 of it are exactly enough for the second
    // step. Before this line CheckConsume was false for lack of material.
    Bag::itemMap[3578] = std::make_shared<BagItemInfo>(BagItemInfo{.count = 20});
    // The cost at level n is entry n - 1 of the list: level 2 costs 20, which the bag covers
    // exactly, and level 3 costs 40, which it doesn't. Levels 0 and 4 lie outside the three steps
    // and cost 0. That 0 must not read as free: CheckConsume has to be false there although the
    // bag holds 20.
    const std::tuple<int, int, bool> cases[] = {{0, 0, false}, {2, 20, true}, {3, 40, false}, {4, 0, false}};
    for (const auto& [level, cost, affordable] : cases) {
        cannon.curLevel = level;
        EXPECT_EQ(cannon.nextLevelConsume(), cost) << level;
        EXPECT_EQ(cannon.CheckConsume(), affordable) << level;
    }
}

}  // namespace
