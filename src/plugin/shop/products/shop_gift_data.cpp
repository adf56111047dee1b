/*
 * Turns package prices and counts into text, and finds how far the gift strip scrolls to reach the
 * crystal pack.
 */
#include "plugin/shop/products/shop_gift_data.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "plugin/config/config.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr int kOneYuan = 10;  ///< In coupons.
constexpr const char* kCrystal = "锻造水晶";
constexpr float kPackageWidth = 218;
/// How much of a strip the gift tabs show at once.
constexpr float kStripShown = 840;

}  // namespace

std::string ShopGiftData::PriceText(int coupons) {
    if (coupons == 0) return Config::Str("string_gift_free");  // Rather than asking for "0 coupons".
    if (coupons == kOneYuan) return "￥1";
    return Format("{0} {1}", coupons, Config::Str("点券"));
}

std::string ShopGiftData::CountText(const std::string& count) {
    const std::optional<int64_t> number = TryParseInt64(count);
    return number ? Utils::GetGainNumberString(*number) : count;
}

float ShopGiftData::CrystalScroll(float stripWidth) const {
    if (!packages) return 0;
    const auto crystal = std::ranges::find(*packages, std::string(kCrystal), &MsgGiftStore::Package::desc);
    if (crystal == packages->end()) return 0;
    const auto index = static_cast<float>(crystal - packages->begin());
    // A crystal at index 5 of ten packages (strip 2180) scrolls 5 * 218 = 1090; at index 8, 1744
    // is held to 2180 - 840 = 1340. A strip narrower than 840 makes that limit negative, and the
    // outer max gives 0.
    return std::max(0.0f, std::min(stripWidth - kStripShown, index * kPackageWidth));
}

}  // namespace Fish
