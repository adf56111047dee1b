#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/http_message.h"
#include "engine/net/speed_floor.h"
#include "host/foundation/prelude.h"

namespace engine {
class ZipReader;
}

namespace Host {

/// Downloads one file, resuming and retrying, checks it, and unpacks it if it is a pack. Each attempt runs on a thread
/// of its own; the owner calls `Update` on the main thread and reads the state.
class PackTransfer {
public:
    struct Job {
        std::string url;
        /// Holds the file while it arrives, under the last segment of the URL.
        std::filesystem::path downloadFolder;
        /// Whether a download that starts from nothing may delete the folder's other files.
        bool ownsFolder = false;
        /// Empty for a file that is to be kept as it is.
        std::filesystem::path unpackInto;
        /// An entry that would land outside the folder, or on one of the player's own files, is left out; otherwise
        /// it spoils the whole pack.
        bool skipStrayEntries = false;
        /// What the server has announced, where it has.
        int64_t size = 0;
        std::string md5;
        /// Refused without `md5`.
        bool needsDigest = false;
        /// What the download may have, where no `size` is announced, and what a pack may unpack to: more spoils it.
        int64_t mostBytes = HttpLimit::kLarge;
        /// The allowance is renewed whenever an attempt gets further than those before it.
        int retries = 0;
    };
    enum class State { Transferring, Unpacking, Succeeded, Failed };

    explicit PackTransfer(Job job);
    /// Breaks off. What has arrived stays, to be resumed.
    ~PackTransfer();

    void Update();
    State GetState() const { return state_; }
    /// Of the transfer, from 0 to 1.
    float Progress() const { return progress_; }
    /// The bytes that have arrived since the last call.
    int64_t TakeReceivedBytes() { return received_.exchange(0); }
    /// Where the finished download lies until it is unpacked.
    const std::filesystem::path& File() const { return file_; }
    /// Why it failed.
    const std::string& Problem() const { return problem_; }

    static std::string FileNameOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }
    /// How many attempts are under way, of all transfers.
    static int BusyCount() { return busyCount_; }

private:
    void StartAttempt();
    /// Breaks off an attempt that has been too slow for a whole window, on the frame clock.
    void WatchSpeed();
    /// Where neither a partial nor a whole file is left, nothing is to be resumed and the address goes too.
    void ForgetSourceIfNothingIsLeft() const;
    // On the attempt's thread. They throw on failure.
    void RunAttempt();
    void PrepareFiles() const;
    void Fetch();
    void Verify() const;
    void CheckUnpackedSize(const engine::ZipReader& zip) const;
    void Unpack() const;

    std::filesystem::path WithSuffix(const char* suffix) const { return file_.string() + suffix; }

    static inline std::atomic<int> busyCount_ = 0;

    const Job job_;
    std::filesystem::path file_;
    std::thread worker_;
    std::atomic<State> state_ = State::Transferring;
    std::atomic<bool> cancel_ = false, attemptOver_ = false;
    /// Breaks off the attempt's request: at the end, or when it is too slow.
    std::atomic<bool> stopFetch_ = false;
    std::atomic<float> progress_ = 0;
    std::atomic<int64_t> received_ = 0, arrived_ = 0;
    // The attempt's while it runs, the main thread's in between.
    std::string problem_;
    int retriesLeft_;
    int64_t furthest_ = 0;
    double nextAttemptTime_ = 0;
    // The main thread's.
    engine::SpeedFloor speedFloor_;
    bool tooSlow_ = false;
};

}  // namespace Host
