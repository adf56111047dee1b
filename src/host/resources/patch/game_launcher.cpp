/*
 * Ties the patch flow to the life of one scene component. OnCreate sets up the module layer, the
 * message bus and the flow, OnStart sets the flow going, OnUpdate steps the modules each frame and
 * OnDestroy shuts them down.
 */
#include "host/resources/patch/game_launcher.h"

#include "engine/assets/scenes.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/patch/message_bus.h"
#include "host/foundation/configs.h"
#include "host/resources/patch/fsm_manager.h"
#include "host/resources/patch/patch_window.h"
#include "plugin/core/global.h"

namespace Host {

void RegisterPatchFlow() { Register<GameLauncher, PatchWindow>(); }

void GameLauncher::Describe(Class<GameLauncher>& c) {
    c.Field("SkipCDN", &GameLauncher::SkipCDN)
        .Static(
            "LoadScene", +[](const std::string& name) { Scenes::Load(name); });
}

void GameLauncher::OnCreate() {
    SimulationOnEditor = false;
    Log::Info("Application version : {0}", Configs::bundleVersion);
    Fish::Global::currentScene = "GameLauncher";
    // The modules are stepped from this component's OnUpdate, so its node has to outlast the
    // launcher scene.
    GetNode()->MakePersistent();
    Modules::Initialize(this, &HandleLog);
    Modules::Create<MessageBus>();
    // SkipCDN is copied into the flow here; changing the field later has no effect on it.
    Modules::Create<FsmManager>(FsmManager::CreateParameters{SimulationOnEditor, SkipCDN});
}

void GameLauncher::OnStart() { FsmManager::Instance()->Run(); }

void GameLauncher::OnUpdate() { Modules::Update(); }

void GameLauncher::OnDestroy() { Modules::Shutdown(); }

void GameLauncher::HandleLog(int level, const std::string& text) {
    switch (static_cast<Modules::LogLevel>(level)) {
        // Plain messages of the module layer are dropped; warnings and errors reach the log.
        case Modules::LogLevel::Plain: return;
        case Modules::LogLevel::Warning: return Log::Warning(text);
        case Modules::LogLevel::Error:
        case Modules::LogLevel::Exception: return Log::Error(text);
    }
    throw Error("{0}", level);
}

}  // namespace Host
