#include "plugin/wiring/scenes/scene_lobby.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/hall/hall.h"
#include "plugin/lobby/rooms/room_list.h"
#include "plugin/net/net_sender.h"
#include "plugin/weapons/fire/logic.h"
#include "plugin/wiring/scenes/scene_loading.h"

namespace Fish {
namespace {
constexpr float kAutoStartDelay = 0.04f;
}

void SceneLobby::Describe(Class<SceneLobby>& c) {
    c.StaticProperty("autoPlayedState", &GetAutoPlayed, &SetAutoPlayed);
}

void SceneLobby::OnStart() {
    Global::currentScene = SCENE_LOBBY;
    BI::ReportBi(BIEvents::ENTER_LOBBY_SCENE);
    UI::canvas = GetNode();
    const Ref<Node> ui = GetNode()->Find("UI");
    Asset::LoadPrefab(ui, "ui_lobby", Hall::show_troy ? "lobby_mode" : "lobby_mode_new");
    Asset::LoadPrefab(ui, "ui_lobby", "lobby");
    Asset::LoadPrefab(ui, "ui_dock", "dock_lobby");
    UIPopup::Load("ui_base", "touch_effect");
    NetSender::BagInfo();
    NetSender::UpdateLotteryTypes();
    NetSender::RequestStoreConfig();
    NetSender::RequestNewGiftStoreConfig();
    HandlerPlayerProperty::inst()->SyncUserData();
    NetSender::SendFishMsg("user", "hallNotice");
    Utils::ListenNextDay();
    Audio::StopEffect("activity_bgm_jenga_free");
    StartRoutine(AutoStart());
}

// A new player goes to a table at once, and so does one who is on the way to a chosen room.
Routine SceneLobby::AutoStart() {
    co_await Seconds(kAutoStartDelay);
    if (!autoPlayed && Me::exp == 0) {
        autoPlayed = true;
        SceneLoading::LoadScene("game", "game");
    } else if (RoomList::inst()->autoQuickStart) {
        RoomList::inst()->autoQuickStart = false;
        SceneLoading::LoadScene("game", "game");
    } else if (Logic::enterRoomId < 1) {
        if (const Ref<Node> loading = GetNode()->Find("loading")) Destroy(loading);
        Res::SyncGroups({}, {}, {"idle"});
    } else {
        SceneLoading::LoadScene("game", "game");
    }
}

}  // namespace Fish
