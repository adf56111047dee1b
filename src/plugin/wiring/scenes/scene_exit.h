#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Leaves the application by the back key, where the platform lets the back key leave it: at once, or once the native
/// SDK has asked the player.
class SceneExit : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    static void Leave();
};

}  // namespace Fish
