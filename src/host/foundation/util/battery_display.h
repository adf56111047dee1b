#pragma once

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace engine {
class Text;
}

namespace Host {

/// A diagnostic read-out of the battery: its capacity and voltage, the current drawn, and how long a full charge
/// lasts at that current. A developer places it in a scene.
class BatteryDisplay final : public Component {
public:
    static void Describe(Class<BatteryDisplay>& c);

    /// When the current was last sampled, in seconds since the start.
    float t = 0;
    /// The current in mA.
    float e = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Text> capacityText_, currentText_;
};

}  // namespace Host
