/*
 * Binds the fields of a single pending credit by name; the queue and its id counter are not bound
 * here.
 */
#include "plugin/core/player/property_credits.h"

#include "engine/scene/registry.h"

namespace Fish {

void PropertyCredit::Describe(Class<PropertyCredit>& c) {
    c.RuntimeField("evt", &PropertyCredit::evt)
        .RuntimeField("duration", &PropertyCredit::duration)
        .RuntimeField("count", &PropertyCredit::count)
        .RuntimeField("itemId", &PropertyCredit::itemId)
        .RuntimeField("delta", &PropertyCredit::delta)
        .RuntimeField("evtId", &PropertyCredit::evtId);
}

}  // namespace Fish
