/*
 * Enters the eases and the animation types into the registry, which is where text in templates and
 * calls from scripts find them.
 */
#include "engine/anim/anim_classes.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAnimClasses() {
    using enum EaseType;
    // Pairs the text of each ease with its value. The text is what templates contain, so renaming
    // an entry breaks the templates that use it, and an ease added to the enum needs an entry here
    // as well.
    RegisterEnum<EaseType>({{"Linear", Linear},
                            {"SineIn", SineIn},
                            {"SineOut", SineOut},
                            {"SineInOut", SineInOut},
                            {"QuadIn", QuadIn},
                            {"QuadOut", QuadOut},
                            {"QuadInOut", QuadInOut},
                            {"CubicIn", CubicIn},
                            {"CubicOut", CubicOut},
                            {"CubicInOut", CubicInOut},
                            {"QuartIn", QuartIn},
                            {"QuartOut", QuartOut},
                            {"QuartInOut", QuartInOut},
                            {"QuintIn", QuintIn},
                            {"QuintOut", QuintOut},
                            {"QuintInOut", QuintInOut},
                            {"ExpoIn", ExpoIn},
                            {"ExpoOut", ExpoOut},
                            {"ExpoInOut", ExpoInOut},
                            {"CircIn", CircIn},
                            {"CircOut", CircOut},
                            {"CircInOut", CircInOut},
                            {"ElasticIn", ElasticIn},
                            {"ElasticOut", ElasticOut},
                            {"ElasticInOut", ElasticInOut},
                            {"BackIn", BackIn},
                            {"BackOut", BackOut},
                            {"BackInOut", BackInOut},
                            {"BounceIn", BounceIn},
                            {"BounceOut", BounceOut},
                            {"BounceInOut", BounceInOut},
                            {"Custom", Custom}});
    // What AnimatorState, AnimatorStateInfo and Animator show of themselves is set in their own
    // Describe functions, so a new field or method of theirs is added there and this list stays as
    // it is.
    Register<Curve, Clip, AnimatorState, AnimatorStateInfo, Animator, Skeleton>();
}

}  // namespace engine
