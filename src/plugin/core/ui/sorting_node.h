#pragma once

#include "engine/scene/component.h"
#include "engine/ui/mask.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Lifts its node onto the "Popup" sorting layer, where such nodes stack in the order of the tree: those of the scene's
/// canvas first, then the popups.
class SortingNode : public Component {
public:
    static void Describe(Class<SortingNode>& c) { c.Field("needTouch", &SortingNode::needTouch); }

    /// Without it, touches pass through everything below the node.
    bool needTouch = false;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Renumbers the sorting nodes, late in a frame in which one has appeared.
class SortingNodeManager : public Component {
public:
    static inline bool needSorting = false;

private:
    void OnLateUpdate() override;
    void Walk(const Ref<Node>& node, bool belowSortingNode);

    int sortingOrder_ = 0;
};

/// A mask for a list with particles in it. A canvas draws the particles below it in their place, so any mask cuts them.
class ParticleMask : public Mask {
public:
    static void Describe(Class<ParticleMask>& c) { c.Base<Mask>(); }
};

}  // namespace Fish
