/*
 * Packs each report of the patch flow into its message type and sends it over the message bus. The
 * steps call these functions directly, and the download step also installs some of them as the
 * downloader's callbacks, so their parameters have to fit those callbacks.
 */
#include "host/resources/patch/patch_events.h"

#include "engine/patch/message_bus.h"
#include "host/foundation/prelude.h"

namespace Host {

using namespace PatchEventMessageDefine;

namespace {
// The message's type is what listeners subscribe to. The bus is looked up on each call, so it must
// have been created before the first report.
template <class Message>
void Send(const Message& message) {
    Modules::Find<MessageBus>()->Send(message);
}
}  // namespace

void PatchEventDispatcher::SendPatchStepsChangeMsg(EPatchStates currentStates) {
    Send(PatchStatesChange{currentStates});
}

void PatchEventDispatcher::SendFoundNewAppMsg(bool forceInstall, const std::string& installURL,
                                              const std::string& newVersion) {
    Send(FoundNewApp{forceInstall, installURL, newVersion});
}

void PatchEventDispatcher::SendFoundUpdateFilesMsg(int totalCount, int64_t totalSizeBytes) {
    Send(FoundUpdateFiles{totalCount, totalSizeBytes});
}

void PatchEventDispatcher::SendDownloadProgressMsg(int totalCount, int currentCount, int64_t totalSizeBytes,
                                                   int64_t currentSizeBytes) {
    // The values are matched to the fields by position. Both counts share one type and both sizes
    // another, so a swapped pair would still compile.
    Send(DownloadProgress{totalCount, currentCount, totalSizeBytes, currentSizeBytes});
}

void PatchEventDispatcher::SendHostUpdateFailedMsg() { Send(HostUpdateFailed{}); }

void PatchEventDispatcher::SendManifestUpdateFailedMsg() { Send(ManifestUpdateFailed{}); }

void PatchEventDispatcher::SendWebFileDownloadFailedMsg(const std::string& name) { Send(WebFileDownloadFailed{name}); }

void PatchEventDispatcher::SendWebFileCheckFailedMsg(const std::string& name) { Send(WebFileCheckFailed{name}); }

void PatchEventDispatcher::SendPatchDoneMsg() { Send(PatchDone{}); }

}  // namespace Host
