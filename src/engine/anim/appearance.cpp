/*
 * Finds once, on construction, which fields of a node's components hold its colour, opacity and
 * sprite, and keeps handles to them. Reads and writes then go straight through the handles. An
 * empty handle reads as white, opaque or no sprite, and writes to it are dropped.
 */
#include "engine/anim/appearance.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"

namespace engine {
namespace {

/// A handle to a field that lives as long as its component.
template <class Owner, class Field>
Ref<Field> FieldOf(const Ref<Component>& component, Field Owner::*field) {
    // A component of another type gives an empty handle, which lets the callers try one type after
    // another.
    Owner* owner = component.As<Owner>().Peek();
    return {owner ? &(owner->*field) : nullptr, owner};
}

}  // namespace

Appearance::Appearance(const Node& node) {
    Ref<Component> painted = node.Get<Renderer>();
    color_ = ColorOf(painted.As<Renderer>());
    // `painted` moves on to the graphic when no renderer has a colour, and the sprite is later
    // looked for on that same component.
    if (!color_) color_ = FieldOf(painted = node.Get<Graphic>(), &Graphic::color);

    alpha_ = FieldOf(node.Get<CanvasGroup>(), &CanvasGroup::alpha);
    // Without a canvas group the opacity is the colour's own `a`, so SetAlpha then changes what
    // GetColor returns.
    if (!alpha_ && color_) alpha_ = {&color_->a, painted.Peek()};

    sprite_ = FieldOf(painted, &SpriteRenderer::sprite);
    if (!sprite_) sprite_ = FieldOf(painted, &Image::sprite);
}

Ref<Color> Appearance::ColorOf(const Ref<Renderer>& renderer) {
    if (const Ref<Color> color = FieldOf(renderer, &SpriteRenderer::color)) return color;
    if (const Ref<Color> color = FieldOf(renderer, &MeshRenderer::color)) return color;
    return FieldOf(renderer, &TextMesh::color);
}

Color Appearance::GetColor() const { return color_ ? *color_ : kWhite; }

void Appearance::SetColor(Color color) const {
    if (color_) *color_ = color;
}

float Appearance::Alpha() const { return alpha_ ? *alpha_ : 1; }

void Appearance::SetAlpha(float alpha) const {
    if (alpha_) *alpha_ = alpha;
}

SpritePtr Appearance::GetSprite() const { return sprite_ ? *sprite_ : nullptr; }

// A clip writes its frame's sprite on every pass, most often the one that already shows.
void Appearance::SetSprite(const SpritePtr& sprite) const {
    if (sprite_ && *sprite_ != sprite) *sprite_ = sprite;
}

}  // namespace engine
