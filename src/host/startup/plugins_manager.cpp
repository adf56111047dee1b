/*
 * Moves the player between the hall and the fish game and passes requests for its pack on to
 * PreDownLobby. PluginsManager compares the name and forwards to PluginsFish, which holds the
 * state. Entering stops the hall's connection, starts the fish scripts and scene, and then frees
 * the hall's assets over several frames. Leaving closes the fish game's services and returns in
 * two steps: initHallAtlas asks the scripts to ready the hall, and their initHallEnd runs the
 * stored action that loads the scene. Pointer input is switched off around both ways.
 */
#include "host/startup/plugins_manager.h"

#include "engine/assets/resource_manager.h"
#include "engine/assets/scenes.h"
#include "engine/base/settings.h"
#include "engine/scene/registry.h"
#include "engine/ui/pointer.h"
#include "host/foundation/configs.h"
#include "host/foundation/hall/heart_beat.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/host_context.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/atlas_manager.h"
#include "host/startup/game_manager.h"
#include "host/startup/host_objects.h"
#include "host/startup/pre_down_lobby.h"
#include "host/startup/startup_context.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"
#include "plugin/core/lobby_context.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"

namespace Host {

namespace {

constexpr const char* kHallShaders = "Assets/DirazoZO/ABRes/ZQShaderVariants.shadervariants";
// Both in seconds: the first lets the released windows go before their assets are freed, the
// second follows the request for the hall's scene.
constexpr double kReleaseDelay = 0.8, kUnusedCheckDelay = 0.2;

bool IsFish(const std::string& name) { return name == PluginsManager::kFish; }

/// A pre-release hall talks to the pre-release fish servers.
void SwitchToPreRelease() {
    // The login address must equal the configured one exactly; otherwise the fish addresses stay
    // as they are. On a match both take the same value.
    if (Configs::loginUrl() != Settings::GetString("plugins.prerelease.account")) return;
    Fish::Global::srvUrl = Fish::Global::sdkUrl = Settings::GetString("plugins.prerelease.fish");
}

}  // namespace

void PluginsManager::EnterPlugin(const std::string& name) {
    if (IsFish(name)) PluginsFish::Instance()->EnterFish();
}

bool PluginsManager::CheckPlugin(const std::string& name) {
    // For an unknown name the right side is not evaluated, so CheckFish does not set isShowDownUI
    // either.
    return IsFish(name) && PluginsFish::Instance()->CheckFish();
}

void PluginsManager::DnPlugins(const std::string& name) {
    if (IsFish(name)) PluginsFish::Instance()->DnFish();
}

void PluginsManager::ExitPlugin(const std::string& name) {
    if (IsFish(name)) PluginsFish::Instance()->ExistFish();
}

void PluginsManager::initHallAtlas(Callback<> action) {
    // Stored before the scripts are asked, since they may answer with initHallEnd at once. A new
    // call replaces an action still waiting.
    m_action = std::move(action);
    StartupContext::inst.pluginEnterZQ();
}

void PluginsManager::initHallEnd() { m_action(); }

void PluginsManager::Describe(Class<PluginsManager>& c) {
    DescribeSingleton(c)
        .RuntimeField("loginData", &PluginsManager::loginData)
        .Method("EnterPlugin", &PluginsManager::EnterPlugin)
        .Method("CheckPlugin", &PluginsManager::CheckPlugin)
        .Method("DnPlugins", &PluginsManager::DnPlugins)
        .Method("ExitPlugin", &PluginsManager::ExitPlugin)
        .Method("initHallAtlas", &PluginsManager::initHallAtlas)
        .Method("initHallEnd", &PluginsManager::initHallEnd);
}

PluginsFish::PluginsFish() : preload(std::make_unique<PreDownLobby>()) {}
PluginsFish::~PluginsFish() = default;

// A second entry while inside would leave every touch switched off, so it stops before anything happens.
void PluginsFish::EnterFish() {
    if (isInFish) return;
    _clearGraphicRaycaster();
    SocketConnect::Instance()->DisConnect();
    HeartBeat::Instance()->StopHeartBeat();
    SwitchToPreRelease();
    // The way out is set before the fish scripts and scene start, so it is there whenever they ask
    // to leave. It leads through ExitPlugin to ExistFish.
    Fish::LobbyContext::Inst()->exitPlugin = [] { PluginsManager::Instance()->ExitPlugin(PluginsManager::kFish); };
    StartupContext::inst.enterFishScripts();
    if (!EnterFishScene()) return;
    loadFishScene();
    _resertGraphicRaycaster();
    // Touches are already back on here; the clearing runs on beside the fish game.
    StartRoutine(_clearAssets());
}

bool PluginsFish::EnterFishScene() {
    if (isInFish) return false;
    // From here until ExistFish clears the flag, a further EnterFish returns at its first line.
    isInFish = true;
    StartupContext::inst.stopBgAudio();
    return true;
}

// Later stays find the fish game's services still running.
void PluginsFish::loadFishScene() {
    // On the first entry the flag is still false and the launcher scene is loaded. After one
    // return to the hall it is true, and the login chain starts directly without the launcher.
    if (againEnterFish) return InitFish();
    Scenes::Load("launcher");
    ViDAD::Instance()->MarkLoadlevel("launcher");
}

void PluginsFish::InitFish() { StartupContext::inst.initFish(); }

// Touches go off here and come back when the hall's scene reports that it has loaded, so nothing
// can be pressed in between.
void PluginsFish::ExistFish() {
    _clearGraphicRaycaster();
    Fish::Audio::StopMusic();
    Fish::NetMonitor::Inst()->Close();
    Fish::NetCenter::Close();
    HostContext::inst.resources.loadShaderVariant(kHallShaders, {});
    StartupContext::inst.exitFishScripts();
    // Both flags are set before the return begins: the first makes the next entry skip the
    // launcher, the second allows that entry at all.
    againEnterFish = true;
    isInFish = false;
    EnterZQ();
}

void PluginsFish::EnterZQ() {
    if (AssetBundleManager::Instance) AssetBundleManager::Instance->isDestroyed = false;
    // OnHallReady does not run from here but when the scripts call initHallEnd.
    PluginsManager::Instance()->initHallAtlas({this, &PluginsFish::OnHallReady});
}

void PluginsFish::OnHallReady() {
    // The audio assets were destroyed by _clearAssets after the entry, so audio is set up anew
    // before the hall appears.
    StartupContext::inst.initAudio();
    // Undoes the DisConnect of EnterFish.
    SocketConnect::Instance()->reConnect();
    Scenes::Load("Hall", {this, [] { _resertGraphicRaycaster(); }});
    ViDAD::Instance()->MarkLoadlevel("Hall");
    StartRoutine(CheckUnusedLater());
}

Routine PluginsFish::CheckUnusedLater() {
    co_await Seconds(kUnusedCheckDelay);
    CheckUnusedBundle();
}

void PluginsFish::_clearGraphicRaycaster() { Pointer::SetEnabled(false); }
void PluginsFish::_resertGraphicRaycaster() { Pointer::SetEnabled(true); }

// Frees the hall's memory in order: windows first, then after a pause the caches, bundles, atlases
// and audio that they may have used.
Routine PluginsFish::_clearAssets() {
    StartupContext::inst.releaseAllWindows();
    co_await Seconds(kReleaseDelay);
    co_await NextFrame();
    StartupContext::inst.clearLuaCacheGObj();
    if (AssetBundleManager::Instance) AssetBundleManager::Instance->RemoveAll();
    if (const Ref<AtlasManager>& atlases = AtlasManager::Existing()) atlases->DestroyAll();
    StartupContext::inst.destroyAudioAssets();
    // The Lua collection follows the clearing of its cache, so objects held only there can be
    // collected. Unloading unused assets comes last, when the earlier steps have dropped their
    // references.
    StartupContext::inst.luaGC();
    ResourceManager::UnloadUnused();
}

// The bundle manager frees what nobody holds by itself; this only gives it a frame.
void PluginsFish::CheckUnusedBundle() { StartRoutine(aysnReleaseUnusedBundle()); }

Routine PluginsFish::aysnReleaseUnusedBundle() { co_await NextFrame(); }

void PluginsFish::DreDownFish() {
    QDebug::Log("预加载捕鱼-----------------------");
    // More than a question: for a new content version IsFirstIn also deletes the old pack and
    // resets the stored marks.
    if (!preload->IsFirstIn()) return;
    QDebug::Log("预加载捕鱼-----------------------1");
    int64_t freeMegabytes = 0;
    try {
        freeMegabytes = HostContext::inst.freeDiskMegabytes();
    } catch (const std::exception& failure) {
        // The hall goes on loading; only the pre-download waits for a reply that makes sense.
        Log::Warning("The free disk space is no whole number, so the fish pack is not fetched: {0}", failure.what());
        return;
    }
    // The limit itself is not enough; there must be more free space than kFreeMegabytesNeeded.
    if (freeMegabytes > PreDownLobby::kFreeMegabytesNeeded) preload->PreloadPlugin();
}

bool PluginsFish::CheckFish() {
    // Set whatever the answer is. From now on progress is announced, and a failed download is
    // reported to the scripts as well.
    isShowDownUI = true;
    return !preload->IsFirstIn();
}

void PluginsFish::DnFish() {
    // PreloadPlugin answers a pack already in place with EventDownFinished; this check keeps a
    // request for such a pack silent.
    if (preload->IsFirstIn()) preload->PreloadPlugin();
}

void PluginsFish::Describe(Class<PluginsFish>& c) {
    DescribeSingleton(c)
        .RuntimeField("isInFish", &PluginsFish::isInFish)
        .RuntimeField("againEnterFish", &PluginsFish::againEnterFish)
        .RuntimeField("isShowDownUI", &PluginsFish::isShowDownUI)
        .Method("EnterFish", &PluginsFish::EnterFish)
        .Method("ExistFish", &PluginsFish::ExistFish)
        .Method("InitFish", &PluginsFish::InitFish)
        .Method("CheckUnusedBundle", &PluginsFish::CheckUnusedBundle);
}

void PluginsBase::EnterZQ() { GameManager::ChangeScene("Hall", true); }

}  // namespace Host
