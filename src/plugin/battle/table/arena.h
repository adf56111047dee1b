#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "plugin/messages/arena_records.h"

namespace Fish {

/// The daily arena match: the match rooms, the local player's standing and, class-wide, what the match table keeps of
/// the local seat. The server runs the match; this only holds what it said.
class Arena {
public:
    static Arena& inst() {
        static Arena arena;
        return arena;
    }

    /// The table being played is an arena match. The game scene sets or clears it before its first frame, and it keeps
    /// its value after the table until the next game scene starts.
    static inline bool inArena = false;
    /// The local player's bullets left and shown match score, kept by the match table's own display.
    static inline int leftBullet = 0;
    static inline int arenaScore = 0;
    /// The bonus that the current timed task announced.
    static inline int arenaTaskScore = 0;

    /// No match and no match table, as a program starts: what an arena table keeps waits only for the next game scene
    /// of its own program.
    static void Restart() {
        inst() = {};
        inArena = false;
        leftBullet = arenaScore = arenaTaskScore = 0;
    }

    /// The room that every arena request names: that of the first listed match. None before the list has come.
    std::optional<int> RoomId() const {
        if (matchList.empty()) return std::nullopt;
        return matchList.front().rid;
    }

    std::vector<MsgArenaList::Rooms> matchList;
    std::shared_ptr<MsgArenaInfo> arenaInfo;
    /// Set exactly while the reward window is open.
    std::shared_ptr<MsgArenaRewardList> matchRewardInfo;
    /// From a task's finish until its bonus has been shown; the local score syncs are shown less the bonus meanwhile.
    bool isArenaTaskRewardEnd = false;
};

}  // namespace Fish
