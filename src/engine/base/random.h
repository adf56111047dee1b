#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

/// The game's one source of chance. Any thread may draw.
class Random {
public:
    /// In [0, 1).
    static float Value();
    /// From `min` up to but not including `max`; `min` when the two are equal.
    static int Range(int min, int max);
    static float Range(float min, float max);

    /// Throws for an empty container.
    template <class Items>
    static const auto& Pick(const Items& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

    template <class Items>
    static void Shuffle(Items& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left)
            std::swap(items[left - 1], items[Range(0, left)]);
    }

    /// A version-4 UUID in lower case with hyphens. It comes from the system, whatever the seed or source.
    static std::string Uuid();

    /// Repeats the same draws on every run.
    static void Seed(uint64_t seed);
    /// Takes every draw from `source`, which gives fractions in [0, 1): with 0 each range yields its `min`.
    /// An empty function brings the generator back.
    static void SetSource(std::function<double()> source);
};

}  // namespace engine
