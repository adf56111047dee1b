#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/actions/g_action.h"

namespace Fish {

/// Steps the actions of every node. Only its pass changes the lists, so an action may run and stop others freely.
class GActionManager {
public:
    static void Run(const Ref<Node>& node, ActionPtr action);
    static void Stop(const Ref<Node>& node, const ActionPtr& action);
    static void StopAll(const Ref<Node>& node);
    /// The pass; the global object calls it once a frame.
    static void Update();

private:
    struct NodeActions {
        Ref<Node> node;
        std::vector<ActionPtr> list;
    };

    static void StartQueued();
    static std::vector<NodeActions>::iterator Find(const Ref<Node>& node);

    /// In the order in which the nodes were made.
    static inline std::vector<NodeActions> actions;
    static inline std::vector<std::pair<Ref<Node>, ActionPtr>> cacheActions;
};

/// Stops the actions of its node when that is destroyed.
class StopWhenDestroy : public Component {
    void OnDestroy() override { StopAllActions(GetNode()); }
};

/// Makes the actions, timers and their components known to templates and scripts.
void RegisterActions();

}  // namespace Fish
