#pragma once

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Fades, or shuts off from touches, its node and all that is below it.
class CanvasGroup : public Component {
public:
    static void Describe(Class<CanvasGroup>& c);
    CanvasGroup() { AddRole(ComponentRole::CanvasGroup); }

    // Whether all the groups on and above `node` allow it.
    static bool TakesTouches(const Ref<Node>& node) { return AllAllow(node, &CanvasGroup::blocksRaycasts); }
    static bool IsInteractable(const Ref<Node>& node) { return AllAllow(node, &CanvasGroup::interactable); }

    float alpha = 1;
    /// When off, the widgets below still stop touches but don't react.
    bool interactable = true;
    /// When off, touches pass through.
    bool blocksRaycasts = true;

private:
    static bool AllAllow(Ref<Node> node, bool CanvasGroup::*permission);
};

}  // namespace engine
