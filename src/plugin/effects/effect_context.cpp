/*
 * Defines the shared instance whose hooks the effects call.
 */
#include "plugin/effects/effect_context.h"

namespace Fish {

EffectContext EffectContext::inst;

}  // namespace Fish
