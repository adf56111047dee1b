/*
 * Binds each field of a bag entry to a name equal to its member's, so that scripts can reach it by
 * name. Renaming a string here breaks whatever looks the field up by it.
 */
#include "plugin/core/player/bag_items.h"

#include "engine/scene/registry.h"

namespace Fish {

void BagItemInfo::Describe(Class<BagItemInfo>& c) {
    c.RuntimeField("id", &BagItemInfo::id)
        .RuntimeField("itemId", &BagItemInfo::itemId)
        .RuntimeField("idArray", &BagItemInfo::idArray)
        .RuntimeField("active", &BagItemInfo::active)
        .RuntimeField("count", &BagItemInfo::count)
        .RuntimeField("icon", &BagItemInfo::icon)
        .RuntimeField("actions", &BagItemInfo::actions)
        .RuntimeField("special", &BagItemInfo::special)
        .RuntimeField("expires", &BagItemInfo::expires)
        .RuntimeField("paramsObj", &BagItemInfo::paramsObj);
}

}  // namespace Fish
