#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// One side button: which template makes it, where it goes, in which order and whether it is wanted now. What the
/// button does belongs to the components of its template.
class Dock : public Component {
public:
    /// The screen position that a dock belongs to.
    enum class Position { LeftEdge, Left, LeftNext, RightEdge, Right, RightNext, Top, Bottom, BottomBig };

    static void Describe(Class<Dock>& c);
    Dock() = default;
    Dock(std::string bundleName, std::string prefabName, Position pos, int order, bool visible);

    /// Smaller comes first.
    int CompareTo(const Dock& other) const { return order - other.order; }
    /// Puts the button under the anchor, making it the first time.
    virtual void Show(const Ref<Node>& parent);
    /// Wanted from the next layout on.
    void Show();
    /// Destroys the button; a later Show makes it again from the template names.
    void Hide();

    std::string bundleName;
    std::string prefabName;
    Position pos = Position::Left;
    int order = 0;
    bool visible = false;
    Ref<Node> go;
};

/// Lays the wanted docks of its node out on the anchors at the screen's edges, at most once a frame.
class DockManager : public Component {
public:
    static void Describe(Class<DockManager>& c);
    DockManager();

    /// The manager that was made last.
    static inline Ref<DockManager> inst;

    virtual void Init();
    virtual void Release();
    void Refresh();
    void Set(const std::vector<Ref<Node>>& anchors, size_t index, Dock& dock);
    void OnEventDeviceOrientation();
    const std::vector<Ref<Node>>& AnchorsOf(Dock::Position pos) const;

    std::vector<Ref<Node>> leftEdge, left, leftNext, rightEdge, right, rightNext, top, bottom, bottomBig;
    bool refresh = false;

private:
    void BecomeCurrent();
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override { Release(); }
};

}  // namespace Fish
