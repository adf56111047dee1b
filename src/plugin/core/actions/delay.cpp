/*
 * Hides its node on start and schedules a callback that shows it again once delayTime has passed.
 */
#include "plugin/core/actions/delay.h"

#include "engine/scene/frame.h"
#include "engine/scene/registry.h"

namespace Fish {

void Delay::Describe(Class<Delay>& c) { c.Field("delayTime", &Delay::delayTime); }

void Delay::OnStart() {
    GetNode()->SetActive(false);
    Schedule::After(delayTime, {this, &Delay::DelayFunc});
}

void Delay::DelayFunc() { GetNode()->SetActive(true); }

}  // namespace Fish
