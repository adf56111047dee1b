#include "plugin/messages/money_tree_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

void MsgMoneyTreeReply::Describe(Fields<MsgMoneyTreeReply>& f) {
    f.In("result")
        .Field("gameId", &MsgMoneyTreeReply::gameId)
        .Wide("userId", &MsgMoneyTreeReply::userId)
        .Field("code", &MsgMoneyTreeReply::code);
}

void MsgMoneyTreeTotal::Res::Info::Describe(Fields<Info>& f) {
    f.Field("name", &Info::name, "userName")
        .Wide("uid", &Info::uid)
        .Field("score", &Info::score)
        .Field("rank", &Info::rank);
}

void MsgMoneyTreeTotal::Res::Describe(Fields<Res>& f) {
    f.Field("donated_times", &Res::donated_times)
        .Field("donated_values", &Res::donated_values)
        .Field("free_flag", &Res::free_flag)
        .Field("nextTs", &Res::nextTs)
        .Field("self_rank", &Res::self_rank)
        .Field("left_donate_times", &Res::left_donate_times)
        .Field("left_donate_money_times", &Res::left_donate_money_times)
        .Field("ranks", &Res::ranks);
}

void MsgMoneyTreeTotal::Describe(Fields<MsgMoneyTreeTotal>& f) {
    f.Base<MsgMoneyTreeReply>().In("result").Field("res", &MsgMoneyTreeTotal::res);
}

void MsgMoneyTreeRank::Res::Info::Describe(Fields<Info>& f) {
    f.Field("ts", &Info::ts).Field("id", &Info::id).Field("ranks", &Info::ranks);
}

void MsgMoneyTreeRank::Res::Describe(Fields<Res>& f) { f.Field("infoList", &Res::infoList, "res"); }

void MsgMoneyTreeRank::Describe(Fields<MsgMoneyTreeRank>& f) {
    f.Base<MsgMoneyTreeReply>().In("result").Computed("res", &MsgMoneyTreeRank::res, ReadAs<Res>);
}

void MsgMoneyTreeDonateChip::Describe(Fields<MsgMoneyTreeDonateChip>& f) {
    f.Base<MsgMoneyTreeReply>().In("result").Field("rewards", &MsgMoneyTreeDonateChip::rewards, "res",
                                                   FirstItemCount<RewardId::CurrencyOrColonOne>);
}

void MsgMoneyTreeDonateMaterial::Describe(Fields<MsgMoneyTreeDonateMaterial>& f) {
    f.Base<MsgMoneyTreeReply>().In("result").Field("giftItems", &MsgMoneyTreeDonateMaterial::giftItems, "res",
                                                   GiftLine<RewardId::CurrencyOrColonOne>);
}

void MsgMoneyTreeDonateMaterialFree::Describe(Fields<MsgMoneyTreeDonateMaterialFree>& f) {
    f.Base<MsgMoneyTreeDonateMaterial>();
}

void MsgMoneyTreeHuanquList::Describe(Fields<MsgMoneyTreeHuanquList>& f) {
    f.Base<MsgMoneyTreeReply>().In("result").Field("inventory", &MsgMoneyTreeHuanquList::inventory, "res");
}

void MsgMoneyTreeHuanquReward::Describe(Fields<MsgMoneyTreeHuanquReward>& f) {
    f.Base<MsgMoneyTreeDonateChip>().In("result").Field("id", &MsgMoneyTreeHuanquReward::id);
}

void AddMoneyTreeRecords(RecordTable& table) {
    table.Add<MsgMoneyTreeReply>();
    table.Add<MsgMoneyTreeTotal>({"game_mt_get_total"});
    table.Add<MsgMoneyTreeRank>({"game_mt_get_pastrank"});
    table.Add<MsgMoneyTreeDonateChip>({"game_mt_donate_money"});
    table.Add<MsgMoneyTreeDonateMaterial>({"game_mt_donate_material"});
    table.Add<MsgMoneyTreeDonateMaterialFree>({"game_mt_donate_material_free"});
    table.Add<MsgMoneyTreeHuanquList>({"game_mt_huanqu_list"});
    table.Add<MsgMoneyTreeHuanquReward>({"game_mt_huanqu"});
}

}  // namespace Fish
