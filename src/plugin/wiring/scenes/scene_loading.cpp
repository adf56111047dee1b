/*
 * Carries a scene change through the scene "loading". LoadScene keeps the target, the scene being
 * left and the resource groups in static fields, because the component that reads them starts only
 * with the loading scene. There OnStart runs Preload, which brings the groups up to date and ends
 * in LoadTarget. Another LoadScene before that overwrites the same fields.
 */
#include "plugin/wiring/scenes/scene_loading.h"

#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/lobby/rooms/room_list.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr float kSettleSeconds = 0.05f;
constexpr float kManifestRetrySeconds = 1;
const std::vector<std::string> kTiers{"lobby", "activity", "game", "game2", "game3", "game4", "game5"};

// Takes the first entries of kTiers, so their order matters: Tiers(4) is lobby, activity, game and
// game2. The count must not pass the list's 7 entries.
std::vector<std::string> Tiers(size_t count) { return {kTiers.begin(), kTiers.begin() + count}; }

/// Whether the cannon opens the room; a room that isn't listed opens to nobody.
bool Opens(int roomId) {
    const auto room = RoomList::inst()->GetRoomInfo(roomId);
    return room && Me::weaponId >= room->minWeapon;
}

/// A quick start fetches the tiers of the best room that the cannon opens.
std::vector<std::string> QuickStartGroups() {
    // Tested from the best room down, so the first that opens decides. A cannon that opens 28003
    // but not 28005 gets five tiers, up to game3.
    const int fifthRoom = RoomList::inst()->GetRoomInfo(28007) ? 28007 : 28006;
    if (Opens(fifthRoom)) return Tiers(7);
    if (Opens(28005)) return Tiers(6);
    if (Opens(28003)) return Tiers(5);
    if (Opens(28002)) return Tiers(4);
    return {"game"};
}

// Room 28004 needs six tiers, up to game4, while 28001 needs only "game". Room 0 means that none
// was chosen, and falls through to the quick start.
std::vector<std::string> GameGroups(int roomId) {
    if (roomId >= 28006) return Tiers(7);
    if (roomId >= 28004) return Tiers(6);
    if (roomId == 28003) return Tiers(5);
    if (roomId == 28002) return Tiers(4);
    if (roomId >= 1) return {"game"};
    return QuickStartGroups();
}

void ReportBegin(const std::string& firstGroup) {
    if (firstGroup == "lobby") BI::ReportBi(BIEvents::CDN_LOBBY_BEGIN);
    if (firstGroup == "activity") BI::ReportBi(BIEvents::CDN_ACTIVITY_BEGIN);
    if (firstGroup == "game") BI::ReportBi(BIEvents::CDN_GAME_BEGIN);
}

void ReportEnd(const std::string& target) {
    if (target == "lobby") BI::ReportBi(BIEvents::CDN_LOBBY_END);
    if (target == "activity") BI::ReportBi(BIEvents::CDN_ACTIVITY_END);
    if (target == "game") BI::ReportBi(BIEvents::CDN_GAME_END);
}

}  // namespace

void SceneLoading::Describe(Class<SceneLoading>& c) {
    c.Field("loading", &SceneLoading::loading).Static("LoadScene", &SceneLoading::LoadScene);
}

std::vector<std::string> SceneLoading::GroupsFor(const std::string& groupName) {
    if (groupName.empty()) return {};
    if (groupName == "lobby") return Me::exp >= 1 ? Tiers(7) : std::vector<std::string>{"lobby"};
    if (groupName == "game") return GameGroups(Logic::enterRoomId);
    return {groupName};
}

void SceneLoading::LoadScene(const std::string& sceneName, const std::string& groupName) {
    Log::Info("SceneLoading.LoadScene() = {0}; GroupName = {1}", sceneName, groupName);
    UIPopup::Load("ui_base", "touch_effect", true);
    LastSceneName = Global::currentScene;
    nextSceneName = sceneName;
    syncGroupName = GroupsFor(groupName);
    Log::Info("ChangeMainScene : loading");
    Scenes::Load(SCENE_LOADING);
}

void SceneLoading::OnStart() {
    UI::canvas = GetNode();
    // The loading scene does not write Global::currentScene, so it still names the scene being
    // left.
    loading->LoadBg(Global::currentScene, nextSceneName);
    StartRoutine(Preload());
}

Routine SceneLoading::Preload() {
    co_await Seconds(kSettleSeconds);
    if (syncGroupName.empty()) {
        co_await Seconds(kSettleSeconds);
        LoadTarget();
        co_return;
    }
    ReportBegin(syncGroupName.front());
    for (bool ready = false; !ready;) {
        bool answered = false;
        // The answer writes into this routine's locals by reference, so the round must not end
        // before it has come.
        Res::SyncManifest({this, [&](bool ok) { answered = true, ready = ok; }});
        while (!answered) co_await NextFrame();
        // There is no limit on the tries: without a manifest the player stays on the loading
        // screen.
        if (!ready) co_await Seconds(kManifestRetrySeconds);
    }
    loading->Sync({this, &SceneLoading::LoadTarget}, syncGroupName);
}

void SceneLoading::LoadTarget() {
    Log::Info("SceneLoading prepare to load scene = {0}", nextSceneName);
    if (nextSceneName.empty()) return;
    ReportEnd(nextSceneName);
    // Asset recording spans the stay at the table. It begins on the way in from another scene and
    // ends on the way out; a change from "game" to "game" leaves it running.
    if (LastSceneName != "game" && nextSceneName == "game") {
        Log::Info("Begin Recording Asset . Last scene is : {0}", LastSceneName);
        Asset::BeginRecording();
    } else if (LastSceneName == "game" && nextSceneName != "game") {
        Log::Info("End Recording Asset. Next scene is : {0}", nextSceneName);
        Asset::EndRecording();
    }
    Log::Info("ChangeMainScene : {0}", nextSceneName);
    Scenes::Load(nextSceneName);
}

}  // namespace Fish
