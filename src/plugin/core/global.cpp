/*
 * Builds the fish game's persistent root object on first use and starts and steps the game through
 * it. StartGame makes the root, then prepares positions, configuration, scripts and network in
 * that order; from then on OnUpdate moves messages, events and actions along once a frame. Work
 * that belongs to higher subsystems is reached through the hooks in GameContext. Two flags keep
 * the configuration and the scripts from loading twice, and making a new root clears only the one
 * for scripts.
 */
#include "plugin/core/global.h"

#include <utility>

#include "engine/application/application.h"
#include "engine/base/crash_reporter.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/patch/modules.h"
#include "engine/platform/window.h"
#include "engine/scene/registry.h"
#include "plugin/core/actions/g_action_manager.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/fps.h"
#include "plugin/core/game_context.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/ui/ui.h"

namespace Fish {
namespace {

// Tests false before the first use and again once the object has gone, which is when inst() builds
// another.
Ref<Global> instance;

// Host "cdn1" reads the key "fish_hosts.cdn1". Nothing is put between the two parts, so the path
// brings its own leading slash.
std::string Url(std::string_view host, std::string_view path) {
    return Settings::GetString(Format("fish_hosts.{0}", host)).append(path);
}

}  // namespace

GameContext GameContext::inst;

void Global::Describe(Class<Global>& c) {
    // Assigning `serverUrl` goes through SetServerUrl and so changes `sdkUrl` as well, while
    // assigning the plain field `srvUrl` below changes that one alone.
    c.StaticProperty("inst", &inst)
        .StaticProperty(
            "serverUrl", +[] { return srvUrl; }, &SetServerUrl)
        .Static("StartGame", &StartGame)
        .Static("LoadConfig", &LoadConfig)
        .Static("LoadLua", &LoadLua);
    // `verified`, `nextCheckTime` and `checkInterval` are references, so the addresses bound here
    // are those of Certificate's own variables and scripts share one value with it.
    c.StaticField("clientId", &clientId)
        .StaticField("packageName", &packageName)
        .StaticField("lang", &lang)
        .StaticField("platform", &platform)
        .StaticField("displayVersion", &displayVersion)
        .StaticField("cdnVer", &std::as_const(cdnVer))  // Both name folders of the data folder.
        .StaticField("oldVersions", &std::as_const(oldVersions))
        .StaticField("cloudId", &cloudId)
        .StaticField("gameId", &gameId)
        .StaticField("fishGameId", &fishGameId)
        .StaticField("sdkGameID", &sdkGameID)
        .StaticField("cdnUrl1", &cdnUrl1)
        .StaticField("cdnUrl2", &cdnUrl2)
        .StaticField("sdkUrl", &sdkUrl)
        .StaticField("srvUrl", &srvUrl)
        .StaticField("privacyUrl", &privacyUrl)
        .StaticField("protocolUrl", &protocolUrl)
        .StaticField("childPrivacyUrl", &childPrivacyUrl)
        .StaticField("loginTypeLeft", &loginTypeLeft)
        .StaticField("loginTypeRight", &loginTypeRight)
        .StaticField("loginTypeAuto", &loginTypeAuto)
        .StaticField("realNameSdk", &realNameSdk)
        .StaticField("exitSdk", &exitSdk)
        .StaticField("disableCSGroup", &disableCSGroup)
        .StaticField("disableCSButton", &disableCSButton)
        .StaticField("originalDeviceId", &originalDeviceId)
        .StaticField("authorCode", &authorCode)
        .StaticField("token", &token)
        .StaticField("jwttoken", &jwttoken)
        .StaticField("userPwd", &userPwd)
        .StaticField("userList", &userList)
        .StaticField("verified", &verified)
        .StaticField("nextCheckTime", &nextCheckTime)
        .StaticField("checkInterval", &checkInterval)
        .StaticField("currentScene", &currentScene)
        .StaticField("enableHandleEventException", &enableHandleEventException)
        .StaticField("loadConfigFlag", &loadConfigFlag)
        .StaticField("loadLuaFlag", &loadLuaFlag)
        .StaticField("manifestLoaded", &manifestLoaded)
        .StaticField("quit", &quit);
}

Ref<Global> Global::inst() {
    if (instance) return instance;
    const Ref<Node> node = Node::Create("Global");
    // Stored before Init and the other components run, so that a call of inst() from any of them
    // finds this root instead of building a second one.
    instance = node->Add<Global>();
    loadLuaFlag = false;  // The script bridge lives on this object, so a new one needs it again.
    Init();
    node->MakePersistent();
    node->Add<UI>();
    node->Add<FPS>();
    node->Add<SortingNodeManager>();
    return instance;
}

void Global::Init() {
    // The cast drops the clock's fraction: an interval of 60 at 12.7 puts the next check at 72.
    nextCheckTime = checkInterval + static_cast<int>(FrameClock::UnscaledNow());
    // Vertical sync goes off so that the target rate below sets the pace, not the display.
    Window::SetVerticalSync(0);
    Application::targetFrameRate = kFrameRate;
    CrashReporter::Start(Settings::GetString("crash_reporter.fish_app_id"));
    GameContext::inst.connectSdk();
}

// Replaces all seven addresses, so a server address that was set earlier through SetServerUrl is
// lost when this runs.
void Global::LoadSettings() {
    cdnUrl1 = Url("cdn1", "/kr3d/release/");
    cdnUrl2 = Url("cdn2", "/kr3d/release/");
    SetServerUrl(Url("account", "/"));
    privacyUrl = Url("cdn2", "/kr3d/web/privacy.html");
    protocolUrl = Url("cdn2", "/kr3d/web/protocol.html");
    childPrivacyUrl = Url("download", "/agreement/vk/vk_18_policy.html");
}

void Global::SetServerUrl(const std::string& url) { sdkUrl = srvUrl = url; }

// The root has to come first: making it clears `loadLuaFlag`, so scripts loaded before it would be
// loaded a second time. The network step has no flag and runs on every call.
void Global::StartGame() {
    inst();
    Position::Init();
    LoadConfig();
    LoadLua();
    GameContext::inst.startNetwork();
}

void Global::LoadConfig() {
    if (loadConfigFlag) return;
    GameContext::inst.loadConfig();
    // Set only after the hook has returned. An exception leaves it false, and that is what lets
    // the next start try again.
    loadConfigFlag = true;
}

void Global::LoadLua() {
    // Unlike the configuration's flag, this one is cleared in inst(), so a second start skips the
    // load only while the same root is alive.
    if (loadLuaFlag) return;
    GameContext::inst.loadLua();
    loadLuaFlag = true;
}

void Global::OnUpdate() {
    // Messages go first, so that whatever they hand to the event centre or the action manager is
    // there when those two step in this frame.
    GameContext::inst.pumpNetwork();
    EventCenter::Update();
    GActionManager::Update();
}

void Global::InitHotScripts() {
    if (GameContext::inst.againEnterFish()) return;
    // The patching layer is set up before the scripts that run on it start. inst() makes the root
    // here if StartGame has not done so yet.
    Modules::Initialize(inst(), &HandlePatchFrameworkLog);
    GameContext::inst.startHotScripts();
}

void Global::UpdateHotScripts() { Modules::Update(); }

void Global::HandlePatchFrameworkLog(int level, const std::string& text) {
    constexpr std::array kLevels{LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Error};
    // The check must stay ahead of the lookup, because indexing the array does no range check of
    // its own. Levels 2 and 3 both give Error; -1 and 4 throw with the number as the text.
    if (level < 0 || level >= std::ssize(kLevels)) throw Error("{0}", level);
    Log::Write(kLevels[level], text);
}

}  // namespace Fish
