#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Sprite;
struct Paint;
using SpritePtr = std::shared_ptr<Sprite>;

/// Draws a sprite in the world, with its pivot at the node.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Class<SpriteRenderer>& c);

    void Draw(DrawList& list) override;
    /// What it covers in its node's space, before flipping.
    Rect LocalBounds() const;

    SpritePtr sprite;
    Color color = kWhite;
    bool flipX = false, flipY = false;
    bool additive = false;
    /// When not zero, the sprite is stretched to this many units and keeps its border.
    Vec2 size;

protected:
    bool IsVisible() const { return sprite && color.a > 0; }
    Rect FlippedBounds() const;
    Paint GetPaint() const;
};

/// A sprite that swims: a wave runs along its width from the head to the tail, and grows on the way.
///
/// It is bent as its vertices are written, so every swimmer has a beat of its own and all still share one batch.
class SwimmingSprite : public SpriteRenderer {
public:
    static void Describe(Class<SwimmingSprite>& c);
    SwimmingSprite();

    void Draw(DrawList& list) override;

    float head = 0.2f;        ///< The point that stays still, as a fraction of the width from the left.
    float amplitude = 0.06f;  ///< How far the tail swings, as a fraction of the width.
    float waves = 0.7f;       ///< How many fit between the head and the tail.
    float frequency = 1.5f;   ///< Beats a second.
    float speed = 1;          ///< Scales the beat; 0 freezes it.

private:
    void OnUpdate() override;

    float phase_;  // In beats.
};

}  // namespace engine
