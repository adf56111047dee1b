#pragma once

#include <functional>
#include <vector>

#include "standin/prelude.h"
#include "standin/server.h"

namespace standin {

/// An account's VIP experience within its rank, in the server's tenths of what the player is shown.
struct VipProgress {
    static constexpr const char* kSavedAs = "vip";
    Json Save() const { return {{"exp", exp}}; }
    void Load(const Json& saved) { exp = saved.GetInt("exp"); }

    int exp = 0;
};

/// What other features do when a top-up raises an account's VIP rank: the equipment tells of the rank's cannons.
struct VipRankUps {
    std::vector<std::function<void(Session&)>> after;
};

}  // namespace standin
