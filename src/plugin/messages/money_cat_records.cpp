#include "plugin/messages/money_cat_records.h"

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

void MsgMoneyCatInfo::ActInfo::Describe(Fields<ActInfo>& f) {
    f.Field("leftTime", &ActInfo::leftTime)
        .Field("payedUserCnt", &ActInfo::payedUserCnt)
        .Field("myLotteryNumberList", &ActInfo::myLotteryNumberList)
        .Field("numberOfPeriods", &ActInfo::numberOfPeriods)
        .Field("daysBefore", &ActInfo::daysBefore);
}

void MsgMoneyCatInfo::Describe(Fields<MsgMoneyCatInfo>& f) {
    f.In("result")
        .Field("gameId", &MsgMoneyCatInfo::gameId)
        .Field("action", &MsgMoneyCatInfo::action)
        .Field("actInfo", &MsgMoneyCatInfo::actInfo);
}

void MsgMoneyCatLotteryList::LotteryList::RankList::Describe(Fields<RankList>& f) {
    f.Field("name", &RankList::name)
        .Field("rank", &RankList::rank)
        .Field("reward", &RankList::reward)
        .Field("headUrl", &RankList::headUrl)
        .Field("userId", &RankList::userId)
        .Field("lotteryNumber", &RankList::lotteryNumber)
        .Field("vipLevel", &RankList::vipLevel);
}

void MsgMoneyCatLotteryList::LotteryList::MyLotteryInfo::Describe(Fields<MyLotteryInfo>& f) {
    f.Field("rank", &MyLotteryInfo::rank)
        .Field("reward", &MyLotteryInfo::reward)
        .Field("name", &MyLotteryInfo::name)
        .Field("purl", &MyLotteryInfo::purl)
        .Field("lotteryNumberList", &MyLotteryInfo::lotteryNumberList);
}

void MsgMoneyCatLotteryList::LotteryList::Describe(Fields<LotteryList>& f) {
    f.Field("numberOfPeriods", &LotteryList::numberOfPeriods)
        .Computed("numberA", &LotteryList::numberA,
                  [](const Json& in) { return Has(in, "numberA") ? Int(in, "numberA") : -1; })
        .Field("payedUserCnt", &LotteryList::payedUserCnt)
        .Field("rankList", &LotteryList::rankList)
        .Field("myLotteryInfo", &LotteryList::myLotteryInfo);
}

void MsgMoneyCatLotteryList::Describe(Fields<MsgMoneyCatLotteryList>& f) {
    f.In("result")
        .Field("gameId", &MsgMoneyCatLotteryList::gameId)
        .Field("action", &MsgMoneyCatLotteryList::action)
        .Field("lotteryList", &MsgMoneyCatLotteryList::lotteryList);
}

void MsgMoneyCatRewardList::Describe(Fields<MsgMoneyCatRewardList>& f) {
    f.In("result")
        .Field("gameId", &MsgMoneyCatRewardList::gameId)
        .Field("action", &MsgMoneyCatRewardList::action)
        .Field("rewardList", &MsgMoneyCatRewardList::rewardList);
}

void AddMoneyCatRecords(RecordTable& table) {
    table.Add<MsgMoneyCatInfo>({"game_money_cat_act_info"});
    table.Add<MsgMoneyCatLotteryList>({"game_money_cat_lottery_list"});
    table.Add<MsgMoneyCatRewardList>({"game_money_cat_reward_list"});
}

}  // namespace Fish
