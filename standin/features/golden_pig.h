#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "standin/server.h"

namespace standin {

/// A win of the golden pig's reward.
struct GoldenPigRecord {
    std::string name;
    std::string head;
    int vipLevel = 0;
    int64_t gold = 0;
    int room = 0;    ///< The room's number, as the records name it.
    int spoils = 0;  ///< The share of the jackpot that it took, in percent.
    double at = 0;   ///< When, on the servers' clock.
};

/// The golden pig's jackpots, one for each of its rooms, and its last winners.
struct GoldenPigState {
    static GoldenPigState& Of(Server& server) { return server.State<GoldenPigState>(); }

    std::array<int64_t, 3> pools{5'000'000, 30'000'000, 120'000'000};
    std::vector<GoldenPigRecord> records;
};

}  // namespace standin
