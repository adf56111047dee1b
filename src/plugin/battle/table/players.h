#pragma once

#include <array>
#include <memory>
#include <vector>

#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"

namespace Fish {

using PlayerPtr = std::shared_ptr<PlayerInfo>;

/// Who sits where.
class Players {
public:
    explicit Players(const MsgTableInfo& tableInfo);
    explicit Players(const std::vector<PlayerPtr>& players);

    /// 1 to 4 are seats, which no user id is. Null for nobody.
    PlayerPtr Get(int64_t playerIdOrSeatId) const;
    /// Null when the local user has no seat here.
    PlayerPtr me() const;

    // The player gives up any former seat and evicts whoever has the new one. A seat outside 1 to 4 throws.
    PlayerPtr PlayerEnter(const MsgSit& msg);
    PlayerPtr PlayerEnter(PlayerPtr player);
    void PlayerLeave(const MsgLeave& msg) { Unseat(msg.userId); }

private:
    void Unseat(int64_t userId);

    std::array<PlayerPtr, kSeatCount> seats_;
};

/// A player of the current table by user id or seat; null for nobody, also between tables.
PlayerPtr FindPlayer(int64_t playerIdOrSeatId);

}  // namespace Fish
