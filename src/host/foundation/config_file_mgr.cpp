/*
 * Loads a text in a routine, from the web or from a file, and hands it to one of two callbacks.
 */
#include "host/foundation/config_file_mgr.h"

#include "engine/base/files.h"
#include "engine/base/open_url.h"
#include "engine/base/text.h"
#include "engine/net/http.h"

namespace Host {

void ConfigFileMgr::getLoadCfg(const std::string& path, loadCallback call, loadCallback errorCall) {
    StartRoutine(Load(path, std::move(call), std::move(errorCall)));
}

std::string ConfigFileMgr::DecryptCfg(std::string_view bytes) {
    return EncodeUtf8(DecodeUtf8(WithoutByteOrderMark(bytes)));
}

Routine ConfigFileMgr::Load(std::string path, loadCallback call, loadCallback errorCall) {
    constexpr std::string_view kFileScheme = "file://";
    std::optional<std::string> bytes;
    // Keeps the callbacks from running inside `getLoadCfg`, even for a local file.
    co_await NextFrame();
    if (IsWebAddress(path)) {
        HttpTransfer transfer = Http::Send({path});
        while (!transfer.IsDone()) co_await NextFrame();
        if (transfer.Response().Ok()) bytes = transfer.Response().body;
    } else {
        bytes = Files::TryRead(path.starts_with(kFileScheme) ? path.substr(kFileScheme.size()) : path);
    }
    // An empty file still counts as read; only a failed load has no value.
    if (bytes)
        call(DecryptCfg(*bytes));
    else
        errorCall("1");
}

}  // namespace Host
