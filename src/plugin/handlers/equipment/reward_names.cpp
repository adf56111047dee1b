/*
 * Turns a server reward name into a client item id by checking the prefix, the digits and the
 * range in turn, and logs each name that fails.
 */
#include "plugin/handlers/equipment/reward_names.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "plugin/config/item_id.h"
#include "plugin/core/prelude.h"

namespace Fish::Handlers {

int ClientItemId(std::string_view name) {
    constexpr std::string_view kPrefix = "item:";
    const std::string_view kind = name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : std::string_view();
    // all_of holds for an empty text, hence the separate check.
    const bool digits = !kind.empty() && std::ranges::all_of(kind, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int> id = digits ? engine::TryParseInt(kind) : std::nullopt;
    // With an offset of 10000, 10001 gives 1 and 19999 gives 9999, while 10000 and 20000 are
    // refused.
    if (!id || *id <= ItemId::kServerOffset || *id >= 2 * ItemId::kServerOffset) {
        Log::Warning("Not an item's reward name: {0}", name);
        return 0;
    }
    return *id - ItemId::kServerOffset;
}

}  // namespace Fish::Handlers
