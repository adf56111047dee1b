// Cannons, wings, the bag and the shop.

#include "plugin/net/requests/shop_requests.h"

#include "plugin/core/player/table_state.h"
#include "plugin/core/prelude.h"
#include "plugin/net/request_context.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/net/requests/weapon_requests.h"

namespace Fish {
namespace {

/// The server's name for a laser box of the bag; empty for any other item.
std::string_view LaserBoxType(std::string_view boxName) {
    // The whole name must match, including case: "jiguangbaoxiang3" gives "laser3". The results
    // are string literals, so the returned view stays valid after the caller's text is gone.
    if (boxName == "jiguangbaoxiang1") return "laser1";
    if (boxName == "jiguangbaoxiang2") return "laser2";
    if (boxName == "jiguangbaoxiang3") return "laser3";
    if (boxName == "jiguangbaoxiang4") return "laser4";
    // BagUseLaserBox does not stop on this result; the request still goes out, with an empty
    // boxType beside the item id.
    return "";
}

}  // namespace

// Unlike its neighbours, this one goes by whether a room is set, not by whether play has begun.
void NetSender::ChangeWeapon(int gunId) {
    // A player in room 12 whose play has not begun takes the table route; a room id of 0 or below
    // takes the other. Both branches send the same action and key, so a change to one belongs in
    // the other as well.
    if (TableState::roomId > 0) {
        SendTableMsg("table_call2", "chgGunCrg", {{"crgId", gunId}});
    } else {
        SendFishMsg("game", "chgGunCrg", {{"crgId", gunId}});
    }
}

void NetSender::ChangeWeaponNew(int batteryId, int level) {
    SendTableOrFishMsg("chg_new_battery", {{"batteryId", batteryId}, {"level", level}});
}

// This and WeaponUnclockGame send the same action by different routes. Neither looks at where the
// player is, so the caller has to pick the right one.
void NetSender::WeaponUnclockHall() { SendFishMsg("game", "activeGunCrg"); }

void NetSender::WeaponUnclockGame() { SendTableMsg("table_call2", "activeGunCrg"); }

// Paired with WeaponForgeFish, which sends the same action and key to the table. The choice is an
// int and goes out as it is, under "spar".
void NetSender::WeaponForge(int isUseRawCrystal) { SendFishMsg("game", "wpForge", {{"spar", isUseRawCrystal}}); }

void NetSender::WeaponForgeFish(int isUseRawCrystal) {
    SendTableMsg("table_call2", "wpForge", {{"spar", isUseRawCrystal}});
}

void NetSender::BatteryUpgrade(int itemId, int gunId) {
    SendFishMsg("game", "deal_new_battery_level_up", {{"itemId", itemId}, {"rareGunId", gunId}});
}

void NetSender::WeaponUseFromBag(int itemId) { SendFishMsg("game", "batteryItemUse", {{"itemId", itemId}}); }

void NetSender::RequestResolve(int itemId) { SendFishMsg("game", "crystalResolve", {{"itemId", itemId}}); }

// The key is "wingID" here but "wingId" in SetWingSkill; each spelling is part of its own message.
void NetSender::SendDressWingMsg(int wingId) { SendTableOrFishMsg("dressWing", {{"wingID", wingId}}); }

void NetSender::GetWingInfo() { SendFishMsg("game", "update_wing_info"); }

void NetSender::SetWingSkill(int wingId, int state) {
    SendFishMsg("game", "set_wing_state", {{"wingId", wingId}, {"state", state}});
}

void NetSender::SendUseWingBox(int itemId) { SendFishMsg("game", "use_wing_box", {{"itemId", itemId}}); }

void NetSender::ComboArtifact(int itemId) { SendFishMsg("game", "artifact_piece_compose", {{"itemId", itemId}}); }

void NetSender::ComboNbomb() { SendHallMsg("game", "synthetic_bomb"); }

void NetSender::BagInfo() { SendHallMsg("item", "list"); }

void NetSender::BagBuyItem(int count, int itemId) {
    SendFishMsg("item_fish", "buy", {{"count", count}, {"itemId", itemId}});
}

void NetSender::BagItemRecycle(int count, int itemId) {
    SendFishMsg("item_fish", "recycle", {{"count", count}, {"itemId", itemId}});
}

void NetSender::BagItemUseCard(int itemId, const std::string& phoneNum) {
    // The phone number is nested: params is an object with phoneNumber inside it, while itemId
    // stays at the top level.
    SendFishMsg("item_fish", "exchange", {{"itemId", itemId}, {"params", {{"phoneNumber", phoneNum}}}});
}

void NetSender::BagVerifyUserId(int toUserId) { SendHallMsg("game", "verifyUserId", {{"verifyUserId", toUserId}}); }

void NetSender::BagItemGive(int count, int itemId, int toUserId) {
    // The same count goes out under two keys, so giving 5 sends count 5 and itemCount 5.
    SendHallMsg("game", "present",
                {{"count", count}, {"itemId", itemId}, {"itemCount", count}, {"toUserId", toUserId}});
}

void NetSender::BagUseLaserBox(const std::string& boxName, int itemId) {
    // The action is spelled "user_laser_box" on the wire. The box name itself is not sent, only
    // the type derived from it.
    SendHallMsg("game", "user_laser_box", {{"itemId", itemId}, {"boxType", LaserBoxType(boxName)}});
}

// Makes two separate requests: the product list as a hall message, then the gift shelves as a fish
// message. A caller that needs both has two answers to wait for.
void NetSender::RequestStoreConfig() {
    SendHallMsg("game", "prod_list", {{"is_new", 1}});
    SendFishMsg("game", "get_gift_store_shelves");
}

void NetSender::RequestNewGiftStoreConfig() { SendFishMsg("game", "get_new_gift_store_shelves"); }

void NetSender::SendNewShopData() { SendFishMsg("game", "kr3d_prod_list"); }

void NetSender::OrderTransaction(const std::string& prodId) {
    const std::string ordered = prodId;  // The caller's text may be part of what the store is about to forget.
    // Has to come after the copy above and before the send, which therefore uses the copy and not
    // prodId.
    RequestContext::inst.resetStoreTopUp();
    SendHallMsg("store_fish", "order_transaction", {{"count", 1}, {"prodId", ordered}});
}

// Sends the same command, action and fields as OrderTransaction, so the server cannot tell them
// apart. The difference lies only in the local top-up state, and that decides which one to call.
void NetSender::RequestStoreTransaction(const std::string& productId) {
    SendHallMsg("store_fish", "order_transaction", {{"prodId", productId}, {"count", 1}});
}

void NetSender::RequestStoreTransactionAutoExchange(const std::string& recommendProductId,
                                                    const std::string& autoExchangeProdId) {
    // Carries two products: prodId is the one to order, exProdId the one for the automatic
    // exchange. Both parameters are strings, so their order matters.
    SendHallMsg("store_fish", "order_transaction_auto_exchange",
                {{"prodId", recommendProductId}, {"exProdId", autoExchangeProdId}, {"count", 1}});
}

// Needs an order id from the caller; the order_transaction methods above return nothing, so it
// cannot be taken from their result.
void NetSender::StoreFishBuy(const std::string& prodId, const std::string& orderId) {
    SendHallMsg("store_fish", "buy", {{"count", 1}, {"prodId", prodId}, {"orderId", orderId}});
}

void NetSender::GetMemberReward() { SendFishMsg("game", "member_daily_reward"); }

}  // namespace Fish
