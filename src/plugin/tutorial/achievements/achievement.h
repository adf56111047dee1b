#pragma once

#include <memory>

namespace Fish {

/// The achievements, as far as the game data switches them on.
class Achievement {
public:
    static const std::shared_ptr<Achievement>& inst() {
        static const auto achievement = std::make_shared<Achievement>();
        return achievement;
    }

    /// The server offers the achievements.
    bool isShowAchievement = false;
};

}  // namespace Fish
