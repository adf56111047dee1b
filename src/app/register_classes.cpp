/*
 * Registers the layers' classes and then fills the hooks through which the lower layers reach code
 * they don't include themselves. Those hooks are plain callbacks in context objects: the lobby's,
 * the script docks' and the script helpers' are filled here, the video and audio ones by the two
 * Wire functions. The callbacks look up what they need when they run, so filling them calls none
 * of the features behind them.
 */
#include "app/register_classes.h"

#include "app/host_audio_wiring.h"
#include "app/video_views_wiring.h"
#include "host/foundation/register_foundation.h"
#include "host/resources/audio/audio_manager.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/patch/game_launcher.h"
#include "host/resources/render/register_host_render.h"
#include "host/resources/ui/register_host_ui.h"
#include "host/resources/video/register_host_video.h"
#include "host/resources/video/video_views.h"
#include "host/startup/fish_login/register_fish_login.h"
#include "host/startup/register_startup.h"
#include "host/startup/sdk/register_sdk.h"
#include "plugin/activities/gifts/free_coin/free_coin.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/lobby_context.h"
#include "plugin/hud/docks/dock_lua.h"
#include "plugin/lobby/lobby/lobby_ui.h"
#include "plugin/lobby/share/rating.h"
#include "plugin/sdk/sdk_interface.h"
#include "plugin/shop/purchase/store_ex.h"
#include "plugin/wiring/fish_game.h"
#include "scripting/lua_utils.h"
#include "scripting/register_scripting.h"

namespace app {
namespace {

// The lobby's support, rating and account buttons reach the native SDK once the fish game has its interface.
void ConnectLobby(Fish::LobbyContext& lobby) {
    using Fish::Global;
    // The interface is tested at each call, because this hook is filled whether or not there is
    // one yet. Without it the button does nothing.
    lobby.showElva = [](const std::string& flag, int vip) {
        if (Global::sdkInterface) Global::sdkInterface->ShowElva(flag, vip);
    };
    lobby.ratePraise = [] {
        if (Global::sdkInterface) Global::sdkInterface->RatePraise();
    };
    lobby.deleteAccount = [] {
        if (Global::sdkInterface) Global::sdkInterface->DeleteAccount();
    };
    lobby.playStartVideo = [](const engine::Ref<engine::Node>& popup, std::function<void()> finished) {
        const engine::Ref<Fish::PlayMoviePopup> movie = popup->Get<Fish::PlayMoviePopup>();
        // A popup without the movie component reports the end at once, so that whoever waits for
        // `finished` still goes on.
        if (!movie) return finished();
        Fish::PlayMoviePopup::hasPrepareVideo = Fish::LobbyUI::hasPrepareVideo;
        // The handler and the prepared-video flag are in place before PlayFunc, so they hold even
        // for a film that ends immediately.
        movie->finishMovie = {movie, [finished] { finished(); }};
        movie->PlayFunc();
    };
}

// Script docks run their tables through the scripts' per-object helpers.
void ConnectScriptDocks(Fish::ScriptDockContext& docks) {
    using Fish::LuaUtils;
    docks.doFile = [](const engine::Ref<engine::Node>& node, const std::string& path) {
        // A script that yields no value gives an empty string.
        return LuaUtils::DoFile(path, node).value_or("");
    };
    docks.call = [](const std::string& function, const engine::Ref<Fish::DockLua>& dock) {
        LuaUtils::Call(function, engine::Value::OfObject(dock));
    };
    docks.removeTable = LuaUtils::RemoveTable;
}

// The scripts' helpers reach the scenes and the features above the fish game's core.
void ConnectScriptHelpers(Fish::ScriptHelperContext& helpers) {
    helpers.lastSceneName = [] { return Fish::SceneLoading::LastSceneName; };
    helpers.openCouponShop = [] { Fish::LobbyContext::Inst()->showShop("conch", false); };
    helpers.storeExBuy = [](std::string name, int price, std::string cmd, std::string action,
                            std::optional<std::string> paramName, engine::Value paramValue) {
        // A nil parameter is bought with 0. The bounds passed along are those of `int`, the type
        // that Buy is given.
        const int value = paramValue.IsNil() ? 0 : static_cast<int>(paramValue.AsInteger(INT32_MIN, INT32_MAX));
        Fish::StoreEx::inst().Buy(name, price, cmd, action, paramName, value);
    };
    helpers.openDiceGame = [](std::string bundle, std::string prefab, int diceNum, int baseChip) {
        Fish::OpenWarcraftGame(bundle, prefab, diceNum, baseChip);
    };
}

}  // namespace

// One line for each layer. The fish game's features are listed in plugin/wiring.
void RegisterClasses() {
    Host::RegisterFoundation();
    Host::RegisterBundles();
    Host::RegisterPatchFlow();
    Host::RegisterHostRender();
    Host::RegisterHostUI();
    Host::RegisterHostAudio();
    Host::RegisterHostVideo();
    Host::RegisterStartup();
    Host::RegisterFishLogin();
    Host::RegisterSdk();
    Fish::RegisterFishGame();
    WireVideoViews();
    WireHostAudio();
    Scripting::RegisterScripting();
    // The three connections come after RegisterFishGame. The lobby context is dereferenced here,
    // so it must exist by now.
    ConnectLobby(*Fish::LobbyContext::Inst());
    ConnectScriptDocks(Fish::ScriptDockContext::inst);
    ConnectScriptHelpers(Fish::ScriptHelperContext::inst);
}

}  // namespace app
