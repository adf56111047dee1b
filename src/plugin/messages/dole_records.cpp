#include "plugin/messages/dole_records.h"

#include "plugin/config/item_rows.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

int PriceInCoupons(const Json& in, std::string_view key) {
    constexpr int64_t kCouponsPerYuan = 10;
    return Narrow<int>(MsgBase::Int(in, key) * kCouponsPerYuan);
}

MsgDoleUpdate::GiftInfo PreviousOffer(const MsgDoleUpdate& record, const Json& in) {
    const std::string prodId = MsgBase::String(in, "old_prod_id");
    if (prodId.empty()) return record.gift2;
    return {prodId, PriceInCoupons(in, "old_prod_price"), MsgBase::Int(in, "old_chips"),
            MsgBase::Int(in, "old_max_multiple"), MsgBase::Int(in, "old_charge_level")};
}

void ReadPreviousBonus(MsgDoleUpdate& record, const Json& in) {
    record.leftAddItemCount = MsgBase::Int(in, "old_theme_add_item_count", record.rightAddItemCount);
    record.leftAddItemIcon = MsgBase::String(in, "old_theme_add_icon", record.rightAddItemIcon);
}

/// "indexs" pairs each multiple of the base gold with the slots that pay it.
void FillSlots(MsgDoleReel::ReelInfo& reel, const Json& in) {
    const auto base = static_cast<float>(MsgBase::Int(in, "base_chip"));
    for (const Json& pair : Elements(in, "indexs")) {
        const float multiple = ToFloat(Element(pair, 0));
        for (const Json& slot : Elements(pair, "[1]")) reel.chips.at(ToInt(slot)) = Narrow<int>(multiple * base);
    }
}

std::map<int, MsgDoleReel::ReelInfo> Reels(const Json& res) {
    std::map<int, MsgDoleReel::ReelInfo> reels;
    for (const auto& [name, in] : Members(res)) reels[ParseInt(name)] = ReadAs<MsgDoleReel::ReelInfo>(in);
    return reels;
}

template <class Number>
std::array<Number, 2> FirstTwo(const Json& list) {
    std::array<Number, 2> numbers{};
    for (size_t i = 0; i < numbers.size() && i < Elements(list).size(); ++i) ReadValue(list[i], numbers[i]);
    return numbers;
}

void ReadBonuses(MsgDoleLottery& record, const Json& in) {
    const auto itemAt = [&](std::string_view key) { return Has(in, key) ? Utils::GetItem(TextOf(in[key])) : nullptr; };
    if (const auto item = itemAt("itemId"))
        record.artifactAddition = MsgArtifactAddition{item->itemId, ToInt(At(in, "ratio"))};
    if (const auto item = itemAt("theme_add_itemId")) {
        record.addItemId = item->itemId;
        record.addItemCount = ToInt(At(in, "theme_add_count"));
    }
}

}  // namespace

void MsgDoleUpdate::GiftInfo::Describe(Fields<GiftInfo>& f) {
    f.Field("prodId", &GiftInfo::prodId)
        .Computed("price", &GiftInfo::price, [](const Json& in) { return PriceInCoupons(in, "prodPrice"); })
        .Field("gold", &GiftInfo::gold, "chips")
        .Field("maxMultiple", &GiftInfo::maxMultiple, "max_multiple")
        .Field("chargeLevel", &GiftInfo::chargeLevel, "charge_level");
}

void MsgDoleUpdate::Describe(Fields<MsgDoleUpdate>& f) {
    f.In("result")
        .Field("code", &MsgDoleUpdate::code)
        .In("result.gift_info")
        .Field("endTime", &MsgDoleUpdate::endTime, "end_ts")
        .Field("showType", &MsgDoleUpdate::showType, "show_type")
        .Field("wheelShowType", &MsgDoleUpdate::wheelShowType, "wheel_show_type")
        .Field("needLottery", &MsgDoleUpdate::needLottery, "need_to_lottery")
        .Computed("gift2", &MsgDoleUpdate::gift2, ReadAs<GiftInfo>)
        .Computed("gift1", &MsgDoleUpdate::gift1, PreviousOffer)
        .Field("rightAddItemCount", &MsgDoleUpdate::rightAddItemCount, "theme_add_item_count")
        .StopIf([](const MsgDoleUpdate& record, const Json&) { return record.rightAddItemCount < 1; })
        .Field("rightAddItemIcon", &MsgDoleUpdate::rightAddItemIcon, "theme_add_icon")
        .Unread("leftAddItemCount", &MsgDoleUpdate::leftAddItemCount)
        .Unread("leftAddItemIcon", &MsgDoleUpdate::leftAddItemIcon)
        .Then(ReadPreviousBonus);
}

void MsgDoleReel::ReelInfo::Describe(Fields<ReelInfo>& f) { f.Unread("chips", &ReelInfo::chips).Then(FillSlots); }

void MsgDoleReel::Describe(Fields<MsgDoleReel>& f) { f.In("result").Field("infos", &MsgDoleReel::infos, "res", Reels); }

void MsgDoleLottery::Describe(Fields<MsgDoleLottery>& f) {
    f.In("result")
        .Field("code", &MsgDoleLottery::code)
        .StopIf([](const MsgDoleLottery& record, const Json&) { return record.code != 0; })
        .Field("index", &MsgDoleLottery::index, FirstTwo<int>)
        .Field("multiple", &MsgDoleLottery::multiple, FirstTwo<float>)
        .Field("goldTotal", &MsgDoleLottery::goldTotal, "chip")
        .Unread("artifactAddition", &MsgDoleLottery::artifactAddition)
        .Unread("addItemId", &MsgDoleLottery::addItemId)
        .Unread("addItemCount", &MsgDoleLottery::addItemCount)
        .InOptional("result.artifact_addition")
        .Then(ReadBonuses);
}

void AddDoleRecords(RecordTable& table) {
    table.Add<MsgDoleUpdate>({"game_discount_gift_bkrpt", "table_call2_discount_gift_bkrpt"});
    table.Add<MsgDoleReel>({"game_dgb_get_lottery_indexs"});
    table.Add<MsgDoleLottery>({"game_discount_gift_lottery", "table_call2_discount_gift_lottery"});
}

}  // namespace Fish
