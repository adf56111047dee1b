#pragma once

/// The skills, as requests, records and buttons name them.
namespace Fish::SkillId {

inline constexpr int LOCK = 5101;
inline constexpr int FREEZE = 5102;
inline constexpr int SUMMON = 5103;
inline constexpr int FURY = 5104;
inline constexpr int LASER1 = 5106;
inline constexpr int LASER2 = 5107;
inline constexpr int LASER3 = 5108;
inline constexpr int LASER4 = 5109;
inline constexpr int NBOMB = 5110;
inline constexpr int SUPER_NBOMB = 5111;
inline constexpr int UNION_HORN = 5112;

}  // namespace Fish::SkillId
