/*
 * Offers a coupon pack when coupons are short and, once that pack arrives, carries on with what
 * the player wanted. Both public roads, a product or a command, go through Offer, which stores the
 * wait only after the player confirms. OnDelivery then compares each delivered product with
 * currCouponProdId and sends the stored order or command. Placing an order clears these fields, so
 * what must survive it is stored or copied around the call.
 */
#include "plugin/shop/purchase/store_ex.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "plugin/config/config.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/shop_requests.h"

namespace Fish {

void StoreEx::Describe(Class<StoreEx>& c) {
    c.StaticProperty(
         "inst", +[] { return &inst(); })
        .Method("Reset", &StoreEx::Reset)
        .Method("OnDelivery", &StoreEx::OnDelivery)
        .Method("Buy", static_cast<void (StoreEx::*)(const std::string&, const std::string&, const std::string&, int)>(
                           &StoreEx::Buy));
}

StoreEx& StoreEx::inst() {
    static StoreEx store;
    return store;
}

void StoreEx::Buy(const std::string& targetProdId, const std::string& targetProdCount,
                  const std::string& targetProdName, int needCoupon) {
    // The target is stored by the callback, so a dismissed box leaves an earlier wait untouched.
    Offer(needCoupon, targetProdCount, targetProdName, [this, targetProdId] { currTargetProdId = targetProdId; });
}

void StoreEx::Buy(const std::string& targetProdId, const std::string& targetProdName, int needCoupon) {
    Buy(targetProdId, "", targetProdName, needCoupon);
}

void StoreEx::Buy(const std::string& targetProdName, int needCoupon, const std::string& command,
                  const std::string& commandAction, const std::optional<std::string>& name, int value) {
    Offer(needCoupon, "", targetProdName, [this, command, commandAction, name, value] {
        cmd = command;
        action = commandAction;
        paramName = name;
        paramValue = value;
    });
}

void StoreEx::Offer(int needCoupon, const std::string& countText, const std::string& name, std::function<void()> then) {
    const std::optional<std::string> pack = ShopData::inst.GetConponId(needCoupon);
    // When no pack covers the need, no box appears and nothing is stored.
    if (!pack) return;
    const std::string text = Format(Config::Str("string_dianquanbuzuchongzhichenggonghouzhijiegoumai"), needCoupon,
                                    countText, Config::Str(name));
    MessageBox::Inst()->Show({kNoOwner,
                              [this, pack = *pack, then] {
                                  // The order forgets any earlier top-up, so this one is stored after it.
                                  NetSender::OrderTransaction(pack);
                                  currCouponProdId = pack;
                                  then();
                              }},
                             {}, text);
}

void StoreEx::Reset() {
    currCouponProdId.reset();
    currTargetProdId.reset();
    cmd.reset();
    action.reset();
    paramName.reset();
    paramValue = 0;
}

void StoreEx::OnDelivery(const std::string& couponProdId) {
    // Other products leave the wait in place.
    if (!currCouponProdId || *currCouponProdId != couponProdId) return;
    if (currTargetProdId) {
        // The order clears currTargetProdId, so the id is copied before the call.
        const std::string target = *currTargetProdId;
        NetSender::OrderTransaction(target);
        currCouponProdId.reset();
        currTargetProdId.reset();
    } else if (cmd) {
        // With paramName \"id\" and paramValue 5 the command carries {\"id\": 5}; without a name
        // it carries an empty object, and paramValue is ignored.
        const Json params = paramName ? Json{{*paramName, paramValue}} : Json::Object();
        NetSender::SendFishMsg(*cmd, action.value_or(""), params);
        currCouponProdId.reset();
        cmd.reset();
        action.reset();
        paramName.reset();
        paramValue = 0;
    }
}

}  // namespace Fish
