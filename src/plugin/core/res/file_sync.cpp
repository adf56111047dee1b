/*
 * Downloads files into the persistent folder, singly or as a batch. `SyncOne` runs a routine that
 * tries, checks, writes and reports through two callbacks; `SyncMore` starts several of these and
 * feeds on their callbacks, starting a waiting file whenever one finishes. Both are components on
 * the global node and remove themselves when they report. The batch also moves each manifest
 * entry's state from INIT to SYNC, and then to READY or back to INIT.
 */
#include "plugin/core/res/file_sync.h"

#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/global.h"

namespace Fish {

void SyncOne::Sync(std::string fileName, Progress onProgress, Finish onFinish, std::string saveFileName, int timeout,
                   std::string md5, int64_t size) {
    Ref<SyncOne> sync = Global::inst()->GetNode()->Add<SyncOne>();
    sync->fileName = fileName;
    sync->md5 = std::move(md5);
    // Without a known size the general limit for large answers applies.
    sync->mostBytes = size > 0 ? size : HttpLimit::kLarge;
    sync->OnProgress = std::move(onProgress);
    sync->OnFinish = std::move(onFinish);
    sync->fileUrl = sync->UrlOn(Global::cdnUrl1);
    // A refused path ends the sync before any request, so `onFinish` then runs before `Sync`
    // returns.
    try {
        sync->filePath = Res::GetPersistentFilePath(saveFileName.empty() ? fileName : saveFileName);
    } catch (const Error& refused) {
        Log::Warning(refused.what());
        return sync->End(false);
    }
    sync->StartRoutine(sync->Run(timeout));
}

// A whole URL names its own host: the tries that would go to the second host fetch it again.
std::string SyncOne::UrlOn(const std::string& cdn) const {
    return fileName.starts_with("http") ? fileName
                                        : Format("{0}{1}/{2}/{3}", cdn, Global::cdnVer, Global::platform, fileName);
}

Routine SyncOne::Run(int timeout) {
    do {
        // The time in the query changes the address every second, which keeps caches from
        // answering with an older copy.
        HttpTransfer transfer = Http::Send(
            HttpRequest::Get(fileUrl + "?t=" + WallClock::Now().ToString("yyyyMMddHHmmss"), timeout, mostBytes));
        for (; !transfer.IsDone(); co_await NextFrame()) OnProgress(fileName, transfer.Progress());
        // Only a failed transfer is tried again. Once an answer has arrived, a wrong md5 or a
        // failed write ends the sync as a failure.
        if (transfer.Response().Ok()) co_return End(Keep(transfer.Response().body));
        Log::Warning(transfer.Response().error);
    } while (OnFailed());
    Log::Info("SYNC FAILED: {0}", fileName);
    End(false);
}

bool SyncOne::OnFailed() {
    // With both counters at 1, the first failure retries, the second switches host and restores
    // `retryCount`, the third retries and the fourth finds `serverCount` at 0 and gives up.
    if (retryCount-- >= 1) {
        Log::Info("SYNC RETRY  {0}", fileName);
        return true;
    }
    if (serverCount-- < 1) return false;
    Log::Info("SYNC SWITCH CDN {0} {1}", fileName, Global::cdnUrl2);
    retryCount = RETRY_COUNT;
    fileUrl = UrlOn(Global::cdnUrl2);
    return true;
}

bool SyncOne::Keep(const std::string& bytes) const {
    // The check comes before the write, so a mismatch never touches the stored file; an empty md5
    // skips it.
    if (!md5.empty() && !EqualsIgnoreCase(Md5Hex(bytes), md5)) return false;
    return Guarded("Saving " + fileName, [&] { Files::Write(filePath, bytes); });
}

void SyncOne::End(bool success) {
    DestroyComponent(this);
    if (success) OnProgress(fileName, 1);
    OnFinish(fileName, success);
}

void SyncMore::Sync(const std::vector<std::shared_ptr<Res::FileInfo>>& fileInfos, Callback<float> onProgress,
                    Callback<bool> onFinish) {
    Ref<SyncMore> batch = Global::inst()->GetNode()->Add<SyncMore>();
    batch->OnProgress = std::move(onProgress);
    batch->OnFinish = std::move(onFinish);
    for (const auto& info : fileInfos) {
        // A file listed twice is taken once, so its size isn't counted double in `totalSize`.
        if (info->state != Res::FileInfo::FILE_STATE_INIT || !batch->fileHashSet.emplace(info->file, info).second)
            continue;
        info->state = Res::FileInfo::FILE_STATE_SYNC;
        batch->fileSize[info->file] = info->size;
        batch->totalSize += info->size;
        batch->pendingList.push_back(info->file);
    }
    if (batch->pendingList.empty()) return batch->End(false);
    for (int started = 0; started < MAX_CONCURRENCY && !batch->pendingList.empty(); ++started) batch->StartNext();
}

void SyncMore::StartNext() {
    std::string file = pendingList.front();
    // Taken off the list before `Sync`, which may report a refused path at once and so start the
    // next file from the front.
    pendingList.pop_front();
    const Res::FileInfo& info = *fileHashSet.at(file);
    SyncOne::Sync(file, {this, &SyncMore::OnFileProgress}, {this, &SyncMore::OnFileFinish}, "", SyncOne::TIME_OUT,
                  info.md5, info.size);
}

void SyncMore::OnFileProgress(const std::string& file, float fraction) {
    fileProgress[file] = fraction;
    float received = 0;
    // Weighs each file by its size: 300 bytes at 0.5 and 100 bytes at 1 give 250 of 400, or 0.625.
    // Files that haven't reported yet count as nothing received.
    for (const auto& [name, progress] : fileProgress) received += progress * static_cast<float>(fileSize.at(name));
    // Files of no size give nothing to weigh by; the one that reported stands for the batch.
    OnProgress(totalSize > 0 ? received / static_cast<float>(totalSize) : fraction);
}

void SyncMore::OnFileFinish(const std::string& file, bool success) {
    // Taking the entry out of the map here is what later lets an empty map mean that no file is
    // running or waiting.
    std::shared_ptr<Res::FileInfo> info = fileHashSet.extract(file).mapped();
    if (success && EqualsIgnoreCase(Res::UpdateMD5ForPersistentDataPath(file), info->md5)) {
        info->state = Res::FileInfo::FILE_STATE_READY;
        info->path = Res::GetPersistentFilePath(file);
        info->modify = true;
        Guarded("Reloading " + file, [&] { Asset::Reload(file); });
    } else {
        Res::ResetManifest();
        Log::Warning("Sync failed: {0} {1} {2}", success, info->md5, file);
        // Back to INIT, so that a later batch accepts the file again.
        info->state = Res::FileInfo::FILE_STATE_INIT;
        ++info->retry;
        failedFiles.push_back(file);
        EventCenter::Trigger(Events::RES_SYNC_FAILED, file);
    }
    // Each finish starts at most one file, which keeps to the concurrency limit. While others
    // still run, neither branch applies; the last one ends the batch, and a single failed file
    // makes the result false.
    if (!pendingList.empty())
        StartNext();
    else if (fileHashSet.empty())
        End(failedFiles.empty());
}

void SyncMore::End(bool success) {
    DestroyComponent(this);
    OnFinish(success);
}

}  // namespace Fish
