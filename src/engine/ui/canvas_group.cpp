/*
 * Climbs from a node to the root and answers no at the first enabled group whose given flag is
 * off; without such a group, or without a node, it answers yes.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::Describe(Class<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::AllAllow(Ref<Node> node, bool CanvasGroup::*permission) {
    for (; node; node = node->Parent()) {
        const auto group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !(*group.*permission)) return false;
    }
    return true;
}

}  // namespace engine
