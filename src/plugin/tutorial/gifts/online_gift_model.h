#pragma once

#include <memory>

namespace Fish {

/// The online-time gift of a newbie table.
class OnlineGiftModel {
public:
    static const std::shared_ptr<OnlineGiftModel>& inst() {
        static const auto model = std::make_shared<OnlineGiftModel>();
        return model;
    }

    /// -1 until the server has told of a reward.
    int errorCode = -1;
    bool HasReward() const { return errorCode != -1; }
};

}  // namespace Fish
