#pragma once

#include <array>

#include "plugin/config/config.h"

namespace Fish {

/// A stretch of a boss's recorded death scene and the speed at which it plays.
struct Config::RecordRound {
    float BeginTime = 0;
    float EndTime = 0;
    double Speed = 0;

    bool operator==(const RecordRound&) const = default;
    float RoundLength() const { return EndTime - BeginTime; }
    /// "begin_end_speed", as the table writes it.
    std::string ToString() const;
};

/// How a boss's death scene is cut, depending on the number of rounds it pays.
struct Config::Recording {
    static constexpr int kFirstRound = 3;
    static constexpr int kLastRound = 10;

    int fish_id = 0;
    RecordRound defaultTime;
    std::array<std::vector<RecordRound>, kLastRound - kFirstRound + 1> times;  ///< the columns time3 to time10

    static Recording Read(const TableRow& row);
};

}  // namespace Fish
