#pragma once

namespace Fish {

/// The big skills' effects.
void RegisterSkillEffects();

}  // namespace Fish
