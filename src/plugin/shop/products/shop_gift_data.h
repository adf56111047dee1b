#pragma once

#include <optional>
#include <string>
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

    /// What a package's button reads for its price in coupons: free, one yuan, or the coupons.
    static std::string PriceText(int coupons);
    /// A package's content count: a plain number grouped by thousands, as every figure of the shops is; any other text
    /// as the server wrote it.
    static std::string CountText(const std::string& count);
    /// How far a strip of packages `stripWidth` wide scrolls to bring the first crystal pack of these packages into
    /// view: not at all without one, and never past either end of the strip.
    float CrystalScroll(float stripWidth) const;
};

}  // namespace Fish
