/*
 * Walks a canvas's tree depth first, parents before children, and turns it into draw list calls.
 * PaintTree hands the tint, the squeeze and the clip rectangle down by value, so what a node
 * changes reaches its children and not its siblings. Graphics are drawn at once, while other
 * renderers wait in a list until a visible graphic, the start or end of a mask, or the end of the
 * walk flushes them. Code that changes the clip or draws a graphic must flush first, or the
 * waiting ones would land inside the wrong mask or on top of the wrong graphic.
 */
#include "engine/ui/canvas_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

/// What a node's ancestors do to the way it is drawn.
struct Look {
    Color tint = kWhite;
    /// Applied in the world, after the node's own pose.
    std::optional<Mat4> squeeze;
    /// The nearest mask's rectangle in the world.
    std::optional<Rect> clip;

    Mat4 PoseOf(const Node& node) const { return squeeze ? *squeeze * node.LocalToWorld() : node.LocalToWorld(); }
};

/// The enabled components of one node that have a say in drawing.
struct Parts {
    explicit Parts(const Node& node) {
        constexpr ComponentRoles kDrawing = RoleBit(ComponentRole::Graphic) | RoleBit(ComponentRole::Selectable) |
                                            RoleBit(ComponentRole::Mask) | RoleBit(ComponentRole::CanvasGroup) |
                                            RoleBit(ComponentRole::Renderer);
        if (!node.MayHaveRoles(kDrawing)) return;
        for (const Ref<Component>& ref : node.ComponentsView()) {
            Component* component = ref.Peek();
            if (!component || !component->IsActiveAndEnabled()) continue;
            Take(component, ComponentRole::Graphic, graphic) ||
                Take(component, ComponentRole::Selectable, selectable) || Take(component, ComponentRole::Mask, mask) ||
                Take(component, ComponentRole::CanvasGroup, group) ||
                Take(component, ComponentRole::Renderer, renderer);
        }
    }

    // Fills an empty slot and says whether it did, which ends the chain in the constructor. So a
    // component takes at most one slot, and of two with the same role the first one wins.
    template <class T>
    static bool Take(Component* component, ComponentRole role, T*& slot) {
        return !slot && component->HasRole(role) && (slot = static_cast<T*>(component));
    }

    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
    Renderer* renderer = nullptr;
};

Look WithPartsOf(const Node& node, const Parts& parts, Look look) {
    if (node.Layer() == kLayerOutUI) look.tint.a = 0;
    if (parts.group) look.tint.a *= Clamp01(parts.group->alpha);
    if (!parts.selectable) return look;
    look.tint = look.tint * parts.selectable->Tint();
    if (const float scale = parts.selectable->DrawnScale(); scale != 1) {
        const Vec3 centre = node.ToWorld(node.LocalRect().Center());
        // Scales about the node's centre, which stays put: with a scale of 0.9 and a centre at x =
        // 100 the offset is 10, and 0.9 * 100 + 10 is 100 again.
        look.squeeze = Mat4::Pose(centre * (1 - scale), {}, Vec3::All(scale));
    }
    return look;
}

// Gathers what the ancestors do, from the root downwards. Masks are not looked at, so a canvas
// that sorts itself keeps the fade of its parents but starts without a clip.
Look LookBelow(const Ref<Node>& node) {
    return node ? WithPartsOf(*node, Parts(*node), LookBelow(node->Parent())) : Look();
}

// The upright box around a rectangle that may be turned: one of 4 by 2, turned by 90 degrees, has
// half extents of 0 + 1 and 2 + 0, so its box is 2 wide and 4 high.
Rect WorldBounds(const Mat4& pose, Rect rect) {
    const Vec2 centre = pose.Point(rect.Center()).xy();
    const Vec3 x = pose.Vector({rect.width / 2, 0, 0}), y = pose.Vector({0, rect.height / 2, 0});
    const Vec2 half{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)};
    return Rect::Between(centre - half, centre + half);
}

class Painter {
public:
    Painter(DrawList& list, float pixelsPerUnit) : list_(list), pixelsPerUnit_(pixelsPerUnit) {}

    void PaintTree(const Node& node, const Look& inherited) {
        const Parts parts(node);
        Look look = WithPartsOf(node, parts, inherited);
        // Alpha is multiplied on the way down, so nothing below could be seen either.
        if (look.tint.a <= 0) return;

        if (parts.graphic && (!parts.mask || parts.mask->showGraphic)) PaintGraphic(*parts.graphic, look);
        if (parts.renderer) HoldRenderers(node, look);
        if (parts.mask) BeginMask(node, parts, look);
        for (const Ref<Node>& child : node.ChildrenView()) {
            if (child->IsActiveSelf() && !Canvas::StandsApart(*child)) PaintTree(*child, look);
        }
        if (parts.mask) EndMask(parts);
    }

    /// Draws the renderers met since the last graphic, in the order in which a camera would.
    void FlushRenderers() {
        // Lower layers and orders come first, then larger z; equal ones keep the order of the
        // tree.
        std::ranges::stable_sort(held_, {}, [](const HeldRenderer& held) {
            return std::tuple(held.renderer->sortingLayer, held.renderer->sortingOrder, -held.pose.Point({}).z);
        });
        for (const HeldRenderer& held : held_) {
            list_.SetTransform(held.pose);
            list_.SetTint(held.tint);
            held.renderer->Draw(list_);
        }
        list_.SetTint(kWhite);
        held_.clear();
    }

private:
    struct HeldRenderer {
        Renderer* renderer;
        Mat4 pose;
        Color tint;
    };

    // Parts remembers a single renderer, so the components are gone through again to find the
    // others. Groups, such as the canvas itself, are left out.
    void HoldRenderers(const Node& node, const Look& look) {
        for (const Ref<Component>& component : node.ComponentsView()) {
            Component* each = component.Peek();
            if (!each || !each->HasRole(ComponentRole::Renderer)) continue;
            auto* renderer = static_cast<Renderer*>(each);
            if (renderer->IsActiveAndEnabled() && !renderer->IsGroup()) {
                held_.push_back({renderer, look.PoseOf(node), look.tint});
            }
        }
    }

    void PaintGraphic(Graphic& graphic, const Look& look) {
        const Color color = graphic.color * look.tint;
        const Mat4 pose = look.PoseOf(*graphic.GetNode());
        // An unseen graphic returns before the flush, so the renderers on both sides of it are
        // still sorted together.
        if (color.a <= 0 || (look.clip && !look.clip->Overlaps(WorldBounds(pose, graphic.Bounds())))) return;
        FlushRenderers();
        list_.SetTransform(pose);
        graphic.Draw(list_, {color, graphic.material.get(), graphic.additive},
                     pose.Vector({0, 1, 0}).Length() * pixelsPerUnit_);
    }

    static bool IsShaped(const Parts& parts) { return parts.mask->shaped && parts.graphic; }

    void BeginMask(const Node& node, const Parts& parts, Look& look) {
        FlushRenderers();
        const Mat4 pose = look.PoseOf(node);
        look.clip = WorldBounds(pose, node.LocalRect());
        list_.SetTransform(pose);
        if (!IsShaped(parts)) return list_.PushClip(node.LocalRect());
        list_.BeginMask();
        parts.graphic->Draw(list_, {}, 1);
        list_.EndMask();
    }

    // IsShaped has to answer as it did in BeginMask, so that the pop matches what was pushed.
    void EndMask(const Parts& parts) {
        FlushRenderers();
        if (IsShaped(parts))
            list_.PopMask();
        else
            list_.PopClip();
    }

    DrawList& list_;
    float pixelsPerUnit_;
    std::vector<HeldRenderer> held_;
};

}  // namespace

void PaintCanvas(DrawList& list, const Node& canvas, float pixelsPerUnit) {
    Painter painter(list, pixelsPerUnit);
    painter.PaintTree(canvas, LookBelow(canvas.Parent()));
    painter.FlushRenderers();
}

}  // namespace engine
