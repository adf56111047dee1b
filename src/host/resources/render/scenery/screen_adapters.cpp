/*
 * Fits world objects to the shape of the screen, and puts renderers on a sorting layer. The two
 * stretching adapters share one function and differ only in the axis that counts as up, while the
 * background has a rule of its own.
 */
#include "host/resources/render/scenery/screen_adapters.h"

#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace Host {
namespace {

constexpr float kBackgroundAspect = 2;

/// `upAxis` is the node's axis that runs up the screen.
void StretchToScreen(Node& node, float Vec3::*upAxis) {
    // This is the screen's aspect over the design's. With a design of 1136 x 640, a screen of 2272
    // x 640 gives 2 and doubles x; one of 1136 x 1280 gives 0.5, and dividing by that doubles the
    // up axis.
    const float ratio = (Screen::Size().x / Screen::kDesignWidth) / (Screen::Size().y / Screen::kDesignHeight);
    // The stretch multiplies the current scale, so each call of ScaleRoot builds on the one
    // before.
    Vec3 scale = node.LocalScale();
    if (ratio >= 1) {
        scale.x *= ratio;
    } else {
        scale.*upAxis /= ratio;
    }
    node.SetLocalScale(scale);
}

}  // namespace

void ParticleScreenAdapter::Describe(Class<ParticleScreenAdapter>& c) {
    c.Method("ScaleRoot", &ParticleScreenAdapter::ScaleRoot);
}

void ParticleScreenAdapter::ScaleRoot() { StretchToScreen(*GetNode(), &Vec3::y); }

void PlaneScreenAdapter::Describe(Class<PlaneScreenAdapter>& c) {
    c.Method("ScaleRoot", &PlaneScreenAdapter::ScaleRoot);
}

void PlaneScreenAdapter::ScaleRoot() { StretchToScreen(*GetNode(), &Vec3::z); }

void RarevuvBgAdapt::OnStart() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // An aspect of 2.4 gives an x scale of 1.2. A narrower screen leaves the node's scale
    // untouched.
    if (aspect > kBackgroundAspect) GetNode()->SetLocalScale({aspect / kBackgroundAspect, 1, 1});
}

void OrderLayerSorting::Describe(Class<OrderLayerSorting>& c) {
    c.Field("SortingLayerID", &OrderLayerSorting::SortingLayerID)
        .Field("meshRenderers", &OrderLayerSorting::meshRenderers)
        .Field("orders", &OrderLayerSorting::orders)
        .Method("Init", &OrderLayerSorting::Init);
}

void OrderLayerSorting::Init() {
    if (orders.size() != meshRenderers.size()) return;
    for (const std::vector<Ref<Renderer>>& group : meshRenderers)
        for (const Ref<Renderer>& renderer : group)
            if (renderer) renderer->sortingLayer = static_cast<SortingLayer>(SortingLayerID);
}

}  // namespace Host
