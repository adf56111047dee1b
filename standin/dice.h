#pragma once

#include <cstdint>

namespace standin {

/// The servers' source of chance. It is not the client's, so that neither disturbs the other's draws in a test.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    void Seed(uint64_t seed) { state_ = seed; }
    /// In [0, 1).
    double Value();
    bool Chance(double probability) { return Value() < probability; }
    /// From `min` up to but not including `max`.
    int Range(int min, int max) { return min + static_cast<int>(Value() * (max - min)); }
    /// Throws for an empty container.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

private:
    uint64_t state_;
};

}  // namespace standin
