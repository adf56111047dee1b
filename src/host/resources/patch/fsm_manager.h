#pragma once

#include <memory>
#include <string>

#include "engine/patch/modules.h"
#include "engine/patch/patch_downloader.h"
#include "engine/patch/step_machine.h"
#include "host/foundation/prelude.h"

namespace Host {

/// What the patch window asks the flow to do.
enum class EPatchOperation { BeginDownloadWebFiles, TryUpdateHost, TryUpdateManifest, TryDownloadWebFiles, StartGame };

/// The flow that brings the fish game's packs up to date and then starts the game. Its steps are in patch_steps.cpp.
class FsmManager final : public Module {
public:
    struct CreateParameters {
        bool SimulationOnEditor = false;
        bool SkipCDN = false;
    };

    explicit FsmManager(CreateParameters parameters);
    static Ref<FsmManager> Instance() { return Modules::Find<FsmManager>(); }

    void Run();
    /// Naming the current step enters it again; that is how every retry works.
    void Transition(const std::string& step) { machine_.Transition(step); }
    void HandleOperation(EPatchOperation operation);
    const std::string& CurrentStep() const { return machine_.CurrentName(); }

    const bool SimulationOnEditor, SkipCDN;
    /// There is a newer application; it must be installed; where from.
    bool FoundNewApp = false, ForceInstall = false;
    std::string AppURL;
    /// Of the start-up download; replaced on every retry.
    std::shared_ptr<PatchDownloader> AutoDownloader;

private:
    void Update() override { machine_.Update(); }
    std::string Status() const override { return "FSM : " + CurrentStep(); }

    StepMachine machine_;
};

}  // namespace Host
