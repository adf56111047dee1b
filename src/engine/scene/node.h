#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component_role.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
struct ClassInfo;
template <class T>
class Class;

/// Which pose a node keeps when it changes parent.
enum class Keep { Local, World };
/// Whether a search looks into inactive nodes.
enum class Search { Active, All };

/// An object of the scene: a name, a pose, an anchored rectangle, components and children. The scene owns it.
class Node final : public Object {
public:
    static void Describe(Class<Node>& c);
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// 0 to 31; cameras cull by it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Its own flag, whatever its parents' are.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Creates, enables and disables the components below at once. Going inactive stops their routines.
    void SetActive(bool active);
    /// Lets this node's root survive scene changes.
    void MakePersistent();

    // Hierarchy.
    const Ref<Node>& Parent() const { return parent_; }
    /// An empty parent makes it a root. `Keep::Local` keeps its anchored position, rotation and scale.
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    Ref<Node> Root();
    /// True for `ancestor` itself too.
    bool IsInside(const Ref<Node>& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const;
    /// A copy, so the loop may change the hierarchy.
    std::vector<Ref<Node>> Children() const { return children_; }
    /// No copy: for walks that change nothing.
    std::span<const Ref<Node>> ChildrenView() const { return children_; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A child by name or by path ("panel/title"), active or not; empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// Like `Find`, but throws an error that names the path.
    Ref<Node> At(std::string_view path) const;
    /// The nearest node of that name at any depth.
    Ref<Node> FindDescendant(std::string_view name) const;
    /// Copies the subtree and its described fields. References into it point into the copy.
    Ref<Node> Clone(const Ref<Node>& parent = {}) const;

    // Components. `T` may also be an interface. Searches include this node and give an empty handle for none.
    /// On an active node, the component is created and enabled before this returns.
    template <class T>
    Ref<T> Add() {
        auto* component = new T();
        Ref<T> added = component;
        Attach(std::unique_ptr<Component>(component));
        return added;
    }
    Ref<Component> Add(const ClassInfo& type);
    Ref<Component> AddByName(std::string_view className);
    Ref<Component> GetByName(std::string_view className) const;
    template <class T>
    Ref<T> Get() const {
        return Cast<T>(FindHere(&Is<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> GetInParent() const {
        return Cast<T>(FindAbove(&Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return Cast<T>(FindBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Component*> found;
        CollectBelow(&Is<T>, search, found);
        std::vector<Ref<T>> all;
        for (Component* component : found) all.push_back(Cast<T>(component));
        return all;
    }
    /// No copy: for walks that change nothing.
    std::span<const Ref<Component>> ComponentsView() const { return components_; }
    /// Whether one of its components may play the role: false means that none does.
    bool MayHaveRole(ComponentRole role) const { return MayHaveRoles(RoleBit(role)); }
    bool MayHaveRoles(ComponentRoles anyOf) const { return (roles_ & anyOf) != 0; }
    /// The running renderers on it and below it, and how many of those are canvases: a walk that looks for them
    /// passes over a subtree that has none.
    int RenderersWithin() const { return renderersWithin_; }
    int CanvasesWithin() const { return canvasesWithin_; }

    // Pose, relative to the parent's pivot. Angles are degrees.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    const Quat& LocalRotation() const { return rotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEuler() const { return rotation_.ToEuler(); }
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Quat::Euler(angles)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(const Quat& rotation);
    Vec3 WorldEuler() const { return WorldRotation().ToEuler(); }
    void SetWorldEuler(Vec3 angles) { SetWorldRotation(Quat::Euler(angles)); }
    /// The product of the scales from the root down: exact unless a turned parent is scaled unevenly.
    Vec3 WorldScale() const;
    const Mat4& LocalToWorld() const;
    /// Where what a change of pose writes lies: an address for prefetching, never to be read through.
    const void* PoseLine() const { return &rotation_; }
    /// Asks the processor to fetch its pose and its world pose, ahead of a pass that changes and reads them.
    void PrefetchPose() const {
        __builtin_prefetch(&rotation_, 1);
        __builtin_prefetch(&localToWorld_, 1);
    }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of its own; all start
    // at the centre, and the size at zero.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchored_.xy(); }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The corners' offsets from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright bounds of its corners.
    Rect WorldRect() const;

private:
    friend class Lifecycle;
    using Matcher = bool (*)(Component*);

    explicit Node(std::string name);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T, class C = Component>
    static Ref<T> Cast(std::type_identity_t<C>* component) {
        return {dynamic_cast<T*>(component), component};
    }
    Ref<Node> CopyTree(const Ref<Node>& parent, std::vector<std::pair<Ref<Object>, Ref<Object>>>& copies) const;
    void Attach(std::unique_ptr<Component> component);
    Component* FindHere(Matcher matches) const;
    Component* FindAbove(Matcher matches) const;
    Component* FindBelow(Matcher matches, Search search) const;
    void CollectBelow(Matcher matches, Search search, std::vector<Component*>& found) const;
    std::vector<Ref<Node>>& Siblings() const;
    Vec2 AnchorPoint() const;
    void InvalidatePose();
    /// Adds to the counts of renderers within this node and each of its ancestors.
    void CountRenderers(int renderers, int canvases);

    std::string name_, tag_;
    int layer_ = 0;
    bool activeSelf_ = true, activeInHierarchy_ = true, persistent_ = false, dying_ = false;
    Ref<Node> parent_;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Component>> components_;
    ComponentRoles roles_ = 0;  // Of its components, and perhaps of some that have gone.
    int renderersWithin_ = 0, canvasesWithin_ = 0;

    // A change of pose marks only the node that changed. Its world pose, and those below it, are worked out again
    // when they are next read: a node's is out of date when its own pose changed or its parent's world pose was
    // worked out since. A read looks up the ancestors once at most between two changes anywhere. What a change
    // writes shares one cache line, and what a read that finds it up to date looks at shares it too.
    alignas(64) Quat rotation_;
    Vec3 anchored_, scale_{1, 1, 1};
    mutable bool poseChanged_ = true;
    mutable uint64_t checkedAt_ = 0;        // The `poseChanges_` at which it was last found up to date.
    mutable uint64_t worldStamp_ = 0;       // Unique to each working out of `localToWorld_`.
    mutable uint64_t parentStampSeen_ = 0;  // The parent's `worldStamp_` that it was worked out from.
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_;
    mutable Mat4 localToWorld_;
    static inline uint64_t poseChanges_ = 1, worldStamps_ = 0;
};

// Destruction. Each of these accepts an empty or dead handle.

/// Destroys the node with its subtree at the frame's end, or `delay` seconds from now.
void Destroy(const Ref<Node>& node, float delay = 0);
/// Removes one component from its node at the frame's end.
void DestroyComponent(const Ref<Component>& component);
void DestroyChildren(const Ref<Node>& parent);
/// Runs the hooks and kills the handles now. The memory lasts until the frame's end, so running methods can finish.
void DestroyImmediate(const Ref<Node>& node);
void DestroyComponentImmediate(const Ref<Component>& component);

}  // namespace engine
