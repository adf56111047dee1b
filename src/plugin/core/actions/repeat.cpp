/*
 * Makes timed copies of its node through a chain of scheduled calls, each of which books the next.
 * The node itself is hidden at the start and shown by the first call.
 */
#include "plugin/core/actions/repeat.h"

#include "engine/scene/frame.h"
#include "engine/scene/registry.h"

namespace Fish {

void Repeat::Describe(Class<Repeat>& c) {
    c.Field("RepeatForever", &Repeat::RepeatForever)
        .Field("RepeatTime", &Repeat::RepeatTime)
        .Field("InvokeTime", &Repeat::InvokeTime)
        .Field("StartDelayTime", &Repeat::StartDelayTime)
        .Field("DestoryTime", &Repeat::DestoryTime);
}

void Repeat::OnStart() {
    Schedule::After(StartDelayTime, {this, RepeatForever ? &Repeat::RepeatForeverFunc : &Repeat::RepeatFunc});
    GetNode()->SetActive(false);
}

void Repeat::RepeatFunc() {
    // The chain ends here: with `RepeatTime` 4, the fifth call makes no copy and books nothing.
    if (repatCounter >= RepeatTime) return;
    GetNode()->SetActive(true);
    const Ref<Node> copy = GetNode()->Clone(GetNode()->Parent());
    // The copy brings a `Repeat` of its own, which is switched off so that copies don't make
    // copies.
    copy->Get<Repeat>()->SetEnabled(false);
    Destroy(copy, DestoryTime);
    ++repatCounter;
    Schedule::After(InvokeTime, {this, &Repeat::RepeatFunc});
}

void Repeat::RepeatForeverFunc() {
    GetNode()->SetActive(true);
    Schedule::After(InvokeTime, {this, &Repeat::RepeatFunc});
}

}  // namespace Fish
