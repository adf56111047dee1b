#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fish {

struct MsgGameData;

/// A product of the older store, which only a few offers still read.
struct StoreProduct {
    StoreProduct() = default;
    StoreProduct(std::string id, int prodType, int price) : id(std::move(id)), price(price), prodType(prodType) {}

    std::string id;
    int innerId = 0;
    std::string displayName;
    int huanquFeeContent = 0;
    int price = 0;
    int prodType = 1;
};

/// The older store object. Of it only the first-charge flag and the bought flag of one gift are still read.
class Store {
public:
    static const std::shared_ptr<Store>& inst();

    /// Takes the two flags from the hall's game data.
    void SetGameData(const MsgGameData& gameData);
    /// The product id of the one coupon-priced gift the older store knows, by its inner id.
    static std::optional<std::string> GetConchProdId(int innerId);
    /// The older store fills nothing.
    void InitProduct() {}

    std::vector<std::string> conchProductList;
    int isPenny = 0;
    bool bought1Gift = false;
    std::map<std::string, StoreProduct> normalProductList;
};

}  // namespace Fish
