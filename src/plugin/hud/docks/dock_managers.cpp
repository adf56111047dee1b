/*
 * Fills the table and the lobby with their side buttons by adding dock components to the manager's
 * own node, then hands over to the base manager. What is added depends on flags read once during
 * Init, such as Game::isNewbiePlayer, so a later change of a flag does not alter the set. While a
 * menu is out, both managers switch anchor nodes off and leave the docks' own state alone. Release
 * drops the listeners that Init added and then releases the base.
 */
#include "plugin/hud/docks/dock_managers.h"

#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/hud/docks/dock_kinds.h"
#include "plugin/hud/docks/feature_docks.h"
#include "plugin/tutorial/free_guide/free_guide_hint_mgr.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

namespace Fish {
namespace {
// The first arena id itself counts as an arena room, since the test below uses >=.
constexpr int kFirstArenaRoomId = 280100000;
}

void DockManagerGame::Describe(Class<DockManagerGame>& c) { c.Base<DockManager>(); }

// The shop button waits for the shop's window, and the script docks for their scripts. The skills' buttons and the
// auto-fire button stand in the skill column of their own (ui_skill/skill_bar), so their dock kinds take no anchor
// here; a template that carries one still places it.
void DockManagerGame::Init() {
    const Ref<Node> node = GetNode();
    node->Add<DockGameUIMenu>();
    node->Add<DockGameUIShop>();
    node->Add<DockCert>();
    node->Add<DockDole>();
    if (Me::showChat) node->Add<DockGameUIChat>();
    node->Add<DockGameUIWeaponUpgrade>();
    node->Add<DockGameUIForge>();
    node->Add<DockGameUIMiniGame>();
    node->Add<DockOnlineGift>();
    node->Add<DockFreeNewbieTask>();
    node->Add<DockGameUILottery>();
    node->Add<DockShare>();
    node->Add<DockMonopoly>();
    // The two branches exclude each other, which matters because some of their docks share a
    // template, such as the two achievement buttons.
    if (Game::isNewbiePlayer) {
        node->Add<DockFreeMoneyGift>();
        node->Add<DockFreePearlGift>();
        node->Add<DockFreeAchievement>();
        node->Add<DockFreeSeason>();
    } else {
        node->Add<DockMonster>();
        node->Add<DockPearlGift>();
        node->Add<DockPearlBankrupt>();
        node->Add<DockGameUIAchievement>();
    }
    EventCenter::Listen(Events::SHOW_GAME_UI_MENU, {this, &DockManagerGame::OnEventShowMenu});
    EventCenter::Listen(Events::HIDE_GAME_UI_MENU, {this, &DockManagerGame::OnEventHideMenu});
    DockManager::Init();
    FreeGuideMgr::inst()->Initialize();
    node->Add<FreeGuideHintMgr>();
    // Posted last, so the docks, the free guide and its hint component are in place before anyone
    // is told.
    EventCenter::Post(Events::EVT_DOCK_INITIALIZE);
}

void DockManagerGame::Release() {
    // Object and method must match the pair given to Listen in Init, or the handler would stay
    // registered after the release.
    EventCenter::Ignore(Events::SHOW_GAME_UI_MENU, {this, &DockManagerGame::OnEventShowMenu});
    EventCenter::Ignore(Events::HIDE_GAME_UI_MENU, {this, &DockManagerGame::OnEventHideMenu});
    FreeGuideMgr::inst()->Release();
    DockManager::Release();
}

void DockManagerGame::SetMenuColumn(bool active) {
    // In an arena the column gives way for seats 2 and 4 alone. In room 280100005 seat 1 returns
    // here and changes nothing, while seat 2 goes on; in room 280010001 the seat does not matter.
    if (Game::roomId >= kFirstArenaRoomId && Game::seatId != 2 && Game::seatId != 4) return;
    // Switches the first anchor of the column and no other. A template without such anchors leaves
    // the list empty, and front() on an empty list is undefined.
    if (!leftNext.empty()) leftNext.front()->SetActive(active);
}

void DockManagerGame::OnEventShowMenu() { SetMenuColumn(false); }
void DockManagerGame::OnEventHideMenu() { SetMenuColumn(true); }

void DockManagerLobby::Describe(Class<DockManagerLobby>& c) { c.Base<DockManager>(); }

void DockManagerLobby::Init() {
    const Ref<Node> node = GetNode();
    node->Add<DockArena>();
    node->Add<Dock3DayGift>();
    node->Add<DockDole>();
    node->Add<DockCert>();
    node->Add<DockFestivalCheckIn>();
    node->Add<DockGrowthGift>();
    node->Add<DockGrowthFund>();
    node->Add<DockLuckyStrike>();
    node->Add<DockHuntShark>();
    node->Add<DockMonster>();
    node->Add<DockPearlGift>();
    if (!Global::disableCSButton) node->Add<DockHelp>();
    node->Add<DockArtifact>();
    node->Add<DockLobbyAchievement>();
    node->Add<DockBenefit>();
    node->Add<DockCharge>();
    node->Add<DockMember>();
    node->Add<DockMonopolyLobby>();
    node->Add<DockMagicBox>();
    EventCenter::Listen(Events::EVT_SHOW_LOBBY_LEFT_MENU, {this, &DockManagerLobby::OnEventLobbyLeftMenu});
    DockManager::Init();
}

void DockManagerLobby::Release() {
    EventCenter::Ignore(Events::EVT_SHOW_LOBBY_LEFT_MENU, {this, &DockManagerLobby::OnEventLobbyLeftMenu});
    DockManager::Release();
}

void DockManagerLobby::OnEventLobbyLeftMenu(bool menuOpen) {
    // Works on anchors and calls no dock's Hide(), so the choice of which buttons are wanted is
    // still there when the menu closes.
    for (const Ref<Node>& anchor : left) anchor->SetActive(!menuOpen);
}

}  // namespace Fish
