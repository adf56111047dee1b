#pragma once

#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/speed_floor.h"
#include "engine/patch/patch_manifest.h"

namespace engine {

class PatchManager;

/// Fetches a list of bundles, a few at a time, and tries a failed one again. Its owner steps it every frame.
class PatchDownloader {
public:
    enum class State { None, Loading, Failed, Succeeded, Stopped };

    PatchDownloader(Ref<PatchManager> manager, std::vector<PatchBundle> bundles, int maxParallel, int retries);
    ~PatchDownloader();

    int TotalCount() const { return static_cast<int>(files_.size()); }
    int64_t TotalBytes() const;
    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::None && state_ != State::Loading; }

    void Start();
    void Update();
    /// Ends a download that is under way, without a callback.
    void Stop();

    /// Total and finished files, total and received bytes.
    Callback<int, int, int64_t, int64_t> onProgress;
    Callback<bool> onEnd;
    /// A failed download names one file at its end: the first that didn't arrive, or else the first that was wrong.
    Callback<std::string> onFileDownloadFailed, onFileCheckFailed;

private:
    enum class Outcome { Waiting, Fetching, Stored, NotArrived, Wrong };

    struct File {
        PatchBundle bundle;
        Outcome outcome = Outcome::Waiting;
        HttpTransfer transfer;
        SpeedFloor speedFloor;
        int failures = 0;
        double notBefore = 0;
    };

    int CountOf(Outcome outcome) const;
    void Fetch(File& file);
    void Collect(File& file);
    /// Breaks off a transfer that has been too slow for a whole window.
    void WatchSpeed(File& file);
    /// Tries a file again after a pause, while it has retries left.
    void Retry(File& file, const std::string& problem);
    void ReportProgress();
    void End();

    Ref<PatchManager> manager_;
    std::vector<File> files_;
    int maxParallel_, retries_;
    State state_ = State::None;
    int64_t reportedBytes_ = -1;
};

}  // namespace engine
