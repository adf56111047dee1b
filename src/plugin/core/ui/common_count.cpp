/*
 * Shows a countdown by giving both images the sprite for the starting number and passing that
 * number to the animator, then removes its node after a delay.
 */
#include "plugin/core/ui/common_count.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "plugin/core/assets/asset.h"

namespace Fish {
namespace {

/// Leaves the animation time to finish.
constexpr float kLingerSeconds = 6;

}  // namespace

void CommonCount::Describe(Class<CommonCount>& c) {
    c.Field("ani", &CommonCount::ani)
        .Field("textImg1", &CommonCount::textImg1)
        .Field("textImg2", &CommonCount::textImg2)
        .Method("ShowCountDown", &CommonCount::ShowCountDown);
}

void CommonCount::ShowCountDown(int seconds) {
    textImg1->sprite = textImg2->sprite = Asset::LoadSprite("atlas_count_down", Format("countdown_text_{0}", seconds));
    ani->SetInteger("count", seconds);
    // The delay grows with the count: 3 gives 3 + 6 = 9 seconds.
    Destroy(GetNode(), seconds + kLingerSeconds);
}

}  // namespace Fish
