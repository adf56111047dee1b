#include "host/resources/update/pack_transfer.h"

#include <map>
#include <vector>

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/web_gate.h"
#include "engine/base/zip.h"
#include "engine/net/http_fetch.h"

namespace Host {

namespace {

constexpr double kStallSeconds = 5;
constexpr double kRetryPauseSeconds = 1;
constexpr float kMostWhileArriving = 0.99f;
constexpr char kPartial[] = ".temp";
constexpr char kSource[] = ".url";         // Says which address the file, whole or partial, came from.
constexpr char kStaging[] = ".unpacking";  // The folder that a pack is unpacked into before it takes its place.
constexpr char kAside[] = ".replaced";     // The files that a pack replaces, until it has taken its place.

int64_t SizeOf(const std::filesystem::path& file) {
    return Files::Exists(file) ? Narrow<int64_t>(std::filesystem::file_size(file)) : 0;
}

/// In one step where both lie on one file system.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) throw std::filesystem::filesystem_error("cannot move", from, to, error);
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(from);
}

/// Puts staged files in their places so that either all of them take their places or none: a file that is replaced
/// is kept aside, and whatever went wrong half-way is undone.
class Placing {
public:
    explicit Placing(std::filesystem::path aside) : aside_(std::move(aside)) {}
    Placing(const Placing&) = delete;
    Placing& operator=(const Placing&) = delete;
    ~Placing() {
        if (!done_) Undo();
    }

    void Place(const std::filesystem::path& file, const std::filesystem::path& target) {
        if (std::filesystem::is_directory(std::filesystem::symlink_status(target)))
            throw Error("{0} would take the place of a folder", target);
        CreateFolders(target.parent_path());
        Step step{.target = target};
        if (std::filesystem::exists(std::filesystem::symlink_status(target))) {
            const std::filesystem::path previous = aside_ / ToText(steps_.size());
            std::filesystem::create_directories(aside_);
            MoveFile(target, previous);
            step.previous = previous;
        }
        step.placed = true;  // Even a move that breaks off half-way is taken back.
        steps_.push_back(step);
        MoveFile(file, target);
    }
    void Done() {
        done_ = true;
        Files::Remove(aside_);
    }

private:
    struct Step {
        std::filesystem::path target, previous;
        bool placed = false;
    };

    void CreateFolders(const std::filesystem::path& folder) {
        std::filesystem::path missing;  // The outermost folder that is not there yet.
        for (std::filesystem::path at = folder;
             !at.empty() && !std::filesystem::exists(std::filesystem::symlink_status(at)); at = at.parent_path())
            missing = at;
        std::filesystem::create_directories(folder);
        if (!missing.empty()) created_.push_back(missing);
    }

    void Undo() noexcept {
        bool restored = true;
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            try {
                if (step->placed) std::filesystem::remove(step->target);
                if (!step->previous.empty()) MoveFile(step->previous, step->target);
            } catch (const std::exception& failure) {
                Log::Error("{0} cannot be put back: {1}", step->target, failure.what());
                restored = false;
            }
        }
        for (auto folder = created_.rbegin(); folder != created_.rend(); ++folder) Files::Remove(*folder);
        if (restored) Files::Remove(aside_);  // Otherwise what could not go back stays there.
    }

    std::filesystem::path aside_;
    std::vector<Step> steps_;
    std::vector<std::filesystem::path> created_;
    bool done_ = false;
};

}  // namespace

PackTransfer::PackTransfer(Job job) : job_(std::move(job)), retriesLeft_(job_.retries) {
    if (job_.needsDigest && job_.md5.empty()) {
        problem_ = "the server has given no digest of the download";
        state_ = State::Failed;
    } else if (auto refused = WhyUnreachable(job_.url)) {  // Refused before anything is written for it.
        problem_ = *refused;
        state_ = State::Failed;
    } else if (job_.size > job_.mostBytes) {  // Refused before a byte of it takes up the disk.
        problem_ = Format("the download announces {0} bytes, more than the {1} it may have", job_.size, job_.mostBytes);
        state_ = State::Failed;
    } else if (auto file = Files::TryConfine(job_.downloadFolder, FileNameOf(job_.url))) {
        file_ = *file;
        StartAttempt();
    } else {
        problem_ = "the address names no file";
        state_ = State::Failed;
    }
}

PackTransfer::~PackTransfer() {
    cancel_ = stopFetch_ = true;
    if (worker_.joinable()) worker_.join();
}

void PackTransfer::StartAttempt() {
    attemptOver_ = false;
    speedFloor_.Restart(arrived_);
    ++busyCount_;
    worker_ = std::thread([this] {
        try {
            RunAttempt();
            problem_.clear();
        } catch (const std::exception& failure) {
            problem_ = failure.what();
            Guarded("The download's files", [this] { ForgetSourceIfNothingIsLeft(); });
        }
        attemptOver_ = true;
        --busyCount_;
    });
}

void PackTransfer::ForgetSourceIfNothingIsLeft() const {
    if (!Files::Exists(file_) && !Files::Exists(WithSuffix(kPartial))) Files::Remove(WithSuffix(kSource));
}

void PackTransfer::Update() {
    if (!worker_.joinable()) {
        if (state_ == State::Transferring && FrameClock::UnscaledNow() >= nextAttemptTime_) StartAttempt();
        return;
    }
    if (!attemptOver_) return WatchSpeed();
    worker_.join();
    // A server that trickles would trickle again: the player decides whether to try once more.
    if (!problem_.empty() && tooSlow_) problem_ = SpeedFloor::Problem();
    if (!problem_.empty() && state_ == State::Transferring && retriesLeft_ > 0 && !tooSlow_) {
        Log::Warning("下载出错：--------------------------------------------{0} ({1})", --retriesLeft_, problem_);
        nextAttemptTime_ = FrameClock::UnscaledNow() + kRetryPauseSeconds;
        return;
    }
    if (!problem_.empty()) Log::Warning("下载出错：--------------------------------------------");
    progress_ = 1;
    state_ = problem_.empty() ? State::Succeeded : State::Failed;
}

void PackTransfer::WatchSpeed() {
    if (state_ == State::Transferring && speedFloor_.TooSlow(arrived_)) tooSlow_ = stopFetch_ = true;
}

void PackTransfer::RunAttempt() {
    PrepareFiles();
    if (!Files::Exists(file_)) Fetch();
    progress_ = 1;
    state_ = State::Unpacking;
    try {
        Verify();
        if (job_.unpackInto.empty()) return;
        Unpack();
    } catch (const std::exception&) {
        Files::Remove(file_);  // The next try must not find it again.
        throw;
    }
    Files::Remove(file_);
    Files::Remove(WithSuffix(kSource));
}

void PackTransfer::PrepareFiles() const {
    if (Files::TryRead(WithSuffix(kSource)) == job_.url) return;
    Files::Remove(file_);
    Files::Remove(WithSuffix(kPartial));
    if (job_.ownsFolder) Files::Remove(job_.downloadFolder);
    Files::Write(WithSuffix(kSource), job_.url);
}

void PackTransfer::Fetch() {
    const std::filesystem::path partial = WithSuffix(kPartial);
    const int64_t most = job_.size > 0 ? job_.size : job_.mostBytes;
    int64_t written = SizeOf(partial), expected = 0;
    if (written > most) {
        Files::Remove(partial);
        written = 0;
    }
    HttpObserver observer{.cancel = &stopFetch_};
    observer.onHead = [&](const HttpResponse& head) {
        if (head.status != HttpResponse::kPartialContent) {  // The server starts from the beginning.
            Files::Remove(partial);
            written = 0;
        }
        expected = head.contentLength < 0 ? job_.size : written + head.contentLength;
        if (job_.size > 0) expected = job_.size;
    };
    observer.onData = [&](std::string_view bytes) {
        if (expected > 0 && written + std::ssize(bytes) > expected)
            throw Error("the download runs past the {0} bytes announced", expected);
        if (written + std::ssize(bytes) > most) throw Error("the download runs past the {0} bytes it may have", most);
        Files::Append(partial, bytes);
        written += std::ssize(bytes);
        received_ += std::ssize(bytes);
        arrived_ += std::ssize(bytes);
        if (expected > 0)
            progress_ = std::min(static_cast<float>(written) / static_cast<float>(expected), kMostWhileArriving);
        if (written > furthest_) furthest_ = written, retriesLeft_ = job_.retries;
    };

    HttpResponse response =
        HttpFetch({.url = job_.url, .stallTimeout = kStallSeconds, .rangeStart = written, .mostBytes = most}, observer);
    if (response.status == HttpResponse::kRangeNotSatisfiable && written > 0) {
        Files::Remove(partial);
        return Fetch();
    }
    if (!response.Ok()) throw Error(response.error);
    if (written == 0) throw Error("the download is empty");
    std::filesystem::rename(partial, file_);
}

// Before anything is written: each entry is held to its size as it is unpacked.
void PackTransfer::CheckUnpackedSize(const ZipReader& zip) const {
    const uint64_t most = std::max<int64_t>(job_.mostBytes, 0);
    uint64_t unpacked = 0;
    for (const ZipReader::Entry& entry : zip.Entries()) {
        if (entry.size > most - unpacked) throw Error("the pack unpacks to more than the {0} bytes it may", most);
        unpacked += entry.size;
    }
}

void PackTransfer::Verify() const {
    if (job_.size > 0 && SizeOf(file_) != job_.size)
        throw Error("the download has {0} bytes, not {1}", SizeOf(file_), job_.size);
    if (!job_.md5.empty() && !EqualsIgnoreCase(HexEncode(Md5OfFile(file_)), job_.md5))
        throw Error("the download has the wrong digest");
}

// Every entry is streamed into a folder of its own first, each within the size that the archive gives it, so that a
// bad pack changes nothing and no entry is ever held in memory. Only a whole good pack then takes its place.
void PackTransfer::Unpack() const {
    const std::filesystem::path staging = WithSuffix(kStaging);
    Files::Remove(staging);
    std::map<std::filesystem::path, std::filesystem::path> staged;  // By where each goes; one name may come twice.
    try {
        const ZipReader zip = ZipReader::Open(file_);
        CheckUnpackedSize(zip);
        for (const ZipReader::Entry& entry : zip.Entries()) {
            if (entry.IsFolder() || cancel_) continue;
            const std::optional<std::filesystem::path> target = Files::TryConfineContent(job_.unpackInto, entry.name);
            const bool inside = target && !entry.isLink;
            if (!inside && job_.skipStrayEntries) continue;
            if (!inside) throw Error("{0} may not be unpacked", entry.name);
            if (!zip.Extract(entry, staging)) throw Error("{0} cannot be unpacked", entry.name);
            staged[*target] = Files::Confine(staging, entry.name);
        }
        if (cancel_) throw Error("the unpacking was broken off");
        Placing placing(WithSuffix(kAside));
        for (const auto& [target, file] : staged) placing.Place(file, target);
        placing.Done();
    } catch (const std::exception&) {
        Files::Remove(staging);
        throw;
    }
    Files::Remove(staging);
}

}  // namespace Host
