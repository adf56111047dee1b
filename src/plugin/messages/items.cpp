/*
 * Describes the item records and creates gift items, where the choice of constructor decides
 * whether a credit is queued.
 */
#include "plugin/messages/items.h"

#include "plugin/core/player/property_credits.h"
#include "plugin/messages/fields.h"

namespace Fish {

void MsgCommonItem::Describe(Fields<MsgCommonItem>& f) {
    f.Unread("itemId", &MsgCommonItem::itemId)
        .Unread("itemCount", &MsgCommonItem::itemCount)
        .Unread("gain", &MsgCommonItem::gain)
        .Static(
            "New", +[](int itemId, int64_t count) { return MsgCommonItem(itemId, count); });
}

void MsgArtifactAddition::Describe(Fields<MsgArtifactAddition>& f) {
    f.Unread("itemId", &MsgArtifactAddition::itemId).Unread("ratio", &MsgArtifactAddition::ratio);
}

// The credit is registered first and its id is then stored through the three-argument constructor.
// Mind the order: RegisterPropertyEvent takes the count before the item id.
MsgGiftItem::MsgGiftItem(int id, int64_t count)
    : MsgGiftItem(id, count, PropertyCredits::RegisterPropertyEvent(kCreditSeconds, count, id)) {}

// Both factories are called "New" and differ in their arguments. With two, a credit is queued;
// with three, the given event id is stored as it is, so kNoCredit or kCreditByView queues nothing.
void MsgGiftItem::Describe(Fields<MsgGiftItem>& f) {
    f.Unread("_id", &MsgGiftItem::_id)
        .Unread("_count", &MsgGiftItem::_count)
        .Unread("_evtId", &MsgGiftItem::_evtId)
        .Static(
            "New", +[](int id, int64_t count) { return MsgGiftItem(id, count); })
        .Static(
            "New", +[](int id, int64_t count, int evtId) { return MsgGiftItem(id, count, evtId); });
}

}  // namespace Fish
