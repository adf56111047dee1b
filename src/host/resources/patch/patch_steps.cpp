/*
 * Defines the steps that take the fish game from launch to login. The usual path is preparation,
 * store check, patch setup, manifest, preload, application check, downloader, download, done and
 * start. SkipCDN jumps from patch setup straight to the start, and an empty download list passes
 * over the download. Steps share results through the fields of FsmManager and through Global. Some
 * steps only send a message and wait, because the patch window answers with the operation that
 * moves the flow on.
 */
#include "host/resources/patch/patch_steps.h"

#include "engine/assets/resource_manager.h"
#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/base/stored_settings.h"
#include "engine/patch/patch_manager.h"
#include "host/foundation/host_context.h"
#include "host/resources/patch/fsm_manager.h"
#include "host/resources/patch/patch_events.h"
#include "host/resources/patch/patch_window.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/res/patch_downloader_mgr.h"
#include "plugin/core/util/utils.h"

namespace Host {

namespace {

using Fish::Global;

// Applies to the store check and to the manifest request.
constexpr double kRequestTimeout = 30;

// Usable only once the launcher has created the FsmManager module.
FsmManager& Flow() { return *FsmManager::Instance(); }

/// A step that owns callbacks.
class PatchStep : public StepMachine::Step, public Object {};

class FsmPrepare final : public PatchStep {
    void OnEnter() override {
        // The window subscribes to the message bus here, so this has to come before the next step
        // sends the first message.
        PatchWindow::Instance->Initialize();
        Flow().Transition("FsmUpdateHost");
    }
};

/// Asks whether there is a newer application, and where the content lies. No answer stops the flow.
class FsmUpdateHost final : public PatchStep {
    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::UpdateHost);
        std::string query = Fish::Utils::GetUrlParams({{"clientId", Global::clientId}});
        Http::Send(HttpRequest::Post(Global::srvUrl + "nodrel/api/hall/kr3d_app_store?" + query, "null",
                                     "application/json", kRequestTimeout),
                   {this, &FsmUpdateHost::OnReply});
    }

    void OnReply(const HttpResponse& response) {
        try {
            // An unsuccessful response skips Apply, and an exception from parsing or applying ends
            // in the catch below. Either way the flow moves on with the values it has.
            if (response.Ok()) Apply(Json::Parse(response.body));
        } catch (const std::exception& failure) {
            Log::Warning("The store check's answer is unusable: {0}", failure.what());
        }
        Flow().Transition("FsmPatchInit");
    }

    static void Apply(const Json& reply) {
        // A reply without a code counts as -1 and is ignored like any other nonzero code.
        if (reply.GetInt("code", -1) != 0) return;
        Flow().AppURL = reply.GetString("appStoreUrl");
        Flow().FoundNewApp = reply.At("isGotoAppStore").AsBool();
        // A reply that lacks this flag leaves the former value; likewise an empty host below
        // leaves the one already in Global.
        Flow().ForceInstall = reply.GetBool("isForce", Flow().ForceInstall);
        if (std::string url = reply.GetString("cdn_url1"); !url.empty()) Global::cdnUrl1 = url;
        if (std::string url = reply.GetString("cdn_url2"); !url.empty()) Global::cdnUrl2 = url;
        if (reply.Has("login_cg_open")) StoredSettings::SetInt("prefs_login_anim_open", reply.GetBool("login_cg_open"));
    }
};

// Tells the patch manager to read each bundle from byte 32 on, past the lead-in.
class GameTester final : public BundleReadingService {
    uint64_t Offset(const PatchBundle&) const override { return kPatchBundleLeadIn; }
};

class FsmPatchInit final : public PatchStep {
    // The desktop build runs on the Android content.
    static std::string GetHostServerURL() { return Global::cdnUrl1 + Global::cdnVer + "/android"; }
    static std::string GetHostServerFallbackURL() { return Global::cdnUrl2 + Global::cdnVer + "/android"; }

    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::PatchInit);
        // Has to run before the host addresses are built below, since they are put together from
        // Global. A usable address here replaces both hosts, including those from the store check;
        // an empty or malformed one leaves them alone.
        ApplyCdnUrl(Fish::GameContext::inst.cdnUrl());
        PatchManager::Parameters parameters{.reading = std::make_shared<GameTester>()};
        // With SkipCDN the host servers stay unset, and the transition at the end passes over the
        // manifest and download steps.
        if (!Flow().SkipCDN) {
            parameters.defaultHostServer = GetHostServerURL();
            parameters.fallbackHostServer = GetHostServerFallbackURL();
        }
        // The manifest and downloader steps fetch this module with Modules::Find, so it must exist
        // before the flow moves on.
        Modules::Create<PatchManager>(parameters);
        Fish::AddContentLocations();
        Modules::Create<Fish::PatchDownloaderMgr>();
        Flow().Transition(Flow().SkipCDN ? "FsmStartGame" : "FsmUpdateManifest");
    }
};

class FsmUpdateManifest final : public PatchStep {
    static constexpr int kMostFailures = 6;

    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::UpdateManifest);
        Modules::Find<PatchManager>()->UpdateManifest(kRequestTimeout, {this, &FsmUpdateManifest::OnUpdated});
    }

    void OnUpdated(const std::string& error) {
        // Failures one to five each report to the window and wait; the player's retry enters this
        // step again. The sixth is only logged, and the flow goes on to FsmPreload as it does
        // after a success.
        if (!error.empty() && ++failedCount_ < kMostFailures) {
            Log::Warning(error);
            return PatchEventDispatcher::SendManifestUpdateFailedMsg();
        }
        if (!error.empty()) Log::Warning("Failed to update mainifest multiple times, and go to next node.");
        Flow().Transition("FsmPreload");
    }

    // The machine keeps the step object, so the count runs on over every re-entry. A success does
    // not set it back.
    int failedCount_ = 0;
};

class FsmPreload final : public PatchStep {
    void OnEnter() override {
        // A missing configuration is logged and does not hold up the flow.
        if (std::optional<std::string> config = ResourceManager::Read("Assets/Config/json/cj_public"))
            Fish::BI::InitFromConfig(*config);
        else
            Log::Error("BI config load faield.");
        Flow().Transition("FsmCheckAppUpdate");
    }
};

/// With a newer application the flow stays here until the update window is closed, if it can be.
class FsmCheckAppUpdate final : public PatchStep {
    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::CheckAppUpdate);
        // Closing the window asks for TryDownloadWebFiles, which leads to FsmCreateDownloader, the
        // same step that the other branch takes.
        if (Flow().FoundNewApp)
            PatchEventDispatcher::SendFoundNewAppMsg(Flow().ForceInstall, Flow().AppURL, "");
        else
            Flow().Transition("FsmCreateDownloader");
    }
};

class FsmCreateDownloader final : public PatchStep {
    static constexpr int kParallelFiles = 10, kRetries = 3;

    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::CreateDownloader);
        // Stored in the flow before the message below goes out: the window answers that message at
        // once with BeginDownloadWebFiles, and the download step reads AutoDownloader.
        std::shared_ptr<PatchDownloader> downloader = Flow().AutoDownloader =
            Modules::Find<PatchManager>()->CreateDownloader({"base", "login", "lobby", "game"}, kParallelFiles,
                                                            kRetries);
        // With nothing to fetch the download step is never entered, so the window's slider stays
        // hidden.
        if (downloader->TotalCount() == 0)
            Flow().Transition("FsmPatchDone");
        else
            PatchEventDispatcher::SendFoundUpdateFilesMsg(downloader->TotalCount(), downloader->TotalBytes());
    }
};

/// After a failure the flow stays here until the player retries.
class FsmDownloadWebFiles final : public PatchStep {
    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::DownloadWebFiles);
        PatchDownloader& downloader = *Flow().AutoDownloader;
        // The callbacks are set before Start so that the first result or progress is already
        // reported.
        downloader.onFileCheckFailed = &PatchEventDispatcher::SendWebFileCheckFailedMsg;
        downloader.onFileDownloadFailed = &PatchEventDispatcher::SendWebFileDownloadFailedMsg;
        downloader.onProgress = &PatchEventDispatcher::SendDownloadProgressMsg;
        downloader.Start();
    }

    void OnUpdate() override {
        // The local pointer keeps this downloader alive through the update and the state check,
        // even if a callback puts another in its place.
        std::shared_ptr<PatchDownloader> downloader = Flow().AutoDownloader;
        downloader->Update();
        if (downloader->GetState() == PatchDownloader::State::Succeeded) Flow().Transition("FsmPatchDone");
    }

    // Runs on success and on a retry alike, so no download goes on after the step is left.
    void OnExit() override { Flow().AutoDownloader->Stop(); }
};

// Makes no transition of its own: the window answers the message with StartGame.
class FsmPatchDone final : public PatchStep {
    void OnEnter() override {
        PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates::PatchDone);
        PatchEventDispatcher::SendPatchDoneMsg();
    }
};

/// The flow ends here; the launcher goes on stepping the modules.
/// Starts the fish game, its hot-update module and its login. The launcher runs once a run, so each starts once.
class FsmStartGame final : public PatchStep {
    void OnEnter() override {
        Fish::Asset::InitAsset();
        Global::StartGame();
        StartHotScripts();
        HostContext::inst.startFishLogin();
    }

    // The module adds to the game and holds nothing up: without it the player still logs in and plays.
    static void StartHotScripts() {
        try {
            Fish::GameContext::inst.startHotScripts();
        } catch (const std::exception& failure) {
            Log::Error("The hot-update module did not start: {0}", failure.what());
        }
    }
};

/// The other end, which only an explicit transition reaches.
class FsmTrialGame final : public PatchStep {
    void OnEnter() override { Scenes::Load("trial"); }
};

}  // namespace

// Each name must match the text used in the calls of Transition. The machine owns one object per
// step, so a step's fields keep their values between visits.
void AddPatchSteps(StepMachine& machine) {
    machine.Add("FsmPrepare", std::make_unique<FsmPrepare>());
    machine.Add("FsmUpdateHost", std::make_unique<FsmUpdateHost>());
    machine.Add("FsmPatchInit", std::make_unique<FsmPatchInit>());
    machine.Add("FsmUpdateManifest", std::make_unique<FsmUpdateManifest>());
    machine.Add("FsmPreload", std::make_unique<FsmPreload>());
    machine.Add("FsmCheckAppUpdate", std::make_unique<FsmCheckAppUpdate>());
    machine.Add("FsmCreateDownloader", std::make_unique<FsmCreateDownloader>());
    machine.Add("FsmDownloadWebFiles", std::make_unique<FsmDownloadWebFiles>());
    machine.Add("FsmPatchDone", std::make_unique<FsmPatchDone>());
    machine.Add("FsmStartGame", std::make_unique<FsmStartGame>());
    machine.Add("FsmTrialGame", std::make_unique<FsmTrialGame>());
}

void ApplyCdnUrl(const std::string& url) {
    // The first group is greedy and ends in a slash, the second holds no slash. An address ending
    // in "res/105/android/" thus gives a base ending in "res/" and the version "105". The platform
    // has to be there but is not kept.
    static const Regex kCdnUrl("(https?://.*/)([^/]+)/(android|ios|mac|windows)/?");
    if (url.empty()) return Log::Info("CDN Tools : cdn url group is null or empty");
    std::optional<RegexMatch> match = kCdnUrl.Find(url);
    // The version names folders on this device too.
    if (!match || (*match)[2] == "..") return Log::Error("CDN Tools : cdn url format error : {0}", url);
    // Both hosts get the same base, so the main and fallback addresses built in FsmPatchInit are
    // then equal. The base keeps its closing slash, which lets the version be appended directly.
    Global::cdnUrl1 = Global::cdnUrl2 = (*match)[1];
    Global::cdnVer = (*match)[2];
    Log::Info("CDN Tools : cdn url = {0}", Global::cdnUrl1);
    Log::Info("CDN Tools : cdn ver = {0}", Global::cdnVer);
}

}  // namespace Host
