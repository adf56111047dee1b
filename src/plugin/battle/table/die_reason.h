#pragma once

// Plain numbers, because events, tables and scripts carry them.

/// Why a fish dies.
namespace Fish::DieReason {

inline constexpr int NONE = 0;
inline constexpr int Run = 1;   ///< The server removed it: it speeds off.
inline constexpr int EXIT = 2;  ///< Its path ended, or a resync dropped it.
inline constexpr int CATCH = 3;
inline constexpr int LASER = 4;
inline constexpr int BOSS_CATCH = 5;  ///< By any kind of blast.

constexpr bool IsKill(int reason) { return reason == CATCH || reason == LASER || reason == BOSS_CATCH; }

}  // namespace Fish::DieReason

/// The codes of the fish table's list of death animations and their effects.
namespace Fish::DieEffect {

inline constexpr int DEFULT = 0;
inline constexpr int FAST_ANIM = 1;
inline constexpr int CATCH_ANIM = 2;
inline constexpr int ZOOM_FADE = 3;
inline constexpr int RANDOM_ROTATE = 4;
inline constexpr int ZOOM_IN_15 = 5;
inline constexpr int ZOOM_IN_18 = 6;
inline constexpr int BOSS_SHAKE = 8;
inline constexpr int FADEOUT_1 = 11;
inline constexpr int FADEOUT_2 = 12;
inline constexpr int ROTATE_FADE = 13;
inline constexpr int ROTATE_SINK1 = 14;
inline constexpr int ROTATE_SINK2 = 15;
inline constexpr int ROTATE_FADE2 = 16;
inline constexpr int HIDE = 17;
inline constexpr int SHAKE_SCENE_1 = 21;
inline constexpr int SHAKE_SCENE_2 = 22;
inline constexpr int SHAKE_SCENE_3 = 23;
inline constexpr int P_STAR_SMALL = 31;
inline constexpr int P_STAR_BIG = 32;
inline constexpr int P_SMOKE = 33;
inline constexpr int P_FIREWORK = 34;
inline constexpr int SHARP_EXPLODE = 41;
inline constexpr int GOLD_EXPLODE = 42;
inline constexpr int EXPLODE_EFF_1 = 43;
inline constexpr int EXPLODE_EFF_2 = 44;
inline constexpr int EXPLODE_EFF_3 = 45;
inline constexpr int COIN_EXPLODE_BIG = 46;

}  // namespace Fish::DieEffect
