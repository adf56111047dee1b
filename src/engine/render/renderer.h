#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Its multiples spread evenly between 0 and 1.
inline constexpr float kGoldenFraction = 0.618034f;

/// From the back to the front.
enum class SortingLayer { Background, Default, UI, Popup, Top };

/// The base of everything that is drawn. A camera draws its renderers by sorting layer, then by sorting order, then
/// from far to near (so a smaller z is in front), then in the order of the tree. There is no depth buffer.
class Renderer : public Component {
public:
    static void Describe(Class<Renderer>& c);
    Renderer() { AddRole(ComponentRole::Renderer); }

    /// Adds its geometry. The list's transform is already that of its node.
    virtual void Draw(DrawList& list) = 0;

    /// Whether it is one of the sorted items of `camera`: by default, when the camera sees its node's layer. A null
    /// camera is the overlay, which is drawn after all cameras and whose world units are screen pixels.
    virtual bool IsDrawnBy(const Camera* camera) const;
    /// A group, such as a canvas, draws the renderers below it by itself, so cameras leave those alone. Only the groups
    /// among them are still asked `IsDrawnBy`. A group has the canvas role, which nodes count.
    virtual bool IsGroup() const { return false; }

    /// Null for the default shader. Other renderers may be using it too.
    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material);
    /// A material that only this renderer uses: the first call copies the shared one.
    const MaterialPtr& OwnMaterial();

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

private:
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
