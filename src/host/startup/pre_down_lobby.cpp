/*
 * Fetches the fish pack for the current content version and shows how far it has come. The
 * settings store keeps the version last seen and a loaded mark: IsFirstIn resets both when the
 * version changes, and a successful download sets the mark. Progress and outcome travel as
 * notification events, which UIDowning turns into a percentage and a shrinking cover until it
 * destroys its node. The flag isLoading keeps a second download from starting beside the first.
 */
#include "host/startup/pre_down_lobby.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_storage.h"
#include "host/foundation/util/request_utils.h"
#include "host/foundation/util/util.h"
#include "host/resources/update/down_zip.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "plugin/core/global.h"

namespace Host {

namespace {

constexpr const char* kVersionKey = "FishVersion";
constexpr const char* kLoadedKey = "LobbyLoaded";
constexpr const char* kZipKey = "DOWNZIP";
constexpr const char* kPack = "FISH_AB";
constexpr const char* kCacheFolder = "Sandbox/CacheFiles";

void Raise(const char* event, const std::string& argument = {}) {
    Notification::Instance()->TriggerEvent(event, argument);
}

int64_t LocalMillis() { return Util::ConvertDateTimeToLong(WallClock::Now()); }

/// The stored version comes from the settings store, so only a plain name of a file there is deleted.
void DeleteFile(const std::filesystem::path& folder, const std::string& name) {
    // Refuses anything that could lead out of the folder: "FISH_AB" passes, while "", ".." and
    // "a/b" do not.
    const bool plain = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
    if (!plain) return;
    const std::filesystem::path file = folder / name;
    std::error_code ignored;
    // A directory of that name is left alone. With the error code a failed lookup gives false
    // instead of throwing, so a missing file is simply skipped.
    if (std::filesystem::is_regular_file(file, ignored)) Files::Remove(file);
}

}  // namespace

std::string PreDownLobby::PackUrl() {
    // No separator is put after cdnurl, so it has to end with one. With "C/", version "7" and
    // platform "P" the result is "C/FISHZIP/7/P/FISH_AB.zip".
    return RequestUtils::Instance()->cdnurl + "FISHZIP/" + Fish::Global::cdnVer + "/" + Fish::Global::platform +
           "/FISH_AB.zip";
}

// True means that the pack still has to be fetched. With "5" stored and "6" current, the old files
// are deleted, "6" and a mark of 0 are saved, and the answer is true. Later calls find equal
// versions but still answer true until OnFinish saves 1.
bool PreDownLobby::IsFirstIn() {
    const std::string stored = DataStorage::GetString(kVersionKey, "");
    isLoadedPlugin = DataStorage::HasKey(kLoadedKey);
    if (stored != Fish::Global::cdnVer) {
        // The scripts may move the download folder and store any version: what is deleted stays among the game's
        // content, and is never one of the player's own files.
        if (const std::optional<Files::Path> temp = Files::TryScriptFolder(Util::DownTempPath())) {
            DeleteFile(*temp, std::string(kPack) + ".zip.temp");
            DeleteFile(*temp, stored + ".zip.temp");
        } else {
            Log::Warning("{0} is not among the game's content folders: nothing is deleted there", Util::DownTempPath());
        }
        const std::filesystem::path data = Files::DataDir();
        DeleteFile(data, kPack);
        // The stored version doubles as a file name, so it must pass this check as well as the one
        // in DeleteFile.
        if (Files::TryScriptFolder(stored)) DeleteFile(data, stored);
        DataStorage::SaveString(kVersionKey, Fish::Global::cdnVer);
        DataStorage::SaveInt(kLoadedKey, 0);
        isLoadedPlugin = false;
    }
    // The key may exist with the value 0, as the reset above leaves it, so its presence alone does
    // not prove a loaded pack.
    if (DataStorage::GetInt(kLoadedKey, 0) == 0) isLoadedPlugin = false;
    return !isLoadedPlugin;
}

void PreDownLobby::PreloadPlugin() {
    // A request during a running download is dropped without an event; the caller hears the
    // outcome of the running one.
    if (isLoading) return;
    if (!IsFirstIn()) {
        isLoading = false;
        // A pack already in place is answered like a finished download, so listeners need no
        // separate case.
        return Raise(PluginEvent::EventDownFinished);
    }
    // Set before the download begins, because OnFinish ignores a report that arrives while the
    // flag is false.
    isLoading = true;
    beginCheck();
}

void PreDownLobby::beginCheck() {
    m_startTime = LocalMillis();
    QDebug::Log("下载开始-----------------= ", m_startTime);
    Downloader::DownZip::Sync({PackUrl(), (Files::DataDir() / kCacheFolder).string()},
                              {this, &PreDownLobby::OnProgress}, {this, &PreDownLobby::OnFinish});
}

void PreDownLobby::OnProgress(const std::string&, float fraction) {
    isLoading = true;
    // Two decimals go out, so 0.4567 is sent as "0.46". Nothing is sent until CheckFish has been
    // asked once.
    if (PluginsFish::Instance()->isShowDownUI) Raise(PluginEvent::EventDownProcess, Format("{0:F2}", fraction));
}

void PreDownLobby::OnFinish(const std::string&, bool success) {
    // A second report for the same download stops here, so its events are not raised twice.
    if (!isLoading) return;
    isLoading = false;
    isLoadedPlugin = true;
    const bool shown = PluginsFish::Instance()->isShowDownUI;
    if (!success) {
        Raise(PluginEvent::EventDownFailed);
        BILogManager::SendBiLog("bilog_event_fish_download_fail");
        // The scripts hear of a failure only if the hall has asked for the plug-in; a silent
        // pre-download fails without telling them. The stored mark stays 0, so a later request
        // tries again.
        if (shown) HostContext::inst.dispatchEvent("FDLFinish", {false});
        return;
    }
    // Saved before the events go out, so a listener that asks CheckPlugin in reply already gets
    // true.
    DataStorage::SaveInt(kLoadedKey, 1);
    Raise(PluginEvent::EventDownFinished);
    HostContext::inst.dispatchEvent("FDLFinish", {true});
    const int64_t elapsed = LocalMillis() - m_startTime;
    QDebug::Log("下载完成-----------------= ", elapsed);
    BILogManager::addBiLog("bilog_event_fish_download_success", Json{{"down_time", elapsed}}.Dump());
}

// Answers true once an earlier download has been recorded. The call that starts the download and
// those made while it runs get false, so the caller has to ask again later.
bool PreDownLobby::CheckZipIsDown(const std::string&, const std::string& zip_path) {
    if (ZipIsLoading) return false;
    if (DataStorage::GetInt(kZipKey, 0) == 1) return true;
    ZipIsLoading = true;
    Downloader::DownZip::Sync({zip_path, Files::DataDir().string()}, {},
                              {kNoOwner, [](const std::string&, bool success) {
                                   if (success) DataStorage::SaveInt(kZipKey, 1);
                                   ZipIsLoading = false;
                               }});
    return false;
}

void UIDowning::OnCreate() {
    Notification& bus = *Notification::Instance();
    bus.RegisterEvent(PluginEvent::EventDownProcess, {this, &UIDowning::OnProcess}, this);
    bus.RegisterEvent(PluginEvent::EventDownFinished, {this, &UIDowning::OnFinished}, this);
    bus.RegisterEvent(PluginEvent::EventDownFailed, {this, &UIDowning::OnFailed}, this);
}

// Removes what OnCreate registered under this owner, so no event reaches a destroyed view.
void UIDowning::OnDestroy() { Notification::Instance()->RemoveAllEvent(this); }

void UIDowning::OnProcess(const std::string& fraction) {
    // Text that is no number counts as 0. The image covers what is still missing: "0.25" shows 25%
    // and a fill of 0.75.
    const float done = TryParseFloat(fraction).value_or(0);
    ui_percent->text = Format("{0}%", done * 100);
    ui_image->fillAmount = 1 - done;
}

void UIDowning::OnFinished() {
    ui_image->fillAmount = 0;
    Destroy(GetNode());
}

// Closes the view as a success does, but leaves the cover where the last progress put it.
void UIDowning::OnFailed() { Destroy(GetNode()); }

void UIDowning::Describe(Class<UIDowning>& c) {
    c.Field("ui_percent", &UIDowning::ui_percent)
        .Field("ui_image", &UIDowning::ui_image)
        .Method("OnProcess", &UIDowning::OnProcess)
        .Method("OnFinished", &UIDowning::OnFinished)
        .Method("OnFailed", &UIDowning::OnFailed);
}

}  // namespace Host
