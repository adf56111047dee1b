#pragma once

#include <cstdint>

// The arithmetic of displayed wins. It holds for all 64 bits.
namespace Fish::Effects {

/// A fish pays nine tenths of its score times the stake.
int64_t NetOf(int64_t gross);
int64_t GrossOf(int64_t net);

/// The step in which a number rolls so that only its four leading digits move.
int64_t TailLength(int64_t finalValue);
/// The number on the way from one value to another, cut to a multiple of `tailLength`. `progress` is held to 0..1.
int64_t Rolled(int64_t from, int64_t to, float progress, int64_t tailLength = 1);
/// The same to the nearest whole number.
int64_t RolledNearest(int64_t from, int64_t to, float progress);

}  // namespace Fish::Effects
