#pragma once

#include "standin/server.h"
#include "standin/stateful.h"

// What a table shows beside the play: relief gold, the bonus-fish lottery and the levels.
namespace standin {

/// An account's relief gold for the day.
struct Relief {
    static constexpr int kGrantsADay = 3;
    static constexpr int64_t kAmount = 2000;

    int grantsLeft = kGrantsADay;
    /// How long a relief waits after the gold has run out.
    double waitSeconds = 60;
    /// When the relief that is on offer may be claimed; below 0 while none is.
    double readyAt = -1;
};

/// An account's bonus fish towards a draw, and its prize pool.
struct BonusLottery {
    static constexpr int kFishForADraw = 5;

    int fishNum = 0;
    int64_t pool = 0;

    static constexpr const char* kSavedAs = "bonus_lottery";
    Json Save() const { return {{"fishNum", fishNum}, {"pool", pool}}; }
    void Load(const Json& saved) {
        fishNum = saved.GetInt("fishNum");
        pool = saved.GetInt64("pool");
    }
};

/// Tells a client at its login what its relief stands at, when its gold has run out.
void SendReliefState(Session& session);

}  // namespace standin
