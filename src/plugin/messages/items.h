#pragma once

#include "plugin/messages/msg_base.h"

namespace Fish {

/// One line of a payout or a drop list.
struct MsgCommonItem {
    MsgCommonItem() = default;
    MsgCommonItem(int itemId, int64_t itemCount) : itemId(itemId), itemCount(itemCount) {}

    int itemId = 0;
    int64_t itemCount = 0;
    int64_t gain = 0;  ///< Gold won together with this item.

    bool operator==(const MsgCommonItem&) const = default;

    static void Describe(Fields<MsgCommonItem>& f);
};

/// The extra share of a reward that the player's artifact adds.
struct MsgArtifactAddition {
    int itemId = 0;
    int ratio = 0;  ///< In percent of the base amount.

    static void Describe(Fields<MsgArtifactAddition>& f);
};

/// One line of a reward, with the deferred credit that raises the displayed counter once the line has been shown.
struct MsgGiftItem {
    static constexpr float kCreditSeconds = 40;
    /// In place of a credit's id: the view that shows the line registers a credit of its own.
    static constexpr int kCreditByView = -1;
    /// In place of a credit's id: no view credits the line.
    static constexpr int kNoCredit = -2;

    MsgGiftItem() = default;
    /// Queues the credit at once, whether or not the line is ever shown.
    MsgGiftItem(int id, int64_t count);
    MsgGiftItem(int id, int64_t count, int evtId) : _id(id), _count(count), _evtId(evtId) {}

    int _id = 0;
    int64_t _count = 0;
    int _evtId = kNoCredit;

    static void Describe(Fields<MsgGiftItem>& f);
};

}  // namespace Fish
