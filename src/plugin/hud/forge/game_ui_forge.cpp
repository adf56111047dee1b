/*
 * Shows the forge button at the table and introduces it to the player with a flying hammer. The
 * button compares the bag's crystals with the forge row of the current weapon, at start and on
 * each bag change. The view watches weapon upgrades and loads the tip when the local seat reaches
 * kForgeWeapon. The tip ends its flight with EVT_SHOW_FORGE_TIP, both when it plays out and when a
 * press cuts it short.
 */
#include "plugin/hud/forge/game_ui_forge.h"

#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/weapons/equipment/equip.h"

namespace Fish {
namespace {

// Undisturbed, the hammer lands after 0.1 + 2 + 0.8 = 2.9 s and the tip stays until 7 s. A
// dismissed tip lands after 0.5 s and goes after 5 s.
constexpr float kGrowSeconds = 0.1f, kBlockedSeconds = 2, kFlightSeconds = 0.8f, kTipSeconds = 7;
constexpr float kDismissedFlight = 0.5f, kDismissedSeconds = 5;

}  // namespace

// The button.

void GameUIForge::Describe(Class<GameUIForge>& c) {
    c.Field("par", &GameUIForge::par)
        .RuntimeField("costRed", &GameUIForge::costRed)
        .RuntimeField("costBlue", &GameUIForge::costBlue)
        .RuntimeField("costYellow", &GameUIForge::costYellow)
        .RuntimeField("costPurple", &GameUIForge::costPurple)
        .RuntimeField("haveRed", &GameUIForge::haveRed)
        .RuntimeField("haveBlue", &GameUIForge::haveBlue)
        .RuntimeField("haveYellow", &GameUIForge::haveYellow)
        .RuntimeField("havePurple", &GameUIForge::havePurple)
        .Method("OnBtnForge", &GameUIForge::OnBtnForge)
        .Method("IsShow", &GameUIForge::IsShow);
}

void GameUIForge::OnStart() {
    EventCenter::Listen(Events::EVT_BAG_ITEM_CHANGE, {this, &GameUIForge::Evaluate});
    // The event tells only of later changes, so the first state is worked out here.
    Evaluate();
}

void GameUIForge::OnDestroy() { EventCenter::Ignore(Events::EVT_BAG_ITEM_CHANGE, {this, &GameUIForge::Evaluate}); }

// A cannon without a forge leaves the button as it was.
void GameUIForge::Evaluate() {
    const auto forgeInfo = Config::GetForge(Me::weaponId);
    // Set ahead of the early return, so hasForge is up to date even when the costs and counts
    // below stay those of an earlier weapon.
    hasForge = forgeInfo != nullptr;
    if (!forgeInfo) return;
    costRed = forgeInfo->redcrystal;
    costBlue = forgeInfo->bluecrystal;
    costYellow = forgeInfo->yellowcrystal;
    costPurple = forgeInfo->purplecrystal;
    itemRed = Bag::GetItemInfoById(kRed);
    itemBlue = Bag::GetItemInfoById(kBlue);
    itemYellow = Bag::GetItemInfoById(kYellow);
    itemPurple = Bag::GetItemInfoById(kPurple);
    // An item that the bag does not hold counts as 0, which covers a cost of 0 and no other.
    const auto countOf = [](const std::shared_ptr<BagItemInfo>& item) { return item ? item->count : 0; };
    haveRed = countOf(itemRed);
    haveBlue = countOf(itemBlue);
    haveYellow = countOf(itemYellow);
    havePurple = countOf(itemPurple);
    par->SetActive(IsShow());
}

// One short crystal is enough to refuse: costs of 5, 5, 0, 0 against 5, 4, 0, 0 give false. It
// reads the stored numbers and not the bag, so it is as fresh as the last Evaluate.
bool GameUIForge::IsShow() const {
    return haveRed >= costRed && haveBlue >= costBlue && haveYellow >= costYellow && havePurple >= costPurple;
}

void GameUIForge::OnBtnForge() {
    if (Hall::is_new_cannon) {
        EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, std::string("forge"));
        Config::BiCanUP(BIEvents::CANNONUP_OPEN_MAIN_VIEW, "proj_reason", 2);
    } else {
        // Raised before the window loads, so that Equip finds the flag when it opens.
        Equip::showForge = true;
        UIPopup::Load<Equip>("ui_lobby", "gun", true);
    }
    // The button stays hidden until a later Evaluate finds the crystals still sufficient.
    par->SetActive(false);
}

// The view.

void GameUIForgeView::Describe(Class<GameUIForgeView>&) {}

void GameUIForgeView::OnEnable() {
    EventCenter::Listen(Events::EVT_WEAPON_UPGRADE, {this, &GameUIForgeView::OnWeaponUpgrade});
}

void GameUIForgeView::OnDisable() {
    EventCenter::Ignore(Events::EVT_WEAPON_UPGRADE, {this, &GameUIForgeView::OnWeaponUpgrade});
}

void GameUIForgeView::OnWeaponUpgrade(int seatId, int weaponId, int) {
    // The event carries the seat, because upgrades at other seats must not open the tip here.
    if (weaponId == kForgeWeapon && seatId == Game::seatId) UIPopup::Load("ui_game_ui", "forge_tip");
}

// The tip.

void GameUIForgeTip::Describe(Class<GameUIForgeTip>& c) {
    c.Field("hummer", &GameUIForgeTip::hummer)
        .Field("p04", &GameUIForgeTip::p04)
        .OptionalField("eff", &GameUIForgeTip::eff)
        .Field("mask", &GameUIForgeTip::mask)
        .RuntimeField("isCanTouch", &GameUIForgeTip::isCanTouch)
        .Method("OnBtnClose", &GameUIForgeTip::OnBtnClose);
}

void GameUIForgeTip::OnStart() {
    const Vec3 target = p04->LocalPosition();
    // Touch opens at 2.1 s, when the flight starts; until then the mask stays up and OnBtnClose
    // ignores presses.
    RunAction(hummer, GAction::Sequence(GAction::ScaleTo(kGrowSeconds, 1, 1, 1), GAction::DelayTime(kBlockedSeconds),
                                        GAction::CallFunc({this, &GameUIForgeTip::AllowTouch}),
                                        GAction::Spawn(GAction::MoveTo(kFlightSeconds, target),
                                                       GAction::ScaleTo(kFlightSeconds, 0, 0, 0)),
                                        GAction::CallFunc({this, &GameUIForgeTip::Landed})));
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kTipSeconds), GAction::RemoveSelf()));
}

void GameUIForgeTip::AllowTouch() {
    isCanTouch = true;
    mask->SetActive(false);
}

void GameUIForgeTip::Landed() {
    if (eff) Destroy(eff);
    // Cleared so that a later OnBtnClose does not destroy the effect again.
    eff = nullptr;
    EventCenter::Trigger(Events::EVT_SHOW_FORGE_TIP);
}

void GameUIForgeTip::OnBtnClose() {
    if (!isCanTouch) return;
    // Lowered at once, so a second press cannot restart the shortened flight.
    isCanTouch = false;
    if (eff) Destroy(eff);
    eff = nullptr;
    mask->SetActive(false);
    // The first flight and the 7 s removal must stop before the new actions start; otherwise the
    // old sequence would go on to Landed and the old timer would still remove the tip.
    StopAllActions(hummer);
    StopAllActions(GetNode());
    RunAction(hummer, GAction::Sequence(
                          GAction::Spawn(GAction::MoveTo(kDismissedFlight, p04->LocalPosition()),
                                         GAction::ScaleTo(kDismissedFlight, 0, 0, 0)),
                          GAction::CallFunc({kNoOwner, [] { EventCenter::Trigger(Events::EVT_SHOW_FORGE_TIP); }})));
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kDismissedSeconds), GAction::RemoveSelf()));
}

void RegisterForge() { Register<GameUIForge, GameUIForgeView, GameUIForgeTip>(); }

}  // namespace Fish
