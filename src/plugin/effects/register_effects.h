#pragma once

namespace Fish {

void RegisterEffects();

}  // namespace Fish
