/*
 * Defines the messages by which the patch flow reports to the patch window, and the functions that
 * send them. The flow and the window share these types, and the window answers by asking
 * FsmManager for an operation.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Host {

/// The step that the patch window shows.
enum class EPatchStates {
    // The order matters: the window turns the value into a number of dots, so UpdateHost (0) adds
    // none and DownloadWebFiles (5) adds five.
    UpdateHost,
    PatchInit,
    UpdateManifest,
    CheckAppUpdate,
    CreateDownloader,
    DownloadWebFiles,
    PatchDone
};

/// What the patch flow reports on the message bus.
namespace PatchEventMessageDefine {

struct PatchStatesChange {
    EPatchStates CurrentStates;
};
struct FoundNewApp {
    bool ForceInstall;
    std::string InstallURL, NewVersion;
};
// Sent only when there is at least one file to fetch.
struct FoundUpdateFiles {
    int TotalCount;
    int64_t TotalSizeBytes;
};
// Sizes are in bytes; the window moves its slider by them and not by the counts.
struct DownloadProgress {
    int TotalDownloadCount, CurrentDownloadCount;
    int64_t TotalDownloadSizeBytes, CurrentDownloadSizeBytes;
};
// The messages without fields say all they have to say by their type.
struct HostUpdateFailed {};
struct ManifestUpdateFailed {};
struct WebFileDownloadFailed {
    std::string Name;
};
struct WebFileCheckFailed {
    std::string Name;
};
struct PatchDone {};

}  // namespace PatchEventMessageDefine

/// Sends those messages. They are delivered before the call returns.
class PatchEventDispatcher {
public:
    static void SendPatchStepsChangeMsg(EPatchStates currentStates);
    static void SendFoundNewAppMsg(bool forceInstall, const std::string& installURL, const std::string& newVersion);
    static void SendFoundUpdateFilesMsg(int totalCount, int64_t totalSizeBytes);
    static void SendDownloadProgressMsg(int totalCount, int currentCount, int64_t totalSizeBytes,
                                        int64_t currentSizeBytes);
    static void SendHostUpdateFailedMsg();
    static void SendManifestUpdateFailedMsg();
    static void SendWebFileDownloadFailedMsg(const std::string& name);
    static void SendWebFileCheckFailedMsg(const std::string& name);
    // The window asks for StartGame while this call is still running.
    static void SendPatchDoneMsg();
};

}  // namespace Host
