/*
 * Computes the numbers shown while a win counts up, and converts between gross and net gold in 128
 * bits to avoid overflow.
 */
#include "plugin/effects/counters/gain_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Fish::Effects {
namespace {

constexpr size_t kMovingDigits = 4;

// A long double holds every 64-bit integer.
long double Between(int64_t from, int64_t to, float progress) {
    const long double start = from, end = to;
    return progress < 1 ? start + (end - start) * std::max(progress, 0.f) : end;
}

}  // namespace

int64_t NetOf(int64_t gross) { return static_cast<int64_t>(static_cast<__int128>(gross) * 9 / 10); }

int64_t GrossOf(int64_t net) {
    using Range = std::numeric_limits<int64_t>;
    // Ten ninths of a value near the limit no longer fits 64 bits, hence the clamp.
    return static_cast<int64_t>(std::clamp<__int128>(static_cast<__int128>(net) * 10 / 9, Range::min(), Range::max()));
}

int64_t TailLength(int64_t finalValue) {
    int64_t tail = 1;
    // 1234567 has seven digits, so three rounds give 1000.
    for (size_t digits = std::to_string(finalValue).size(); digits > kMovingDigits; --digits) tail *= 10;
    return tail;
}

int64_t Rolled(int64_t from, int64_t to, float progress, int64_t tailLength) {
    // The end value is cut too: with a tail of 1000, 1234567 becomes 1234000.
    return static_cast<int64_t>(Between(from, to, progress)) / tailLength * tailLength;
}

int64_t RolledNearest(int64_t from, int64_t to, float progress) { return std::llrint(Between(from, to, progress)); }

}  // namespace Fish::Effects
