/*
 * Numbers the drawing order of marked nodes and cuts particles to a mask's box. A new SortingNode
 * raises the shared needSorting flag, and the manager answers it late in the frame by walking the
 * scene's canvas and then the popups, counting up as it goes. ParticleMask works apart from this
 * and refreshes its clip boxes each frame.
 */
#include "plugin/core/ui/sorting_node.h"

#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace Fish {
namespace {

/// The node's own renderer, or else a canvas that takes the node out of the one above.
Ref<Renderer> RendererOf(const SortingNode& marker) {
    Ref<Renderer> renderer = marker.Get<Renderer>();
    if (!renderer) {
        const Ref<Canvas> added = marker.GetNode()->Add<Canvas>();
        added->receivesTouches = false;
        renderer = added;
    }
    if (const Ref<Canvas> canvas = renderer.As<Canvas>()) {
        canvas->overrideSorting = true;
        // Touches are switched on here but not off: a canvas that already received them still does
        // when needTouch is false.
        canvas->receivesTouches |= marker.needTouch;
    }
    return renderer;
}

}  // namespace

// At once, so that a window is never drawn out of order; and again at the start, when its creator has placed it.
void SortingNode::OnCreate() { SortingNodeManager::needSorting = true; }
void SortingNode::OnStart() { SortingNodeManager::needSorting = true; }

void SortingNodeManager::OnLateUpdate() {
    // The flag is cleared before the walk, so many requests in one frame cost a single walk, and
    // one raised during it is kept for the next.
    if (!std::exchange(needSorting, false)) return;
    sortingOrder_ = 1;
    for (const char* name : {"Canvas", "ui_popup"})
        if (const Ref<Node> root = Scene::Find(name)) Walk(root, false);
}

// Numbers a node before its children, so children draw over it and later siblings over earlier
// ones. A particle system without a marker counts if some node above it has one: a marked window
// takes 1, its particles 2 and a marked button after them 3.
void SortingNodeManager::Walk(const Ref<Node>& node, bool belowSortingNode) {
    const Ref<SortingNode> marker = node->Get<SortingNode>();
    Ref<Renderer> renderer;
    if (marker)
        renderer = RendererOf(*marker);
    else if (belowSortingNode)
        renderer = node->Get<ParticleSystem>();
    if (renderer) {
        renderer->sortingLayer = SortingLayer::Popup;
        renderer->sortingOrder = sortingOrder_++;
    }
    for (const Ref<Node>& child : node->ChildrenView()) Walk(child, belowSortingNode || marker);
}

void AddSortingNodes(const Ref<Node>& node) {
    // Particle systems are passed over because Walk numbers them by themselves below a marker.
    if (node->Get<Renderer>() && !node->Get<SortingNode>() && !node->Get<ParticleSystem>()) node->Add<SortingNode>();
    for (const Ref<Node>& child : node->ChildrenView()) AddSortingNodes(child);
}

void ConvertToUiNode(const Ref<Node>& node, bool setScale, bool setRoot, bool setChildren, bool setParticle) {
    const auto putOnUiLayer = [](const auto& self, const Ref<Node>& each) -> void {
        each->SetLayer(kLayerUI);
        for (const Ref<Node>& child : each->ChildrenView()) self(self, child);
    };
    putOnUiLayer(putOnUiLayer, node);
    if (setScale) node->SetLocalScale({100, 100, 100});
    if (setRoot) node->GetOrAdd<SortingNode>();
    if (setChildren) AddSortingNodes(node);
    // The placeholder comes last: AddSortingNodes passes over a node with a particle system, so an
    // earlier one would cost the node its marker when setRoot is off.
    if (setParticle && !node->Get<ParticleSystem>()) {
        const Ref<ParticleSystem> placeholder = node->Add<ParticleSystem>();
        placeholder->emission = false;
        placeholder->SetEnabled(false);
    }
}

void ParticleMask::OnLateUpdate() {
    const Node& node = *GetNode();
    const Rect local = node.LocalRect();
    // All four corners are taken, since a rotated node's lowest and highest points in the world
    // can be any of them.
    Vec2 min = node.ToWorld(local.Min()).xy(), max = min;
    for (const Vec2 corner : {Vec2{local.Max().x, local.y}, local.Max(), Vec2{local.x, local.Max().y}}) {
        const Vec2 world = node.ToWorld(corner).xy();
        min = {std::min(min.x, world.x), std::min(min.y, world.y)};
        max = {std::max(max.x, world.x), std::max(max.y, world.y)};
    }
    std::vector<Ref<ParticleSystem>> systems = node.GetAllInChildren<ParticleSystem>();
    // Release compares the previous list with the new one, so it has to run before clipped_ is
    // replaced.
    Release(systems);
    for (const Ref<ParticleSystem>& system : systems) system->clipBox = Rect::Between(min, max);
    clipped_ = std::move(systems);
}

void ParticleMask::Release(const std::vector<Ref<ParticleSystem>>& kept) {
    for (const Ref<ParticleSystem>& system : clipped_)
        if (system && std::ranges::find(kept, system) == kept.end()) system->clipBox.reset();
    // An empty list lets go of everything, as OnDisable asks; otherwise the caller replaces
    // clipped_ itself.
    if (kept.empty()) clipped_.clear();
}

}  // namespace Fish
