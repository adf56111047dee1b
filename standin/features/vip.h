#pragma once

namespace standin {

/// An account's VIP experience within its rank, in the server's tenths of what the player is shown.
struct VipProgress {
    int exp = 0;
};

}  // namespace standin
