#pragma once

#include "engine/scene/hook.h"

namespace Fish {

/// What the lobby's and the login's scene scripts ask of the features that take part in them. Each feature sets its
/// own when it registers.
struct SceneHooks {
    static SceneHooks inst;

    /// Whether the forced tutorial is done or may be skipped.
    engine::Hook<bool()> isSkipForceGuide{"SceneHooks.isSkipForceGuide", [] { return true; }};
    /// The step that the lucky-wheel activity has reached.
    engine::Hook<int()> luckyWheelStep{"SceneHooks.luckyWheelStep"};
    /// Empties what the shop keeps of the last login, when the login screen opens.
    engine::Hook<void()> clearShopData{"SceneHooks.clearShopData"};
    /// Forgets the lobby's notices when the login screen goes.
    engine::Hook<void()> releaseLobbyNotice{"SceneHooks.releaseLobbyNotice"};
};

}  // namespace Fish
