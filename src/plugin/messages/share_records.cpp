/*
 * Maps the server's praise, rating and share messages onto their records. Each `Describe` lists
 * which members of the reply's "result" fill which fields, and `AddShareRecords` enters the record
 * types in the table under their message names. Only the share reward goes beyond plain fields:
 * its lines are turned into gift items by a naming rule from `RewardId`.
 */
#include "plugin/messages/share_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

void MsgRatePraise::Describe(Fields<MsgRatePraise>& f) { f.In("result").Field("eventName", &MsgRatePraise::eventName); }

void MsgFiveStarPraise::Describe(Fields<MsgFiveStarPraise>& f) { f.Base<MsgRatePraise>(); }

// The server's key for `source` is "popType".
void MsgRatingPopup::Describe(Fields<MsgRatingPopup>& f) {
    f.In("result").Field("source", &MsgRatingPopup::source, "popType");
}

void MsgRatingResult::Describe(Fields<MsgRatingResult>& f) {
    f.In("result").Field("code", &MsgRatingResult::code).Wide("userId", &MsgRatingResult::userId);
}

void MsgGetShareInfo::Describe(Fields<MsgGetShareInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgGetShareInfo::gameId)
        .Field("shareType", &MsgGetShareInfo::shareType)
        .Field("code", &MsgGetShareInfo::code)
        .Field("bossId", &MsgGetShareInfo::bossId)
        .Field("title", &MsgGetShareInfo::title)
        .Field("page", &MsgGetShareInfo::page)
        .Field("url", &MsgGetShareInfo::url)
        .Field("prefix", &MsgGetShareInfo::prefix)
        .Field("contents", &MsgGetShareInfo::contents)
        .Field("share_res_type", &MsgGetShareInfo::share_res_type)
        .Field("from", &MsgGetShareInfo::from)
        .Field("entityId", &MsgGetShareInfo::entityId)
        .Field("round", &MsgGetShareInfo::round)
        .Field("gain", &MsgGetShareInfo::gain);
}

// `GiftLine` queues a deferred credit for each line it reads, so reading this reply has an effect
// beyond filling the record. `ColonOneOrConfig` takes the number after ":1", so "item:13106"
// becomes item 3106.
void MsgGetShareReward::Describe(Fields<MsgGetShareReward>& f) {
    f.In("result")
        .Field("code", &MsgGetShareReward::code)
        .NonEmpty("giftItems", &MsgGetShareReward::giftItems, "reward", GiftLine<RewardId::ColonOneOrConfig>);
}

// `MsgFiveStarPraise` is added without a message name.
void AddShareRecords(RecordTable& table) {
    table.Add<MsgRatePraise>({"game_rate_praise"});
    table.Add<MsgFiveStarPraise>();
    table.Add<MsgRatingPopup>({"game_pop_tu_cao"});
    table.Add<MsgRatingResult>({"game_tu_cao"});
    table.Add<MsgGetShareInfo>({"get_share_info_get"});
    table.Add<MsgGetShareReward>({"get_share_info_share_complete_reward"});
}

}  // namespace Fish
