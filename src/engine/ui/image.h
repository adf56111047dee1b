#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite stretched over the node, nine-sliced when it has a border. A node with no size takes the sprite's.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    static void Describe(Class<Image>& c);
    Image();

    /// Gives the node the sprite's own size.
    void SetNativeSize();
    Vec2 PreferredSize() override { return sprite ? sprite->size : Vec2{}; }
    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    /// Without one it is a rectangle of plain colour, or nothing when `preserveAspect` is set.
    SpritePtr sprite;
    /// Draws the whole sprite as large as fits, undistorted.
    bool preserveAspect = false;
    /// Shows only `fillAmount` of it: from the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool fillReversed = false;

private:
    void TakeNativeSizeIfEmpty();
    Rect DrawnRect() const;
    void DrawSliced(DrawList& list, const Paint& paint, Rect rect, Rect part) const;
    Rect FilledPart() const;
};

/// A texture, or a part of one, stretched over the node.
class RawImage : public Graphic {
public:
    static void Describe(Class<RawImage>& c);

    void SetNativeSize();
    Vec2 PreferredSize() override { return texture ? texture->Size() * uvRect.Size() : Vec2{}; }
    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    /// Nothing is drawn without one.
    TexturePtr texture;
    Rect uvRect = kWholeTexture;
};

}  // namespace engine
