#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class DrawList;
struct Paint;

/// Something that a canvas draws in its node's rectangle. It is drawn anew every frame, so its fields are simply
/// assigned. On its own it is a rectangle of plain colour.
class Graphic : public Component {
public:
    static void Describe(Class<Graphic>& c);
    Graphic() { AddRole(ComponentRole::Graphic); }

    void SetAlpha(float alpha) { color.a = alpha; }
    bool IsGray() const { return material == Material::Gray(); }
    /// Swaps the material for the shared gray one, or for none.
    void SetGray(bool gray) { material = gray ? Material::Gray() : nullptr; }

    /// The size that shows its content as it is.
    virtual Vec2 PreferredSize() { return GetNode()->Size(); }
    /// What it may draw on, in its node's space.
    virtual Rect Bounds() { return GetNode()->LocalRect(); }
    /// Adds its triangles, in its node's space. A unit there covers `pixelsPerUnit` screen pixels.
    virtual void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit);

    Color color = kWhite;
    MaterialPtr material;
    bool additive = false;
    /// Whether a touch stops here. A node with a button or another pointer handler takes touches anyway.
    bool raycastTarget = true;
};

}  // namespace engine
