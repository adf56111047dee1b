#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// A gain that waits to reach the counters on screen (`HandlerPlayerProperty`): until the effect that shows it lands
/// and fires EVENT_ADD_PROPERTY with its id, or until its time runs out.
struct PropertyCredit {
    PropertyCredit() = default;
    PropertyCredit(float duration, int64_t count, int itemId, int evtId)
        : duration(duration), count(count), itemId(itemId), evtId(evtId) {}

    std::string evt;     ///< For the scripts' own use.
    float duration = 0;  ///< Seconds left.
    int64_t count = 0;
    int itemId = 0;
    float delta = 0;  ///< Seconds since it was registered.
    int evtId = 0;

    static void Describe(Class<PropertyCredit>& c);
};

/// The pending credits, in the order of registration. A reward record queues its credit as it is read, so the queue
/// lies below the records; `HandlerPlayerProperty` pays the credits out.
struct PropertyCredits {
    static inline std::vector<PropertyCredit> evtLists;
    static inline int eventId = 0;  ///< The last id given out.

    /// Queues a credit and gives its id, which is above 0.
    static int RegisterPropertyEvent(float duration, int64_t count, int itemId) {
        evtLists.emplace_back(duration, count, itemId, ++eventId);
        return eventId;
    }

    /// Takes back the credits queued after the one of id `lastId`, which the caller noted before it queued them.
    static void DropAfter(int lastId) {
        std::erase_if(evtLists, [lastId](const PropertyCredit& credit) { return credit.evtId > lastId; });
    }

    /// Moves the count of credit `fromId` into credit `intoId`, which then pays both at once; false, changing
    /// nothing, unless both are pending and of one item.
    static bool Join(int intoId, int fromId) {
        const auto into = std::ranges::find(evtLists, intoId, &PropertyCredit::evtId);
        const auto from = std::ranges::find(evtLists, fromId, &PropertyCredit::evtId);
        if (into == evtLists.end() || from == evtLists.end() || into == from || into->itemId != from->itemId)
            return false;
        into->count += from->count;
        evtLists.erase(from);
        return true;
    }
};

}  // namespace Fish
