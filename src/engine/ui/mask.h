#pragma once

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Shows its node's descendants, and lets them be touched, only inside the node's rectangle.
class Mask : public Component {
public:
    static void Describe(Class<Mask>& c) { c.Field("shaped", &Mask::shaped).Field("showGraphic", &Mask::showGraphic); }
    Mask() { AddRole(ComponentRole::Mask); }

    /// Cuts to the outline of the node's graphic instead, as for a round portrait.
    bool shaped = false;
    bool showGraphic = true;
};

}  // namespace engine
