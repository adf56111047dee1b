#pragma once

#include <cstdint>

namespace Fish {

/// The table being played; there is one at a time.
class Game {
public:
    /// A table runs, networked or offline.
    static inline bool playing = false;
    /// The room's id times 10000 plus the table's number; below 1 in the lobby.
    static inline int roomId = 0;
    static inline int64_t tableId = 0;
    /// The local player's seat, 1 to 4.
    static inline int seatId = 0;

    /// The local player's docks still unlock one by one, as `fireCount` grows.
    static inline bool isNewbiePlayer = false;
    static inline int fireCount = 0;
    /// The local seat has not fired at this table yet.
    static inline bool isFirstBullet = true;
    /// The offline tutorial table runs.
    static inline bool isSingleMode = false;
    /// The server's switch for voice prompts.
    static inline bool isQvdAudioOpen = false;
    static inline bool isBossEvent = false;
};

}  // namespace Fish
