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
        canvas->receivesTouches |= marker.needTouch;
    }
    return renderer;
}

}  // namespace

// At once, so that a window is never drawn out of order; and again at the start, when its creator has placed it.
void SortingNode::OnCreate() { SortingNodeManager::needSorting = true; }
void SortingNode::OnStart() { SortingNodeManager::needSorting = true; }

void SortingNodeManager::OnLateUpdate() {
    if (!std::exchange(needSorting, false)) return;
    sortingOrder_ = 1;
    for (const char* name : {"Canvas", "ui_popup"})
        if (const Ref<Node> root = Scene::Find(name)) Walk(root, false);
}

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
    if (setParticle && !node->Get<ParticleSystem>()) {
        const Ref<ParticleSystem> placeholder = node->Add<ParticleSystem>();
        placeholder->emission = false;
        placeholder->SetEnabled(false);
    }
}

}  // namespace Fish
