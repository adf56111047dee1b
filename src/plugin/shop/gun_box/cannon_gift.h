#pragma once

#include <string>
#include <vector>

#include "plugin/messages/bag_records.h"

namespace Fish {

/// The gun boxes that the server last offered.
class CannonGift {
public:
    using Product = MsgCannonGiftList::Product;

    /// Those whose sale has begun and not yet ended, on the device's clock.
    static std::vector<Product> GetValidProducts();
    /// Takes out the first product of that id.
    static void Remove(const std::string& prodId);

    static inline std::vector<Product> products;
};

}  // namespace Fish
