#pragma once

#include "plugin/config/config.h"

namespace Fish {

/// Goods of the in-game shop.
struct Config::ConfigShop {
    int goods_id = 0;
    int shop_type = 0;
    std::string goods_icon;
    int price = 0;
    int goods_type = 0;
    int number = 0;  ///< the units it gives

    static ConfigShop Read(const TableRow& row);
};

/// A product of the store.
struct Config::ProductConf {
    std::string id;
    std::string displayName;
    int price = 0;
    int prodType = 1;

    static ProductConf Read(const TableRow& row);
};

/// A slot of the pocket shop.
struct Config::MoneyTree {
    int position_id = 0;
    int item_id = 0;
    int number = 0;
    int work_integral = 0;  ///< the points it costs

    static MoneyTree Read(const TableRow& row);
};

}  // namespace Fish
