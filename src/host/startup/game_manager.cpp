/*
 * Brings up the hall's host object: StartUp subscribes to its events, has the version record read
 * and enters the loading state. State changes travel as GAMESTATECHANGE events with a number, so
 * other code moves the state machine without holding it. The version record comes from the
 * download or from the package, and both ways meet in OnUdVersion, which reports the startup and
 * stores the version. ChangeScene is static and serves as the hall's common way to replace a
 * scene.
 */
#include "host/startup/game_manager.h"

#include "engine/assets/scenes.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "host/foundation/config_file_mgr.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/event_mgr.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/util/util.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/startup/host_objects.h"
#include "host/startup/host_states.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/startup_context.h"

namespace Host {

void GameManager::StartUp() {
    Notification& bus = *Notification::Instance();
    bus.RegisterEvent(NativeEvents::kLoginSuccess, {this, &GameManager::LoginSuc}, this);
    bus.RegisterEvent(NativeEvents::kSwitchBack, {this, &GameManager::AppSwitchBack}, this);
    bus.RegisterEvent("EnterHall", {this, &GameManager::EnterHall}, this);
    // Has to be subscribed before initStateMachine, whose last line sends the first state through
    // this event.
    EventMgr::Instance()->Register(GMEventType::GAMESTATECHANGE, EventIntHandler{this, &GameManager::onChangeState});
    initUdVersion();
    StartupContext::inst.initGameInterface();
    // Comes last because entering the loading state starts the scripts at once, and they need the
    // interface set up above.
    initStateMachine();
}

void GameManager::initStateMachine() {
    _stateMachine = std::make_unique<Host::StateMachine<GameManager>>(this);
    _stateMachine->RegistState(std::make_shared<StateLoading>(), kLoading);
    _stateMachine->RegistState(std::make_shared<StateLoadingEnd>(), kLoadingEnd);
    _stateMachine->RegistState(std::make_shared<StateLogin>(), kLogin);
    _stateMachine->RegistState(std::make_shared<StateHall>(), kHall);
    // The states are registered by now, so the number can be resolved. The first change takes the
    // same way through onChangeState as later ones.
    EventMgr::Instance()->SendEvent(GMEventType::GAMESTATECHANGE, kLoading);
}

void GameManager::onChangeState(int state) {
    // A state sent before initStateMachine has run is dropped.
    if (_stateMachine) _stateMachine->ChangeState(state);
}

void GameManager::LoginSuc(const std::string& message) {
    BILogManager::addBiLog("BILOG_EVENT_LOGIN_SUC", message);
    LoginManager::LoginSuc(message);
}

void GameManager::AppSwitchBack(const std::string& message) {
    QDebug::Log(CATEGORY::INFO, Format("#############AppSwitchBack:{0}", message));
    QDebug::FlushLog();
}

void GameManager::EnterHall(const std::string&) { LoginManager::EnterHall(); }

// A downloaded record is read at once; the packaged one, through the package, in a later frame. A damaged download
// would stop every start until the player cleared his data, so it goes, and the packaged record serves.
void GameManager::initUdVersion() {
    // When no file exists here, this same path goes to getLoadCfg below; it is changed only after
    // a damaged download.
    std::string path = Util::GetBundleFile(Configs::UpdateLocalABVersion);
    if (Files::Exists(path)) {
        const std::optional<std::string> text = Files::TryRead(path);
        const std::optional<Json> parsed = text ? Json::TryParse(*text) : std::nullopt;
        // Valid JSON that is not an object, such as a list, counts as damaged too.
        if (parsed && parsed->IsObject()) {
            // This way UdVersion holds the record written out again from its parsed form; the
            // packaged way keeps the text as it was read.
            UdVersion = parsed->Dump();
            VersionCode = (*parsed)["version"].AsString();
            // Returning here keeps the packaged record from being read over the downloaded one.
            return OnUdVersion(UdVersion);
        }
        Log::Warning("{0} is no version record: it is discarded, and the packaged one is read", path);
        Files::Remove(path);
        // Names the packaged copy explicitly, now that the downloaded file is gone.
        path = Util::getOriginalPath() + "/" + Configs::UpdateLocalABVersion;
    }
    // The callback may run after StartUp has returned, so code that follows initUdVersion must not
    // count on VersionCode being the record's.
    ConfigFileMgr::Instance()->getLoadCfg(path, {this, [this](const std::string& text) {
                                                     UdVersion = text;
                                                     // If the text does not parse, VersionCode keeps its
                                                     // earlier value, while OnUdVersion still runs.
                                                     if (std::optional<Json> record = Json::TryParse(text))
                                                         VersionCode = (*record)["version"].AsString();
                                                     OnUdVersion(text);
                                                 }});
}

void GameManager::OnUdVersion(const std::string& text) {
    // Reported only here, after both ways have had their chance to set VersionCode.
    BILogManager::addBiLog("BILOG_GAME_STARTUP");
    _SetPrefsUpdateVersion(text);
}

void GameManager::_SetPrefsUpdateVersion(const std::string& json) {
    std::optional<Json> record = Json::TryParse(json);
    // {"version": "1.2.3"} stores "1.2.3". Text that does not parse stores an empty string over
    // the earlier version.
    const std::string version = record ? (*record)["version"].AsString() : "";
    StoredSettings::SetString(_PlayerPrefsUpdateVersion_Key, version);
    StoredSettings::Flush();
    QDebug::Log("_SetPrefsUpdateVersion : ", version);
}

std::string GameManager::GetPrefsUpdateVersion() {
    std::string version = StoredSettings::GetString(_PlayerPrefsUpdateVersion_Key);
    QDebug::Log("GetPrefsUpdateVersion : ", version);
    return version;
}

void GameManager::ChangeScene(const std::string& name, bool isfromPlugin) {
    // The windows go before the new scene loads. A change from a plug-in skips this, so the hall's
    // windows outlive it.
    if (!isfromPlugin) StartupContext::inst.destroyWindows();
    StartupContext::inst.stopBgAudio();
    Scenes::Load(name);
    // Follows the load, so that what the old scene held can be released as well.
    Util::ClearMemory();
    // Has no effect until ViDAD::Init has succeeded.
    ViDAD::Instance()->MarkLoadlevel(name);
}

void GameManager::Describe(Class<GameManager>& c) {
    DescribeSingleton(c)
        .RuntimeField("game_running_time", &GameManager::game_running_time)
        .RuntimeField("isApk", &GameManager::isApk)
        .RuntimeField("UdVersion", &GameManager::UdVersion)
        .RuntimeField("VersionCode", &GameManager::VersionCode)
        .Static("ChangeScene", &ChangeScene)
        .Static("GetPrefsUpdateVersion", &GetPrefsUpdateVersion)
        .Static("_SetPrefsUpdateVersion", &_SetPrefsUpdateVersion);
}

}  // namespace Host
