#include "plugin/config/lottery_rows.h"
#include "plugin/config/shop_rows.h"
#include "plugin/config/table_fill.h"
#include "plugin/config/tables.h"

namespace Fish {

ShopTables::ShopTables() = default;
ShopTables& ShopTables::operator=(ShopTables&&) = default;
ShopTables::~ShopTables() = default;

void ShopTables::Load() {
    Fill(lotterys, "ct_lottery");
    Fill(lotteryUnions, "ct_lottery_union");
    Fill(turnTable, "ct_lucky_turntable");
    Fill(storeConfigs, "ct_shop");
    Fill(products, "ct_store");
    Fill(moneyTree, "ct_pocket_shop");
}

}  // namespace Fish
