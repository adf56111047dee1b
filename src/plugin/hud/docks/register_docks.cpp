/*
 * Makes the dock components and their managers known to the scene registry, all through the single
 * call RegisterDocks. The types go in by group, several to one Register call, and no dock is
 * created or shown here. Where a dock sits on the screen is set by its own constructor, as in
 * feature_docks.h.
 */
#include "plugin/hud/docks/register_docks.h"

#include "engine/scene/registry.h"
#include "plugin/hud/docks/dock_kinds.h"
#include "plugin/hud/docks/dock_lua.h"
#include "plugin/hud/docks/dock_managers.h"
#include "plugin/hud/docks/feature_docks.h"

namespace Fish {

void RegisterDocks() {
    Register<Dock, DockManager, DockManagerGame, DockManagerLobby, DockLua>();
    Register<DockGameUIMenu, DockGameUIShop, DockGameUIAuto, DockGameUILock, DockGameUIFury, DockOutsideArena,
             DockGameUISummon, DockGameUIChat, DockGameUIFreeze, DockGameUIWeaponUpgrade, DockGameUIForge, DockShare>();
    Register<DockFreeGuide, DockFreeAchievement, DockFreeAutoFire, DockFreeMoneyGift, DockFreeNewbieTask,
             DockFreePearlGift, DockFreeSeason, DockOnlineGift, DockHelp, DockArena, DockCert>();
    Register<DockActivity, DockGrowthFund, DockHuntShark, DockLuckyStrike, DockTheme, DockMonster,
             DockGameUIAchievement, DockLobbyAchievement, DockMember, DockVip>();
    Register<DockCharge, DockMagicBox, DockMonopolyLobby>();
    Register<DockMonopoly>();
}

}  // namespace Fish
