/*
 * Runs the in-table panel that shows how far the local player's diamonds reach towards the next
 * weapon and sends the unlock request. Enabling it subscribes to diamond and weapon events, then
 * loads the unlock row of the current weapon into config, from which the texts, slider and effects
 * are drawn. A click only asks the server; the display moves on when the upgrade event comes back.
 * Diamond changes redraw the panel and bring it out, and the frame update folds it again after a
 * while unless the unlock is affordable. Once the weapon is past the sold range, the node destroys
 * itself.
 */
#include "plugin/weapons/unlock/game_weapon_upgrade.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

// Reaching this weapon ends the panel: OnWeaponUpgrade destroys the node instead of loading
// another unlock row.
constexpr int kFirstForged = 2136;
constexpr int kNextRoom = 28002;
// Unlocking one of these weapons also makes OnWeaponUpgrade call showUnlockedRoom.
constexpr int kRoomOpeners[] = {2114, 2127, 2134};
constexpr float kHintScale = 0.7f, kHintAngle = 75;
constexpr float kRaise = 50;
/// Where the panel stands from the local cannon's mount, in UI units, on the side of the table's middle: past the
/// multiple buttons and the special weapons' button, short of the neighbour's mount.
constexpr Vec2 kBesideCannon{292, 40};
/// How far the card stands from the button, towards the cannon: over the cannon's multiple and item buttons, clear of
/// the mount and of the button itself.
constexpr float kCardTowardsCannon = 119;
// The words last 3 s from the unlock. The fountain starts at 0.8 s and lasts 3.5 s, so it ends at
// 4.3 s, 1.3 s after the words are gone.
constexpr float kLevelUpSeconds = 3, kFountainDelay = 0.8f, kFountainSeconds = 3.5f;

int64_t ShownDiamonds() { return HandlerPlayerProperty::inst()->diamond; }

}  // namespace

// The registered names are plain strings, independent of the C++ identifiers: renaming a member
// here in code leaves its registered name as it was.
void GameWeaponUpgrade::Describe(Class<GameWeaponUpgrade>& c) {
    c.Field("animator", &GameWeaponUpgrade::animator)
        .Field("textDiamond", &GameWeaponUpgrade::textDiamond)
        .Field("textMulpitle", &GameWeaponUpgrade::textMulpitle)
        .Field("textGold", &GameWeaponUpgrade::textGold)
        .Field("slider", &GameWeaponUpgrade::slider)
        .Field("effectGo", &GameWeaponUpgrade::effectGo)
        .Field("diamonGo", &GameWeaponUpgrade::diamonGo)
        .Field("goldGo", &GameWeaponUpgrade::goldGo)
        .Field("guideGo", &GameWeaponUpgrade::guideGo)
        .Field("textCost", &GameWeaponUpgrade::textCost)
        .RuntimeField("diamondNum", &GameWeaponUpgrade::diamondNum)
        .RuntimeField("isShow", &GameWeaponUpgrade::isShow)
        .RuntimeField("timer", &GameWeaponUpgrade::timer)
        .Method("OnClickWeapon", &GameWeaponUpgrade::OnClickWeapon)
        .Method("OnClickPanel", &GameWeaponUpgrade::OnClickPanel)
        .Method("GotoNextRoom", &GameWeaponUpgrade::GotoNextRoom)
        .Method("ShowGuideHint", &GameWeaponUpgrade::ShowGuideHint)
        .Method("HideGuideHint", &GameWeaponUpgrade::HideGuideHint)
        .Method("PanelAppare", &GameWeaponUpgrade::PanelAppare)
        .Method("PanelDisAppare", &GameWeaponUpgrade::PanelDisAppare);
}

void GameWeaponUpgrade::OnEnable() {
    EventCenter::Listen(Events::EVT_DIAMOND_INFO_CHG, {this, &GameWeaponUpgrade::OnDiamondChange});
    EventCenter::Listen(Events::EVT_WEAPON_UPGRADE, {this, &GameWeaponUpgrade::OnWeaponUpgrade});
    Init();
}

void GameWeaponUpgrade::OnDisable() {
    EventCenter::Ignore(Events::EVT_DIAMOND_INFO_CHG, {this, &GameWeaponUpgrade::OnDiamondChange});
    EventCenter::Ignore(Events::EVT_WEAPON_UPGRADE, {this, &GameWeaponUpgrade::OnWeaponUpgrade});
}

// The order matters: config and diamondNum must be set before RefreshTexts reads them. The panel
// comes out at once only if the unlock is already affordable; otherwise it waits for a click or a
// diamond change.
void GameWeaponUpgrade::Init() {
    if (Me::weaponId > kLastSoldWeapon) return Destroy(GetNode());
    PlaceBesideCannon();
    config = Config::GetWeaponUnlock(Me::weaponId);
    diamondNum = ShownDiamonds();
    RefreshTexts();
    if (Affordable()) PanelAppare();
    ShowAffordability();
}

void GameWeaponUpgrade::PlaceBesideCannon() {
    if (!Game::playing || !UI::canvas) return;
    // The local player sits at the bottom, on the left or on the right.
    const int seat = Position::GetRelativeSeat(Game::seatId);
    // Seat 1 puts the panel 292 units to the right of the mount, any other seat 292 to the left.
    // The card is shifted the opposite way, to local x -119 or +119, which brings it back towards
    // the cannon.
    const float side = seat == 1 ? 1.f : -1.f;
    const Vec2 at = Position::GetBatteryPositionUI(seat) + Vec2{side * kBesideCannon.x, kBesideCannon.y};
    GetNode()->SetWorldPosition(UI::canvas->ToWorld({at.x, at.y, 0}));
    if (const Ref<Node> card = GetNode()->Find("card")) {
        const Vec3 where = card->LocalPosition();
        card->SetLocalPosition({-side * kCardTowardsCannon, where.y, where.z});
    }
}

// Without an unlock row the previous texts stay. The multiple shown is that of the weapon to be
// unlocked, or x0 if it has no config row.
void GameWeaponUpgrade::RefreshTexts() {
    if (!config) return;
    textDiamond->text = Format("{0}/{1}", diamondNum, config->unlockCost);
    const auto next = Config::GetWeapon(config->nextWeaponId);
    textMulpitle->text = Format("x{0}", next ? next->multiple : 0);  // A multiple is written as everywhere else.
    // The cast comes before the division, as integers would give 0 until the full price is
    // reached: 50 of 200 diamonds gives 0.25. A price of zero fills the bar and avoids dividing by
    // it.
    slider->SetNormalizedValue(config->unlockCost > 0 ? static_cast<float>(diamondNum) / config->unlockCost : 1.f);
    textGold->text = Format("+{0:N0}", config->unlockAward);  // What the unlock brings,
    textCost->text = Format("-{0:N0}", config->unlockCost);   // and what it takes.
}

// The diamond progress and the gold award exclude each other. The "weapon" child is optional and
// goes with the progress.
void GameWeaponUpgrade::ShowParts(bool affordable) {
    diamonGo->SetActive(!affordable);
    goldGo->SetActive(affordable);
    if (const Ref<Node> weapon = GetNode()->Find("weapon")) weapon->SetActive(!affordable);
}

void GameWeaponUpgrade::ShowAffordability() {
    const bool affordable = Affordable();
    ShowParts(affordable);
    effectGo->SetActive(affordable);
    if (affordable)
        ShowGuideHint();
    else
        HideGuideHint();
}

// Toggles the panel only while the unlock is out of reach; an affordable one stays out. Zeroing
// the timer gives a freshly opened panel its full time.
void GameWeaponUpgrade::OnClickWeapon() {
    if (Affordable()) return;
    isShow ? PanelDisAppare() : PanelAppare();
    timer = 0;
}

// Nothing changes on screen here: OnWeaponUpgrade does that when the event arrives.
void GameWeaponUpgrade::OnClickPanel() {
    if (Affordable()) NetSender::WeaponUpgrade();
}

// The target room and the quick-start flag are set before the request to leave the present table.
void GameWeaponUpgrade::GotoNextRoom() {
    Logic::enterRoomId = kNextRoom;
    RoomList::inst()->autoQuickStart = true;
    NetSender::LeaveGame();
}

// The hand hangs on the card, which slides: put on the button, it would stay where the card's corner was when it first
// showed, which may be halfway through the card's slide.
void GameWeaponUpgrade::ShowGuideHint() {
    const Ref<Node> card = guideGo->Parent() ? guideGo->Parent() : GetNode();
    EventCenter::Trigger(Events::EVT_SHOW_FREE_GUIDE_HINT, static_cast<int>(EFreeGuideHintType::ClickUpgradeFireGun),
                         card, guideGo->WorldPosition(), kHintScale, kHintAngle);
}

void GameWeaponUpgrade::HideGuideHint() {
    EventCenter::Trigger(Events::EVT_HIDE_FREE_GUIDE_HINT, static_cast<int>(EFreeGuideHintType::ClickUpgradeFireGun));
}

// Leaves the timer alone, so a caller that wants the full display time must zero it, as
// OnClickWeapon and OnDiamondChange do.
void GameWeaponUpgrade::PanelAppare() {
    animator->SetBool("isShow", true);
    if (Affordable()) effectGo->SetActive(true);
    isShow = true;
}

void GameWeaponUpgrade::PanelDisAppare() {
    animator->SetBool("isShow", false);
    isShow = false;
}

// Other players' changes and an amount already shown are dropped, so a repeated event doesn't
// bring a folded panel out again.
void GameWeaponUpgrade::OnDiamondChange(int64_t userId, int64_t diamonds, bool) {
    if (userId != Me::userId || diamonds == diamondNum) return;
    diamondNum = ShownDiamonds();
    RefreshTexts();
    if (!isShow) PanelAppare();
    timer = 0;
    ShowAffordability();
}

void GameWeaponUpgrade::OnWeaponUpgrade(int seatId, int weaponId, int) {
    if (seatId != Game::seatId) return;
    if (weaponId == kFirstForged) return Destroy(GetNode());
    // The row now belongs to the weapon just gained. It must be loaded before the two calls below:
    // RefreshTexts takes the following weapon from it, and PlayUpgradeEffect the gained one.
    config = Config::GetWeaponUnlock(weaponId);
    RefreshTexts();
    PlayUpgradeEffect();
    if (std::ranges::find(kRoomOpeners, weaponId) != std::end(kRoomOpeners)) {
        LobbyContext::Inst()->showUnlockedRoom(weaponId);
    }
}

// The burst is skipped when there is no effect root or the prefab fails to load, but the panel's
// parts are updated and the sound plays regardless.
void GameWeaponUpgrade::PlayUpgradeEffect() {
    const Ref<Node> root = Scene::FindWithTag("EffectRoot");
    const Ref<Node> levelUp = root ? Asset::LoadPrefab(root, "ui_guide", "guide_level_up") : nullptr;
    if (levelUp) {
        // The burst's words name the multiple that was unlocked.
        const auto next = config ? Config::GetWeapon(config->weaponId) : nullptr;
        const Ref<Node> words = levelUp->Find("text");
        if (const auto label = words && next ? words->Get<Text>() : nullptr)
            label->text = Config::StrFormat("string_weapon_level_up", next->multiple);
        const Vec2 at = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId)) + Vec2{0, kRaise};
        levelUp->SetLocalPosition({at.x, at.y, 0});
        Destroy(levelUp, kLevelUpSeconds);
        // The delayed action runs on the root, not on the words, and captures the position by
        // value, so the fountain appears at the same spot as the words.
        RunAction(root, GAction::Sequence(GAction::DelayTime(kFountainDelay),
                                          GAction::CallFunc({this, [root, at, levelUp] {
                                                                 const Ref<Node> fountain =
                                                                     Asset::LoadPrefab(root, "effect", "e_jinbi_03");
                                                                 if (!fountain) return;
                                                                 fountain->SetLocalPosition({at.x, at.y, 0});
                                                                 // The coins fly behind the words.
                                                                 if (levelUp) levelUp->SetAsLastSibling();
                                                                 Audio::PlayEffect("effect_goldfountain");
                                                                 Destroy(fountain, kFountainSeconds);
                                                             }})));
    }
    // Affordability is checked again, now for the following weapon. If the diamonds suffice for
    // that one too, the glow and the hint are left as they are.
    const bool affordable = Affordable();
    ShowParts(affordable);
    if (!affordable) {
        effectGo->SetActive(false);
        HideGuideHint();
    }
    Audio::PlayEffect("weapon_upgrade");
}

// Time counts only while the panel is out. It also runs on while the unlock is affordable, without
// folding anything, so once that ends the panel may fold on the very next update unless a diamond
// change has zeroed the timer.
void GameWeaponUpgrade::OnUpdate() {
    if (!isShow) return;
    timer += FrameClock::Delta();
    if (timer > kOpenSeconds && !Affordable()) {
        PanelDisAppare();
        timer = 0;
    }
}

}  // namespace Fish
