/*
 * Moves each bundle from waiting through fetching to an outcome, one step a frame, once Start has
 * set the state to Loading. Update settles the running transfers, fills the free slots, reports
 * progress and ends when no file is waiting or being fetched. Failures pass through Retry, which
 * puts a file back in the queue until its retries are spent; only then does its failed outcome
 * last.
 */
#include "engine/patch/patch_downloader.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/patch/patch_manager.h"

namespace engine {

namespace {
constexpr double kStallSeconds = 60;
constexpr double kRetryPauseSeconds = 0.5;
}  // namespace

PatchDownloader::PatchDownloader(Ref<PatchManager> manager, std::vector<PatchBundle> bundles, int maxParallel,
                                 int retries)
    : manager_(manager), maxParallel_(maxParallel), retries_(retries) {
    for (PatchBundle& bundle : bundles) files_.push_back({std::move(bundle)});
}

PatchDownloader::~PatchDownloader() { Stop(); }

int64_t PatchDownloader::TotalBytes() const {
    int64_t total = 0;
    for (const File& file : files_) total += file.bundle.size;
    return total;
}

int PatchDownloader::CountOf(Outcome outcome) const {
    return static_cast<int>(std::ranges::count(files_, outcome, &File::outcome));
}

void PatchDownloader::Start() {
    if (state_ == State::None) state_ = State::Loading;
}

void PatchDownloader::Stop() {
    if (state_ != State::Loading) return;
    state_ = State::Stopped;
    for (File& file : files_) file.transfer.Cancel();
}

void PatchDownloader::Update() {
    if (state_ != State::Loading) return;
    // Finished transfers are settled first, so that the slots they free are filled again in the
    // same frame.
    for (File& file : files_) {
        if (file.outcome != Outcome::Fetching) continue;
        if (file.transfer.IsDone()) {
            Collect(file);
        } else {
            WatchSpeed(file);
        }
    }
    for (File& file : files_) {
        bool due = file.outcome == Outcome::Waiting && FrameClock::UnscaledNow() >= file.notBefore;
        // Counted afresh for each file, since Fetch takes a slot only when the bundle isn't
        // mounted already.
        if (due && CountOf(Outcome::Fetching) < maxParallel_) Fetch(file);
    }
    ReportProgress();
    // The state is checked again because onProgress may have called Stop. An empty list gets here
    // on the first step and ends as a success.
    if (state_ == State::Loading && CountOf(Outcome::Waiting) + CountOf(Outcome::Fetching) == 0) End();
}

void PatchDownloader::Fetch(File& file) {
    if (manager_->Has(file.bundle)) {
        file.outcome = Outcome::Stored;
        return;
    }
    file.outcome = Outcome::Fetching;
    // The count of failures serves as the attempt, so each retry turns to the other host. An
    // answer longer than the manifest's size fails as a transfer, before any check of its content.
    file.transfer = Http::Send({.url = manager_->UrlOf(file.bundle.hash, file.failures),
                                .stallTimeout = kStallSeconds,
                                .mostBytes = file.bundle.size});
    // The window would otherwise date from the file's construction or from its previous attempt.
    file.speedFloor.Restart(0);
}

void PatchDownloader::Collect(File& file) {
    HttpResponse reply = std::exchange(file.transfer, {}).Response();
    file.outcome = !reply.Ok()                                ? Outcome::NotArrived
                   : manager_->Store(file.bundle, reply.body) ? Outcome::Stored
                                                              : Outcome::Wrong;
    if (file.outcome != Outcome::Stored) Retry(file, reply.Ok() ? "wrong checksum" : reply.error);
}

// A server that trickles holds the request's own stall timer off for ever.
void PatchDownloader::WatchSpeed(File& file) {
    if (!file.speedFloor.TooSlow(file.transfer.ReceivedBytes())) return;
    std::exchange(file.transfer, {}).Cancel();
    file.outcome = Outcome::NotArrived;
    Retry(file, SpeedFloor::Problem());
}

// Callers set the failed outcome first: it stands when no retry is left and is overwritten with
// Waiting otherwise. With 2 retries a file is fetched up to three times, with `failures` at 0, 1
// and 2.
void PatchDownloader::Retry(File& file, const std::string& problem) {
    Modules::Log(Modules::LogLevel::Warning, Format("Bundle {0}: {1}", file.bundle.name, problem));
    if (file.failures == retries_) return;
    ++file.failures;
    file.outcome = Outcome::Waiting;
    file.notBefore = FrameClock::UnscaledNow() + kRetryPauseSeconds;
}

void PatchDownloader::ReportProgress() {
    int64_t received = 0;
    for (const File& file : files_) {
        if (file.outcome == Outcome::Stored) received += file.bundle.size;
        // Capped at the listed size, so the sum can't pass TotalBytes. It can fall, though: a file
        // that goes back to waiting no longer counts what it had received.
        if (file.outcome == Outcome::Fetching) received += std::min(file.transfer.ReceivedBytes(), file.bundle.size);
    }
    // Starting from -1, the first step reports even when nothing has arrived; after that only a
    // changed sum does.
    if (std::exchange(reportedBytes_, received) != received)
        onProgress(TotalCount(), CountOf(Outcome::Stored), TotalBytes(), received);
}

// The callbacks are copied first: one of them may replace this downloader.
void PatchDownloader::End() {
    auto failed = std::ranges::find(files_, Outcome::NotArrived, &File::outcome);
    if (failed == files_.end()) failed = std::ranges::find(files_, Outcome::Wrong, &File::outcome);
    bool succeeded = failed == files_.end();
    // Set before the callbacks run, so that they find the download done.
    state_ = succeeded ? State::Succeeded : State::Failed;

    Callback<bool> end = onEnd;
    if (!succeeded)
        Callback<std::string>(failed->outcome == Outcome::Wrong ? onFileCheckFailed : onFileDownloadFailed)(
            std::string(failed->bundle.name));
    end(succeeded);
}

}  // namespace engine
