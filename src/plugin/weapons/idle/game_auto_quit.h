#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}

namespace Fish {

/// Makes the local player leave the table after `kIdleSeconds` without a touch, showing the last
/// `kCountdownSeconds` of them. Auto-fire stops the count, and its lock and fury keep it full.
class GameAutoQuit : public Component {
public:
    static void Describe(Class<GameAutoQuit>& c);

    static constexpr int kIdleSeconds = 600;
    static constexpr int kCountdownSeconds = 10;

    /// Once a second: counts down, shows the tip near the end and asks to leave at the end.
    void OnTimer();

    Ref<Node> tipsNode;
    Ref<Text> tipsSecond;
    /// Idle seconds left.
    int seconds = kIdleSeconds;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Reset();
    static bool IsCounting();

    bool left_ = false;
};

}  // namespace Fish
