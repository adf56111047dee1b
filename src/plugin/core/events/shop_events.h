#pragma once

#include "plugin/core/events/event_center.h"

namespace Fish {
struct MsgShopThemeAddition;
}  // namespace Fish

// Events of the shops, payment and the bag.
namespace Fish::Events {

// Shop
/// tab
inline constexpr Event<std::string> EVT_SHOP_CHANGE_TAB{"shop_change_tab"};
inline constexpr Event<> EVT_SHOP_CLOSE{"shop_change_close"};
inline constexpr Event<> CLOSE_SHOP{"close_shop"};
inline constexpr Event<> EVT_SHOP_CHARGE_SUCCESS{"shop_charge_success"};
inline constexpr Event<> EVT_CONCH_SUCCESS{"evt_conch_success"};
/// productId
inline constexpr Event<std::string> EVT_ON_PRODUCTDELIVERY{"evt_on_productdelivery"};
/// percent
inline constexpr Event<int> EVT_BUY_GOLD_ADDITION{"buy_gold_addition"};
inline constexpr Event<std::shared_ptr<MsgShopThemeAddition>> EVT_SHOP_THEME_ADDITION{"shop_theme_addition"};

// Gifts and offers
inline constexpr Event<> NOBLE_GIFT_BUY{"noble_gift_buy"};
inline constexpr Event<> EVT_PENNY_CHARGE_SUCCESS{"penny_charge_success"};
inline constexpr Event<> EVT_SHOW_RECHARGE_BTN{"show_recharge_btn"};
inline constexpr Event<> EVT_HIDE_RECHARGE_BTN{"hide_recharge_btn"};
inline constexpr Event<> EVT_GET_GIFT_STORE{"get_gift_store"};
inline constexpr Event<> EVT_GET_NEW_GIFT_STORE{"get_new_gift_store"};
inline constexpr Event<> EVT_HIDE_NEW_GIFT_BTN{"hide_new_gift_btn"};
/// productId
inline constexpr Event<std::string> EVT_WEAPON_GIFT_BUY{"weapon_gift_buy"};

// Medal shop and gun boxes
/// productId
inline constexpr Event<std::string> EVT_MEDAL_HUANQU_SUCCESS{"huanqu_success"};
inline constexpr Event<> EVT_MEDAL_SHOP_DATA_CHG{"medal_shop_data_chg"};
inline constexpr Event<> EVT_GUNBOX_BUY_PRODUCT{"evt_gunbox_buy_product"};
inline constexpr Event<> EVT_GUNBOX_OPEN_BOX{"evt_gunbox_buy_product"};
/// productId
inline constexpr Event<std::string> EVT_GUNBOX_END{"evt_gunbox_end"};

// Bag
/// itemId
inline constexpr Event<int> EVT_CLICK_BAG_ITEM{"click_bag_item"};
/// code
inline constexpr Event<int> EVT_BAG_ITEM_BUY{"bag_item_buy"};
inline constexpr Event<> EVT_BAG_ITEM_CHANGE{"bag_item_change"};
inline constexpr Event<> EVT_ITEM_LIST_RECIVE{"item_list_recive"};
/// reason, userId, userName
inline constexpr Event<int, int, std::string> EVT_VERIFY_CALL_BACK{"verify_call_back"};
inline constexpr Event<> EVT_PRESENT_CALL_BACK{"present_call_back"};
/// server id
inline constexpr Event<int> EVT_TO_OPEN_PVP_BAOXIANG{"EVT_TO_OPEN_PVP_BAOXIANG"};

}  // namespace Fish::Events
