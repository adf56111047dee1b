#pragma once

#include <optional>
#include <vector>

#include "plugin/messages/gift_store_records.h"

namespace Fish {

/// The gift store's packages, as the server last sent them.
class ShopGiftData {
public:
    static ShopGiftData& inst() {
        static ShopGiftData data;
        return data;
    }

    /// None until the first reply; the shop shows its gift tab only after it.
    std::optional<std::vector<MsgGiftStore::Package>> packages;
};

}  // namespace Fish
