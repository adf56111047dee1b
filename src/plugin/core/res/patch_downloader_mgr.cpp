/*
 * Turns a list of tags into a running download and carries it to its end. The static entry points
 * ask the patch module for a downloader; one with files to fetch is started and handed to the
 * registered manager, which owns it from then on. Update advances the downloaders held there and
 * drops those that are done.
 */
#include "plugin/core/res/patch_downloader_mgr.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/patch/patch_manager.h"

namespace Fish {

namespace {
constexpr int kParallelFiles = 3;
constexpr int kEndlessRetries = std::numeric_limits<int>::max();
}  // namespace

int64_t PatchDownloaderMgr::BeginPatchDownload(const Tags& tags, Callback<float> onProgress, Callback<bool> onFinish) {
    Ref<PatchManager> patch = Modules::Find<PatchManager>();
    if (!patch) {
        onFinish(true);
        return 0;
    }
    std::string tagString = GetTagString(tags);
    Log::Info("创建下载器：{0}", tagString);
    std::unique_ptr<PatchDownloader> downloader = patch->CreateDownloader(tags, kParallelFiles, kEndlessRetries);
    if (downloader->TotalCount() == 0) {
        Log::Info("下载器没有内容需要下载：{0}", tagString);
        onFinish(true);
        return 0;
    }
    // An empty total counts as complete, which also avoids a division by zero; 50 of 200 bytes
    // give 0.25.
    downloader->onProgress = {kNoOwner, [onProgress](int, int, int64_t total, int64_t received) {
                                  onProgress(total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 1);
                              }};
    downloader->onEnd = {kNoOwner, [tagString, onFinish](bool succeeded) {
                             Log::Info("下载器结束：{0} = {1}", tagString, succeeded ? "True" : "False");
                             onFinish(succeeded);
                         }};
    downloader->Start();
    return Modules::Find<PatchDownloaderMgr>()->downloaders_.emplace_back(std::move(downloader))->TotalBytes();
}

int64_t PatchDownloaderMgr::GetPatchDownloadTotalSize(const Tags& tags) {
    Ref<PatchManager> patch = Modules::Find<PatchManager>();
    // This downloader is only asked for its size and never started; it is gone when the statement
    // ends.
    return patch ? patch->CreateDownloader(tags, 0, 0)->TotalBytes() : 0;
}

int64_t PatchDownloaderMgr::GetNeedDownloadTotalSize() {
    return GetPatchDownloadTotalSize(
        {"base", "login", "rawfile", "cg", "lobby", "activity", "game", "game2", "game3", "game4", "game5"});
}

std::string PatchDownloaderMgr::GetTagString(const Tags& tags) { return Join(tags, "-"); }

// By index from the end: a callback may start another download.
void PatchDownloaderMgr::Update() {
    for (size_t i = downloaders_.size(); i-- > 0;) {
        // Bound to the downloader, not to its slot: a callback that appends may move the vector's
        // storage, but not what its pointers own. Erasing at i shifts only entries that this pass
        // has visited or that were added during it.
        PatchDownloader& downloader = *downloaders_[i];
        downloader.Update();
        if (downloader.GetState() == PatchDownloader::State::Failed) Log::Error("Should never get here.");
        if (downloader.IsDone()) downloaders_.erase(downloaders_.begin() + i);
    }
}

std::string PatchDownloaderMgr::Status() const { return Format("PatchDownloader Count : {0}", downloaders_.size()); }

}  // namespace Fish
