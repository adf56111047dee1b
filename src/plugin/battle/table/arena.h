#pragma once

namespace Fish {

/// The arena match, as far as the table needs to know of it.
struct Arena {
    /// The table being played is an arena match. The game scene sets or clears it before its first frame, and it keeps
    /// its value after the table until the next game scene starts.
    static inline bool inArena = false;
};

}  // namespace Fish
