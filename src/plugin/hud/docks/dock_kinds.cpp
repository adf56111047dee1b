/*
 * Decides for each kind of side button when it is wanted and where it goes. Most kinds test a
 * condition in OnStart, such as the room, the seat, the cannon, an unlocked module or a running
 * activity, and call Show, which leaves the actual placing to the dock manager. Many also listen
 * for events that show or hide them later, and drop those listeners in the matching OnDisable or
 * OnDestroy. The free guide kinds share one rule and supply their own IsValid, and the arena kinds
 * pick their side from the local seat.
 */
#include "plugin/hud/docks/dock_kinds.h"

#include "plugin/battle/table/game.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/global.h"
#include "plugin/core/hall.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/net/monitor_context.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

namespace Fish {
namespace {

// Room ids from this value up count as arena rooms; there is no upper limit.
constexpr int kFirstArenaRoomId = 280100000;
constexpr int kArenaRoomKind = 28010;
/// The last cannon that is upgraded; above it, cannons are forged.
constexpr int kLastUpgradedCannon = 2135;
constexpr float kArenaFuryScale = 1.3f;
constexpr float kMoneyGiftDelay = 1;

bool InArenaRoom() { return Game::roomId >= kFirstArenaRoomId; }
/// In the arena, the seats on the right see their buttons on the other side.
bool ArenaSeatRule() { return InArenaRoom() && (Game::seatId == 2 || Game::seatId == 4); }
// True in the arena for any seat except 2 and 4. Outside the arena both this and ArenaSeatRule are
// false, so the docks below fall to their ordinary side.
bool ArenaWithoutSeatRule() { return InArenaRoom() && !ArenaSeatRule(); }

}  // namespace

void DockGameUIMenu::OnStart() {
    // In the arena seat 1 gets the menu on the right edge and seat 2 on the left edge, which is
    // also the place outside the arena.
    pos = ArenaWithoutSeatRule() ? Position::RightEdge : Position::LeftEdge;
    Show();
}

void DockGameUIShop::OnStart() {
    // The mirror of the menu's rule: the shop stays on the right except in the arena, where only
    // seats 1 and 3 keep it there.
    pos = InArenaRoom() && Game::seatId != 1 && Game::seatId != 3 ? Position::Left : Position::Right;
    Show();
}

void DockGameUIAuto::OnStart() {
    pos = ArenaWithoutSeatRule() ? Position::Right : Position::Left;
    Show();
}

void DockGameUILock::OnStart() {
    // Smaller orders come first, so 9 puts this button behind the docks of lower order at its
    // position, and 0 puts it ahead of those with higher ones.
    order = ArenaWithoutSeatRule() ? 9 : 0;
    Show();
}

void DockGameUIFury::OnStart() {
    if (InArenaRoom()) {
        pos = Position::Bottom;
        order = 0;
    } else {
        pos = Position::Left;
    }
    Show();
}

void DockGameUIFury::Show(const Ref<Node>& parent) {
    Dock::Show(parent);
    // The scale has to follow Dock::Show, because the button does not exist before the first call.
    // It is set again at every layout.
    if (go && InArenaRoom()) go->SetLocalScale({kArenaFuryScale, kArenaFuryScale, kArenaFuryScale});
}

void DockOutsideArena::OnStart() {
    if (!InArenaRoom()) Show();
}

void DockGameUIWeaponUpgrade::OnStart() {
    // This test and the one in DockGameUIForge split the cannons between two buttons: at 2135 the
    // upgrade button shows, at 2136 the forge button. In the arena neither does.
    if (InArenaRoom() || Me::weaponId > kLastUpgradedCannon) return;
    EventCenter::Listen(Events::EVT_SHOW_FORGE_TIP, {this, &Dock::Hide});
    Show();
}

void DockGameUIWeaponUpgrade::OnDestroy() { EventCenter::Ignore(Events::EVT_SHOW_FORGE_TIP, {this, &Dock::Hide}); }

void DockGameUIForge::OnStart() {
    if (InArenaRoom()) return;
    if (Me::weaponId > kLastUpgradedCannon) return Show();
    // Reached only while the cannon can still be upgraded. The same event hides the upgrade
    // button.
    EventCenter::Listen(Events::EVT_SHOW_FORGE_TIP, {this, &DockGameUIForge::OnForgeTip});
}

void DockGameUIForge::OnDestroy() {
    EventCenter::Ignore(Events::EVT_SHOW_FORGE_TIP, {this, &DockGameUIForge::OnForgeTip});
}

// Tied to enabling and not to starting, so the event is heard only while the component is enabled.
void DockShare::OnEnable() { EventCenter::Listen(Events::EVT_SHOW_SHARE_DOCK, {this, &DockShare::OnShare}); }
void DockShare::OnDisable() { EventCenter::Ignore(Events::EVT_SHOW_SHARE_DOCK, {this, &DockShare::OnShare}); }

// The free guide's.

void DockFreeGuide::OnStart() { ApplyStartRule(); }

void DockFreeGuide::ApplyStartRule() {
    // Both tests must pass: IsValid is the kind's own condition, and the guide must have unlocked
    // the module the kind names. This only ever shows the button and never takes it away.
    if (IsValid() && FreeGuideMgr::inst()->IsUnlockGameModule(ModuleName())) Show();
}

void DockFreeGuide::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOW_FREE_GUIDE, {this, &DockFreeGuide::OnShowFreeGuide});
}

void DockFreeGuide::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOW_FREE_GUIDE, {this, &DockFreeGuide::OnShowFreeGuide});
}

void DockFreeGuide::OnShowFreeGuide(std::string moduleName) {
    // The event goes to every free guide dock, and each answers only to its own module name.
    if (moduleName == ModuleName()) OnUnlocked();
}

bool DockFreeAchievement::IsValid() const { return FreeGuideMgr::IsValidAchievement(); }

void DockFreeAchievement::OnEnable() {
    // The override replaces the base version, so without this call the dock would no longer hear
    // that its module was unlocked. The other kinds that override OnEnable and OnDisable do the
    // same.
    DockFreeGuide::OnEnable();
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_BTN, {this, &DockFreeAchievement::OnShowButton});
}

void DockFreeAchievement::OnDisable() {
    DockFreeGuide::OnDisable();
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_BTN, {this, &DockFreeAchievement::OnShowButton});
}

bool DockFreeMoneyGift::IsValid() const { return FreeGuideMgr::IsValidMoneyGift(); }

// The wait applies only to an unlock during play; a gift already unlocked at start is shown by
// ApplyStartRule without it.
void DockFreeMoneyGift::OnUnlocked() { StartRoutine(ShowLater()); }

Routine DockFreeMoneyGift::ShowLater() {
    co_await Seconds(kMoneyGiftDelay);
    Show();
}

bool DockFreeNewbieTask::IsValid() const { return FreeGuideMgr::IsValidNewTaskUI(); }

void DockFreeNewbieTask::OnEnable() {
    DockFreeGuide::OnEnable();
    // Runs the start rule again at each such event, for a task that was not yet valid or unlocked
    // when the dock started.
    EventCenter::Listen(Events::EVT_SHOW_MID_TIPS, {this, &DockFreeNewbieTask::ApplyStartRule});
    EventCenter::Listen(Events::EVT_NEWBIE_TASK_FINISH, {this, &Dock::Hide});
}

void DockFreeNewbieTask::OnDisable() {
    DockFreeGuide::OnDisable();
    EventCenter::Ignore(Events::EVT_SHOW_MID_TIPS, {this, &DockFreeNewbieTask::ApplyStartRule});
    EventCenter::Ignore(Events::EVT_NEWBIE_TASK_FINISH, {this, &Dock::Hide});
}

bool DockFreePearlGift::IsValid() const { return FreeGuideMgr::IsValidPearlGift(); }

void DockFreePearlGift::OnEnable() {
    DockFreeGuide::OnEnable();
    EventCenter::Listen(Events::ZHENZHU_ACTIVITY_OVER, {this, &Dock::Hide});
    EventCenter::Listen(Events::MINI_GAME_REFRESH, {this, &DockFreePearlGift::OnLotteryTypes});
}

void DockFreePearlGift::OnDisable() {
    DockFreeGuide::OnDisable();
    EventCenter::Ignore(Events::ZHENZHU_ACTIVITY_OVER, {this, &Dock::Hide});
    EventCenter::Ignore(Events::MINI_GAME_REFRESH, {this, &DockFreePearlGift::OnLotteryTypes});
}

// Unlike ApplyStartRule, this can also hide the button, so it follows the refreshed state both
// ways.
void DockFreePearlGift::OnLotteryTypes() {
    if (IsValid() && FreeGuideMgr::inst()->IsUnlockGameModule(ModuleName())) {
        Show();
    } else {
        Hide();
    }
}

bool DockFreeSeason::IsValid() const { return FreeGuideMgr::IsValidSeason(); }

bool DockOnlineGift::IsValid() const { return FreeGuideMgr::IsValidOnlineGift(); }

void DockOnlineGift::OnEnable() {
    DockFreeGuide::OnEnable();
    EventCenter::Listen(Events::EVT_ONLINE_GIFT_OVER, {this, &Dock::Hide});
}

void DockOnlineGift::OnDisable() {
    DockFreeGuide::OnDisable();
    EventCenter::Ignore(Events::EVT_ONLINE_GIFT_OVER, {this, &Dock::Hide});
}

// The activities'.

void DockActivity::OnStart() {
    // With listens_ off, the activity is looked up once at start and later changes go unnoticed.
    if (listens_) EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockActivity::OnActivities});
    if (Hall::HasActivity(key_)) Show();
}

void DockActivity::OnDestroy() {
    EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockActivity::OnActivities});
}

void DockActivity::OnActivities() {
    if (Hall::HasActivity(key_)) {
        Show();
    } else if (hides_) {
        Hide();
    }
}

void DockMonster::OnStart() {
    pos = Game::playing ? Position::LeftNext : Position::Right;
    EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockMonster::OnActivities});
    ShowTest();
}

void DockMonster::OnDestroy() {
    EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &DockMonster::OnActivities});
}

// It never hides itself here.
void DockMonster::ShowTest() {
    constexpr int kFirstMonsterRoomId = 280020000;
    // At a table both the table activity and a high enough room id are needed; elsewhere the other
    // activity alone decides.
    if (Game::playing ? Hall::HasActivity("bignian2018table") && Game::roomId >= kFirstMonsterRoomId
                      : Hall::HasActivity("bignian2018")) {
        Show();
    }
}

void DockMonster::OnActivities() {
    // The button goes only when both activities are over. While either runs, ShowTest may add it
    // but a button already shown stays.
    if (Hall::HasActivity("bignian2018") || Hall::HasActivity("bignian2018table")) return ShowTest();
    Hide();
}

void DockGameUIAchievement::OnStart() {
    if (Achievement::inst()->isShowAchievement) Show();
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_BTN, {this, &DockGameUIAchievement::OnShowAchievement});
}

void DockGameUIAchievement::OnDestroy() {
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_BTN, {this, &DockGameUIAchievement::OnShowAchievement});
}

// The lobby's.

void DockLobbyAchievement::OnStart() {
    // Read once at start, with no listener here, so a flag that changes later does not alter this
    // dock.
    if (Achievement::inst()->isShowAchievement) Show();
}

void DockArena::OnStart() {
    // The button appears only if the room list has an entry for the arena kind when the dock
    // starts.
    if (RoomList::inst()->GetRoomInfo(kArenaRoomKind)) Show();
}

void DockCert::OnStart() {
    EventCenter::Listen(Events::EVT_CERTIFICATION_REWARD, {this, &DockCert::OnCertificationReward});
    EventCenter::Listen(Events::EVT_BIND_PHONE_REWARD, {this, &DockCert::OnBindPhoneReward});
    EventCenter::Listen(Events::EVT_CERTIFICATION_UPDATE, {this, &DockCert::OnCertificationUpdate});
    // The listeners are registered before this check begins, so an event it leads to finds them in
    // place.
    MonitorContext::inst.checkUserIdentify(Global::token, false, 0);
    pos = Game::playing ? Position::LeftNext : Position::Left;
    // Certification comes first, and binding a phone is offered only when it is not. Someone
    // uncertified with leftTime 0, no mobile number and one binding still left gets the number
    // button; if no branch fits, nothing is shown.
    if (!Certificate::isCertification && Certificate::leftTime >= 1) {
        prefabName = "btnCertification";
        Show();
    } else if (Me::mobile <= 0 && Certificate::isNeedBindNumber && !Certificate::isBindPhone &&
               Certificate::bindNumberleftTime >= 1) {
        prefabName = "btnCertificationNumber";
        Show();
    }
}

void DockCert::OnDestroy() {
    EventCenter::Ignore(Events::EVT_CERTIFICATION_REWARD, {this, &DockCert::OnCertificationReward});
    EventCenter::Ignore(Events::EVT_BIND_PHONE_REWARD, {this, &DockCert::OnBindPhoneReward});
    EventCenter::Ignore(Events::EVT_CERTIFICATION_UPDATE, {this, &DockCert::OnCertificationUpdate});
}

void DockCert::OnCertificationReward() {
    // Hide destroys the certification button, which makes room for the other prefab. Dock::Show
    // would otherwise bring back the existing button and ignore the new name.
    if (Certificate::isCertification) Hide();
    // Nothing is left to offer when a number is already known or bound, or none is needed.
    if (Me::mobile > 0 || Certificate::isBindPhone || !Certificate::isNeedBindNumber) return Hide();
    prefabName = "btnCertificationNumber";
    Show();
}

void DockCert::OnBindPhoneReward() {
    if (Certificate::isCertification) Hide();
}

void DockCert::OnCertificationUpdate() {
    if (Global::verified) Hide();
}

}  // namespace Fish
