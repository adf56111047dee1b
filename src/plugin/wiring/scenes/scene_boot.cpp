/*
 * Brings the start-up bundles up to date, then asks the server whether a newer application is
 * offered. The preload scene does the first part and loads the boot scene when its loading view is
 * done. The boot scene sends the request, and its answer leads either to the update prompt or to
 * the login. Failures while asking also lead to the login, so a player isn't held at the start by
 * a missing answer.
 */
#include "plugin/wiring/scenes/scene_boot.h"

#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/popups/update_view.h"

namespace Fish {
namespace {

constexpr int kRequestSeconds = 20;
// The pause between the player's choice to update and the next question to the server.
constexpr float kAskAgainSeconds = 0.5f;

/// What the preload brings up to date before the boot.
const std::vector<std::string> kStartBundles{"config",   "atlas_common", "atlas_login", "ui_base",
                                             "ui_login", "audio_fmod",   "ILR",         "lua_app"};

}  // namespace

void SceneBoot::Describe(Class<SceneBoot>& c) {
    c.Method("GotoUpdate", &SceneBoot::GotoUpdate).Method("GotoLogin", &SceneBoot::GotoLogin);
}

void SceneBoot::OnCreate() { Global::currentScene = SCENE_BOOT; }

void SceneBoot::OnStart() {
    UI::canvas = GetNode();
    CheckAppStore();
    BI::ReportBi(BIEvents::ENTER_BOOT_SCENE);
}

void SceneBoot::CheckAppStore() {
    const std::string query = Utils::GetUrlParams({{"clientId", Global::clientId}});
    Utils::HttpGet(Global::srvUrl + "nodrel/api/hall/kr3d_app_store?" + query, kRequestSeconds,
                   {this, &SceneBoot::OnAppStore});
}

// Whatever is not a clear offer of a newer application leads to the login.
void SceneBoot::OnAppStore(int code, const std::string& text) {
    // The text is parsed only if the request itself succeeded. The reply's own code must then be
    // present and 0: a body with code 1, or one that is not an object, goes to the login.
    const std::optional<Json> reply = code == 0 ? Json::TryParse(text) : std::nullopt;
    if (!reply || !reply->IsObject() || !reply->Has("code") || reply->GetInt("code", -1) != 0) return GotoLogin();
    // Kept in members because the prompt may be built some frames later, when this reply is gone.
    updateUrl_ = reply->GetString("appStoreUrl");
    isForce_ = reply->GetBool("isForce");
    // Written only if the reply carries the field, so a reply without it leaves the stored setting
    // alone.
    if (reply->Has("login_cg_open"))
        StoredSettings::SetInt("prefs_login_anim_open", reply->GetBool("login_cg_open") ? 1 : 0);
    if (reply->GetBool("isGotoAppStore")) return ShowUpdate();
    GotoLogin();
}

// The prompt's bundles are brought up to date first.
void SceneBoot::ShowUpdate() {
    // The callbacks write to this local by reference, so both syncs must report before they
    // return. The second runs only after the first succeeds, and its result replaces the first.
    bool ready = false;
    Res::SyncManifest({kNoOwner, [&](bool success) { ready = success; }});
    if (ready)
        Res::SyncAssetBundle({}, {kNoOwner, [&](bool success) { ready = success; }}, {"ui_update", "atlas_update"});
    if (!ready) {
        // Tries again from the next frame instead of looping here, which would stall the frame.
        // This repeats until both syncs succeed.
        StartRoutine(ShowUpdateLater());
        return;
    }
    const Ref<UpdateView> prompt = Asset::LoadPrefab<UpdateView>(GetNode(), "ui_update", "update_main");
    // Without a prompt there would be nothing to tap, so the player goes on to the login.
    if (!prompt) return GotoLogin();
    prompt->isForce = isForce_;
    prompt->updateUrl = updateUrl_;
    // The prompt may outlast the scene, so the reference is tested when the button is used.
    prompt->gotoUpdate = [boot = Ref(this)] {
        if (boot) boot->GotoUpdate();
    };
    prompt->gotoLogin = [boot = Ref(this)] {
        if (boot) boot->GotoLogin();
    };
}

Routine SceneBoot::ShowUpdateLater() {
    co_await NextFrame();
    ShowUpdate();
}

Routine SceneBoot::AskAgain() {
    co_await Seconds(kAskAgainSeconds);
    CheckAppStore();
}

// Asking again brings the prompt back for as long as the server still offers the update.
void SceneBoot::GotoUpdate() { StartRoutine(AskAgain()); }

void SceneBoot::GotoLogin() {
    Global::StartGame();
    SceneLoading::LoadScene("login", "login");
}

void ScenePreload::Describe(Class<ScenePreload>& c) { c.Field("loading", &ScenePreload::loading); }

// The manifest goes first, since the bundles are compared against it. Its result is only logged,
// and the boot scene is loaded from the last sync's callback.
void ScenePreload::OnStart() {
    Global::currentScene = "preload";
    Log::Info("begin to sync manifest");
    loading->LoadBg("login", "");
    Res::SyncManifest({kNoOwner, [](bool success) { Log::Info("sync manifest return {0}", success); }});
    Res::SyncAssetBundle({}, {}, kStartBundles);
    loading->Sync({kNoOwner, [] { Scenes::Load(SceneBoot::SCENE_BOOT); }}, {"lobby"});
}

}  // namespace Fish
