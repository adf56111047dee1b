#include "plugin/messages/magic_box_records.h"

#include <algorithm>

#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

std::vector<int> UnusedPositions(const MsgMagicBoxInfo& box, const Json&) {
    std::vector<int> unused;
    for (int position = 1; position <= MsgMagicBoxInfo::kPositions; ++position) {
        if (std::ranges::count(*box.usedPositions, position) == 0) unused.push_back(position);
    }
    return unused;
}

}  // namespace

void MsgMagicBoxInfo::Describe(Fields<MsgMagicBoxInfo>& f) {
    f.In("result")
        .Computed("isOpen", &MsgMagicBoxInfo::isOpen, [](const Json& in) { return !IsEmptyObject(in, "res"); })
        .StopIf([](const MsgMagicBoxInfo& box, const Json&) { return !box.isOpen; })
        .In("result.res")
        .Direct("usedPositions", &MsgMagicBoxInfo::usedPositions)
        .Computed("canUsePos", &MsgMagicBoxInfo::canUsePos, UnusedPositions)
        .IsOne("isRoundEnd", &MsgMagicBoxInfo::isRoundEnd)
        .Field("slotTimes", &MsgMagicBoxInfo::slotTimes)
        .IsOne("hasGotSlotTime", &MsgMagicBoxInfo::hasGotSlotTime)
        .Field("dayLeftSeconds", &MsgMagicBoxInfo::dayLeftSeconds);
}

void MsgPearlGift::Describe(Fields<MsgPearlGift>& f) { f.Base<MsgMagicBoxInfo>(); }

void magicRewardItem::Describe(Fields<magicRewardItem>& f) {
    f.Field("count", &magicRewardItem::count).Field("name", &magicRewardItem::name);
}

void rewardItem::Describe(Fields<rewardItem>& f) {
    f.Field("pos", &rewardItem::pos).Field("unlockday", &rewardItem::unlockday).Field("reward", &rewardItem::reward);
}

void MsgMagicRewardList::Describe(Fields<MsgMagicRewardList>& f) {
    f.In("result").Field("rewardArr", &MsgMagicRewardList::rewardArr, "res");
}

void magicSlotResult::Describe(Fields<magicSlotResult>& f) {
    f.Field("pos", &magicSlotResult::pos)
        .IsOne("isRoundEnd", &magicSlotResult::isRoundEnd)
        .Field("reward", &magicSlotResult::reward, "rewards[0]");
}

void MsgMagicSlotResult::Describe(Fields<MsgMagicSlotResult>& f) {
    f.In("result")
        .Field("code", &MsgMagicSlotResult::code)
        .Computed("drawn", &MsgMagicSlotResult::drawn,
                  [](const MsgMagicSlotResult& draw, const Json& in) { return draw.code == 0 && Has(in, "res"); })
        .StopIf([](const MsgMagicSlotResult& draw, const Json&) { return !draw.drawn; })
        .Field("slotResult", &MsgMagicSlotResult::slotResult, "res");
}

void AddMagicBoxRecords(RecordTable& table) {
    table.Add<MsgMagicBoxInfo>({"game_get_magicbox_info"});
    table.Add<MsgPearlGift>();
    table.Add<MsgMagicRewardList>({"game_get_magicbox_rewards"});
    table.Add<MsgMagicSlotResult>({"game_magicbox_slot"});
}

}  // namespace Fish
