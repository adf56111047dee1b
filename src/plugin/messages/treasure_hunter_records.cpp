/*
 * Binds the treasure hunt's maps, purchases, digs, login rewards, marquee and ranking to their
 * records. Most are read from a message below "result", but the map list is built by a constructor
 * from a count and a JSON array, and two types offer a "New" function for that kind of direct
 * creation. AddTreasureHunterRecords registers the message types without message names.
 */
#include "plugin/messages/treasure_hunter_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

// The check-in value is stored as given; the list starts empty and is then filled from the array,
// whose elements follow TreasureMapData's description.
TreasureMapInfo::TreasureMapInfo(int check, const Json& token) : treasure_map_check_in(check) {
    ReadValue(token, treasure_map_list);
}

// Can be read from JSON by key or built through "New" from five values. The unary plus turns the
// lambda into a plain function pointer, which works only while it captures nothing.
void TreasureMapData::Describe(Fields<TreasureMapData>& f) {
    f.Field("treasure_map_id", &TreasureMapData::treasure_map_id)
        .Field("treasure_map_count", &TreasureMapData::treasure_map_count)
        .Field("treasure_map_dig_1", &TreasureMapData::treasure_map_dig_1)
        .Field("treasure_map_dig_10", &TreasureMapData::treasure_map_dig_10)
        .Field("treasure_map_dig_base", &TreasureMapData::treasure_map_dig_base)
        .Static(
            "New", +[](std::string id, int count, int dig1, int dig10, int dig_base) {
                // The values are matched to members by position, so they must follow the order of
                // declaration in the struct. Four of them are ints, and a swapped pair would still
                // compile.
                return TreasureMapData{std::move(id), count, dig1, dig10, dig_base};
            });
}

// Both members are unread because the constructor sets them. "New" returns a shared pointer,
// whereas TreasureMapData's returns a plain value.
void TreasureMapInfo::Describe(Fields<TreasureMapInfo>& f) {
    f.Unread("treasure_map_check_in", &TreasureMapInfo::treasure_map_check_in)
        .Unread("treasure_map_list", &TreasureMapInfo::treasure_map_list)
        .Static(
            "New", +[](int check, const Json& token) { return std::make_shared<TreasureMapInfo>(check, token); });
}

void MsgTreasureHunterBuyMap::Describe(Fields<MsgTreasureHunterBuyMap>& f) {
    f.In("result").Field("code", &MsgTreasureHunterBuyMap::code);
}

void MsgTreasureRefreshMarket::Describe(Fields<MsgTreasureRefreshMarket>& f) {
    f.In("result").Field("code", &MsgTreasureRefreshMarket::code);
}

// The activity is kept as raw JSON, so whoever uses it must look up the keys.
void MsgTreasureHunterUpdate::Describe(Fields<MsgTreasureHunterUpdate>& f) {
    f.In("result").Optional("activity_info", &MsgTreasureHunterUpdate::activity_info);
}

void MsgTreasureHunterDigReward::RewardItem::Describe(Fields<RewardItem>& f) {
    f.Field("name", &RewardItem::name)
        .Field("count", &RewardItem::count)
        .Field("is_higher_value", &RewardItem::is_higher_value);
}

void MsgTreasureHunterDigReward::Describe(Fields<MsgTreasureHunterDigReward>& f) {
    f.In("result")
        .Field("code", &MsgTreasureHunterDigReward::code)
        .Optional("dig_rewards", &MsgTreasureHunterDigReward::dig_rewards);
}

// Login rewards share the item type of the dig rewards, so a change to that type's keys affects
// both messages.
void MsgTreasureLoginRewardInfo::Describe(Fields<MsgTreasureLoginRewardInfo>& f) {
    f.In("result")
        .Field("code", &MsgTreasureLoginRewardInfo::code)
        .Optional("login_rewards", &MsgTreasureLoginRewardInfo::login_rewards);
}

void MsgTreasureHunterLed::LedItem::Describe(Fields<LedItem>& f) {
    f.Field("user_name", &LedItem::user_name)
        .Field("treasure_map_type", &LedItem::treasure_map_type)
        .Field("item_name", &LedItem::item_name);
}

void MsgTreasureHunterLed::Describe(Fields<MsgTreasureHunterLed>& f) {
    f.In("result")
        .Field("code", &MsgTreasureHunterLed::code)
        .Optional("led_msg_list", &MsgTreasureHunterLed::led_msg_list);
}

// Dotted keys reach into a nested object, which is flattened into the row: {"rank_reward":
// {"count": 5, "name": "a"}} gives reward_count 5 and reward_name "a".
void MsgTreasureRankInfo::rank_info_item::Describe(Fields<rank_info_item>& f) {
    f.Field("rank", &rank_info_item::rank)
        .Field("vip_level", &rank_info_item::vip_level)
        .Field("rank_score", &rank_info_item::rank_score)
        .Field("reward_count", &rank_info_item::reward_count, "rank_reward.count")
        .Field("user_name", &rank_info_item::user_name)
        .Field("head_url", &rank_info_item::head_url)
        .Field("reward_name", &rank_info_item::reward_name, "rank_reward.name")
        .Field("reward_text_name", &rank_info_item::reward_text_name, "rank_reward.textName");
}

// The test comes first and looks at the whole message: without "result" nothing further is read,
// so the player's own row stays unset and the list empty. The later keys are looked up in "tabs",
// one level deeper than in the other records.
void MsgTreasureRankInfo::Describe(Fields<MsgTreasureRankInfo>& f) {
    f.StopIf([](const MsgTreasureRankInfo&, const Json& message) { return !Has(message, "result"); })
        .InOptional("result.tabs")
        .Field("my_rank_info", &MsgTreasureRankInfo::my_rank_info)
        .Optional("rank_info", &MsgTreasureRankInfo::rank_info);
}

void AddTreasureHunterRecords(RecordTable& table) {
    table.Add<TreasureMapInfo>();
    table.Add<MsgTreasureHunterBuyMap>();
    table.Add<MsgTreasureRefreshMarket>();
    table.Add<MsgTreasureHunterUpdate>();
    table.Add<MsgTreasureHunterDigReward>();
    table.Add<MsgTreasureLoginRewardInfo>();
    table.Add<MsgTreasureHunterLed>();
    table.Add<MsgTreasureRankInfo>();
}

}  // namespace Fish
