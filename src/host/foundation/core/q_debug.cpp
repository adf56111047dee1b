/*
 * Gathers log lines in memory and appends them to the log file in batches. Lines arrive in two
 * ways: a listener on the engine's log passes on those of the main thread, and QDebug::Log hands
 * asynchronous ones over directly. They wait in two caches until FlushLog, Destroy or the size
 * limit writes them out. One mutex covers the caches and the path, and until ResetLog has opened a
 * file there is nowhere to write.
 */
#include "host/foundation/core/q_debug.h"

#include <mutex>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/wall_clock.h"

namespace Host {

namespace {

constexpr size_t kLargestCache = 256 * 1024;
constexpr std::array kCategoryNames{"INFO", "NETWORK", "LOADER", "CONFIG", "DATA", "SCENE", "WARNING", "LANG"};

/// "log.txt" and the lines that wait for it. Nothing is logged while its lock is held.
class LogFile {
public:
    void Open(Files::Path path) {
        std::error_code error;
        if (const auto type = std::filesystem::status(path, error).type();
            type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
            // Logged before any lock is taken, because on the main thread the listener leads back
            // into Add, which locks the same mutex.
            Log::Warning("{0} is not a regular file; the log is not written to it", path);
            return Close();
        }
        auto created = Files::CreationTime(path);
        // A file without a known creation time is started afresh too, which also covers one that
        // does not exist yet.
        if (!created || WallClock::ToLocal(*created).day != WallClock::Now().day) Files::Write(path, "");
        std::lock_guard lock(mutex_);
        logPath_ = std::move(path);
    }

    void Close() {
        std::lock_guard lock(mutex_);
        logPath_.clear();
    }

    void Add(std::string_view line, bool isAsync) {
        std::unique_lock lock(mutex_);
        (isAsync ? listCacheNeedLock_ : listCache_).append(line).append("\n");
        // The limit is for both caches together: 200 KiB in one and 56 KiB in the other reach it.
        if (listCache_.size() + listCacheNeedLock_.size() < kLargestCache) return;
        if (logPath_.empty()) TakeLines();  // They have nowhere to go.
        // Flush takes the same mutex, which is not recursive.
        lock.unlock();
        Flush();
    }

    void Flush() {
        Guarded("log.txt", [this] {
            // Locked inside the guarded function, so that an exception has released the mutex by
            // the time it reaches Guarded.
            std::lock_guard lock(mutex_);
            if (!logPath_.empty()) Files::Append(logPath_, TakeLines());
        });
    }

private:
    // Call it with the mutex held. The asynchronous lines follow all the others, so a batch is in
    // order of arrival within each cache but not across the two.
    std::string TakeLines() { return std::exchange(listCache_, {}) + std::exchange(listCacheNeedLock_, {}); }

    std::mutex mutex_;
    Files::Path logPath_;
    std::string listCache_, listCacheNeedLock_;
};

// Never destroyed, like the engine's log that feeds it.
LogFile& File() {
    static auto* file = new LogFile;
    return *file;
}

// The listener added by the last ResetLog, kept so that it can be taken off again.
int hook = 0;

std::string NameOf(CATEGORY category) {
    if (category == CATEGORY::ERROR) return "ERROR";
    // INFO is 1 and gets index 0, LANG is 8 and gets 7. A category of 0 wraps around to a huge
    // index and falls back to ToText.
    size_t index = static_cast<size_t>(category) - 1;
    return index < kCategoryNames.size() ? kCategoryNames[index] : ToText(category);
}

}  // namespace

bool QDebug::Init() {
    Guarded("log.txt", ResetLog);
    return true;
}

void QDebug::ResetLog() {
    if (!IsOutputFile) return;
    File().Open(GetPersistentPath() + std::string(PlayerFiles::kLog));
    // The earlier listener goes first, or a second reset would have each line gathered twice. The
    // thread that calls this counts as the main one from then on.
    engine::Log::RemoveListener(hook);
    hook = engine::Log::AddListener([main = std::this_thread::get_id()](LogLevel level, const std::string& message) {
        if (level == LogLevel::Debug || std::this_thread::get_id() != main) return;
        File().Add(message, false);
        debugConsole(message, level);
    });
}

void QDebug::FlushLog() { File().Flush(); }

void QDebug::Destroy() {
    // The order matters: with the listener gone it adds no more lines after the last flush, and
    // Flush writes nothing once Close has cleared the path.
    engine::Log::RemoveListener(hook);
    File().Flush();
    File().Close();
    // The switches are the run's, so that a log started later begins as the program does.
    IsOutputConsole = false;
    IsOutputFile = true;
}

std::string QDebug::GetPersistentPath() {
    std::string folder = Files::DataDir().string() + "/";
    engine::Log::Info("###############GetPersistentPath:{0}", folder);
    return folder;
}

bool QDebug::IsOutputCategory(CATEGORY) { return IsOutputConsole || IsOutputFile; }

void QDebug::Log(CATEGORY category, std::string_view msg, bool isAsync) {
    // Other lines get to the file through the engine's log and the listener. Asynchronous ones go
    // there directly, since the listener skips other threads.
    bool toConsole = IsOutputConsole, toFile = IsOutputFile && isAsync;
    if (!toConsole && !toFile) return;
    std::string name = NameOf(category), time = WallClock::Now().ToString("[HH:mm:ss.fff]");
    // Tests a single bit, which the categories 1 to 8 do not have; a combination such as 1026
    // counts as an error too.
    bool isError = static_cast<int>(category) & static_cast<int>(CATEGORY::ERROR);
    if (toConsole)
        engine::Log::Write(isError ? LogLevel::Error : LogLevel::Info, Format("[{0}]{1}{2}", name, time, msg));
    if (toFile) File().Add(Format("{0}[{1}]{2}\n", time, name, MaskCredentials(msg)), true);
}

void QDebug::LogObject(const FormatArg& message) {
    if (IsOutputConsole) engine::Log::Info(message.Render());
}

void QDebug::Assert(bool condition, std::string_view message) {
    if (!condition) engine::Log::Error(message);
}

}  // namespace Host
