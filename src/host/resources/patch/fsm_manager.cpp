/*
 * Owns the step machine of the patch flow and turns the patch window's requests into transitions
 * to named steps.
 */
#include "host/resources/patch/fsm_manager.h"

#include "engine/base/error.h"
#include "host/resources/patch/patch_steps.h"

namespace Host {

FsmManager::FsmManager(CreateParameters parameters)
    : SimulationOnEditor(parameters.SimulationOnEditor), SkipCDN(parameters.SkipCDN) {
    // Registers the steps without entering one; the flow stands still until Run.
    AddPatchSteps(machine_);
}

void FsmManager::Run() { Transition("FsmPrepare"); }

void FsmManager::HandleOperation(EPatchOperation operation) {
    switch (operation) {
        case EPatchOperation::BeginDownloadWebFiles: return Transition("FsmDownloadWebFiles");
        case EPatchOperation::TryUpdateHost: return Transition("FsmUpdateHost");
        case EPatchOperation::TryUpdateManifest: return Transition("FsmUpdateManifest");
        // A retry goes back to creating the downloader, not to the download itself, so it works
        // with a fresh AutoDownloader.
        case EPatchOperation::TryDownloadWebFiles: return Transition("FsmCreateDownloader");
        case EPatchOperation::StartGame: return Transition("FsmStartGame");
    }
    throw Error("{0}", operation);
}

}  // namespace Host
