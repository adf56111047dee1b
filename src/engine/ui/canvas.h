#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace engine {

/// Draws the graphics below it in the order of the tree. A root canvas covers the screen: it sets its node's size
/// and pose. A canvas inside another one matters only with `overrideSorting`.
///
/// Sprites, particles and other renderers below a canvas are drawn by it too, where they stand in the tree, so masks
/// cut them and later windows cover them. Their sorting orders count only among neighbours with no graphic between
/// them. A unit of theirs is a UI unit there: art that was made for the table needs a scale of 100.
class Canvas : public Renderer {
public:
    enum class Mode {
        Camera,   ///< In the world, filling a camera's view. Without a camera it is an overlay.
        Overlay,  ///< After all cameras; its world units are screen pixels.
    };

    static void Describe(Class<Canvas>& c);
    Canvas();

    /// The outermost canvas on or above `node`.
    static Ref<Canvas> RootOf(Ref<Node> node);
    /// Whether the canvas above leaves this node out, because it has a canvas that sorts itself or is disabled.
    static bool StandsApart(const Node& node);
    /// The enabled canvases that sort themselves, in the order opposite to drawing.
    static std::vector<Ref<Canvas>> TopmostFirst();
    /// Brings the root canvases in line with the screen and their cameras.
    static void FitAll();

    // Between screen points and the space of a node: one below a canvas, or else one that the main camera sees.
    static Vec2 ScreenToLocal(const Ref<Node>& node, Vec2 screenPoint);
    static Vec2 LocalToScreen(const Ref<Node>& node, Vec2 localPoint);

    bool IsRoot() const;
    /// The camera that draws it; empty for an overlay.
    Ref<Camera> DrawingCamera() const;
    /// Screen pixels to a UI unit.
    float ScaleFactor() const;
    Ray ScreenRay(Vec2 screenPoint) const;

    void Draw(DrawList& list) override;
    bool IsDrawnBy(const Camera* camera) const override;
    bool IsGroup() const override { return true; }

    Mode mode = Mode::Camera;
    /// The main camera when none is set.
    Ref<Camera> camera;
    /// How far ahead of the camera it lies.
    float planeDistance = 10;
    /// Takes it out of the canvas above, and out of that one's masks, to be drawn by its own sorting layer and order.
    bool overrideSorting = false;
    /// When off, touches pass through everything that it draws.
    bool receivesTouches = true;

private:
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    void Join();
    void Leave();
    void Fit();
};

/// Chooses how large a UI unit is on the screen. A root canvas without one behaves as with these defaults.
class CanvasScaler : public Component {
public:
    static void Describe(Class<CanvasScaler>& c);

    float ScaleFactor() const;

    Vec2 referenceResolution{1136, 640};
    /// 0 keeps the reference width and 1 the height. With none, the canvas is never smaller than the reference.
    std::optional<float> match;
};

/// Where `ray` meets the plane of `node`, in the node's space; nothing when the node is flat or seen edge-on.
std::optional<Vec2> RayOnNode(const Ray& ray, const Node& node);

}  // namespace engine
