#pragma once

#include "engine/scene/component.h"
#include "engine/ui/mask.h"
#include "plugin/core/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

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

/// Gives a sorting node to the node and to each node below it that draws, unless it has one or is a particle system.
void AddSortingNodes(const Ref<Node>& node);

/// Makes a template of the table show in a window: the node and all below it go onto the "UI" layer; `setScale`
/// makes it 100 UI units to a view unit, `setRoot` gives the node a sorting node, `setChildren` gives them to its
/// drawn children, and `setParticle` adds a silent particle system where the node has none, to hold its place.
void ConvertToUiNode(const Ref<Node>& node, bool setScale, bool setRoot, bool setChildren, bool setParticle);

/// A mask for a list with particles in it. Any mask cuts the particles that its own canvas draws; this one also cuts
/// those below it that a window with a canvas of its own draws apart, by giving them its box in the world.
class ParticleMask : public Mask {
public:
    static void Describe(Class<ParticleMask>& c) { c.Base<Mask>(); }

private:
    // Each frame, so that a window that pops in, or a list that is filled later, is cut where it stands.
    void OnLateUpdate() override;
    void OnDisable() override { Release({}); }
    /// Lets go of the systems that are no longer below it.
    void Release(const std::vector<Ref<ParticleSystem>>& kept);

    std::vector<Ref<ParticleSystem>> clipped_;
};

}  // namespace Fish
