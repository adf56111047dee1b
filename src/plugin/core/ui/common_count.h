#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Fish {

/// A countdown of large digits that removes itself.
class CommonCount : public Component {
public:
    static void Describe(Class<CommonCount>& c);

    void ShowCountDown(int seconds);

    Ref<Animator> ani;
    Ref<Image> textImg1, textImg2;
};

}  // namespace Fish
