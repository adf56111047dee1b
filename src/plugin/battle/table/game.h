#pragma once

#include <cstdint>
#include <memory>

#include "plugin/core/player/table_state.h"

namespace Fish {

class BulletManager;
class FishManager;
class FishManagerSingleMode;
class Players;
struct MsgTableInfo;
struct Play;

inline constexpr int kSeatCount = 4;

/// Where a seat's entry is in a list of four. Throws for a seat outside 1 to 4.
int SeatIndex(int seatId);

/// The lowest stake that a table allows.
struct Table {
    int minMultiple = 0;  ///< A weapon id, despite its name.
    int minCostGold = 0;
};

/// The table being played; there is one at a time.
class Game {
public:
    /// Starts a networked table; set the server clock first. A record with a bad seat throws and changes nothing.
    static void Init(const MsgTableInfo& tableInfo);
    /// Starts the offline tutorial table.
    static void InitSingleMode();
    static void Release();

    // Kept in `TableState`, where the layers below the table read them.
    static inline bool& playing = TableState::playing;
    /// The offline tutorial table runs.
    static inline bool& isSingleMode = TableState::singleMode;
    static inline int& roomId = TableState::roomId;
    static inline int64_t& tableId = TableState::tableId;
    static inline int& seatId = TableState::seatId;

    /// The local player's docks still unlock one by one, as `fireCount` grows.
    static inline bool isNewbiePlayer = false;
    static inline int fireCount = 0;

    // Null between tables. The offline table has no `table`, and its own spawn queue.
    static inline std::shared_ptr<Table> table;
    static inline std::shared_ptr<Players> players;
    static inline std::shared_ptr<Play> play;
    static inline std::shared_ptr<FishManager> fishManager;
    static inline std::shared_ptr<FishManagerSingleMode> fishManagerSingleMode;
    static inline std::shared_ptr<BulletManager> bulletManager;

    /// The local seat has not fired at this table yet.
    static inline bool isFirstBullet = true;

    /// The server's switch for voice prompts.
    static inline bool isQvdAudioOpen = false;
    static inline bool isBossEvent = false;
};

}  // namespace Fish
