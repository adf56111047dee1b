#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "plugin/battle/table/module_unlocks.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgFireResponse;
struct MsgGameData;

/// On newbie tables the side buttons ("modules") unlock one by one as the player's own shots reach counts that the
/// server sets. Each unlock is announced once; elsewhere every module counts as unlocked.
class FreeGuideMgr : public Object {
public:
    static void Describe(Class<FreeGuideMgr>& c);
    static const std::shared_ptr<FreeGuideMgr>& inst();

    /// Listens for shots and for the online gift while a table runs.
    void Initialize();
    void Release();
    /// Takes the shot counts of the fish game's data.
    void SetGameData(const MsgGameData& record);
    bool IsUnlockGameModule(const std::string& moduleName) const;
    /// True once for each announcement of the module: its widget plays the first-unlock effect.
    bool RemoveAndCheckFirstUnlock(const std::string& moduleName);
    bool IsAddSeasonDock() const;
    /// Puts up a mask that closes after the seconds.
    static void ShowGuideMask(float seconds);

    void OpenGameModule(const std::string& moduleName, bool firstOpen);
    std::vector<std::string> GetOpenModules(int fireCount) const;
    /// -1 for a module that the game data does not name.
    int GetModuleOpenCondition(const std::string& moduleName) const;
    static int GetRoomID();

    // The rules by which a module may appear at all.
    static bool IsValidMoneyGift();
    static bool IsValidOnlineGift();
    static bool IsValidNewTaskUI();
    static bool IsValidAchievement();
    static bool IsValidPearlGift();
    static bool IsValidSeason();

    /// In the order of the game data, which is the order of announcements that share a count.
    std::vector<std::pair<std::string, int>> _configData;
    bool _isShowMoneyGiftOnCloseWindow = false;

private:
    void OnFireResponse(const MsgFireResponse& record);
    /// The table's docks have been added; the guide has nothing more to do then.
    void OnDockInitialize() {}
    void OnCloseOnlineGiftWindow();
    void OnBatteryMoveEnd();
};

/// A mask over the screen while an unlock effect plays; it closes itself.
class FreeGuideScreenMask : public Component {
public:
    static constexpr float DefaultDestroyTime = 5;

    static void Describe(Class<FreeGuideScreenMask>& c);
    /// Closes it at once for no time or less.
    void ResetDestroyTime(float seconds);

    /// Seconds left.
    float _colseTimer = -1;
    bool _timerSet = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Fish

namespace Fish {
void RegisterFreeGuide();
}
