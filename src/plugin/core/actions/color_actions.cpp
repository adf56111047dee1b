/*
 * Animates the colour and opacity of nodes. Each action records its starting values in
 * StartWithTarget, and Update works out the current value from those and the progress alone, so
 * rounding does not build up over frames. StartWithTarget must therefore run first, and a restart
 * measures anew from what the node shows by then. Nodes without a fitting renderer are left as
 * they are.
 */
#include "plugin/core/actions/color_actions.h"

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace Fish {
namespace {

constexpr std::string_view kAlpha = "_Alpha";
// In order of preference: RecordMaterial takes the first one a material has and ignores the rest.
constexpr std::string_view kAlphaProperties[] = {kAlpha, "_Color", "_TintColor"};
constexpr float kFlashSeconds = 0.4f;

// Asks the shared material, so that the check itself does not give the renderer a material of its
// own.
bool HasProperty(const Renderer& renderer, std::string_view name) {
    return renderer.SharedMaterial() && renderer.SharedMaterial()->HasProperty(name);
}

}  // namespace

void GActionFadeTo::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    sr = node->Get<SpriteRenderer>();
    graphic = sr ? nullptr : node->Get<Graphic>();
    if (sr) startOpacity = sr->color.a;
    if (graphic) startOpacity = graphic->color.a;
}

void GActionFadeTo::Update(float t) {
    const float alpha = Lerp(startOpacity, endOpacity, Eased(t));
    if (sr)
        sr->color.a = alpha;
    else if (graphic)
        graphic->color.a = alpha;
}

void GActionTintTo::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    sr = node->Get<SpriteRenderer>();
    if (sr) startColor = sr->color;
}

void GActionTintTo::Update(float t) {
    if (sr) sr->color = Lerp(startColor, endColor, t);
}

void GActionBlendTo::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    // A restarted action would otherwise keep the earlier run's entries and their old starting
    // values.
    materials.clear();
    colors.clear();
    for (const Ref<Renderer>& renderer : node->GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        // A renderer whose material was recorded must not be listed under colours too, or it would
        // be faded twice.
        if (!renderer.As<SpriteRenderer>() && RecordMaterial(*renderer)) continue;
        if (const Ref<Color> color = Appearance::ColorOf(renderer)) colors.emplace_back(color, *color);
    }
}

bool GActionBlendTo::RecordMaterial(Renderer& renderer) {
    for (const std::string_view property : kAlphaProperties) {
        if (!HasProperty(renderer, property)) continue;
        const MaterialPtr& material = renderer.OwnMaterial();
        // "_Alpha" is a single float, so it travels in the alpha of an otherwise unused colour;
        // Update can then fade both kinds alike.
        const Color color =
            property == kAlpha ? kClear.WithAlpha(material->GetFloat(kAlpha)) : material->GetColor(property);
        materials.push_back({material, property, color});
        return true;
    }
    return false;
}

void GActionBlendTo::Update(float t) {
    const auto faded = [&](Color start) { return start.WithAlpha(Lerp(start.a, endAlpha, t)); };
    for (const auto& [material, property, start] : materials) {
        if (property == kAlpha)
            material->SetFloat(property, faded(start).a);
        else
            material->SetColor(property, faded(start));
    }
    // The colour's owner may be gone by now. The whole colour is written, so a tint applied
    // meanwhile is overwritten.
    for (const auto& [color, start] : colors)
        if (color) *color = faded(start);
}

GActionFlash::GActionFlash() : GActionInterval(kFlashSeconds) {}

void GActionFlash::StartWithTarget(const Ref<Node>& node) {
    GActionInterval::StartWithTarget(node);
    // Keeps a restart on a node that cannot flash from writing to the previous node's material.
    material = nullptr;
    const Ref<Renderer> renderer = node->Get<Renderer>();
    if (!renderer || !HasProperty(*renderer, "_HitColor") || !HasProperty(*renderer, "_HitMultiple")) return;
    material = renderer->OwnMaterial();
    hitColor = material->GetColor("_HitColor");
    hitMultiple = material->GetFloat("_HitMultiple");
    srcMultipleValue = material->GetFloat("_HitColorChannel") != 0 ? 1 : 0;
    srcColor = material->GetColor("_OverlayColor");
}

void GActionFlash::Update(float t) {
    if (!material) return;
    // Strength rises from 0 to 1 at half time and falls back: t = 0.25 and t = 0.75 both give 0.5.
    // The base colour changes at full strength, where only the hit colour shows, so there is no
    // jump.
    const bool swelling = t < 0.5f;
    const float strength = swelling ? 2 * t : 2 - 2 * t;
    material->SetColor("_OverlayColor", Lerp(swelling ? srcColor : kWhite, hitColor, strength));
    material->SetFloat("_OverlayMultiple", Lerp(srcMultipleValue, hitMultiple, strength));
}

}  // namespace Fish
