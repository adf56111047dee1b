/*
 * Carries the application from its first scene to the login state, then watches the pointer and
 * the back key. The start is a chain of callbacks: the client id leads to the package check, that
 * to the address controller, and its callback or the end of the download to the Init routine. Init
 * readies the services, runs the start script and hands over to the bundle manager, whose answer
 * starts the state machine. The flags started_ and loading_ keep the chain from running twice. A
 * failure in the script, the bundles or the state machine ends in DeadEnd, and nothing after it
 * runs.
 */
#include "host/startup/main.h"

#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/web_gate.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/debug/error_panel.h"
#include "host/foundation/hall/heart_beat.h"
#include "host/foundation/util/util.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/atlas_manager.h"
#include "host/resources/ui/ui_manager.h"
#include "host/resources/update/addr_controller.h"
#include "host/resources/update/download_events.h"
#include "host/resources/video/vibrate_manager.h"
#include "host/startup/game_manager.h"
#include "host/startup/host_objects.h"
#include "host/startup/sdk/device/ai_help_sdk.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/start_loading_ui.h"
#include "host/startup/startup_context.h"

namespace Host {

namespace {

constexpr double kQuitDelay = 0.1;

void Report(const std::string& event) { BILogManager::addBiLog(event); }

/// A member of the overrides as text: a number and a string of the same digits read alike.
std::string TextOf(const Json& value) {
    // Dump would keep the quotes around a string, so "1" would no longer compare equal to the
    // number 1.
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.Dump();
}

}  // namespace

void Main::OnCreate() {
    // The node has to outlive this scene, because its component goes on serving input and its node
    // later steps the Lua state.
    GetNode()->MakePersistent();
    loadingVideoUIObj = LoadingVideoUI::Create(ui_camera);
    Instance = this;
    GetNode()->Add<AIHelpSDK>();
    _gameManager = GameManager::Instance();
    _gameManager->VersionCode = Format("{0}", ZeRodurur::bundleVersion);
    _gameManager->game_running_time = Util::GetLocalTime();
    _gameManager->isApk = false;
    // The overrides must be in place before onUpdate reads the login address and Init copies the
    // console flag.
    ReadDebugOverrides();
    // The listener is registered before the bridge starts, so a client id reported straight away
    // is not lost.
    Notification::Instance()->RegisterEvent(NativeEvents::kClientId, {this, &Main::onStart}, this);
    StartupContext::inst.startNativeBridge();
}

void Main::ReadDebugOverrides() {
    // Without a readable object the settings keep their values; the same holds for a single member
    // that is absent.
    const std::optional<Json> overrides = Util::ReadJsonObject(Configs::getLoginPath());
    if (!overrides) return;
    if (const Json& url = (*overrides)["url"]; url.HasValue()) {
        // A refused address is logged and the configured one stays; the two switches below are
        // still read.
        if (MayReach(TextOf(url)))
            Configs::SetLoginUrl(TextOf(url));
        else
            QDebug::Log(CATEGORY::WARNING, "url.json names an account service that the settings do not; it is ignored");
    }
    // The two switches fall back in opposite ways. Output needs exactly "1" to go on, while
    // updating needs exactly "0" to go off, so a value of 2 gives no console output but leaves
    // updating on.
    if (const Json& debug = (*overrides)["isdebug"]; debug.HasValue()) Configs::IsOutputConsole = TextOf(debug) == "1";
    if (const Json& update = (*overrides)["isUpdate"]; update.HasValue()) Configs::isUpdate = TextOf(update) != "0";
}

// The native side reports the client id once; a repeated report starts nothing twice.
void Main::onStart(const std::string&) {
    // The exchange sets the flag and hands back its old value in one step: the first call sees
    // false and goes on, the second sees true and returns.
    if (std::exchange(started_, true)) return;
    Report("BILOG_EVENT_MAIN");
    // Init and OnBundlesReady rely on AssetBundleManager::Instance, so the component is added
    // before the chain that leads to them.
    GetNode()->Add<AssetBundleManager>();
    applicationSets();
    loadingUIGObj = StartLoadingUI::Create(ui_camera);
    removeDownZip();
}

// Landscape either way round. The desktop has no screen sleep, per-pixel lights or multiple touches to turn off.
void Main::applicationSets() {
    Screen::autoRotation = {
        .landscapeLeft = true, .landscapeRight = true, .portrait = false, .portraitUpsideDown = false};
}

// Compares the digest of the running package with the "md5" in the version record. When they
// differ, the three download folders go; when they match, or there is no record at all, nothing is
// deleted.
void Main::removeDownZip() {
    Util::getApkMd5({this, [this](const std::string& digest) {
                         const std::string record = Configs::version_path();
                         if (Files::Exists(record)) {
                             // One that cannot be read, or is no regular file, was made for no package.
                             const std::optional<Json> installed = Json::TryParse(Files::TryRead(record).value_or(""));
                             // A record that does not parse becomes a null value here, whose "md5"
                             // is no string, and so counts as a mismatch.
                             const Json& md5 = installed ? (*installed)["md5"] : Json();
                             if (!md5.IsString() || md5.AsString() != digest) {
                                 const Files::Path data = Files::DataDir();
                                 for (const std::string& folder :
                                      {std::string("VORUZ"), std::string("AssetBundles"), Configs::ABZipFilePath()})
                                     Files::Remove(data / folder);
                             }
                         }
                         // Stands outside both conditions: the start goes on whether or not
                         // anything was deleted.
                         onUpdate();
                     }});
}

void Main::onUpdate() {
    Report("BILOG_EVENT_MAIN_LOADING");
    // Two paths lead to onLoading, this event and the callback given to Begin. The listener comes
    // first, so an event raised during Begin is heard.
    Notification::Instance()->RegisterEvent(DownLoadEvent::EventDownEnd, {this, &Main::onDownEnd}, this);
    AddrController::Instance()->initConfig(Configs::gameId, Configs::clientId(), {Configs::loginUrl()});
    AddrController::Instance()->Begin({this, &Main::onLoading});
}

void Main::onDownEnd(const std::string&) { onLoading(); }

void Main::onLoading() {
    // Whichever of the two paths arrives first starts the routine, and the other one returns here.
    if (std::exchange(loading_, true)) return;
    Notification::Instance()->RemoveEvent(DownLoadEvent::EventDownEnd, {this, &Main::onDownEnd}, this);
    Report("BILOG_EVENT_MAIN_LOADING_1");
    StartRoutine(Init());
    // Init waits before its first step, so this listener is in place before the scripts that may
    // end the loading have started.
    Notification::Instance()->RegisterEvent("LOAINGEND", {this, &Main::onEnterLogin}, this);
}

// Runs the heavy part of the start in stages and gives a frame back between them, so that the
// loading screen can go on drawing. The numbered reports show which stage a start has reached.
Routine Main::Init() {
    co_await Seconds(0.1);
    Report("BILOG_EVENT_MAIN_LOADING_2");
    // The console flag, which the overrides may have changed, is passed on before QDebug is
    // initialised.
    QDebug::IsOutputConsole = Configs::IsOutputConsole;
    QDebug::Init();
    if (Configs::IsOutputConsole) ErrorCatchPanelBehaviour::Init();
    StartupContext::inst.initWindows();
    StartupContext::inst.initAudio();
    AtlasManager::Instance()->init();
    VibrateManager::Instance()->init();
    Report("BILOG_EVENT_MAIN_LOADING_3");
    co_await NextFrame();

    try {
        StartupContext::inst.startLua(this, Files::ProgramDir().string() + Configs::LuaSrcDir);
        UIManager::RegisterUIPath();  // Once: the start script has named the script windows.
    } catch (const std::exception& failure) {
        DeadEnd(Format("The hall's start script failed: {0}", failure.what()));
        // Ends the routine for good: neither the heart beat, the looper nor the bundles are
        // started after a failed script.
        co_return;
    }
    Report("BILOG_EVENT_MAIN_LOADING_4");
    co_await NextFrame();

    HeartBeat::Instance()->Init();
    // This is the node made persistent in OnCreate, so the Lua state keeps its stepper when scenes
    // change.
    looper = GetNode();
    StartupContext::inst.attachLooper(looper);
    Report("BILOG_EVENT_MAIN_LOADING_5");
    co_await NextFrame();

    AssetBundleManager::Instance->Init({this, &Main::OnBundlesReady});
}

// Continues the start where Init left off. The dependency information must be readable before the
// state machine starts.
void Main::OnBundlesReady() {
    if (!AssetBundleManager::Instance->depInfoReader())
        return DeadEnd(Format("The hall's bundles cannot be read: {0} is missing or damaged",
                              AssetBundlePathResolver::DependFileName));
    QDebug::Log("asset bundle init ok!");
    Report("BILOG_EVENT_MAIN_LOADING_6");
    try {
        GameManager::Instance()->StartUp();
    } catch (const std::exception& failure) {
        return DeadEnd(Format("The hall cannot start: {0}", failure.what()));
    }
    StartupContext::inst.keepTouchRipple();
    // Set last, after every step that can fail. Until then OnUpdate opens no "ClickPanel" for a
    // press.
    isAbInitOk = true;
}

void Main::DeadEnd(const std::string& cause) {
    Log::Error(cause);
    // The loading view exists between onStart and onEnterLogin; outside that span the cause goes
    // to the log alone.
    if (loadingUIGObj) loadingUIGObj->ShowDeadEnd(cause);
}

// Ends the start: the state machine is sent to the login, the reference to the loading view is
// dropped, and the listener is removed so that a repeated "LOAINGEND" does not force the login
// state again.
void Main::onEnterLogin(const std::string&) {
    EventMgr::Instance()->SendEvent(GMEventType::GAMESTATECHANGE, GameManager::kLogin);
    Report("BILOG_EVENT_MAIN_LOADING_END");
    loadingUIGObj = {};
    Notification::Instance()->RemoveEvent("LOAINGEND", {this, &Main::onEnterLogin}, this);
}

void Main::OnUpdate() {
    if (Input::PointerWentDown() && isAbInitOk) {
        const Vec2 point = Input::PointerPosition();
        StartupContext::inst.openWindow("ClickPanel", ValueList{point.x, point.y, 0.0f}, {});
    }
    if (Input::KeyWentDown(Key::Escape) && ZeRodurur::isShowEscape) {
        // The back key answers an open question, whichever way it was asked, as its "Stay" does.
        if (ExitConfirmDialog::IsOpen())
            StartupContext::inst.destroyWindow(ExitConfirmDialog::kName);
        else if (ZeRodurur::isExitConfirm)
            StartupContext::inst.openWindow(ExitConfirmDialog::kName, {},
                                            {this, [](const Ref<Node>& dialog) { dialog->SetAsLastSibling(); }});
        else
            StartupContext::inst.askNativeExit(ZeRodurur::LoginType);
    }
}

// Back from the installer, the old application gives way to the new one.
void Main::OnFocus(bool focused) {
    if (!focused || !_gameManager || !_gameManager->isApk) return;
    // Cleared before the wait, so losing and regaining focus during the delay starts no second
    // routine.
    _gameManager->isApk = false;
    StartRoutine(QuitSoon());
}

Routine Main::QuitSoon() {
    co_await Seconds(kQuitDelay);
    ExitGame();
}

void Main::ExitGame() { Application::Quit(); }

void Main::Describe(Class<Main>& c) {
    c.Field("ui_camera", &Main::ui_camera)
        .StaticProperty(
            "Instance", +[] { return Instance; })
        .RuntimeField("isAbInitOk", &Main::isAbInitOk)
        .Method("ExitGame", &Main::ExitGame);
}

}  // namespace Host
