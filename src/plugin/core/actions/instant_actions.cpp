/*
 * Toggles a mirror flag on the target's own sprite renderer, so a second flip undoes the first; a
 * node without a renderer stays as it is.
 */
#include "plugin/core/actions/instant_actions.h"

#include "engine/render/sprite_renderer.h"

namespace Fish {

void GActionFlipX::Update(float) {
    if (const Ref<SpriteRenderer> renderer = target->Get<SpriteRenderer>()) renderer->flipX = !renderer->flipX;
}

void GActionFlipY::Update(float) {
    if (const Ref<SpriteRenderer> renderer = target->Get<SpriteRenderer>()) renderer->flipY = !renderer->flipY;
}

}  // namespace Fish
