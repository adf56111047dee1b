/*
 * Takes nodes and components from adoption to burial. One world-wide store owns the objects;
 * Refresh compares a component's flags with its node's and runs the create, enable and disable
 * hooks that follow, and newly enabled components wait in a queue until the next per-frame pass
 * starts them. Activity changes and destruction both go through Refresh. Bury then revokes an
 * object's handles but parks its memory until FreeDestroyed, so a method that is still on the
 * stack keeps its object.
 */
#include "engine/scene/lifecycle.h"

#include <cassert>
#include <map>

#include "engine/base/error.h"
#include "engine/scene/value.h"

namespace engine {

namespace {

struct World {
    // Each knows its place here, so that taking one out is a swap with the last rather than a search.
    std::vector<std::unique_ptr<Object>> living;
    // Buried objects, whose handles are already revoked; FreeDestroyed releases them.
    std::vector<std::unique_ptr<Object>> destroyed;
    std::vector<Ref<Node>> roots, doomedNodes;
    std::vector<Ref<Component>> unstarted, doomedComponents;
    std::map<Lifecycle::Hook, std::vector<Ref<Component>>> perFrame;
};

// Never destroyed, so that no component's destructor runs after the services have gone.
World& TheWorld() {
    static auto* world = new World;
    return *world;
}

// The hook's number is also its index in kMethods, whose nine entries fit into 16 bits: Update is
// at 4 and gives 1 << 4 = 16.
uint16_t Bit(Lifecycle::Hook hook) { return static_cast<uint16_t>(1 << static_cast<int>(hook)); }

void Invoke(Component& component, void (Component::*method)()) {
    try {
        (component.*method)();
    } catch (const std::exception& failure) {
        // The hook may have destroyed its own node before it threw, so the handle is tested before
        // its path is read. Logging here lets the caller's walk go on to the next component.
        const Ref<Node>& node = component.GetNode();
        LogFailure(Format("{0} on {1}", TypeName(typeid(component)), node ? node->Path() : "a destroyed node"),
                   failure);
    }
}

void CollectSubtree(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    nodes.push_back(node);
    for (const Ref<Node>& child : node->ChildrenView()) CollectSubtree(child, nodes);
}

}  // namespace

std::vector<Ref<Node>>& Lifecycle::Roots() { return TheWorld().roots; }

void Lifecycle::Adopt(std::unique_ptr<Object> object) {
    std::vector<std::unique_ptr<Object>>& living = TheWorld().living;
    // Taken before the push, so it equals the slot the object lands in. Bury finds the object by
    // this index instead of searching.
    object->ownedAt_ = static_cast<uint32_t>(living.size());
    living.push_back(std::move(object));
}

void Lifecycle::Run(Component& component, Hook hook) {
    static constexpr void (Component::*kMethods[])() = {
        &Component::OnCreate,      &Component::OnEnable,  &Component::OnStart,
        &Component::OnFixedUpdate, &Component::OnUpdate,  &Component::OnLateUpdate,
        &Component::OnEndOfFrame,  &Component::OnDisable, &Component::OnDestroy};
    // Steps run before the component's own method, but after it for Disable and Destroy, so that
    // the end mirrors the beginning. This needs those two to stay last in the enum, and kMethods
    // to keep the enum's order.
    bool ending = hook >= Hook::Disable;
    if (!ending) RunSteps(component, hook);
    Invoke(component, kMethods[static_cast<int>(hook)]);
    if (ending) RunSteps(component, hook);
}

void Lifecycle::RunSteps(Component& component, Hook hook) {
    for (const Component::Step& step : component.steps_)
        if (step.hook == hook) Invoke(component, step.method);
}

// All flags of a subtree change before its first hook runs, so that hooks see the state they are part of.
void Lifecycle::RefreshActivity(Node& node) {
    std::vector<Ref<Component>> affected;
    PropagateActivity(node, affected);
    // The hooks of an earlier component may destroy a later one, so every handle is tested when
    // its turn comes.
    for (const Ref<Component>& component : affected)
        if (component) Refresh(*component);
}

void Lifecycle::AdoptChildrenAsRoots(Node& holder) {
    std::vector<Ref<Component>> affected;
    // Emptying the holder's list first keeps DestroyNow from taking the children along. Their own
    // hooks wait until all of them are roots and the holder is gone.
    for (const Ref<Node>& child : std::exchange(holder.children_, {})) {
        holder.CountRenderers(-child->renderersWithin_, -child->canvasesWithin_);
        child->parent_ = nullptr;
        child->InvalidatePose();
        Roots().push_back(child);
        PropagateActivity(*child, affected);
    }
    DestroyNow(holder);
    for (const Ref<Component>& component : affected)
        if (component) Refresh(*component);
}

void Lifecycle::PropagateActivity(Node& node, std::vector<Ref<Component>>& affected) {
    bool active = node.activeSelf_ && !node.dying_ && (!node.parent_ || node.parent_->activeInHierarchy_);
    // Descendants depend on the nodes above only through this flag, so an unchanged node ends the
    // walk. Switching on a parent whose child is switched off itself stops at that child.
    if (active == node.activeInHierarchy_) return;
    node.activeInHierarchy_ = active;
    affected.insert(affected.end(), node.components_.begin(), node.components_.end());
    for (const Ref<Node>& child : node.children_) PropagateActivity(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
    // Asked afresh each time, because OnCreate may deactivate or destroy the component it runs on.
    auto active = [&] { return !component.dying_ && component.node_ && component.node_->activeInHierarchy_; };
    if (active() && !component.created_) {
        // Set before the hook runs, so that a hook which leads back here does not create the
        // component twice.
        component.created_ = true;
        Run(component, Hook::Create);
    }
    if (!active()) component.StopAllRoutines();

    bool shouldRun = active() && component.enabled_;
    // A nested call from OnCreate may have settled the state already; then nothing is left to do.
    if (shouldRun == component.running_) return;
    component.running_ = shouldRun;
    // The node's counts cover running renderers. A canvas changes both by 1, any other renderer
    // only the first.
    if (component.HasRole(ComponentRole::Renderer) && component.node_) {
        const int step = shouldRun ? 1 : -1;
        component.node_->CountRenderers(step, component.HasRole(ComponentRole::Canvas) ? step : 0);
    }
    // A component that is switched off and on before its start is queued twice; the started_ test
    // in StartNewComponents skips the second entry.
    if (shouldRun && !component.started_) TheWorld().unstarted.push_back(&component);
    Run(component, shouldRun ? Hook::Enable : Hook::Disable);
}

void Lifecycle::StartNewComponents() {
    World& world = TheWorld();
    // The size is read again every round: OnStart may enable further components, which join the
    // queue and start in this same pass.
    for (size_t i = 0; i < world.unstarted.size(); ++i) {
        Component* component = world.unstarted[i].Peek();
        // One that is not running now drops out of the queue, but Refresh queues it again when it
        // is next enabled, as started_ is still false.
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        // It joins all four lists at first; RunEverywhere later drops it from those it does not
        // need.
        for (Hook hook : {kFixedUpdate, kUpdate, kLateUpdate, kEndOfFrame}) world.perFrame[hook].push_back(component);
        Run(*component, Hook::Start);
    }
    world.unstarted.clear();
}

void Lifecycle::MarkUnused(Component& component, Hook hook) { component.unusedHooks_ |= Bit(hook); }

// A step for the hook keeps the component listed even when its own method is marked unused.
bool Lifecycle::Needs(const Component& component, Hook hook) {
    return !(component.unusedHooks_ & Bit(hook)) ||
           std::ranges::any_of(component.steps_, [&](const Component::Step& step) { return step.hook == hook; });
}

void Lifecycle::RunEverywhere(Hook hook) {
    StartNewComponents();
    std::vector<Ref<Component>>& components = TheWorld().perFrame[hook];
    // Kept handles slide forward over dropped ones, which preserves their order: if the second of
    // four is gone, the third moves to slot 1, the fourth to slot 2, and the list shrinks to 3.
    size_t kept = 0;
    for (const Ref<Component>& handle : components) {  // Only StartNewComponents adds to it.
        Component* component = handle.Peek();
        if (!component) continue;
        // A disabled component is passed over but keeps its place, so it resumes in its old order.
        if (component->running_) Run(*component, hook);
        // Asked after the run, which may have marked the hook unused. The pointer stays readable
        // even if the hook destroyed the component, because Bury only parks it.
        if (Needs(*component, hook)) components[kept++] = handle;
    }
    components.resize(kept);
}

std::vector<Ref<Component>> Lifecycle::CreatedComponents() {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& root : Roots()) CollectSubtree(root, nodes);
    std::vector<Ref<Component>> created;
    // Disabled components are included as long as their node is active and they have been created.
    // The result is a copy, so the notified hooks may change the tree.
    for (const Ref<Node>& node : nodes)
        for (const Ref<Component>& component : node->components_)
            if (node->activeInHierarchy_ && component->created_) created.push_back(component);
    return created;
}

void Lifecycle::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : CreatedComponents())
        if (component) Guarded("Focus change", [&] { component->OnFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    for (const Ref<Component>& component : CreatedComponents())
        if (component) Invoke(*component, &Component::OnQuit);
}

void Lifecycle::DestroyLater(const Ref<Node>& node) { TheWorld().doomedNodes.push_back(node); }

void Lifecycle::DestroyLater(const Ref<Component>& component) { TheWorld().doomedComponents.push_back(component); }

// The whole subtree is disabled, then told of its end, and only then taken apart: hooks still find their parts.
void Lifecycle::DestroyNow(Node& node) {
    if (node.dying_) return;
    // With this flag set, RefreshActivity finds the node inactive and disables its whole subtree.
    // It also makes a nested call for the same node return at once.
    node.dying_ = true;
    Ref<Node> handle = &node;
    RefreshActivity(node);
    if (!handle) return;  // A hook has destroyed an ancestor.

    std::vector<Ref<Node>> nodes;
    CollectSubtree(handle, nodes);
    for (const Ref<Node>& each : nodes) {
        // Checked before each component, since the previous one's hooks may have destroyed this
        // node, moved it out of the subtree or removed components.
        for (size_t i = 0; each && each->IsInside(handle) && i < each->components_.size(); ++i)
            Release(*each->components_[i]);
    }
    if (!handle) return;

    // The hooks may have changed the subtree, so it is collected again; nodes that were moved out
    // are not buried.
    nodes.clear();
    CollectSubtree(handle, nodes);
    // Siblings() goes by parent_, so this must come before the loop below clears it.
    std::erase(node.Siblings(), handle);
    if (node.parent_) node.parent_->CountRenderers(-node.renderersWithin_, -node.canvasesWithin_);
    for (const Ref<Node>& each : nodes) {
        for (const Ref<Component>& component : each->components_) Bury(*component);
        each->components_.clear();
        each->children_.clear();
        each->parent_ = nullptr;
        each->dying_ = true;
        Bury(*each);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.dying_) return;
    Ref<Component> handle = &component;
    Release(component);
    if (!handle) return;
    Node& node = *component.node_;
    std::erase(node.components_, handle);
    // Worked out anew from the remaining components, because another one may share a role with the
    // one that goes.
    node.roles_ = 0;
    for (const Ref<Component>& other : node.components_)
        if (other) node.roles_ |= other->roles_;
    Bury(component);
}

void Lifecycle::Release(Component& component) {
    if (component.dying_) return;
    // Set first, so that Refresh sees the component as inactive, stops its routines and disables
    // it if it was running. One that was never created gets no Destroy hook.
    component.dying_ = true;
    Refresh(component);
    if (component.created_) Run(component, Hook::Destroy);
}

void Lifecycle::Bury(const Object& object) {
    std::vector<std::unique_ptr<Object>>& living = TheWorld().living;
    const uint32_t place = object.ownedAt_;
    assert(place < living.size() && living[place].get() == &object);
    std::unique_ptr<Object> owned = std::move(living[place]);
    // The last object fills the gap: with five objects and place 1, the one at 4 moves to 1 and
    // notes its new index. For the last object itself there is nothing to move, and its slot is
    // already null.
    if (place + 1 != living.size()) {
        living[place] = std::move(living.back());
        living[place]->ownedAt_ = place;
    }
    living.pop_back();
    owned->RevokeRefs();
    TheWorld().destroyed.push_back(std::move(owned));
}

void Lifecycle::DestroyRoots(bool persistentToo) {
    // Walks a copy, because hooks may change the list. A root that has gained a parent meanwhile
    // is left to that parent.
    for (const Ref<Node>& root : std::vector(Roots()))
        if (root && !root->persistent_ && !root->parent_) DestroyNow(*root);
    // A hook may call a service back to life; the limit keeps two that do so to each other from hanging the exit.
    constexpr size_t kMostRevivals = 1000;
    for (size_t left = Roots().size() + kMostRevivals; persistentToo && !Roots().empty() && left > 0; --left)
        DestroyNow(*Roots().back());
}

void Lifecycle::DestroyDue() {
    World& world = TheWorld();
    // Hooks may ask for more destruction while a batch is worked off. Those requests land in the
    // emptied lists, and the loop goes on until both stay empty.
    while (!world.doomedNodes.empty() || !world.doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(world.doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const Ref<Node>& node : std::exchange(world.doomedNodes, {}))
            if (node) DestroyNow(*node);
    }
}

// The list is emptied before the old objects' destructors run, so none of them meets a list that
// is being cleared.
void Lifecycle::FreeDestroyed() { std::exchange(TheWorld().destroyed, {}); }

}  // namespace engine
