/*
 * Steps the local player's stake through the weapon ids and keeps it within what the gold pays
 * for. A button changes the local record at once and then tells the server, except for a locked
 * stake, which is only announced on this client. Changes of stake or gold lead to
 * StepDownWithHint, which asks the server for a cheaper weapon and shows the hint. The buttons are
 * switched on once the cannon has reached its place.
 */
#include "plugin/battle/seats/player_change_multiple.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "plugin/battle/table/play.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish {
namespace {

constexpr float kHintSeconds = 2;
constexpr std::string_view kStepSound = "multiple_change";

int64_t DisplayedGold() { return HandlerPlayerProperty::inst()->gold; }

/// Null when the local player has left.
PlayerPtr LocalPlayer() { return Game::table ? FindPlayer(Me::userId) : nullptr; }

int PrevWeapon(const PlayerInfo& me) {
    const int current = me.curWeapon.weaponId;
    // At or below the table's lowest stake the step wraps to the player's highest. With a table
    // minimum of 3 and a highest of 7, 3 leads to 7.
    return current > Game::table->minMultiple ? Config::GetPrevWeaponId(current) : me.maxWeapon.weaponId;
}

int NextWeapon(const PlayerInfo& me) {
    const int current = me.curWeapon.weaponId;
    // The limit is one step past the player's highest weapon, but no further than the last weapon
    // there is. With a highest of 7 followed by 8, 7 leads to the locked 8, and 8 wraps to the
    // table's minimum.
    const int limit = std::min(Config::GetNextWeaponId(me.maxWeapon.weaponId), PlayerInfo::WeaponInfo::maxWeaponId);
    return current < limit ? Config::GetNextWeaponId(current) : Game::table->minMultiple;
}

/// The lowest of all when the gold pays for none.
int HighestAffordable(int weaponId, int64_t gold) {
    while (gold < Config::GetWeaponCost(weaponId)) {
        const int lower = Config::GetPrevWeaponId(weaponId);
        // The lowest weapon is its own predecessor, and without this break the loop would never
        // end. With costs of 10, 50 and 100, 60 gold steps from 100 to 50, while 5 gold stops at
        // 10.
        if (lower == weaponId) break;
        weaponId = lower;
    }
    return weaponId;
}

}  // namespace

void PlayerChangeMultiple::Describe(Class<PlayerChangeMultiple>& c) {
    c.Field("tips", &PlayerChangeMultiple::tips)
        .Field("subBtn", &PlayerChangeMultiple::subBtn)
        .Field("addBtn", &PlayerChangeMultiple::addBtn)
        .Method("OnBtnSubMultiple", &PlayerChangeMultiple::OnBtnSubMultiple)
        .Method("OnBtnAddMultiple", &PlayerChangeMultiple::OnBtnAddMultiple)
        .Method("OnEventGoldChanged", &PlayerChangeMultiple::OnEventGoldChanged);
}

void PlayerChangeMultiple::OnEnable() {
    events_.Listen(Events::BATTERY_MOVE_END, {this, &PlayerChangeMultiple::OnEventBatteryMoveEnd});
    events_.Listen(Events::EVT_MULTIPLE_CHANGED, {this, &PlayerChangeMultiple::OnEventMultipleChanged});
    events_.Listen(Events::SCREEN_SIZE_CHANGED, {this, &PlayerChangeMultiple::OnScreenSizeChanged});
}

void PlayerChangeMultiple::OnScreenSizeChanged() {
    if (Game::playing)
        GetNode()->SetLocalPosition(Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)));
}

void PlayerChangeMultiple::OnEventBatteryMoveEnd() {
    subBtn->SetActive(true);
    addBtn->SetActive(true);
}

void PlayerChangeMultiple::OnBtnSubMultiple() {
    const PlayerPtr me = LocalPlayer();
    if (!me || Game::play->isSkillDrill) return;
    me->curWeapon.Change(PrevWeapon(*me));
    NetSender::ChangeMultiple(me->curWeapon.weaponId);
    Audio::PlayEffect(kStepSound);
}

void PlayerChangeMultiple::OnBtnAddMultiple() {
    const PlayerPtr me = LocalPlayer();
    if (!me || Game::play->isSkillDrill) return;
    Audio::PlayEffect(kStepSound);
    me->curWeapon.Change(NextWeapon(*me));
    // The server hears only of stakes that the player owns. For the locked one, the event with
    // `true` makes PlayerBattery show its figure and the lock.
    if (me->curWeapon.weaponId <= me->maxWeapon.weaponId)
        NetSender::ChangeMultiple(me->curWeapon.weaponId);
    else
        EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, Game::seatId, me->curWeapon.multiple, true);
}

void PlayerChangeMultiple::OnEventMultipleChanged(int seatId, int, bool) {
    const PlayerPtr me = LocalPlayer();
    const int64_t gold = DisplayedGold();
    // With no gold at all neither the request nor the hint is made.
    if (me && seatId == Game::seatId && gold > 0 && gold < me->curWeapon.costGold) StepDownWithHint(*me);
}

void PlayerChangeMultiple::OnEventGoldChanged() {
    const PlayerPtr me = LocalPlayer();
    const int64_t gold = DisplayedGold();
    if (!me || gold == 0) return;
    // A stake that costs exactly the gold in hand is still affordable and stays.
    if (gold < me->curWeapon.costGold)
        StepDownWithHint(*me);
    else if (me->curWeapon.weaponId < Game::table->minMultiple && gold >= Game::table->minCostGold)
        NetSender::ChangeMultiple(Game::table->minMultiple);
}

void PlayerChangeMultiple::StepDownWithHint(const PlayerInfo& me) {
    const int affordable = HighestAffordable(me.curWeapon.weaponId, DisplayedGold());
    if (affordable != me.curWeapon.weaponId) NetSender::ChangeMultiple(affordable);
    // Without the stop, an earlier run would hide the new hint too soon: shown at 0 and again at
    // 1.5 seconds, it would vanish at 2 instead of 3.5.
    StopAllActions(tips);
    RunAction(tips, GAction::Sequence(GAction::Show(), GAction::DelayTime(kHintSeconds), GAction::Hide()));
}

}  // namespace Fish
