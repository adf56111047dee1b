#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class Sprite;
class SpriteRenderer;

/// The colour and picture of a node, whichever of its own components shows them: a sprite renderer or a UI graphic.
/// What the node cannot show is ignored.
class Appearance {
public:
    Appearance() = default;
    explicit Appearance(const Node& node);

    bool HasColor() const { return renderer_ || graphic_; }
    Color GetColor() const;
    void SetColor(Color color) const;

    /// A canvas group comes first here, so that a panel fades with all that is on it.
    bool HasAlpha() const { return group_ || HasColor(); }
    float Alpha() const;
    void SetAlpha(float alpha) const;

    bool HasSprite() const { return renderer_ || image_; }
    std::shared_ptr<Sprite> GetSprite() const;
    void SetSprite(const std::shared_ptr<Sprite>& sprite) const;

private:
    Ref<SpriteRenderer> renderer_;
    Ref<Graphic> graphic_;
    Ref<Image> image_;
    Ref<CanvasGroup> group_;
};

}  // namespace engine
