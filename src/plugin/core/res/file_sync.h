#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/res/res.h"

namespace Fish {

/// Fetches one file from the content hosts into the writable version folder: two tries on the first host, then two
/// on the second. It lives on the global object until it has reported.
class SyncOne final : public Component {
public:
    static constexpr int TIME_OUT = 300;
    using Progress = Callback<std::string, float>;
    using Finish = Callback<std::string, bool>;

    /// `fileName` may be a whole URL; it then needs a `saveFileName`. With an `md5`, a file that differs is a failure
    /// and leaves the old one in place; so is one larger than its `size`, where that is known.
    static void Sync(std::string fileName, Progress onProgress, Finish onFinish, std::string saveFileName = "",
                     int timeout = TIME_OUT, std::string md5 = "", int64_t size = 0);

private:
    static constexpr int SERVER_COUNT = 1, RETRY_COUNT = 1;

    Routine Run(int timeout);
    std::string UrlOn(const std::string& cdn) const;
    /// False when no try is left.
    bool OnFailed();
    bool Keep(const std::string& bytes) const;
    void End(bool success);

    int serverCount = SERVER_COUNT, retryCount = RETRY_COUNT;
    std::string fileName, fileUrl, filePath, md5;
    int64_t mostBytes = 0;
    Progress OnProgress;
    Finish OnFinish;
};

/// Fetches a batch of manifest files, a few at a time, with one progress value, and refreshes what depends on them.
class SyncMore final : public Component {
public:
    static constexpr int MAX_CONCURRENCY = 5;

    /// Takes the entries that are not fetched yet; with none, it reports failure.
    static void Sync(const std::vector<std::shared_ptr<Res::FileInfo>>& fileInfos, Callback<float> onProgress,
                     Callback<bool> onFinish);

private:
    void StartNext();
    void OnFileProgress(const std::string& file, float fraction);
    void OnFileFinish(const std::string& file, bool success);
    void End(bool success);

    Res::Manifest fileHashSet;  // Running or waiting.
    std::deque<std::string> pendingList;
    std::map<std::string, float> fileProgress;
    std::map<std::string, int64_t> fileSize;
    int64_t totalSize = 0;
    std::vector<std::string> failedFiles;
    Callback<float> OnProgress;
    Callback<bool> OnFinish;
};

}  // namespace Fish
