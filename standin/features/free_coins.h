#pragma once

#include "standin/stateful.h"

namespace standin {

/// An account's daily free coins: when the timed coins are next due, and the progress toward the dice and the
/// roulette, which shots at the tables move on.
struct FreeCoins {
    static constexpr int kDiceFull = 5, kRouletteFull = 4;
    static constexpr const char* kSavedAs = "free_coins";
    Json Save() const { return {{"due", due}, {"dice", dice}, {"roulette", roulette}, {"shots", shots}}; }
    void Load(const Json& saved) {
        due = saved.GetDouble("due");
        dice = saved.GetInt("dice");
        roulette = saved.GetInt("roulette");
        shots = saved.GetInt("shots");
    }

    double due = 0;  ///< On the servers' clock; 0 for now.
    int dice = 0;
    int roulette = 0;
    int shots = 0;
};

}  // namespace standin
