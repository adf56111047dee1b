#pragma once

#include <functional>
#include <optional>
#include <string>

#include "plugin/core/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Fish {

/// The coupon top-up: when coupons are short for something, offers the first coupon pack that covers it and, once
/// that pack is delivered, orders the thing (or sends the command) by itself. One top-up waits at a time, and any
/// other order forgets it.
class StoreEx {
public:
    static void Describe(Class<StoreEx>& c);
    static StoreEx& inst();

    /// Offers the top-up for a product that costs `needCoupon` coupons. The count and name only fill the message.
    void Buy(const std::string& targetProdId, const std::string& targetProdCount, const std::string& targetProdName,
             int needCoupon);
    void Buy(const std::string& targetProdId, const std::string& targetProdName, int needCoupon);
    /// The same for a coupon-priced command; `paramName` may be none, and then the command goes without parameters.
    void Buy(const std::string& targetProdName, int needCoupon, const std::string& cmd, const std::string& action,
             const std::optional<std::string>& paramName, int paramValue);
    /// Forgets the waiting top-up.
    void Reset();
    /// Every delivered product comes here; the awaited pack continues the top-up.
    void OnDelivery(const std::string& couponProdId);

    std::optional<std::string> currCouponProdId;
    std::optional<std::string> currTargetProdId;
    std::optional<std::string> cmd;
    std::optional<std::string> action;
    std::optional<std::string> paramName;
    int paramValue = 0;

private:
    /// The confirm box; `then` stores what waits, after the pack's order.
    void Offer(int needCoupon, const std::string& countText, const std::string& name, std::function<void()> then);
};

}  // namespace Fish
