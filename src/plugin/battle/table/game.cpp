/*
 * Sets up and tears down the one table in play, whose state lives in static members. Both starts
 * build the players and managers afresh and then set the playing flag; the networked one fills
 * them from the server's record, the offline one from GameSingleMode's settings. Release drops
 * that flag before it clears the first pointer.
 */
#include "plugin/battle/table/game.h"

#include "engine/base/error.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/game_single_mode.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/table_clock.h"
#include "plugin/config/config.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/util/utils.h"

namespace Fish {

BattleContext BattleContext::inst;

int SeatIndex(int seatId) {
    if (seatId < 1 || seatId > kSeatCount) throw Error("there is no seat {0}", seatId);
    return seatId - 1;
}

void Game::Init(const MsgTableInfo& tableInfo) {
    // The two steps that refuse a bad seat come before any change.
    SeatIndex(tableInfo.seatId);
    players = std::make_shared<Players>(tableInfo);

    roomId = tableInfo.roomId;
    tableId = tableInfo.tableId;
    seatId = tableInfo.seatId;
    isNewbiePlayer = tableInfo.isNewbiePlayer;
    fireCount = tableInfo.fireCount;
    table = std::make_shared<Table>(Table{tableInfo.minGunLevel, Config::GetWeaponCost(tableInfo.minGunLevel)});
    // A player who joins during a freeze takes over its start, which FishManager gets from the
    // same record.
    play = std::make_shared<Play>(Play{.frozenBgnTime = tableInfo.frozenTime});
    fishManager = std::make_shared<FishManager>(tableInfo);
    bulletManager = std::make_shared<BulletManager>();
    BattleContext::inst.updateLottery(tableInfo);
    playing = true;
    isFirstBullet = true;
    isBossEvent = false;
}

void Game::InitSingleMode() {
    isSingleMode = true;
    // The elapsed clock, which drives the fish, starts over.
    const double now = ServerNowSeconds();
    Utils::SetServerTime(now, now);
    // InitPlayer puts the local player on this same seat, so the lookup for the event below finds
    // them.
    seatId = 1;
    GameSingleMode::Init();
    play = std::make_shared<Play>();
    fishManagerSingleMode = GameSingleMode::InitFishManagerSingleMode();
    players = GameSingleMode::InitPlayer();
    bulletManager = std::make_shared<BulletManager>();
    playing = true;
    isFirstBullet = true;
    // Comes last, so that handlers find the clock, the players and both managers ready.
    EventCenter::Trigger(Events::PLAYER_ENTER, players->Get(seatId));
}

void Game::Release() {
    playing = false;
    roomId = 0;
    tableId = 0;
    seatId = 0;
    table = nullptr;
    players = nullptr;
    play = nullptr;
    fishManager = nullptr;
    bulletManager = nullptr;
    BattleContext::inst.releaseNewbieTasks();
}

}  // namespace Fish
