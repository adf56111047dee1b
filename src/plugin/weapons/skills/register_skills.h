#pragma once

namespace Fish {

/// Lock and summon, auto-fire, the skill buttons and the offline table's skills.
void RegisterSkills();

}  // namespace Fish
