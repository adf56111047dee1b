#include "plugin/core/loading/scene_loading.h"

#include <algorithm>

#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

constexpr char kGameScene[] = "game";
/// The stake tiers of the rooms, lowest first; a room needs the tiers up to its own.
const std::vector<std::string> kTiers{"lobby", "activity", "game", "game2", "game3", "game4", "game5"};
constexpr float kSettleSeconds = 0.05f;
constexpr float kManifestRetrySeconds = 1;

std::vector<std::string> Tiers(int count) { return {kTiers.begin(), kTiers.begin() + count}; }

/// Whether the local cannon reaches the lowest multiple of that room.
bool Admits(int roomId) {
    const std::optional<int> minWeapon = GameContext::inst.roomMinWeapon(roomId);
    return minWeapon && Me::weaponId >= *minWeapon;
}

// A quick start lets the cannon say how far up the player may be seated. A room that the list lacks admits nobody,
// so that the next rule decides.
std::vector<std::string> QuickStartTiers() {
    const int topRoom = GameContext::inst.roomMinWeapon(28007) ? 28007 : 28006;
    const std::pair<int, int> rules[] = {{topRoom, 7}, {28005, 6}, {28003, 5}, {28002, 4}};
    for (const auto& [roomId, tiers] : rules) {
        if (Admits(roomId)) return Tiers(tiers);
    }
    return {kGameScene};
}

std::vector<std::string> RoomTiers(int roomId) {
    if (roomId <= 0) return QuickStartTiers();
    if (roomId >= 28006) return Tiers(7);
    if (roomId >= 28004) return Tiers(6);
    if (roomId == 28003) return Tiers(5);
    if (roomId == 28002) return Tiers(4);
    return {kGameScene};
}

void ReportBy(const std::string& name, int lobbyEvent, int activityEvent, int gameEvent) {
    if (name == "lobby") BI::ReportBi(lobbyEvent);
    if (name == "activity") BI::ReportBi(activityEvent);
    if (name == kGameScene) BI::ReportBi(gameEvent);
}

}  // namespace

void SceneLoading::Describe(Class<SceneLoading>& c) {
    c.Field("loading", &SceneLoading::loading).Static("LoadScene", &SceneLoading::LoadScene);
}

void SceneLoading::LoadScene(const std::string& sceneName, const std::string& groupName) {
    Log::Info("SceneLoading.LoadScene() = {0}; GroupName = {1}", sceneName, groupName);
    UIPopup::Load("ui_base", "touch_effect", true);
    if (switchAsked_ && sceneName == nextSceneName) {
        // Two parts of the game ask for the same switch at once (the login's end is heard twice): the loading scene
        // that is on its way fetches what either needs, and the player sees one loading screen, not a finished one
        // followed by a new one.
        Groups groups = GroupsOf(groupName);
        if (!syncGroupName) {
            syncGroupName = std::move(groups);
        } else if (groups) {
            for (std::string& group : *groups) {
                if (std::ranges::find(*syncGroupName, group) == syncGroupName->end())
                    syncGroupName->push_back(std::move(group));
            }
        }
        return;
    }
    LastSceneName = Global::currentScene;
    nextSceneName = sceneName;
    syncGroupName = GroupsOf(groupName);
    Log::Info("ChangeMainScene : loading");
    switchAsked_ = true;
    Scenes::Load(SCENE_LOADING);
}

SceneLoading::Groups SceneLoading::GroupsOf(const std::string& groupName) {
    if (groupName.empty()) return std::nullopt;
    if (groupName == "lobby") return Me::exp >= 1 ? Tiers(7) : std::vector<std::string>{"lobby"};
    if (groupName == kGameScene) return RoomTiers(GameContext::inst.enterRoomId());
    return std::vector<std::string>{groupName};
}

void SceneLoading::OnStart() {
    switchAsked_ = false;
    UI::canvas = GetNode();
    loading->LoadBg(Global::currentScene, nextSceneName);
    StartRoutine(Preload());
}

Routine SceneLoading::Preload() {
    co_await Seconds(kSettleSeconds);
    if (!syncGroupName || syncGroupName->empty()) {
        co_await Seconds(kSettleSeconds);
        LoadTarget();
        co_return;
    }
    ReportBy(syncGroupName->front(), BIEvents::CDN_LOBBY_BEGIN, BIEvents::CDN_ACTIVITY_BEGIN, BIEvents::CDN_GAME_BEGIN);
    for (;;) {
        bool ready = false;
        Res::SyncManifest({kNoOwner, [&](bool success) { ready = success; }});
        if (ready) break;
        co_await Seconds(kManifestRetrySeconds);
    }
    loading->Sync({this, &SceneLoading::LoadTarget}, *syncGroupName);
}

void SceneLoading::LoadTarget() {
    Log::Info("SceneLoading prepare to load scene = {0}", nextSceneName);
    if (nextSceneName.empty()) return;
    ReportBy(nextSceneName, BIEvents::CDN_LOBBY_END, BIEvents::CDN_ACTIVITY_END, BIEvents::CDN_GAME_END);
    if (LastSceneName != kGameScene && nextSceneName == kGameScene) {
        Log::Info("Begin Recording Asset . Last scene is : {0}", LastSceneName);
        Asset::BeginRecording();
    }
    if (LastSceneName == kGameScene && nextSceneName != kGameScene) {
        Log::Info("End Recording Asset. Next scene is : {0}", nextSceneName);
        // The scripts' garbage from the table goes with it, and what it held is free before the unused assets are
        // let go: at the script state's own pace it lingers into the lobby and the next table, whose memory then
        // comes on top of it.
        GameContext::inst.collectScriptGarbage();
        Asset::EndRecording();
    }
    Log::Info("ChangeMainScene : {0}", nextSceneName);
    Scenes::Load(nextSceneName);
}

}  // namespace Fish
