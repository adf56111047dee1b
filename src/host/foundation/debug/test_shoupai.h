#pragma once

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace engine {
class Camera;
}

namespace Host {

/// A scene's trial of a tile's flight: when the scene starts, the tile leaves the hand camera's view for its place on
/// the table, turning upright and growing to full size over three seconds.
class test_shoupai final : public Component {
public:
    static void Describe(Class<test_shoupai>& c);

    Ref<Node> ttObj;
    Ref<Camera> shouPaiCamera, tableCamera;
    /// Where the tile lands among the others, and the point it flies to.
    Ref<Node> _southOpen, toPos;

private:
    void OnStart() override;
};

}  // namespace Host
