#pragma once

#include <string_view>

#include "engine/anim/appearance.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "plugin/core/actions/g_action_interval.h"

namespace Fish {

/// Fades the node's own sprite renderer or UI graphic.
class GActionFadeTo : public GActionInterval {
public:
    GActionFadeTo(float seconds, float alpha) : GActionInterval(seconds), endOpacity(alpha) {}
    ActionPtr Clone() const override { return FadeTo(duration, endOpacity); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

private:
    float startOpacity = 1, endOpacity;
    Ref<SpriteRenderer> sr;
    Ref<Graphic> graphic;  // Only when there is no sprite renderer.
};

/// Colours the node's own sprite renderer, and makes it opaque.
class GActionTintTo : public GActionInterval {
public:
    GActionTintTo(float seconds, Color color) : GActionInterval(seconds), endColor(color) {}
    ActionPtr Clone() const override { return TintTo(duration, endColor.r, endColor.g, endColor.b); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

private:
    Color startColor, endColor;
    Ref<SpriteRenderer> sr;
};

/// Fades the enabled renderers of the node and its active descendants. One that is no sprite and whose material has
/// "_Alpha", "_Color" or "_TintColor" fades through that, in a copy of the material; the others through their colour.
class GActionBlendTo : public GActionInterval {
public:
    GActionBlendTo(float seconds, float alpha) : GActionInterval(seconds), endAlpha(alpha) {}
    ActionPtr Clone() const override { return BlendTo(duration, endAlpha); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

private:
    /// A material's property as it was at the start.
    struct PropertiesValue {
        MaterialPtr material;
        std::string_view property;
        Color color;
    };

    bool RecordMaterial(Renderer& renderer);

    std::vector<PropertiesValue> materials;
    std::vector<std::pair<Ref<Color>, Color>> colors;
    float endAlpha;
};

/// Swells the overlay of the node's own renderer to its material's hit colour, and lets it die away to white.
class GActionFlash : public GActionInterval {
public:
    GActionFlash();
    ActionPtr Clone() const override { return Flash(); }
    void StartWithTarget(const Ref<Node>& node) override;
    void Update(float t) override;

private:
    MaterialPtr material;  // Null when the renderer cannot flash.
    Color hitColor, srcColor;
    float hitMultiple = 0, srcMultipleValue = 0;
};

}  // namespace Fish
