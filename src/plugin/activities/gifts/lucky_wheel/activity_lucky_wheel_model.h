#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgGameData;

/// The offer of the lucky wheel that follows a purchase of gold, and the spin that the server decided.
class ActivityLuckyWheelModel {
public:
    static constexpr int kNoOffer = 0;
    static constexpr int kOffered = 1;
    /// A bought spin whose result is still to be shown.
    static constexpr int kBought = 2;
    /// The ring value of a sector that passes the spin on to the next ring inwards.
    static constexpr int kArrow = -1;

    static void Describe(Class<ActivityLuckyWheelModel>& c);

    /// Game 28's product list of the wheel closes the activity when it is empty; it never opens it.
    static void SetGameData(const MsgGameData& data);
    /// The value where the result lies, when the server's ring and sector name one.
    static std::optional<int> ResultValue();

    static inline int activityStep = kNoOffer;
    static inline bool isActivityOpen = true;
    static inline int64_t purchaseGold = 0;
    /// The centre's percentage.
    static inline int purchaseMultiple = 0;
    static inline int otherAddGold = 0;
    static inline int64_t totalGold = 0;
    /// Percentages per ring: the outer, middle and inner ring, then the centre.
    static inline std::vector<std::vector<int>> wheelInfo;
    /// Price of a spin, in coupons.
    static inline int coupon = 0;
    /// 0 outer, 1 middle, 2 inner, 3 centre.
    static inline int resultRound = 0;
    static inline int resultIndex = 0;
    static inline int smallReward = 0;
    static inline int bigReward = 0;
    /// The shop's products that carry the offer.
    static inline std::vector<std::string> shopList;
};

/// How a ring value is shown: "120%" for 20.
std::string LuckyWheelPercent(int value);

void InitLuckyWheelHandlers();

}  // namespace Fish
