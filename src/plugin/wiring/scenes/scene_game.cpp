/*
 * Runs a networked table from the loading cover to the teardown. OnStart finds the scene's root
 * nodes and asks for a seat; the table is built only when EVT_TABLE_INFO arrives, so OnTableInfo
 * relies on the nodes that OnStart found. AwaitSeat waits beside it and offers the way back to the
 * lobby if Game::playing is still false at the end. The graphics settings are applied at the start
 * and again on SET_GRAPHIC_QUALITY.
 */
#include "plugin/wiring/scenes/scene_game.h"

#include "engine/application/application.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/activities/events/golden_pig/golden_pig.h"
#include "plugin/activities/events/world_boss/nian_monster.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/rooms/room_picker.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"
#include "plugin/tutorial/newbie/newbie_models.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

/// The rooms above it are the arena's.
constexpr int kLastStakeRoom = 28009;
constexpr float kOverlayLingerSeconds = 0.25f;
constexpr float kGiftOfferSeconds = 0.5f;
/// Game seconds that a quick start may go unanswered, on a connection that stands, before the player is told.
constexpr float kSeatPatienceSeconds = 15;

/// What one of the player's three quality levels means.
struct Quality {
    int engineLevel;
    bool bloom;
    float shaderLod;
};
// The player's stored level is an index into this table: level 1 gives engine level 2, bloom and a
// shader limit of 300. Levels 1 and 2 differ only in the engine level.
constexpr Quality kQualities[] = {{1, false, 150}, {2, true, 300}, {3, true, 300}};
constexpr int kFrameRates[] = {30, 40, 60};
constexpr int kDefaultLevel = 1;

// Each bound belongs to the next background: 280020000 already gives scene_bg_2, and 280030000 to
// 280049999 share scene_bg_3. These ids are longer than those compared with kLastStakeRoom; an id
// such as 28002 would end in the first case.
const char* BackgroundOf(int roomId) {
    if (roomId < 280020000) return "scene_bg_1";
    if (roomId < 280030000) return "scene_bg_2";
    if (roomId < 280050000) return "scene_bg_3";
    return roomId < 280060000 ? "scene_bg_4" : "scene_bg_5";
}

template <class T>
Ref<T> FindOn(std::string_view nodeName) {
    const Ref<Node> node = Scene::Find(nodeName);
    return node ? node->Get<T>() : nullptr;
}

// A level outside 0 to 2 changes nothing, so a stray stored value leaves the quality as it is.
void ApplyQuality(int level) {
    if (level < 0 || level >= std::ssize(kQualities)) return;
    const Quality& quality = kQualities[level];
    Application::qualityLevel = quality.engineLevel;
    // The bloom camera is optional: without its node the other two settings still take effect.
    if (const Ref<ImageEffect> bloom = FindOn<ImageEffect>("Camera_EffectBloom")) bloom->SetEnabled(quality.bloom);
    Shader::Globals().SetFloat("_MaximumLOD", quality.shaderLod);
}

void ApplyFrameRate(int level) {
    if (level >= 0 && level < std::ssize(kFrameRates)) Application::targetFrameRate = kFrameRates[level];
}

}  // namespace

void SceneGame::Describe(Class<SceneGame>& c) { c.Field("loading", &SceneGame::loading); }

void SceneGame::OnCreate() {
    // The scene opens under the cover, which stays until OnTableInfo destroys it.
    loading->GetNode()->SetActive(true);
    loading->LoadBg("lobby", SCENE_GAME);
    loading->FinishLoading();
    loading->KeepTip();
}

void SceneGame::OnEnable() {
    EventCenter::Listen(Events::EVT_TABLE_INFO, {this, &SceneGame::OnTableInfo});
    EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {this, &SceneGame::ApplyGraphicsSettings});
    EventCenter::Listen(Events::MSG_LOGOUT, {this, &SceneGame::OnLogout});
}

void SceneGame::OnDisable() {
    // The same pairs of event and method as in OnEnable; a new listener needs its line in both.
    EventCenter::Ignore(Events::EVT_TABLE_INFO, {this, &SceneGame::OnTableInfo});
    EventCenter::Ignore(Events::SET_GRAPHIC_QUALITY, {this, &SceneGame::ApplyGraphicsSettings});
    EventCenter::Ignore(Events::MSG_LOGOUT, {this, &SceneGame::OnLogout});
}

void SceneGame::OnStart() {
    Global::currentScene = SCENE_GAME;
    BI::ReportBi(BIEvents::ENTER_GAME_SCENE);
    // The size at the start, so that OnUpdate reacts only to later changes.
    lastScreenSize_ = Screen::Size();
    Position::Init();
    AutoFire::inst.StopAutoFire(false);
    NetSender::BagInfo();

    // Found before EnterRoom asks for the seat, because OnTableInfo loads the table's prefabs
    // under these nodes.
    root3D_ = Scene::Find("Root3D");
    rootUI_ = Scene::Find("RootUI");
    view_ = Scene::FindWithTag("View");
    UI::canvas = GetNode();
    UI::view = view_;
    UI::perspectiveCamera = FindOn<Camera>("Camera_PerspectiveEffect");
    UIPopup::Load("ui_base", "touch_effect");

    EnterRoom();
    HandlerPlayerProperty::inst()->SyncUserData();
    ApplyGraphicsSettings();
}

void SceneGame::EnterRoom() {
    // The exchange takes the chosen room and leaves 0, so that the choice serves one entry and the
    // lobby does not start the same room again by itself. Room 28010 would go to the arena's
    // match; 28009 and below, with 0 for no chosen room, send a quick start.
    const int roomId = std::exchange(Logic::enterRoomId, 0);
    Arena::inArena = roomId > kLastStakeRoom;
    if (Arena::inArena)
        ArenaMain::MatchEnter();
    else
        NetSender::QuickStart(roomId);
    StartRoutine(AwaitSeat());
}

// A quick start that the server never answers would otherwise leave the player under the loading cover for good.
// A lost connection is the monitor's to handle; this is for a request lost on one that stands.
Routine SceneGame::AwaitSeat() {
    co_await Seconds(kSeatPatienceSeconds);
    if (Game::playing) co_return;
    Log::Warning("No table after {0} s; back to the lobby", kSeatPatienceSeconds);
    MessageBox::Inst()->Show({kNoOwner,
                              [] {
                                  // Asked again when the box is answered: the table may have come
                                  // while the box was open, and must not be released then.
                                  if (Game::playing) return;
                                  Game::Release();
                                  SceneLoading::LoadScene("lobby", "lobby");
                              }},
                             Config::Str("string_table_no_answer"));
}

void SceneGame::OnTableInfo() {
    LobbyModeTips::enteredRoom = true;
    Asset::LoadPrefab(root3D_, "effect", BackgroundOf(Game::roomId));
    // The local cannon is always at the bottom.
    if (Game::seatId > 2) GameView::inst->GetNode()->SetLocalEuler({0, 0, 180});
    Asset::LoadPrefab(rootUI_, "ui_player", "player");
    // The docks draw over the skill column, so that a panel that slides out of a dock (the bonus pool) stays readable.
    Asset::LoadPrefab(rootUI_, "ui_skill", "skill_bar");
    Asset::LoadPrefab(rootUI_, "ui_dock", "dock_game");
    Asset::LoadPrefab(view_, "ui_player", "player_tips");
    // The table's feature views, in the order that they are added; a new feature adds its line at the end.
    // clang-format off
    for (const char* feature : {
             "WingTip",
             "CertificationView",
             "BenefitView",
             "LedView",
             "LevelUpView",
             "GameUIForgeView",
             "GameTaskManagerView",
             "PlayerGuide",
             "NewbieRewardView",
             "MiniGameView",
             "BallinkoView",
             "BigMonsterView",
             "ArenaView",
             "GoldenPigView",
             "HatchView",
             "PlayerWingAutoLock",
         })
        view_->AddByName(feature);
    // clang-format on
    rootUI_->AddByName("AchievementView");
    // The cover outlives this call by a quarter of a second, which hides the first frames of the
    // new table.
    if (loading) Destroy(loading->GetNode(), kOverlayLingerSeconds);
    StartRoutine(OfferThreeDayGift());
}

// A newcomer at an ordinary table is reminded of the gift that is still to be taken.
Routine SceneGame::OfferThreeDayGift() {
    // Longer than the 0.25 s that the cover lingers, so the popup opens once the cover is due to
    // be gone.
    co_await Seconds(kGiftOfferSeconds);
    const ThreeDayGiftModel& gift = *ThreeDayGiftModel::inst();
    if (Me::exp == 0 && gift.canShow && !gift.isRewardGeted && !Game::isNewbiePlayer)
        UIPopup::Load("ui_lobby", "3day_gift", false);
}

void SceneGame::ApplyGraphicsSettings() {
    // With nothing stored, both settings fall back to level 1: the middle quality row and 40
    // frames a second.
    ApplyQuality(StoredSettings::GetInt("quality_level", kDefaultLevel));
    ApplyFrameRate(StoredSettings::GetInt("fps_level", kDefaultLevel));
}

void SceneGame::OnLogout() {
    Game::Release();
    NetMonitor::Inst()->Close();
    Me::ForceLogout();
    MonitorContext::inst.loadScene("login", {});
}

void SceneGame::OnUpdate() {
    if (Screen::Size() == lastScreenSize_) return;
    lastScreenSize_ = Screen::Size();
    // Position is set up again before the event goes out, so that the listeners find it ready for
    // the new size.
    Position::Init();
    EventCenter::Trigger(Events::SCREEN_SIZE_CHANGED);
}

void SceneGame::OnDestroy() {
    // These objects outlive the scene, so what this table left in them is reset here; otherwise
    // the next scene would start with it.
    AutoFire::inst.StopAutoFire(false);
    GoldenPig::inst()->GoldenPigRelease();
    MiniGame::Inst()->cardNum = 0;
    NewbieReward::ResetNewbieData();
    NianMonster::inst()->Destory();
}

}  // namespace Fish
