#pragma once

#include <memory>

namespace Fish {

/// The newcomer's three-day gift, as far as the server offers it.
class ThreeDayGiftModel {
public:
    static const std::shared_ptr<ThreeDayGiftModel>& inst() {
        static const auto model = std::make_shared<ThreeDayGiftModel>();
        return model;
    }

    bool canShow = false;
    bool isRewardGeted = false;
};

/// The growth gift's state.
class GrowthGiftData {
public:
    static const std::shared_ptr<GrowthGiftData>& inst() {
        static const auto data = std::make_shared<GrowthGiftData>();
        return data;
    }

    /// Every step has been taken.
    bool finished = false;
};

}  // namespace Fish
