/*
 * Decides how a tapped offer is paid: ordered directly, confirmed in coupons, or sent to a top-up.
 * The Buy functions weigh the price against the player's conch through IsShort. With enough,
 * Confirm asks first, and the order goes out only from its callback; with too few, StoreEx takes
 * over or a message box leads to the coupon page. Nothing here lowers the balance itself.
 */
#include "plugin/shop/newcomer/newer_purchase.h"

#include "plugin/config/config.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/shop/products/store.h"
#include "plugin/shop/purchase/store_ex.h"

namespace Fish::NewerPurchase {
namespace {

constexpr int kCouponsAYuan = 10;
constexpr int kRealNameNotice = 2;
/// The one package that a player who has not bought the first gift always tops up for.
constexpr const char* kFirstGiftPackage = "VK28TEXGIFTSTORE12209";

void Confirm(const std::string& text, const std::string& productId) {
    // The id is captured by value, because the callback may run after this function has returned.
    MessageBox::Inst()->Show({kNoOwner, [productId] { NetSender::OrderTransaction(productId); }}, {}, text);
}

void AskForRealName() {
    if (!Certificate::isCertification) EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, kRealNameNotice);
}

}  // namespace

// A balance equal to the price is enough: 60 coupons pay for 60.
bool IsShort(int price) { return HandlerPlayerProperty::inst()->conch < price; }

void ShowConch() {
    LobbyContext::Inst()->showShop("conch", false);
    AskForRealName();
}

void BuyGift(const std::string& productId, int price) {
    const std::string name = Config::Str("新手礼包");
    if (IsShort(price)) return StoreEx::inst().Buy(productId, "", name, price);
    Confirm(Config::StrFormat("string_xiaohaodianquanduihuan", price, "", name), productId);
}

void BuyProduct(const ShopData::CommonProduct& product) {
    // Coupon packs, and anything else sold for money, go straight to the order and the platform's payment: a price in
    // yuan is no count of coupons.
    if (product.type == ShopData::ProductType::Conch || product.buyType == ShopData::BuyType::DirectBuy) {
        return NetSender::OrderTransaction(product.productId);
    }
    const std::string name = Config::Str(product.name);
    if (!IsShort(product.price)) {
        return Confirm(Config::StrFormat("string_xiaohaodianquanduihuan", product.price, "", name), product.productId);
    }
    // Only a verified player goes on to StoreEx; others get the box, whose button leads to the
    // coupon page and the real-name notice.
    if (Certificate::isCertification) return StoreEx::inst().Buy(product.productId, name, product.price);
    MessageBox::Inst()->Show({kNoOwner, [] { ShowConch(); }}, Config::Str("点券不足，请充值"));
}

void BuyPackage(const MsgNewGiftStore::Package& package) {
    const int price = package.price * kCouponsAYuan;
    // Zero has to be caught before the balance check: it would pass as affordable and ask the
    // player to confirm a price of 0.
    if (price == 0) return NetSender::SendFishMsg("game", "gift_store_free_get", {{"productId", package.prodId}});
    const bool mustTopUp = package.prodId == kFirstGiftPackage && !Store::inst()->bought1Gift;
    // mustTopUp overrides a sufficient balance: with 100 coupons and a price of 60, the first-gift
    // package still skips Confirm until bought1Gift is true.
    if (!IsShort(price) && !mustTopUp) {
        return Confirm(Config::StrFormat("string_xiaohaodianquanduanhuanlibao", price), package.prodId);
    }
    if (Certificate::isCertification) return StoreEx::inst().Buy(package.prodId, "", Config::Str("礼包"), price);
    MessageBox::Inst()->Show({kNoOwner,
                              [] {
                                  EventCenter::Trigger(Events::EVT_SHOP_CHANGE_TAB, std::string("conch"));
                                  AskForRealName();
                              }},
                             Config::Str("点券不足，请充值"));
}

}  // namespace Fish::NewerPurchase
