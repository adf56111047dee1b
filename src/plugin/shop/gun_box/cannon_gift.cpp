/*
 * Keeps the server's gun box offers in one static list, returning those now on sale and dropping
 * an ended one.
 */
#include "plugin/shop/gun_box/cannon_gift.h"

#include <algorithm>

#include "plugin/core/util/utils.h"

namespace Fish {

std::vector<CannonGift::Product> CannonGift::GetValidProducts() {
    // Both bounds are strict, so a product is already out at the very second of its endTime.
    const int64_t now = Utils::GetTimeStamp();
    std::vector<Product> valid;
    std::ranges::copy_if(products, std::back_inserter(valid),
                         [now](const Product& product) { return product.bgnTime < now && now < product.endTime; });
    return valid;
}

void CannonGift::Remove(const std::string& prodId) {
    const auto found = std::ranges::find(products, prodId, &Product::prodId);
    if (found != products.end()) products.erase(found);
}

}  // namespace Fish
