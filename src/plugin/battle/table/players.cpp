/*
 * Keeps one player per seat in a fixed array and finds them with a single scan that compares the
 * number with both seat and user id.
 */
#include "plugin/battle/table/players.h"

#include "plugin/core/player/me.h"

namespace Fish {

Players::Players(const MsgTableInfo& tableInfo) {
    for (const MsgTableInfo::Player& info : tableInfo.players) PlayerEnter(std::make_shared<PlayerInfo>(info));
}

Players::Players(const std::vector<PlayerPtr>& players) {
    for (const PlayerPtr& player : players) PlayerEnter(player);
}

PlayerPtr Players::Get(int64_t playerIdOrSeatId) const {
    for (const PlayerPtr& player : seats_)
        if (player && (player->seatId == playerIdOrSeatId || player->userId == playerIdOrSeatId)) return player;
    return nullptr;
}

PlayerPtr Players::me() const { return Get(Me::userId); }

PlayerPtr Players::PlayerEnter(const MsgSit& msg) { return PlayerEnter(std::make_shared<PlayerInfo>(msg.player)); }

PlayerPtr Players::PlayerEnter(PlayerPtr player) {
    // Refuses a bad seat before Unseat runs, so a failed move leaves the player where they sat.
    PlayerPtr& seat = seats_[SeatIndex(player->seatId)];
    // Must come before the seat is filled, or it would clear the player just seated.
    Unseat(player->userId);
    seat = player;
    return player;
}

void Players::Unseat(int64_t userId) {
    for (PlayerPtr& player : seats_)
        if (player && player->userId == userId) player = nullptr;
}

PlayerPtr FindPlayer(int64_t playerIdOrSeatId) {
    return Game::players ? Game::players->Get(playerIdOrSeatId) : nullptr;
}

}  // namespace Fish
