#include "engine/base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kReadChunk = 64 * 1024;

std::mutex dataDirMutex;
fs::path dataDir;

[[noreturn]] void ThrowFileError(const char* action, const fs::path& file) {
    throw Error("cannot {0} {1}: {2}", action, file, std::generic_category().message(errno));
}

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "fishhall";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/fishhall";
    throw Error("there is no data folder: set HOME or XDG_DATA_HOME");
}

fs::path CreatedFolder(const fs::path& folder) {
    fs::create_directories(folder);
    return fs::canonical(folder);
}

void CreateParents(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

bool IsStrictlyInside(const fs::path& path, const fs::path& folder) {
    fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

/// For a path as the file system resolves it: whether it lies below a folder in the data folder that bears the name
/// of one of the player's files, or is one of them.
bool ShadowsPlayersFile(const fs::path& real, const fs::path& dataDir) {
    if (!IsStrictlyInside(real, dataDir)) return false;
    const std::string top = real.lexically_relative(dataDir).begin()->string();
    return std::ranges::find(PlayerFiles::kAll, top) != PlayerFiles::kAll.end();
}

/// Whether it lies directly in the data folder, where the player's own files are, or below one of their names.
bool IsAmongPlayersFiles(const fs::path& real, const fs::path& dataDir) {
    return real.parent_path() == dataDir || ShadowsPlayersFile(real, dataDir);
}

// As the kernel gives up on a loop of links.
constexpr int kMostLinks = 40;

/// Pushes the parts of `path` so that its first part comes off the back first.
void PushParts(const fs::path& path, std::vector<fs::path>& parts) {
    const auto start = std::ssize(parts);
    for (const fs::path& part : path.relative_path()) parts.push_back(part);
    std::reverse(parts.begin() + start, parts.end());
}

/// Where a path leads, part by part as the kernel follows it: every link is replaced by what it names, a dangling one
/// too, and what does not exist yet is taken as it is written. Empty when it cannot tell (a loop of links, a folder
/// that may not be looked into).
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return {};
    std::vector<fs::path> parts;
    PushParts(absolute, parts);
    fs::path real = "/";
    bool missing = false;  // Once a part is missing, nothing below it exists either.
    for (int links = 0; !parts.empty();) {
        const fs::path part = std::move(parts.back());
        parts.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {  // What lies above a missing folder may be there again.
            real = real.parent_path();
            missing = false;
            continue;
        }
        const fs::path next = real / part;
        struct stat status {};
        if (!missing && lstat(next.c_str(), &status) != 0) {
            if (errno != ENOENT && errno != ENOTDIR) return {};
            missing = true;
        }
        if (!missing && S_ISLNK(status.st_mode)) {
            const fs::path target = fs::read_symlink(next, error);
            if (error || ++links > kMostLinks) return {};
            if (target.is_absolute()) real = "/";
            PushParts(target, parts);
            continue;
        }
        real = next;
    }
    return real;
}

/// A name that a script gives, absolute or from `folder`, as a name from `folder`.
std::string FromFolder(std::string_view name, const fs::path& folder) {
    const fs::path given(name);
    return given.is_absolute() ? given.lexically_normal().lexically_relative(folder).string() : std::string(name);
}

}  // namespace

fs::path Files::DataDir() {
    std::lock_guard lock(dataDirMutex);
    if (dataDir.empty()) dataDir = CreatedFolder(DefaultDataDir());
    return dataDir;
}

void Files::SetDataDir(const Path& folder) {
    std::lock_guard lock(dataDirMutex);
    dataDir = CreatedFolder(folder);
}

fs::path Files::ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path Files::ProjectDir() {
    for (Path folder = ProgramDir(); folder.has_relative_path(); folder = folder.parent_path())
        if (Exists(folder / "settings.yaml")) return folder;
    return ProgramDir();
}

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<int64_t> Files::CreationTime(const Path& file) {
    struct statx status {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) return std::nullopt;
    return status.stx_mask & STATX_BTIME ? status.stx_btime.tv_sec : status.stx_mtime.tv_sec;
}

namespace {

/// Opens `file` only if it is a regular file: a pipe, a device or a folder in its place is logged and left closed,
/// and the open itself never waits for a pipe's other end. -1 otherwise.
int OpenRegular(const fs::path& file, int flags) {
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
    close(descriptor);
    Log::Warning("{0} is not a regular file; it is ignored", file);
    errno = EINVAL;
    return -1;
}

}  // namespace

std::optional<std::string> Files::TryRead(const Path& file, size_t mostBytes) {
    const int descriptor = OpenRegular(file, O_RDONLY);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char chunk[kReadChunk];
    ssize_t count = 0;
    while (bytes.size() < mostBytes &&
           (count = read(descriptor, chunk, std::min(sizeof chunk, mostBytes - bytes.size()))) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        bytes.append(chunk, count);
    }
    const int error = errno;
    close(descriptor);
    if (count < 0) {
        errno = error;
        return std::nullopt;
    }
    return bytes;
}

std::string Files::Read(const Path& file) {
    auto bytes = TryRead(file);
    if (!bytes) ThrowFileError("read", file);
    return std::move(*bytes);
}

void Files::Write(const Path& file, std::string_view bytes, Access access) {
    AtomicFile output(file, access);
    output.Write(bytes);
    output.Commit();
}

void Files::Append(const Path& file, std::string_view bytes) {
    CreateParents(file);
    const int descriptor = OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT);
    if (descriptor < 0) ThrowFileError("append to", file);
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = errno;
            close(descriptor);
            errno = error;
            ThrowFileError("append to", file);
        }
        bytes.remove_prefix(written);
    }
    if (close(descriptor) != 0) ThrowFileError("append to", file);
}

bool Files::Remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::optional<fs::path> Files::TryConfine(const Path& folder, std::string_view name) {
    Path relative = Path(Replace(name, "\\", "/")).lexically_normal();
    if (name.find('\0') != std::string_view::npos || relative.is_absolute() || !IsStrictlyInside(relative, "."))
        return std::nullopt;
    const Path realFolder = Resolved(folder), realPath = Resolved(folder / relative);
    if (realFolder.empty() || realPath.empty() || !IsStrictlyInside(realPath, realFolder)) return std::nullopt;
    return folder / relative;
}

fs::path Files::Confine(const Path& folder, std::string_view name) {
    auto path = TryConfine(folder, name);
    if (!path) throw Error("'{0}' does not lie inside {1}", name, folder);
    return *path;
}

std::optional<fs::path> Files::TryConfineContent(const Path& folder, std::string_view name) {
    std::optional<Path> path = TryConfine(folder, name);
    if (!path) return std::nullopt;
    const Path real = Resolved(*path);
    if (real.empty() || IsAmongPlayersFiles(real, DataDir())) return std::nullopt;
    return path;
}

std::optional<fs::path> Files::TryScriptPath(std::string_view name, bool writes) {
    const Path data = DataDir();
    if (writes) return TryConfineContent(data, FromFolder(name, data));
    for (const Path& folder : {data, ProjectDir()}) {
        const std::optional<Path> path = TryConfine(folder, FromFolder(name, folder));
        if (!path) continue;
        // The data folder may lie inside the program's, and its rule holds there too.
        const Path real = Resolved(*path);
        if (real.empty() || IsAmongPlayersFiles(real, data)) return std::nullopt;
        return path;
    }
    return std::nullopt;
}

std::optional<fs::path> Files::TryScriptFolder(std::string_view name) {
    const Path data = DataDir();
    std::optional<Path> path = TryConfine(data, FromFolder(name, data));
    if (!path) return std::nullopt;
    const Path real = Resolved(*path);
    if (real.empty() || ShadowsPlayersFile(real, data)) return std::nullopt;
    return path;
}

namespace {

// ".PID-N.tmp": what an AtomicFile writes under until it commits.
std::optional<pid_t> WriterOf(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with('.') || !name.ends_with(".tmp")) return std::nullopt;
    const size_t dash = name.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const auto pid = TryParseInt(std::string_view(name).substr(1, dash - 1));
    return pid && *pid > 0 ? std::optional<pid_t>(*pid) : std::nullopt;
}

// A writer that was killed before it committed leaves its temporary file behind; the first write into a folder
// clears those whose process has gone.
void RemoveLeftovers(const fs::path& folder) {
    static std::mutex mutex;
    static std::vector<fs::path> cleared;
    const std::lock_guard lock(mutex);
    if (std::ranges::find(cleared, folder) != cleared.end()) return;
    cleared.push_back(folder);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto writer = WriterOf(entry.path());
        if (writer && *writer != getpid() && kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
    }
}

}  // namespace

AtomicFile::AtomicFile(fs::path target, Files::Access access) : target_(std::move(target)) {
    static std::atomic<int> serial;
    CreateParents(target_);
    RemoveLeftovers(target_.parent_path());
    temporary_ = target_.parent_path() / Format(".{0}-{1}.tmp", getpid(), ++serial);
    mode_t mode = access == Files::Access::OwnerOnly ? 0600 : 0666;
    descriptor_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor_ < 0) ThrowFileError("write", target_);
}

AtomicFile::~AtomicFile() {
    if (descriptor_ >= 0) close(descriptor_);
    unlink(temporary_.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowFileError("write", target_);
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

void AtomicFile::Commit() {
    if (close(std::exchange(descriptor_, -1)) != 0 || rename(temporary_.c_str(), target_.c_str()) != 0)
        ThrowFileError("write", target_);
}

}  // namespace engine
