/*
 * Turns one locked stream of fractions in [0, 1) into floats, ranges and, through them, picks and
 * shuffles. Draw takes each fraction from the replaceable source if one is set, else from the
 * generator; Uuid bypasses both.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

#include "engine/base/codec.h"

namespace engine {

namespace {

struct Chance {
    std::mutex mutex;
    std::mt19937_64 generator{std::random_device()()};
    std::function<double()> source;
};

Chance& State() {
    static Chance chance;
    return chance;
}

// Not a standard distribution, whose results differ between libraries.
double Draw() {
    Chance& chance = State();
    std::lock_guard lock(chance.mutex);
    // A source that returns 1 is pulled just below it, so an integer range still excludes its max.
    // The source runs under the lock and must not draw from Random itself, or it would deadlock.
    if (chance.source) return std::clamp(chance.source(), 0.0, std::nextafter(1.0, 0.0));
    // The top 53 bits fill a double's precision exactly, so the result stays below 1.
    return static_cast<double>(chance.generator() >> 11) * 0x1p-53;
}

}  // namespace

// Rounding a double just below 1 to float could give 1.
float Random::Value() { return std::min(static_cast<float>(Draw()), std::nextafter(1.f, 0.f)); }

int Random::Range(int min, int max) {
    // In double, as max - min could overflow an int. Range(3, 7) with a draw of 0.6: span 4,
    // offset 2.4 cut to 2, result 5.
    double span = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<int64_t>(Draw() * span));
}

float Random::Range(float min, float max) { return static_cast<float>(min + Draw() * (max - min)); }

std::string Random::Uuid() {
    std::random_device device;
    std::string bytes(16, '\0');
    for (char& byte : bytes) byte = static_cast<char>(device());
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant
    std::string text = HexEncode(bytes);
    // The positions count the hyphens already inserted, so they must go in ascending order.
    for (size_t position : {8, 13, 18, 23}) text.insert(position, "-");
    return text;
}

void Random::Seed(uint64_t seed) {
    std::lock_guard lock(State().mutex);
    State().generator.seed(seed);
}

void Random::SetSource(std::function<double()> source) {
    std::lock_guard lock(State().mutex);
    State().source = std::move(source);
}

}  // namespace engine
