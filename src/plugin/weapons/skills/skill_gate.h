#pragma once

// What the skills ask before the local player takes a fish or a shot.
namespace Fish::SkillGate {

/// The table lets the local seat shoot: no laser or drill of its own runs, and no effect holds its fire.
bool IsFireFree();
/// Whether an effect holds the local seat's fire; it follows "fire_allow".
inline bool allowFire = true;

}  // namespace Fish::SkillGate
