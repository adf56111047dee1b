/*
 * Checks the state behind a table: who sits where, which fish wait to enter, and which bullets a
 * seat may fire. Tests of the running table begin with Sit and work on the managers held by Game,
 * while the bullet and id tests build objects of their own. Fish enter by table time in seconds,
 * whereas Freeze and Unfreeze take server time, counted here from kServerStart.
 */
#include <gmock/gmock.h>

#include "plugin/battle/table/battle_context.h"
#include "plugin/core/events/app_events.h"
#include "tests/plugin/battle/battle_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using TableState = BattleStage;

TEST_F(TableState, APlayerHasOneSeatAndASeatOnePlayer) {
    Sit();
    Players& players = *Game::players;
    const auto enter = [&](int64_t userId, int seatId) {
        return players.PlayerEnter(std::make_shared<PlayerInfo>(Seated(userId, seatId)));
    };
    EXPECT_EQ(players.me(), players.Get(1));

    // Entering again moves a player, which empties seat 2. The newcomer after that pushes out
    // whoever holds seat 3. Get finds a player by seat as well as by user id.
    const PlayerPtr moved = enter(kNeighbour, 3);
    EXPECT_EQ(players.Get(3), moved);
    EXPECT_FALSE(players.Get(2));

    const PlayerPtr newcomer = enter(777, 3);
    EXPECT_FALSE(players.Get(kNeighbour));
    // Seat 5 must be refused before the player is taken out of seat 3, or the failed call would
    // lose them.
    EXPECT_THROW(enter(777, 5), Error);
    EXPECT_EQ(players.Get(777), newcomer);

    MsgLeave leave;
    leave.userId = 777;
    players.PlayerLeave(leave);
    EXPECT_FALSE(players.Get(3));
}

TEST_F(TableState, WhatTheGameDoesNotKnowIsLeftOutOfAPlayer) {
    BattleContext::inst.isKnownCannon = [](int cannonId) { return cannonId != 99; };
    BattleContext::inst.isVisibleWing = [](int wingId) { return wingId == 7; };
    MsgTableInfo::Player info = Seated(kMe, 1);
    info.crgId = 99;
    info.gLv = 9999;
    // A dress id is the wing id plus 10000: 10008 asks about wing 8, which is hidden and gives 0,
    // and 10007 about wing 7, which is kept.
    info.dressWing = 10008;
    const PlayerInfo player(info);
    EXPECT_EQ(player.cannonId, 1);
    EXPECT_EQ(player.dressWing, 0);
    EXPECT_EQ(player.leftBullet, 0);
    EXPECT_EQ(player.maxWeapon.weaponId, 9999);
    EXPECT_EQ(player.maxWeapon.unlock_weaponId, 0);
    EXPECT_EQ(player.curWeapon.costGold, 10);
    EXPECT_EQ(player.curWeapon.unlock_multiple, 20);

    info.dressWing = 10007;
    EXPECT_EQ(PlayerInfo(info).dressWing, 10007);
}

TEST_F(TableState, ABadSeatLeavesTheRunningTableAlone) {
    Sit();
    MsgTableInfo info;
    info.seatId = 2;
    // Seat 7 makes Init throw. That has to happen before the running game is touched, so its seat
    // stays 1 and does not become 2.
    info.players = {Seated(kMe, 7)};
    EXPECT_THROW(Game::Init(info), Error);
    EXPECT_EQ(Game::seatId, 1);
    EXPECT_TRUE(Game::players->me());

    Game::Release();
    Step();
    EXPECT_FALSE(Game::playing);
    EXPECT_FALSE(FindPlayer(1));
}

TEST_F(TableState, WavesComeOutByTimeAndTheLaterQueuedFirst) {
    Sit();
    FishManager& queue = *Game::fishManager;
    queue.Cache("school_1", 100, 10, {103});  // Its fish enter after 0, 0.5, 0.5 and 1 s.
    EXPECT_FALSE(queue.Fetch(9.9));
    std::vector<int> due;
    while (const FishWavePtr wave = queue.Fetch(10.5)) due.push_back(wave->fishId);
    // Fish 100 is due at 10, 101 and 102 both at 10.5, and 103 was left out. Of the two that are
    // due together, the one queued later comes first.
    EXPECT_THAT(due, ElementsAre(100, 102, 101));
    EXPECT_FALSE(queue.GetByFishId(103));

    queue.Cache("school_1", 500, -100);
    EXPECT_FALSE(queue.GetByFishId(500)) << "it has left already";
}

TEST_F(TableState, AFreezeDelaysTheQueueUnlessItNeverBegan) {
    Sit();
    FishManager& queue = *Game::fishManager;
    queue.Cache("school_1", 100, 10);
    // A freeze that began at 0 counts as none, so the entry stays at 10. The second one lasts 17 -
    // 5 = 12 seconds and moves it to 22.
    queue.Unfreeze(0, kServerStart + 5);
    ASSERT_TRUE(queue.GetByFishId(100));
    EXPECT_EQ(queue.GetByFishId(100)->enterTime, 10);
    queue.Freeze(kServerStart + 5);
    queue.Unfreeze(kServerStart + 5, kServerStart + 17);
    EXPECT_EQ(queue.GetByFishId(100)->enterTime, 22);
    EXPECT_EQ(queue.GetByFishId(100)->frozenTime, 0);
}

TEST_F(TableState, ABossIsAnnouncedOnlyWhileItLives) {
    Sit();
    std::vector<std::string> heard;
    EventCenter::Listen(Events::TRACK_COMING, {&listener, [&](const std::string& track) { heard.push_back(track); }});
    EventCenter::Listen(Events::SPECIAL_GAME_MUSIC_END,
                        {&listener, [&](const std::string& music) { heard.push_back(music); }});
    FishManager& queue = *Game::fishManager;
    // A boss that comes with a list of missing fish is neither queued nor announced, even though
    // 999 is not its own id 100.
    queue.Cache("boss_kraken", 100, 10, {999});
    queue.Cache("school_1", 200, 10);
    EXPECT_FALSE(queue.GetByFishId(100));
    queue.Cache("boss_kraken", 100, 10);
    // An empty sync clears the queue, and with the boss gone its music is ended too.
    queue.SyncFish({});
    EXPECT_THAT(heard, ElementsAre("boss_kraken", "bg_boss_coming"));
    EXPECT_FALSE(queue.Fetch(1000));
}

TEST_F(TableState, ASeatFiresAtItsWeaponsPaceWithTenBulletsAtMost) {
    BulletManager bullets;
    const PlayerInfo::WeaponInfo weapon(kWeapon);
    for (int i = 0; i < 11; ++i) bullets.Cache(1, 0, false, weapon, 0, {});
    EXPECT_EQ(bullets.GetReadyLength(1), 10);
    EXPECT_EQ(bullets.Fetch(1)->bulletId, 1);
    Wait(weapon.interval - 2 * kFrameSeconds);
    EXPECT_FALSE(bullets.Fetch(1));
    // Nine bullets wait and one is in flight, which together still make ten.
    EXPECT_TRUE(bullets.IsFull(1));

    bullets.RemoveFired(1, 1);
    EXPECT_FALSE(bullets.IsFull(1));
    // The wait ended two frames short of the interval; these steps carry it past the end.
    Step(3);
    EXPECT_EQ(bullets.Fetch(1)->bulletId, 2);
    EXPECT_THROW(bullets.Fetch(5), Error);
}

TEST(IDAllocator, ReusesItsOwnIdsInTurn) {
    IDAllocator ids(1, 3);
    ids.Alloc();
    // Id 1 is out, leaving 2 and 3. Freeing 1 queues it behind them; the second 1, the 2 that is
    // still free, and 0 and 4 outside the range are ignored. The fourth Alloc finds nothing left
    // and gives 0. The braces guarantee that the calls run from left to right.
    for (const int id : {1, 1, 2, 0, 4}) ids.Free(id);
    EXPECT_THAT((std::vector{ids.Alloc(), ids.Alloc(), ids.Alloc(), ids.Alloc()}), ElementsAre(2, 3, 1, 0));
}

}  // namespace
}  // namespace Fish
