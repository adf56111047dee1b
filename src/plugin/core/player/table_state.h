#pragma once

#include <cstdint>

namespace Fish {

/// Where the local player sits, as the table being played has it. The table keeps these (`Game::playing` and the
/// rest name them); the requests and the screen's layout, which lie below the table, read them here.
struct TableState {
    /// A table runs, networked or offline.
    static inline bool playing = false;
    /// The offline tutorial table runs.
    static inline bool singleMode = false;
    /// The room's id times 10000 plus the table's number; below 1 in the lobby.
    static inline int roomId = 0;
    static inline int64_t tableId = 0;
    /// The local player's seat, 1 to 4; 0 away from a table.
    static inline int seatId = 0;
};

}  // namespace Fish
