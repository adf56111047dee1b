/*
 * Fills and empties one seat of the table as players come and go. An enter event for this seat
 * tears down whatever hangs under the node and builds the cannon and a currency panel, then calls
 * OnSeated for what differs between the networked and the tutorial seat. A leave, or the same
 * player entering elsewhere, goes through Vacate, which puts the waiting panel back. Both kinds of
 * seat also run the enter handler from OnStart, for a player who is already at the table.
 */
#include "plugin/battle/seats/player.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/battle/seats/player_battery.h"
#include "plugin/battle/seats/player_properties.h"
#include "plugin/battle/seats/seat_context.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"

namespace Fish {
namespace {

constexpr std::string_view kBundle = "ui_player";
constexpr int kLastStepWithoutCannon = 20009;

}  // namespace

void SeatRoot::Describe(Class<SeatRoot>& c) {
    c.Field("seatId", &SeatRoot::seatId).ReadOnlyField("battery", &SeatRoot::battery);
}

SeatRoot::SeatRoot() {
    // PlayerSingleMode overrides OnEnable for an event of its own and calls no base version, so
    // the subscriptions shared by both kinds of seat are bound as hooks instead.
    Always(Hook::Enable, &SeatRoot::Subscribe);
    Always(Hook::Disable, &SeatRoot::Unsubscribe);
}

void SeatRoot::Subscribe() {
    events_.Listen(Events::PLAYER_ENTER, {this, &SeatRoot::OnEventPlayerEnter});
    events_.Listen(Events::PLAYER_LEAVE, {this, &SeatRoot::OnEventPlayerLeave});
    events_.Listen(Events::SCREEN_SIZE_CHANGED, {this, &SeatRoot::OnScreenSizeChanged});
}

void SeatRoot::InitWaitingPanel() {
    waitingPanel_ = Asset::LoadPrefab(GetNode(), kBundle, "player_waitting_panel");
    OnScreenSizeChanged();
}

// No leave is announced for a player who moves to another seat, nor for one who is evicted.
void SeatRoot::OnEventPlayerEnter(const PlayerPtr& player) {
    if (player->seatId != seatId) {
        // Vacate leaves userId_ as it was, so the test on battery is what keeps a seat that is
        // already empty from being vacated again.
        if (battery && player->userId == userId_) Vacate();
        return;
    }
    DestroyChildren(GetNode());
    userId_ = player->userId;
    battery = Asset::LoadPrefab<PlayerBattery>(GetNode(), kBundle, "player_battery");
    battery->Init(player);
    if (Arena::inArena && player->userId != Me::userId)
        SeatContext::inst.loadArenaProperties(GetNode(), player);
    else
        Asset::LoadPrefab<PlayerProperties>(GetNode(), kBundle, "player_property")->Init(player);
    // Comes last because PlayerSingleMode::OnSeated uses battery without a test.
    OnSeated(*player);
}

void SeatRoot::OnEventPlayerLeave(int64_t, int leftSeatId) {
    if (leftSeatId == seatId) Vacate();
}

void SeatRoot::Vacate() {
    DestroyChildren(GetNode());
    // An empty battery is how the other handlers know that nobody sits here.
    battery = nullptr;
    InitWaitingPanel();
    if (Game::bulletManager) Game::bulletManager->Reset(seatId);
}

void SeatRoot::OnScreenSizeChanged() {
    const int relativeSeat = Position::GetRelativeSeat(seatId);
    const Vec2 point = Position::GetWaittiongPanelPositionUI(relativeSeat);
    Log::Info("wattingPanelGo seat={0}, x={1}, y={2}", relativeSeat, point.x, point.y);
    // There is no panel yet when the seat was taken from the start.
    if (waitingPanel_) waitingPanel_->SetLocalPosition(point);
}

void Player::Describe(Class<Player>& c) { c.Base<SeatRoot>(); }

void Player::OnStart() {
    if (const PlayerPtr player = FindPlayer(seatId))
        OnEventPlayerEnter(player);
    else
        InitWaitingPanel();
}

void Player::OnSeated(const PlayerInfo& player) {
    if (player.userId != Me::userId || Arena::inArena) return;
    Asset::LoadPrefab(GetNode(), kBundle, "player_multiple");
    Asset::LoadPrefab(GetNode(), kBundle, "player_skill_weapon");
}

void PlayerSingleMode::Describe(Class<PlayerSingleMode>& c) { c.Base<SeatRoot>(); }

// An empty seat of the tutorial shows no waiting panel until a player has left it.
void PlayerSingleMode::OnStart() {
    if (const PlayerPtr player = FindPlayer(seatId)) OnEventPlayerEnter(player);
}

void PlayerSingleMode::OnEnable() {
    events_.Listen(Events::EVT_ON_SHOW_MY_BATTERY, {this, &PlayerSingleMode::OnShowMyBattery});
}

void PlayerSingleMode::OnSeated(const PlayerInfo&) {
    // Step 20009 still hides the cannon and 20010 shows it. Before that, OnShowMyBattery brings it
    // out.
    battery->GetNode()->SetActive(BattleContext::inst.guideStepId() > kLastStepWithoutCannon);
}

void PlayerSingleMode::OnShowMyBattery(int shown) {
    if (shown != 1 || !battery) return;
    battery->GetNode()->SetActive(true);
    battery->ShowArrival();
}

}  // namespace Fish
