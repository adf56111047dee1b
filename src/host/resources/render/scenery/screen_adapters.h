#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace engine {
class Renderer;
}

namespace Host {

/// Stretches an effect that was made for 1136 x 640 over a wider or a taller screen.
class ParticleScreenAdapter : public Component {
public:
    static void Describe(Class<ParticleScreenAdapter>& c);
    void ScaleRoot();

private:
    void OnStart() override { ScaleRoot(); }
};

/// The same for a plane, which lies in x and z.
class PlaneScreenAdapter : public Component {
public:
    static void Describe(Class<PlaneScreenAdapter>& c);
    void ScaleRoot();

private:
    void OnStart() override { ScaleRoot(); }
};

/// Widens a background that is twice as wide as high, on a screen that is wider still.
class RarevuvBgAdapt : public Component {
    void OnStart() override;
};

/// Puts groups of meshes on one sorting layer.
class OrderLayerSorting : public Component {
public:
    static void Describe(Class<OrderLayerSorting>& c);

    /// Does nothing unless there is an entry of `orders` for each group. The meshes keep their sorting orders.
    void Init();

    int SortingLayerID = 3;
    std::vector<std::vector<Ref<Renderer>>> meshRenderers;
    std::vector<Vec2> orders;
};

}  // namespace Host
