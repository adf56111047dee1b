#include "plugin/config/shop_rows.h"

#include "plugin/config/tables.h"

namespace Fish {
namespace {

constexpr int kCouponShop = 4;

}  // namespace

Config::ConfigShop Config::ConfigShop::Read(const TableRow& row) {
    return {
        .goods_id = row.IntKey(),
        .shop_type = row.Int("shop_type"),
        .goods_icon = row.Text("goods_icon"),
        .price = row.Int("price"),
        .goods_type = row.Int("goods_type"),
        .number = row.Int("number"),
    };
}

Config::ProductConf Config::ProductConf::Read(const TableRow& row) {
    return {
        .id = row.Key(),
        .displayName = row.Text("displayName"),
        .price = row.Int("price"),
        .prodType = row.Int("prodType"),
    };
}

Config::MoneyTree Config::MoneyTree::Read(const TableRow& row) {
    return {
        .position_id = row.IntKey(),
        .item_id = row.Int("item_id"),
        .number = row.Int("number"),
        .work_integral = row.Int("work_integral"),
    };
}

Config::Row<Config::ConfigShop> Config::GetStoreConfig(int goodsId) { return inst.storeConfigs.Find(goodsId); }

int Config::GetInnerId(int coupon) {
    const auto pack = inst.storeConfigs.FindFirst(
        [&](const ConfigShop& goods) { return goods.shop_type == kCouponShop && goods.number >= coupon; });
    return FieldOf(pack, &ConfigShop::goods_id);
}

Config::Row<Config::ProductConf> Config::GetProduct(std::string_view productId) {
    return inst.products.Find(std::string(productId));
}

Config::Row<Config::MoneyTree> Config::GetMoneyTree(int positionId) { return inst.moneyTree.Find(positionId); }

}  // namespace Fish
