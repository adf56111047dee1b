#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class Renderer;
class Sprite;

/// The colour and picture of a node, whichever of its own components shows them: a renderer or a UI graphic.
/// What the node cannot show is ignored.
class Appearance {
public:
    Appearance() = default;
    explicit Appearance(const Node& node);
    /// The colour of a sprite, mesh or text renderer; empty for any other.
    static Ref<Color> ColorOf(const Ref<Renderer>& renderer);

    bool HasColor() const { return static_cast<bool>(color_); }
    Color GetColor() const;
    void SetColor(Color color) const;

    /// A canvas group comes first here, so that a panel fades with all that is on it.
    bool HasAlpha() const { return static_cast<bool>(alpha_); }
    float Alpha() const;
    void SetAlpha(float alpha) const;

    bool HasSprite() const { return static_cast<bool>(sprite_); }
    std::shared_ptr<Sprite> GetSprite() const;
    void SetSprite(const std::shared_ptr<Sprite>& sprite) const;

private:
    Ref<Color> color_;
    Ref<float> alpha_;
    Ref<std::shared_ptr<Sprite>> sprite_;
};

}  // namespace engine
