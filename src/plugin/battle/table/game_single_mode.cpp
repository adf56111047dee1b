/*
 * Supplies the offline table with its balances, its player and one track of fish, none of which
 * come from a server record here. Game::InitSingleMode calls Init first, then the two builders,
 * and stores what they return. AddRobot works on that stored player list, so it does nothing until
 * the list is there.
 */
#include "plugin/battle/table/game_single_mode.h"

#include "engine/scene/scene.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr int kFirstWeapon = 2101;
constexpr int kSecondWeapon = 2102;
constexpr int kLastWeapon = 2157;
/// The tutorial step that gives the player the second weapon.
constexpr int kUpgradeStep = 40010;

constexpr int kTrackEnterSecond = 1;
constexpr int kFirstFishId = 100;

// Seat 3 gets 10003, well clear of the numbers 1 to 4, which Players::Get matches as seats.
constexpr int64_t kRobotIdBase = 10000;  // Plus the seat.
constexpr int kRobotGold = 3000;

PlayerPtr MakePlayer(int64_t userId, int seatId, int64_t gold, int weaponId) {
    auto player = std::make_shared<PlayerInfo>();
    player->userId = userId;
    player->seatId = seatId;
    player->gold = gold;
    player->cannonId = PlayerInfo::kPlainCannon;
    player->curWeapon.Change(weaponId);
    player->maxWeapon.Change(kLastWeapon);
    return player;
}

}  // namespace

void GameSingleMode::Init() {
    MsgUserInfo::UData balances;
    balances.chip = gold;
    balances.diamond = diamond;
    HandlerPlayerProperty::inst()->SetPlayerData(balances);
    Me::weaponId = kFirstWeapon;
    UI::canvas = Scene::Find("Canvas");
    UI::view = Scene::FindWithTag("View");
    BattleContext::inst.forbidGuideSkills();
}

std::shared_ptr<FishManagerSingleMode> GameSingleMode::InitFishManagerSingleMode() {
    // The track starts at second 1, so a line with an enter time of 2 comes at second 3; the first
    // line is fish 100.
    return std::make_shared<FishManagerSingleMode>(
        MsgTableInfo::Group{.grpId = trackName, .enT = kTrackEnterSecond, .fishesStartId = kFirstFishId});
}

std::shared_ptr<Players> GameSingleMode::InitPlayer() {
    // Step 40010 itself still gives the first weapon; from 40011 on it is the second.
    const bool upgraded = BattleContext::inst.guideStepId() > kUpgradeStep;
    const PlayerPtr me = MakePlayer(Me::userId, 1, gold, upgraded ? kSecondWeapon : kFirstWeapon);
    me->diamond = diamond;
    return std::make_shared<Players>(std::vector{me});
}

void GameSingleMode::AddRobot() {
    // The players are checked anew each round, so the loop also ends if a handler of the event
    // releases the table.
    for (int seat = 2; seat <= kSeatCount && Game::players; ++seat) {
        const PlayerPtr robot = MakePlayer(kRobotIdBase + seat, seat, kRobotGold, kSecondWeapon);
        EventCenter::Trigger(Events::PLAYER_ENTER, Game::players->PlayerEnter(robot));
    }
}

}  // namespace Fish
