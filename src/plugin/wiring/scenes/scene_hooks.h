#pragma once

#include <functional>

namespace Fish {

/// What the lobby's and the login's scene scripts ask of the features that take part in them. Each feature sets its
/// own when it registers; until then the scene does without.
struct SceneHooks {
    static SceneHooks inst;

    /// Whether the forced tutorial is done or may be skipped.
    std::function<bool()> isSkipForceGuide = [] { return true; };
    /// The step that the lucky-wheel activity has reached.
    std::function<int()> luckyWheelStep = [] { return 0; };
    /// Empties what the shop keeps of the last login, when the login screen opens.
    std::function<void()> clearShopData = [] {};
    /// Forgets the lobby's notices when the login screen goes.
    std::function<void()> releaseLobbyNotice = [] {};
};

}  // namespace Fish
