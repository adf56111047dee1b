#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// A behaviour of an animator state: leaving the state resets the parameter "state".
class AnimatorSetStateZero {
public:
    static void Describe(Class<AnimatorSetStateZero>& c) { c.Static("OnStateExit", &OnStateExit); }
    static void OnStateExit(const Ref<Animator>& animator) { animator->SetInteger("state", 0); }
};

}  // namespace Fish
