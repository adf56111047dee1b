/*
 * Maps the JSON answers for exchange codes and identity rewards onto records and ties the record
 * types to their message names. In both, code is read ahead of the stop that tests it, so a
 * non-zero code leaves giftItems without a value.
 */
#include "plugin/messages/gift_code_records.h"

#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

void MsgCodeGift::Describe(Fields<MsgCodeGift>& f) {
    f.In("result")
        .Field("entertype", &MsgCodeGift::entertype)
        .Field("code", &MsgCodeGift::code)
        .StopUnlessZero(&MsgCodeGift::code)
        .NonEmpty("giftItems", &MsgCodeGift::giftItems, "rwitems", GiftLine<RewardId::CurrencyOrColonOne>);
}

// action is read ahead of the stop, so a refusal still carries it.
void MsgCertificationReward::Describe(Fields<MsgCertificationReward>& f) {
    f.In("result")
        .Field("code", &MsgCertificationReward::code)
        .Field("action", &MsgCertificationReward::action)
        .StopUnlessZero(&MsgCertificationReward::code)
        .NonEmpty("giftItems", &MsgCertificationReward::giftItems, "rwd", GiftLine<RewardId::CurrencyOrColonOne>);
}

void AddGiftCodeRecords(RecordTable& table) {
    table.Add<MsgCodeGift>({"user_fishExCode"});
    table.Add<MsgCertificationReward>({"game_certificationReward", "game_bindPhoneReward"});
}

}  // namespace Fish
