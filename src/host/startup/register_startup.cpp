/*
 * Tells the engine which start-up and hall classes exist, then fills the callback slots of
 * HostContext, SdkContext, Fish::GameContext and StartupContext, so that code elsewhere can reach
 * these classes without including their headers. RegisterStartup is the way in and runs the
 * registration before any wiring. The wired lambdas look up their singleton or manager when they
 * are called, not when they are stored, so the wiring itself asks for none of them. The host's
 * window paths are different: they go into UIManager::UIConfig at once.
 */
#include "host/startup/register_startup.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "host/resources/bundles/atlas_manager.h"
#include "host/resources/render/scenery/clipping.h"
#include "host/resources/ui/ui_manager.h"
#include "host/startup/animator_extensions.h"
#include "host/startup/click_panel.h"
#include "host/startup/game_manager.h"
#include "host/startup/host_objects.h"
#include "host/startup/main.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/pre_down_lobby.h"
#include "host/startup/sdk/device/ad_box.h"
#include "host/startup/sdk/device/ai_help_sdk.h"
#include "host/startup/sdk/device/android_battery.h"
#include "host/startup/sdk/device/gps.h"
#include "host/startup/sdk/device/http.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/sdk_context.h"
#include "host/startup/start_loading_ui.h"
#include "host/startup/startup_context.h"
#include "plugin/core/game_context.h"
#include "plugin/core/util/utils.h"

namespace Host {

namespace {

void ConnectFoundation() {
    HostContext& host = HostContext::inst;
    // The slot has no place for the middle argument, so the hall's log gets an empty one from
    // here.
    host.addBiLog = [](const std::string& name, const std::string& time) { BILogManager::addBiLog(name, {}, time); };
    host.sendBiLog = [](const std::string& name) { BILogManager::SendBiLog(name); };
    host.udVersion = [] { return GameManager::Instance()->UdVersion; };
    host.prefsUpdateVersion = &GameManager::GetPrefsUpdateVersion;
    host.changeScene = [](const std::string& name) { GameManager::ChangeScene(name, false); };
    host.userId = [] { return AccountData::Instance()->userId; };
    host.gameId = [] { return AccountData::Instance()->gameId; };
    host.native.startPerformanceMonitor = [] { ViDAD::Instance()->Init(); };
    // The result of OpenAIHelp, false when the conversation did not open, is not passed on to the
    // caller.
    host.native.openAI = [](const std::string& userId, const std::string& userName, const std::string& vip) {
        AIHelpSDK::Instance()->OpenAIHelp(userId, userName, vip);
    };
    host.native.batteryCapacity = &AndroidBattery::TotalCapacity;
    host.native.batteryVoltage = &AndroidBattery::Voltage;
    host.native.batteryCurrent = &AndroidBattery::Electricity;
    host.startFishLogin = [] { PluginsFish::Instance()->InitFish(); };
    host.markAudit = [] { PluginsFish::Instance()->isAudit = true; };
    host.native.ensureDeviceId = [] { Fish::Utils::GetDeviceUUID(); };
    // `loaded` runs only with a bundle whose main object is not nil. With no manager, a null
    // bundle or a nil object it is not called, so a caller must not count on an answer.
    host.resources.loadText = [](const std::string& path, const Callback<std::string>& loaded) {
        if (!AssetBundleManager::Instance) return;
        AssetBundleManager::Instance->Load(path, {kNoOwner, [loaded](const std::shared_ptr<AssetBundleInfo>& bundle) {
                                                      if (bundle && !bundle->mainObject().IsNil())
                                                          loaded(bundle->mainObject().AsText());
                                                  }});
    };
    // A node may carry a MeshClip, an EffectClip, both or neither; each one found is updated by
    // itself, and a null node is ignored.
    host.resources.updateClip = [](const Ref<Node>& node) {
        if (!node) return;
        if (const Ref<MeshClip> mesh = node->Get<MeshClip>()) mesh->UpdateClip();
        if (const Ref<EffectClip> effects = node->Get<EffectClip>()) effects->UpdateClip();
    };
    host.resources.checkUnusedBundle = [] {
        if (AssetBundleManager::Instance) AssetBundleManager::Instance->CheckUnusedBundle();
    };
    // The shader bundle stays loaded for the rest of the run once it has been loaded.
    host.resources.loadShaderVariant = [](const std::string& path, const Callback<>& loaded) {
        // Without a manager the request is dropped and `loaded` does not run, just as for a null
        // bundle below.
        if (!AssetBundleManager::Instance) return;
        AssetBundleManager::Instance->Load(path,
                                           {kNoOwner,
                                            [loaded](const std::shared_ptr<AssetBundleInfo>& bundle) {
                                                if (!bundle) return;
                                                // Retained before `loaded` runs, so the callback
                                                // already finds the bundle held. Each successful
                                                // call retains once more, and nothing here gives a
                                                // hold back.
                                                bundle->Retain();
                                                loaded();
                                            }},
                                           std::string(kShaderBundle));
    };
    host.resources.preCachedAtlas = [](const std::string& tag, const Callback<>& done) {
        AtlasManager::Instance()->PreCachedAtlas(tag, done);
    };
}

void ConnectBridges() {
    SdkContext& sdk = SdkContext::inst;
    // Existing() can be null, which answers false; the question can thus be asked before there is
    // a PluginsFish. The same goes for againEnterFish below.
    sdk.isInFish = [] { return PluginsFish::Existing() && PluginsFish::Existing()->isInFish; };
    sdk.setLoginData = [](const std::string& data) { PluginsManager::Instance()->loginData = data; };
    sdk.versionCode = [] { return GameManager::Instance()->VersionCode; };
    Fish::GameContext::inst.againEnterFish = [] {
        return PluginsFish::Existing() && PluginsFish::Existing()->againEnterFish;
    };
}

// No performance-monitor SDK comes with this build: its start fails, so that no level is ever marked.
void ConnectPerformanceMonitor(StartupContext& startup) {
    startup.startPerformanceMonitor = [](const std::string&) { return -1; };
    startup.markPerformanceLevel.WaitFor("a performance-monitor SDK");
    startup.tagPerformanceVersion.WaitFor("a performance-monitor SDK");
}

/// The host's own windows; the scripts name theirs, and the script layer connects the window manager.
void AddHostWindows(StartupContext& startup) {
    // try_emplace leaves a path alone that is already configured under the same name, so running
    // this twice changes nothing. "NetLoading" gets the asset path of "hall/UI/NetLoading.yaml".
    for (const char* window : {ExitConfirmDialog::kName, ClickPanel::kName, "NetLoading", "NetLoadingPay"})
        UIManager::UIConfig.try_emplace(window, AssetPathOf(Format("hall/UI/{0}.yaml", window)));
    // at() throws for an unknown name, so this slot relies on the loop above having entered
    // ClickPanel. The path is read at each call, not fixed when the slot is filled.
    startup.keepTouchRipple = [] {
        if (AssetBundleManager::Instance)
            AssetBundleManager::Instance->PreLoad(UIManager::UIConfig.at(ClickPanel::kName), {});
    };
}

}  // namespace

void RegisterStartup() {
    Register<Main, LoadingVideoUI, StartLoadingUI, PrivacyContorller, GameManager>();
    Register<ChangeScene, ExitConfirmDialog, MainUIChannel, Hall, ViDAD, KernoStoreKitMgr>();
    Register<PluginsManager, PluginsFish, UIDowning, AtlasManager, AnimatorExtensions, ClickPanel>();
    Register<LoginManager, AccountData, BILogManager, Http, AdBox, GPS, AIHelpSDK>();
    ConnectFoundation();
    ConnectBridges();
    AddHostWindows(StartupContext::inst);
    ConnectPerformanceMonitor(StartupContext::inst);
}

}  // namespace Host
