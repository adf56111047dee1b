/*
 * Builds the lobby under the node "UI", sends the requests for what it shows, and then decides
 * whether the player stays. StartAutomatically reads what earlier scenes left behind, such as the
 * experience, the chosen room and autoPlayed, and either hands over to SceneLoading or ends in
 * Stay. The login scene's script is here too; it calls the features' clean-up through SceneHooks,
 * whose one instance is defined below.
 */
#include "plugin/wiring/scenes/scene_lobby.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"
#include "plugin/core/hall.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/game_sound.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/event_requests.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/wiring/scenes/scene_hooks.h"

namespace Fish {
namespace {

constexpr float kAutoStartSeconds = 0.04f;
constexpr int kLuckyWheelOpenStep = 2;

}  // namespace

SceneHooks SceneHooks::inst;

void SceneLobby::Describe(Class<SceneLobby>& c) {
    // The unary plus turns each lambda into a plain function pointer.
    c.StaticProperty(
        "autoPlayedState", +[] { return autoPlayed; }, +[](bool played) { autoPlayed = played; });
}

void SceneLobby::OnStart() {
    Global::currentScene = SCENE_LOBBY;
    BI::ReportBi(BIEvents::ENTER_LOBBY_SCENE);
    UI::canvas = GetNode();
    const Ref<Node> ui = Scene::Find("UI");
    Asset::LoadPrefab(ui, "ui_lobby", Hall::show_troy ? "lobby_mode" : "lobby_mode_new");
    Asset::LoadPrefab(ui, "ui_lobby", "lobby");
    Asset::LoadPrefab(ui, "ui_dock", "dock_lobby");
    ui->AddByName("BigMonsterView");  // Its entry's windows open in the lobby too.
    UIPopup::Load("ui_base", "touch_effect");
    NetSender::BagInfo();
    NetSender::UpdateLotteryTypes();
    NetSender::RequestStoreConfig();
    NetSender::RequestNewGiftStoreConfig();
    HandlerPlayerProperty::inst()->SyncUserData();
    NetSender::SendFishMsg("user", "hallNotice");
    Utils::ListenNextDay();
    Audio::StopEffect("activity_bgm_jenga_free");
    StartRoutine(StartAutomatically());
}

// A new player goes straight to the tutorial or a table, once a login; a chosen room is entered at once.
Routine SceneLobby::StartAutomatically() {
    co_await Seconds(kAutoStartSeconds);
    if (!autoPlayed && Me::exp == 0) {
        // Set before the switch, so that a player who comes back with no experience yet is not
        // sent off a second time.
        autoPlayed = true;
        // Both targets take the "game" groups, which SceneLoading picks by Logic::enterRoomId;
        // with no chosen room, they are those of a quick start.
        SceneLoading::LoadScene(SceneHooks::inst.isSkipForceGuide() ? "game" : "guide", "game");
    } else if (HandlerContext::inst.takeAutoQuickStart() || Logic::enterRoomId >= 1) {
        // The chosen room is left in place: SceneLoading still needs it to pick the groups, and
        // SceneGame::EnterRoom takes it and sets it to 0.
        SceneLoading::LoadScene("game", "game");
    } else {
        Stay();
    }
}

void SceneLobby::Stay() {
    // The overlay is removed only for a player who stays; on an automatic start it keeps covering
    // the lobby until the scene goes.
    if (const Ref<Node> overlay = Scene::Find("/Canvas/loading")) Destroy(overlay);
    if (SceneHooks::inst.luckyWheelStep() == kLuckyWheelOpenStep)
        UIPopup::Load("ui_lucky_wheel", "lucky_wheel_start", false);
    Res::SyncGroups({}, {}, {"idle"});
}

void SceneLogin::OnStart() {
    Global::currentScene = SCENE_LOGIN;
    UI::canvas = GetNode();
    UIPopup::Load("ui_login", "login", true);
    Audio::PlayMusic("bg_lobby");
    SceneHooks::inst.clearShopData();
    BI::ReportBi(BIEvents::ENTER_LOGIN_SCENE);
}

void SceneLogin::OnDestroy() {
    SceneHooks::inst.releaseLobbyNotice();
    GameSound::ReSetData();
}

}  // namespace Fish
