/*
 * Counts a newbie's shots and announces each side button whose shot count has been reached.
 * SetGameData supplies the counts, Initialize subscribes to the replies and events, and
 * OnFireResponse raises Game::fireCount and passes matching names to OpenGameModule, which applies
 * the module's rule, queues the unlock and triggers the show event. The two gift buttons follow
 * another path: the end of the battery move opens the online gift, and closing its window opens
 * the money gift. The screen mask at the end runs on its own timer.
 */
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/messages/catch_records.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/net/net_center.h"
#include "plugin/tutorial/achievements/achievement.h"
#include "plugin/tutorial/gifts/online_gift_model.h"
#include "plugin/tutorial/newbie/newbie_models.h"

namespace Fish {
namespace {

constexpr int kFishGameId = 28;
constexpr int kTableIdsPerRoom = 10000;
constexpr char kOnlineGift[] = "DockOnlineGift";
constexpr char kMoneyGift[] = "DockFreeMoneyGift";

// Compares the room kind from GetRoomID, not the full table id.
bool InNewbieRooms() {
    const int kind = FreeGuideMgr::GetRoomID();
    return kind == 28001 || kind == 28002;
}

/// A module without a rule always passes.
bool IsValid(const std::string& moduleName) {
    if (moduleName == "DockFreeMoneyGift") return FreeGuideMgr::IsValidMoneyGift();
    if (moduleName == "DockOnlineGift") return FreeGuideMgr::IsValidOnlineGift();
    if (moduleName == "DockFreeNewbieTask") return FreeGuideMgr::IsValidNewTaskUI();
    if (moduleName == "DockFreeAchievement") return FreeGuideMgr::IsValidAchievement();
    if (moduleName == "DockFreePearlGift") return FreeGuideMgr::IsValidPearlGift();
    if (moduleName == "DockFreeSeason") return FreeGuideMgr::IsValidSeason();
    return true;
}

}  // namespace

void FreeGuideMgr::Describe(Class<FreeGuideMgr>& c) {
    c.StaticProperty("inst", &inst)
        .Method("Initialize", &FreeGuideMgr::Initialize)
        .Method("Release", &FreeGuideMgr::Release)
        .Method("SetGameData", &FreeGuideMgr::SetGameData)
        .Method("RemoveAndCheckFirstUnlock", &FreeGuideMgr::RemoveAndCheckFirstUnlock)
        .Method("IsAddSeasonDock", &FreeGuideMgr::IsAddSeasonDock)
        .Method("IsUnlockGameModule", &FreeGuideMgr::IsUnlockGameModule)
        .Static("ShowGuideMask", &ShowGuideMask)
        .Static("IsValidMoneyGift", &IsValidMoneyGift)
        .Static("IsValidOnlineGift", &IsValidOnlineGift)
        .Static("IsValidNewTaskUI", &IsValidNewTaskUI)
        .Static("IsValidAchievement", &IsValidAchievement)
        .Static("IsValidPearlGift", &IsValidPearlGift)
        .Static("IsValidSeason", &IsValidSeason);
}

const std::shared_ptr<FreeGuideMgr>& FreeGuideMgr::inst() {
    // One manager lives for the whole process, so its counts and listeners outlast a table unless
    // they are replaced or released.
    static const auto manager = std::make_shared<FreeGuideMgr>();
    return manager;
}

void FreeGuideMgr::Initialize() {
    NetCenter::Listen(Messages::fire_response, {this, &FreeGuideMgr::OnFireResponse});
    EventCenter::Listen(Events::EVT_DOCK_INITIALIZE, {this, &FreeGuideMgr::OnDockInitialize});
    EventCenter::Listen(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW, {this, &FreeGuideMgr::OnCloseOnlineGiftWindow});
    EventCenter::Listen(Events::BATTERY_MOVE_END, {this, &FreeGuideMgr::OnBatteryMoveEnd});
    // A newbie who has not fired yet gets the gift sequence. The flag arms both OnBatteryMoveEnd
    // and OnCloseOnlineGiftWindow, so isNewbiePlayer and fireCount must be set before this runs.
    if (Game::isNewbiePlayer && Game::fireCount == 0) _isShowMoneyGiftOnCloseWindow = true;
}

// Mirrors the subscriptions of Initialize one for one. A listener added there has to be removed
// here, or the manager would go on reacting after the table has ended.
void FreeGuideMgr::Release() {
    NetCenter::Ignore(Messages::fire_response, {this, &FreeGuideMgr::OnFireResponse});
    EventCenter::Ignore(Events::EVT_DOCK_INITIALIZE, {this, &FreeGuideMgr::OnDockInitialize});
    EventCenter::Ignore(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW, {this, &FreeGuideMgr::OnCloseOnlineGiftWindow});
    EventCenter::Ignore(Events::BATTERY_MOVE_END, {this, &FreeGuideMgr::OnBatteryMoveEnd});
}

void FreeGuideMgr::SetGameData(const MsgGameData& record) {
    // Data of another game leaves the counts already held untouched.
    if (record.gameId != kFishGameId) return;
    const auto& data = record.gdata;
    _configData = {{"DockFreeNewbieTask", data.DockFreeNewbieTaskFireCount},
                   {"DockFreePearlGift", data.DockFreePearlGiftFireCount},
                   {"DockFreeAchievement", data.DockFreeAchievementFireCount},
                   {"DockFreeSeason", data.DockFreeSeasonFireCount},
                   {"DockFreeAutoFire", data.DockFreeAutoFireFireCount}};
}

void FreeGuideMgr::OnFireResponse(const MsgFireResponse& record) {
    // Replies with a nonzero reason do not count as shots, and outside newbie tables the counter
    // stays still.
    if (!Game::isNewbiePlayer || record.reason != 0) return;
    ++Game::fireCount;
    for (const std::string& moduleName : GetOpenModules(Game::fireCount)) OpenGameModule(moduleName, true);
}

std::vector<std::string> FreeGuideMgr::GetOpenModules(int fireCount) const {
    std::vector<std::string> modules;
    for (const auto& [name, count] : _configData) {
        // Equality, not "at least", makes the announcement a single one: with a count of 5, the
        // fifth shot returns the module and the sixth does not. Modules that share a count are
        // returned together.
        if (count == fireCount) modules.push_back(name);
    }
    return modules;
}

int FreeGuideMgr::GetModuleOpenCondition(const std::string& moduleName) const {
    for (const auto& [name, count] : _configData) {
        if (name == moduleName) return count;
    }
    return -1;
}

void FreeGuideMgr::OpenGameModule(const std::string& moduleName, bool firstOpen) {
    // A module that fails its rule is neither queued nor announced.
    if (!IsValid(moduleName)) return;
    // The name is queued before the event goes out, so that a listener asking
    // RemoveAndCheckFirstUnlock can already find it.
    if (firstOpen) ModuleUnlocks::unlockShowList.push_back(moduleName);
    EventCenter::Trigger(Events::EVT_SHOW_FREE_GUIDE, moduleName);
}

bool FreeGuideMgr::IsUnlockGameModule(const std::string& moduleName) const {
    if (!Game::isNewbiePlayer) return true;
    // The two gifts have no entry in _configData. They count as unlocked from the first shot, and
    // must be handled before the lookup below.
    if (moduleName == kOnlineGift || moduleName == kMoneyGift) return Game::fireCount > 0;
    // Month members have auto fire from the start, whatever the shot count.
    if (moduleName == "DockFreeAutoFire" && Me::isMonthMember) return true;
    const int condition = GetModuleOpenCondition(moduleName);
    // A name missing from the data has condition -1. It is logged, and the comparison below then
    // holds for a shot count of 0 or more.
    if (condition < 0) Log::Error("Not found module {0}", moduleName);
    return Game::fireCount >= condition;
}

bool FreeGuideMgr::RemoveAndCheckFirstUnlock(const std::string& moduleName) {
    return ModuleUnlocks::RemoveAndCheckFirstUnlock(moduleName);
}

bool FreeGuideMgr::IsAddSeasonDock() const { return !Game::isNewbiePlayer; }

// Integer division drops the last four digits: table 280010003 gives room kind 28001, which
// InNewbieRooms accepts.
int FreeGuideMgr::GetRoomID() { return Game::roomId / kTableIdsPerRoom; }

void FreeGuideMgr::OnBatteryMoveEnd() {
    // The flag stays set here because OnCloseOnlineGiftWindow still needs it to open the money
    // gift.
    if (Game::isNewbiePlayer && _isShowMoneyGiftOnCloseWindow) OpenGameModule(kOnlineGift, true);
}

void FreeGuideMgr::OnCloseOnlineGiftWindow() {
    if (!Game::isNewbiePlayer || !_isShowMoneyGiftOnCloseWindow) return;
    // Clearing the flag ends the sequence: closing the window again opens nothing until Initialize
    // arms it anew.
    _isShowMoneyGiftOnCloseWindow = false;
    OpenGameModule(kMoneyGift, true);
}

bool FreeGuideMgr::IsValidMoneyGift() { return NewbieReward::isShowNewbieTask; }
// HasReward is false until the server has sent a gift state, since the model starts with kNoGift.
bool FreeGuideMgr::IsValidOnlineGift() { return InNewbieRooms() && OnlineGiftModel::inst()->HasReward(); }
bool FreeGuideMgr::IsValidNewTaskUI() { return NewbieTaskModel::inst()->IsFreeTaskUIValid(); }
bool FreeGuideMgr::IsValidAchievement() { return Achievement::inst()->isShowAchievement; }
bool FreeGuideMgr::IsValidPearlGift() { return Lottery::inst()->lotteryType == "peal_present"; }
bool FreeGuideMgr::IsValidSeason() { return Hall::HasActivity("battle_pass"); }

void FreeGuideMgr::ShowGuideMask(float seconds) {
    // If the popup does not load, no mask appears and nothing else happens.
    if (const auto mask = UIPopup::Load<FreeGuideScreenMask>("ui_dock", "free_guide_screen_mask", false)) {
        mask->ResetDestroyTime(seconds);
    }
}

// The mask.

void FreeGuideScreenMask::Describe(Class<FreeGuideScreenMask>& c) {
    c.Method("ResetDestroyTime", &FreeGuideScreenMask::ResetDestroyTime);
}

// A mask for no time at all would hold every touch for good: it goes at once.
void FreeGuideScreenMask::ResetDestroyTime(float seconds) {
    _colseTimer = seconds;
    // Marks the time as chosen, so that an OnStart that runs later does not replace it with the
    // default. A mask given 2 seconds keeps 2; one that was given none gets 5.
    _timerSet = true;
    if (seconds <= 0) Destroy(GetNode());
}

void FreeGuideScreenMask::OnStart() {
    if (!_timerSet) _colseTimer = DefaultDestroyTime;
}

void FreeGuideScreenMask::OnUpdate() {
    if (_colseTimer <= 0) return;  // Gone already.
    // Counts down by frame time: 5 seconds at 0.5 a frame reach 0 on the tenth update, which
    // destroys the node. The check above keeps later updates from destroying it again.
    _colseTimer -= FrameClock::Delta();
    if (_colseTimer <= 0) Destroy(GetNode());
}

}  // namespace Fish
