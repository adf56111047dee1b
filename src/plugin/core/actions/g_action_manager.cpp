/*
 * Runs actions in one pass a frame. `Run` only queues and the stops only mark; the pass starts
 * what is queued, steps each node's list, and then drops entries that are empty or whose node is
 * gone. That split keeps the lists stable while actions run and call back into the manager. The
 * entries stay sorted by node id, which `Find` relies on.
 */
#include "plugin/core/actions/g_action_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/core/actions/animator_set_state_zero.h"
#include "plugin/core/actions/delay.h"
#include "plugin/core/actions/flip_card.h"
#include "plugin/core/actions/repeat.h"
#include "plugin/core/actions/timers.h"

namespace Fish {
namespace {

// `typeid` on a polymorphic reference gives the concrete class, so the log tells which kind of
// action failed.
void LogActionFailure(const std::exception& failure, const GAction& action) {
    Log::Error("GActionManager exception: {0}\nstacktrace: {1}", failure.what(), TypeName(typeid(action)));
}

/// Whether it is through.
bool StepAction(GAction& action, float dt) {
    if (action.markDelete) return true;
    try {
        action.Step(dt);
        return action.IsDone();
    } catch (const std::exception& failure) {
        LogActionFailure(failure, action);
        // An action that throws is not through: it stays in the list and is stepped again in the
        // next pass.
        return false;
    }
}

// Only the last action that is through leaves. Another that ended in the same pass is stepped once more.
void StepList(const Ref<Node>& node, std::vector<ActionPtr>& list, float dt) {
    auto leaving = list.end();
    for (auto action = list.begin(); action != list.end() && node; ++action)
        if (StepAction(**action, dt)) leaving = action;
    // Erasing waits until the walk is over, since it would invalidate the iterators.
    if (leaving != list.end()) list.erase(leaving);
}

}  // namespace

void GActionManager::Run(const Ref<Node>& node, ActionPtr action) {
    if (!action) throw Error("RunAction needs an action");
    // The component marks the node's started actions when the node is destroyed.
    node->GetOrAdd<StopWhenDestroy>();
    cacheActions.emplace_back(node, std::move(action));
}

std::vector<GActionManager::NodeActions>::iterator GActionManager::Find(const Ref<Node>& node) {
    const auto found = std::ranges::lower_bound(actions, node.Id(), std::less<>(),
                                                [](const NodeActions& entry) { return entry.node.Id(); });
    // The search yields the first id that is not smaller: among 3, 7, 9 a search for 5 lands on 7,
    // so the node itself must be compared.
    return found != actions.end() && found->node == node ? found : actions.end();
}

void GActionManager::Stop(const Ref<Node>& node, const ActionPtr& action) {
    const auto entry = Find(node);
    // An action that is not in this node's list is left alone, even if it runs on another node.
    if (entry != actions.end() && std::ranges::count(entry->list, action) > 0) action->markDelete = true;
}

void GActionManager::StopAll(const Ref<Node>& node) {
    const auto entry = Find(node);
    if (entry == actions.end()) return;
    for (const ActionPtr& action : entry->list) action->markDelete = true;
}

// Only the start of queued actions adds nodes, so the pass may walk the array while actions run.
void GActionManager::Update() {
    // Starting comes first, so an action queued since the last pass gets its first step in this
    // one.
    StartQueued();
    for (NodeActions& entry : actions) StepList(entry.node, entry.list, FrameClock::Delta());
    std::erase_if(actions, [](const NodeActions& entry) { return !entry.node || entry.list.empty(); });
}

void GActionManager::StartQueued() {
    // The queue is emptied before the walk. An action that runs another while starting adds to the
    // new queue, not to the one being walked, and the other waits for the next pass.
    for (const auto& [node, action] : std::exchange(cacheActions, {})) {
        try {
            action->StartWithTarget(node);
            auto entry = Find(node);
            if (entry == actions.end()) {
                // Nodes are mostly newer than any that has actions, so this is mostly the end.
                const auto place = std::ranges::upper_bound(actions, node.Id(), std::less<>(),
                                                            [](const NodeActions& each) { return each.node.Id(); });
                // Inserting at the upper bound keeps the order: with ids 3 and 9, a node with id 5
                // goes before 9.
                entry = actions.insert(place, {node, {}});
            }
            // Reached only if the start didn't throw, so an action that fails to start is dropped.
            entry->list.push_back(action);
        } catch (const std::exception& failure) {
            if (node)
                LogActionFailure(failure, *action);
            else
                Log::Warning(failure.what());
        }
    }
}

void RegisterActions() {
    Register<GAction, StopWhenDestroy, Timers, TimersEngine, Delay, Repeat, FlipCard, AnimatorSetStateZero>();
}

}  // namespace Fish
