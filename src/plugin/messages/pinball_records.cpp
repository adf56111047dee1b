/*
 * Reads the messages of the pinball game in its plain and advanced forms. The info and reward
 * records of the advanced game build on shared ones through Base and then add their own fields.
 * Paths arrive as base64 text and are stored as bytes by Track. The advanced game's extra balls
 * come as parallel lists, which ReadExtraBalls joins by index. Some keys change meaning between
 * messages, so the mapping has to be checked for each record.
 */
#include "plugin/messages/pinball_records.h"

#include "plugin/core/util/utils.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

std::vector<uint8_t> Track(std::string_view base64) {
    const auto bytes = Utils::DecodeBase64(base64);
    return {bytes.begin(), bytes.end()};
}

std::optional<MsgCommonItem> LastReward(const Json& lines) {
    std::optional<MsgCommonItem> last;
    // Each line overwrites the one before, so the last one wins; an empty list gives no reward at
    // all.
    for (const Json& line : Elements(lines)) last = ItemLine<RewardId::ColonOneOrConfig>(line);
    return last;
}

void ReadExtraBalls(MsgBallinkoProReward& record, const Json& in) {
    // Leaves all four lists unset when there are no extra balls, so a reader can test any one of
    // them; once set, they have equal length.
    if (!Has(in, "path_data_list") || Elements(in, "path_data_list").empty()) return;
    auto& paths = record.ballCPath.emplace();
    auto& rewards = record.ballCReward.emplace();
    auto& starts = record.ballCStart.emplace();
    auto& ends = record.ballCEnd.emplace();
    for (const Json& path : Elements(in, "path_data_list")) {
        // Taken before the push, so it is the index of this path: 0 for the first. The path list
        // sets the number of balls, and surplus entries in the other lists are ignored.
        const size_t ball = paths.size();
        const Json& positions = Element(At(in, "pos_pair_list"), ball);
        paths.push_back(Track(TextOf(path)));
        rewards.push_back(ToLong(Element(At(in, "chip_count_list"), ball)));
        // A position entry is a pair, start then end: for the second ball, pos_pair_list[1] of [3,
        // 5] gives start 3 and end 5.
        starts.push_back(ToInt(Element(positions, 0)));
        ends.push_back(ToInt(Element(positions, 1)));
    }
}

}  // namespace

// The last two fields belong to the purchase offer, whose section may be missing; price is then 0
// and product_id empty. Note that chipNum here is the running total, unlike in MsgBallinkoReward.
void MsgBallinkoState::Describe(Fields<MsgBallinkoState>& f) {
    f.In("result")
        .Field("ballNum", &MsgBallinkoState::ballNum, "remain_count")
        .Wide("chipNum", &MsgBallinkoState::chipNum, "total_chip_count")
        .Field("gameId", &MsgBallinkoState::gameId)
        .Unread("userId", &MsgBallinkoState::userId)
        .Field("is_buy_exchange", &MsgBallinkoState::is_buy_exchange)
        .Field("gameType", &MsgBallinkoState::gameType, "game_type")
        .InOptional("result.buy_exchange")
        .Field("price", &MsgBallinkoState::price, "count")
        .Field("product_id", &MsgBallinkoState::product_id);
}

// The base's list ends inside result.buy_exchange, so the section is set back to "result" before
// bucket_list is named.
void MsgBallinkoInfo::Describe(Fields<MsgBallinkoInfo>& f) {
    f.Base<MsgBallinkoState>().In("result").Field("bucketPool", &MsgBallinkoInfo::bucketPool, "bucket_list");
}

// Unlike in the plain game, bucket_list may be missing here. reward_a and reward_b are lists of
// which only the last item is kept, while reward_c is a plain number.
void MsgBallinkoProInfo::Describe(Fields<MsgBallinkoProInfo>& f) {
    f.Base<MsgBallinkoState>()
        .In("result")
        .Optional("bucketPool", &MsgBallinkoProInfo::bucketPool, "bucket_list")
        .Field("isReconnect", &MsgBallinkoProInfo::isReconnect)
        .Field("ballAHit", &MsgBallinkoProInfo::ballAHit, "collision_a")
        .Field("ballBHit", &MsgBallinkoProInfo::ballBHit, "collision_b")
        .Field("ballCHit", &MsgBallinkoProInfo::ballCHit, "collision_c")
        .Field("ballAMaxHit", &MsgBallinkoProInfo::ballAMaxHit, "max_collision_a")
        .Field("ballBMaxHit", &MsgBallinkoProInfo::ballBMaxHit, "max_collision_b")
        .Field("ballCMaxHit", &MsgBallinkoProInfo::ballCMaxHit, "max_collision_c")
        .Field("rewardA", &MsgBallinkoProInfo::rewardA, "reward_a", LastReward)
        .Field("rewardB", &MsgBallinkoProInfo::rewardB, "reward_b", LastReward)
        .Field("rewardC", &MsgBallinkoProInfo::rewardC, "reward_c")
        .Field("remain_buy_count", &MsgBallinkoProInfo::remain_buy_count);
}

// chipNum is what this ball won, from chip_count; the running total that MsgBallinkoState calls
// chipNum is totalChip here. bucketPool and userId are not taken from the message.
void MsgBallinkoReward::Describe(Fields<MsgBallinkoReward>& f) {
    f.In("result")
        .Field("ballNum", &MsgBallinkoReward::ballNum, "remain_count")
        .Wide("chipNum", &MsgBallinkoReward::chipNum, "chip_count")
        .Wide("totalChip", &MsgBallinkoReward::totalChip, "total_chip_count")
        .Field("code", &MsgBallinkoReward::code)
        .Field("startPos", &MsgBallinkoReward::startPos, "b_pos")
        .Field("endPos", &MsgBallinkoReward::endPos, "s_pos")
        .Unread("bucketPool", &MsgBallinkoReward::bucketPool)
        .Field("gameId", &MsgBallinkoReward::gameId)
        .Unread("userId", &MsgBallinkoReward::userId)
        .Computed("path", &MsgBallinkoReward::path, [](const Json& in) { return Track(String(in, "path")); });
}

// Rewards A and B keep their items as lists, where MsgBallinkoProInfo keeps one item. Here
// reward_c is an object that may be missing, not a number. The Then step must follow the move into
// that section, since it looks up path_data_list there.
void MsgBallinkoProReward::Describe(Fields<MsgBallinkoProReward>& f) {
    f.Base<MsgBallinkoReward>()
        .In("result")
        .Field("ballAHit", &MsgBallinkoProReward::ballAHit, "collision_a")
        .Field("ballBHit", &MsgBallinkoProReward::ballBHit, "collision_b")
        .Field("ballCHit", &MsgBallinkoProReward::ballCHit, "collision_c")
        .Field("rewardA", &MsgBallinkoProReward::rewardA, "reward_a", ItemLine<RewardId::ColonOneOrConfig>)
        .Field("rewardB", &MsgBallinkoProReward::rewardB, "reward_b", ItemLine<RewardId::ColonOneOrConfig>)
        .Unread("ballCPath", &MsgBallinkoProReward::ballCPath)
        .Unread("ballCReward", &MsgBallinkoProReward::ballCReward)
        .Unread("ballCStart", &MsgBallinkoProReward::ballCStart)
        .Unread("ballCEnd", &MsgBallinkoProReward::ballCEnd)
        .InOptional("result.reward_c")
        .Then(ReadExtraBalls);
}

// The key remain_count keeps its own name here; the state and reward records store the same key as
// ballNum.
void MsgBallinkoProBuyResult::Describe(Fields<MsgBallinkoProBuyResult>& f) {
    f.In("result")
        .Field("gameId", &MsgBallinkoProBuyResult::gameId)
        .Field("remain_count", &MsgBallinkoProBuyResult::remain_count)
        .Field("remain_buy_count", &MsgBallinkoProBuyResult::remain_buy_count);
}

void AddPinballRecords(RecordTable& table) {
    // The shared state is added without a message name; its fields also arrive through the two
    // info records that extend it.
    table.Add<MsgBallinkoState>();
    table.Add<MsgBallinkoInfo>({"game_get_pinball_info"});
    // Two messages fill the same record, so a change to its fields affects both.
    table.Add<MsgBallinkoProInfo>({"game_get_pinball_v1_info", "game_pinball_v1_refresh_nofree_game"});
    table.Add<MsgBallinkoReward>({"game_get_pinball_path"});
    table.Add<MsgBallinkoProReward>({"game_get_pinball_v1_path"});
    table.Add<MsgBallinkoProBuyResult>({"game_pinball_v1_buy_result"});
}

}  // namespace Fish
