/*
 * Describes how the guild bank's messages are read and enters their types in a RecordTable. Each
 * Describe ties a struct's members to keys of the JSON, and AddUnionBankRecords ties each struct
 * to the message name it arrives under. The bank's contents are the one value that needs a
 * converter, BankItems; the other messages yield a result code alone.
 */
#include "plugin/messages/record_table.h"
#include "plugin/messages/union_records.h"

namespace Fish {

using namespace Wire;

namespace {

// Turns `[{"id": 7, "count": 3}]` into 7 -> 3. An entry without an id or a count throws, and so
// does an id listed twice, because AddOnce refuses it instead of adding up the counts.
OrderedMap<int, int> BankItems(const Json& list) {
    OrderedMap<int, int> items;
    for (const Json& in : Elements(list)) AddOnce(items, ToInt(At(in, "id")), ToInt(At(in, "count")));
    return items;
}

}  // namespace

void MsgUnionBankInfo::Describe(Fields<MsgUnionBankInfo>& f) {
    // The code lies directly under "result", but the bank's contents lie one level deeper, under
    // "result.res".
    f.In("result")
        .Field("code", &MsgUnionBankInfo::code)
        .In("result.res")
        .Field("items", &MsgUnionBankInfo::items, BankItems)
        .Field("leftStoreCount", &MsgUnionBankInfo::leftStoreCount, "left_store_count")
        .Field("leftConsumeCount", &MsgUnionBankInfo::leftConsumeCount, "left_consume_count")
        .Field("hasBankPwd", &MsgUnionBankInfo::hasBankPwd);
}

void MsgUnionBankStore::Describe(Fields<MsgUnionBankStore>& f) {
    f.In("result").Field("code", &MsgUnionBankStore::code);
}

void MsgUnionBankStoreNoPwd::Describe(Fields<MsgUnionBankStoreNoPwd>& f) {
    f.In("result").Field("code", &MsgUnionBankStoreNoPwd::code);
}

void MsgUnionBankConsume::Describe(Fields<MsgUnionBankConsume>& f) {
    f.In("result").Field("code", &MsgUnionBankConsume::code);
}

void MsgUnionBankConsumeNoPwd::Describe(Fields<MsgUnionBankConsumeNoPwd>& f) {
    f.In("result").Field("code", &MsgUnionBankConsumeNoPwd::code);
}

void MsgUnionSetBankPwd::Describe(Fields<MsgUnionSetBankPwd>& f) {
    f.In("result").Field("code", &MsgUnionSetBankPwd::code);
}

void MsgUnionReSetBankPwd::Describe(Fields<MsgUnionReSetBankPwd>& f) {
    f.In("result").Field("code", &MsgUnionReSetBankPwd::code);
}

void MsgUnionClosePwd::Describe(Fields<MsgUnionClosePwd>& f) { f.In("result").Field("code", &MsgUnionClosePwd::code); }

void MsgUnionVerifyPwd::Describe(Fields<MsgUnionVerifyPwd>& f) {
    f.In("result").Field("code", &MsgUnionVerifyPwd::code);
}

// The message names must match the protocol letter for letter. They do not follow from the type
// names: MsgUnionClosePwd arrives as "fish_union_closeBankPwd".
void AddUnionBankRecords(RecordTable& table) {
    table.Add<MsgUnionBankInfo>({"fish_union_bankInfo"});
    table.Add<MsgUnionBankStore>({"fish_union_bankStore"});
    table.Add<MsgUnionBankStoreNoPwd>({"fish_union_bankStoreWithoutPwd"});
    table.Add<MsgUnionBankConsume>({"fish_union_bankConsume"});
    table.Add<MsgUnionBankConsumeNoPwd>({"fish_union_bankConsumeWithoutPwd"});
    table.Add<MsgUnionSetBankPwd>({"fish_union_setBankPwd"});
    table.Add<MsgUnionReSetBankPwd>({"fish_union_reSetBankPwd"});
    table.Add<MsgUnionClosePwd>({"fish_union_closeBankPwd"});
    table.Add<MsgUnionVerifyPwd>({"fish_union_verifyPwd"});
}

}  // namespace Fish
