/*
 * Builds and rearranges the scene tree, finds nodes and components in it, and offers the free
 * functions that destroy them. Nodes refer to each other and to their components by handle, while
 * Lifecycle owns the objects and holds the list of roots. Changes of parent or activity update the
 * node's own data first and then hand over to Lifecycle, whose hooks may change the tree again.
 * Deferred destruction just queues a handle there.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/frame.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

const ClassInfo& ClassNamed(std::string_view name) {
    const ClassInfo* type = Registry::Find(name);
    if (!type) throw Error("There is no class \"{0}\"", name);
    return *type;
}

}  // namespace

void Node::Describe(Class<Node>& c) {
    // The lambdas adapt signatures: SetParent's flag becomes a Keep value, and Destroy without a
    // delay counts as 0, which means the frame's end.
    c.Static("Create", &Node::Create)
        .RuntimeProperty("name", &Node::Name, &Node::SetName)
        .RuntimeProperty("tag", &Node::Tag, &Node::SetTag)
        .RuntimeProperty("layer", &Node::Layer, &Node::SetLayer)
        .RuntimeProperty("active", &Node::IsActiveSelf, &Node::SetActive)
        .ReadOnlyProperty("activeInHierarchy", &Node::IsActiveInHierarchy)
        .ReadOnlyProperty("parent", &Node::Parent)
        .ReadOnlyProperty("childCount", &Node::ChildCount)
        .RuntimeProperty("siblingIndex", &Node::SiblingIndex, &Node::SetSiblingIndex)
        .RuntimeProperty("localPosition", &Node::LocalPosition, &Node::SetLocalPosition)
        .RuntimeProperty("localEuler", &Node::LocalEuler, &Node::SetLocalEuler)
        .RuntimeProperty("localScale", &Node::LocalScale, &Node::SetLocalScale)
        .RuntimeProperty("worldPosition", &Node::WorldPosition, &Node::SetWorldPosition)
        .RuntimeProperty("worldEuler", &Node::WorldEuler, &Node::SetWorldEuler)
        .RuntimeProperty("anchoredPosition", &Node::AnchoredPosition, &Node::SetAnchoredPosition)
        .RuntimeProperty("sizeDelta", &Node::SizeDelta, &Node::SetSizeDelta)
        .RuntimeProperty("size", &Node::Size, &Node::SetSize)
        .Method("SetActive", &Node::SetActive)
        .Method(
            "SetParent", +[](Node& self, const Ref<Node>& parent,
                             bool keepWorld) { self.SetParent(parent, keepWorld ? Keep::World : Keep::Local); })
        .Method("Child", &Node::Child)
        .Method("Children", &Node::Children)
        .Method("Find", &Node::Find)
        .Method("FindDescendant", &Node::FindDescendant)
        .Method("Clone", &Node::Clone)
        .Method("Get", &Node::GetByName)
        .Method("Add", &Node::AddByName)
        .Method(
            "Destroy", +[](Node& self, std::optional<float> delay) { Destroy(&self, delay.value_or(0)); });
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    std::unique_ptr<Node> owned(new Node(std::move(name)));
    Ref<Node> node = owned.get();
    if (parent) {
        // Must be set before Siblings() is asked, which otherwise gives the list of roots. A node
        // made under an inactive parent starts inactive, so components added to it are not created
        // yet.
        node->parent_ = parent;
        node->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    node->Siblings().push_back(node);
    Lifecycle::Adopt(std::move(owned));
    return node;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("There is no layer {0}", layer);
    layer_ = layer;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Below an inactive parent this finds no difference and runs no hooks; the new flag takes
    // effect when the parent becomes active.
    Lifecycle::RefreshActivity(*this);
}

void Node::MakePersistent() { Root()->persistent_ = true; }

std::vector<Ref<Node>>& Node::Siblings() const { return parent_ ? parent_->children_ : Lifecycle::Roots(); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Ref<Node> self = this;
    // A handle to a node that is gone counts as no parent, so the node becomes a root.
    if (!parent) parent = nullptr;
    if (parent == parent_ || dying_) return;
    // IsInside is true for the node itself too, so this refuses both itself and its descendants as
    // parent; either would close a loop that Path and Root could never leave.
    if (parent && parent->IsInside(self)) throw Error("{0} cannot become a child of {1}", Path(), parent->Path());

    // Read while the old parent is still in place, since the world pose depends on it.
    Vec3 position = WorldPosition(), scale = WorldScale();
    Quat rotation = WorldRotation();
    std::erase(Siblings(), self);
    // The whole subtree's counts leave the old ancestors here and are added to the new ones below.
    // A subtree with 3 renderers, 1 of them a canvas, passes -3 and -1, then 3 and 1.
    if (parent_) parent_->CountRenderers(-renderersWithin_, -canvasesWithin_);
    parent_ = parent;
    persistent_ = false;
    Siblings().push_back(self);
    if (parent_) parent_->CountRenderers(renderersWithin_, canvasesWithin_);
    InvalidatePose();
    if (keep == Keep::World) {
        Vec3 outer = parent ? parent->WorldScale() : Vec3::All(1);
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5. Under a parent scale
        // of 0 no ratio exists, so the world value is taken as it is.
        auto ratio = [](float world, float ofParent) { return ofParent != 0 ? world / ofParent : world; };
        SetLocalScale({ratio(scale.x, outer.x), ratio(scale.y, outer.y), ratio(scale.z, outer.z)});
        SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    // Last, so that hooks see the finished move. They run only where the new parent changes
    // whether a node is active.
    Lifecycle::RefreshActivity(*this);
}

void Node::CountRenderers(int renderers, int canvases) {
    if (renderers == 0 && canvases == 0) return;
    for (Node* node = this; node; node = node->parent_.Peek()) {
        node->renderersWithin_ += renderers;
        node->canvasesWithin_ += canvases;
    }
}

Ref<Node> Node::Root() { return parent_ ? parent_->Root() : this; }

bool Node::IsInside(const Ref<Node>& ancestor) const {
    return ancestor == this || (parent_ && parent_->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{0} has no child {1}", Path(), index);
    return children_[index];
}

int Node::SiblingIndex() const {
    const std::vector<Ref<Node>>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Ref<Node>>& siblings = Siblings();
    // The index is clamped after the node has left the list: among four siblings, 9 becomes 3, the
    // last place. SetAsLastSibling passes 4 and ends there too. A node that is not in the list is
    // not inserted.
    if (std::erase(siblings, this))
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Ref<Node> Node::Find(std::string_view path) const {
    size_t slash = path.find('/');
    for (const Ref<Node>& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // Siblings may share a name. For "panel/title", a first "panel" without a "title" is
        // passed over and the next one is tried.
        if (Ref<Node> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::At(std::string_view path) const {
    Ref<Node> found = Find(path);
    if (!found) throw Error("{0} has no child \"{1}\"", Path(), path);
    return found;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    // The queue grows while it is read, so nodes come level by level and the shallowest match
    // wins. An index is used because inserting may move the queue's storage.
    std::vector<Ref<Node>> queue = children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node& node = *queue[i];
        if (node.name_ == name) return queue[i];
        queue.insert(queue.end(), node.children_.begin(), node.children_.end());
    }
    return {};
}

void Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    // The component is linked and owned before Refresh, as OnCreate may already look for its node
    // or its neighbours. On an inactive node creation waits until the node becomes active.
    component.node_ = this;
    components_.push_back(&component);
    roles_ |= component.roles_;
    Lifecycle::Adopt(std::move(owned));
    if (activeInHierarchy_) Lifecycle::Refresh(component);
}

Ref<Component> Node::Add(const ClassInfo& type) {
    if (!type.createComponent) throw Error("{0} is no component that can be added", type.name);
    std::unique_ptr<Component> owned(type.createComponent());
    // A handle rather than a pointer, because OnCreate runs within Attach and may destroy the
    // component; the caller then gets an empty handle.
    Ref<Component> added = owned.get();
    Attach(std::move(owned));
    return added;
}

Ref<Component> Node::AddByName(std::string_view className) { return Add(ClassNamed(className)); }

Ref<Component> Node::GetByName(std::string_view className) const {
    const ClassInfo& type = ClassNamed(className);
    for (const Ref<Component>& component : components_)
        if (Instance::Of(component).As(type)) return component;
    return {};
}

// Taking a plain function lets the header's templates share these walks; they supply only the type
// test.
Component* Node::FindHere(Matcher matches) const {
    for (const Ref<Component>& component : components_)
        if (matches(component.Peek())) return component.Peek();
    return nullptr;
}

Component* Node::FindAbove(Matcher matches) const {
    Component* found = FindHere(matches);
    return found || !parent_ ? found : parent_->FindAbove(matches);
}

Component* Node::FindBelow(Matcher matches, Search search) const {
    if (Component* found = FindHere(matches)) return found;
    for (const Ref<Node>& child : children_) {
        // Tests the child's own flag, and the starting node is never tested. A search that begins
        // at an inactive node therefore still looks at it and at its switched-on children.
        if (search == Search::Active && !child->activeSelf_) continue;
        if (Component* found = child->FindBelow(matches, search)) return found;
    }
    return nullptr;
}

void Node::CollectBelow(Matcher matches, Search search, std::vector<Component*>& found) const {
    for (const Ref<Component>& component : components_)
        if (matches(component.Peek())) found.push_back(component.Peek());
    for (const Ref<Node>& child : children_)
        if (search == Search::All || child->activeSelf_) child->CollectBelow(matches, search, found);
}

void Destroy(const Ref<Node>& node, float delay) {
    // The node owns the delayed call, so the call lapses if the node is destroyed sooner. When it
    // runs, it queues the node for that frame's end like a call without delay.
    if (delay > 0)
        Schedule::After(delay, {node, [node] { Destroy(node); }});
    else
        Lifecycle::DestroyLater(node);
}

void DestroyComponent(const Ref<Component>& component) { Lifecycle::DestroyLater(component); }

void DestroyChildren(const Ref<Node>& parent) {
    if (!parent) return;
    // Destroy only queues here, so the list of children does not change during the walk and needs
    // no copy.
    for (const Ref<Node>& child : parent->ChildrenView()) Destroy(child);
}

void DestroyImmediate(const Ref<Node>& node) {
    // A node that was also queued does no harm: its handle is dead by the time DestroyDue tests
    // it.
    if (node) Lifecycle::DestroyNow(*node);
}

void DestroyComponentImmediate(const Ref<Component>& component) {
    if (component) Lifecycle::DestroyNow(*component);
}

}  // namespace engine
