#pragma once

#include "standin/prelude.h"

namespace standin {

/// An account's VIP experience within its rank, in the server's tenths of what the player is shown.
struct VipProgress {
    static constexpr const char* kSavedAs = "vip";
    Json Save() const { return {{"exp", exp}}; }
    void Load(const Json& saved) { exp = saved.GetInt("exp"); }

    int exp = 0;
};

}  // namespace standin
