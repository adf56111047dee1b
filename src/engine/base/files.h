#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's own files, directly in the data folder. Whatever writes one takes its name from here, so that the rules
/// below, which keep content and scripts clear of every one of them, know them all.
struct PlayerFiles {
    static constexpr std::string_view kStoredSettings = "stored_settings.json";
    static constexpr std::string_view kCredentials = "credentials.json";
    static constexpr std::string_view kDebugOverrides = "url.json";
    static constexpr std::string_view kVersionAnswer = "checkversion.json";
    static constexpr std::string_view kLog = "log.txt";
    static constexpr std::string_view kAgreement = "XYCfg.json";
    static constexpr std::string_view kSharePicture = "beauty_share.png";
    static constexpr std::array kAll{kStoredSettings, kCredentials, kDebugOverrides, kVersionAnswer, kLog,
                                     kAgreement,      kSharePicture};
};

/// The program's folders, and whole-file reading and writing. Bytes are held in strings; failures throw.
class Files {
public:
    using Path = std::filesystem::path;
    enum class Access { Anyone, OwnerOnly };

    /// Where player data lives: "fishhall" in the XDG data folder, unless set otherwise. It exists.
    static Path DataDir();
    static void SetDataDir(const Path& folder);
    /// The folder of the running program.
    static Path ProgramDir();
    /// The nearest folder at or above the program's that holds settings.yaml; content/ lies in it too.
    static Path ProjectDir();

    /// Never throws: what cannot be looked at is not there.
    static bool Exists(const Path& path);
    /// In Unix seconds; the last change where the file system keeps no time of birth. None for a missing file.
    static std::optional<int64_t> CreationTime(const Path& file);
    /// Only a regular file is read: anything else in its place (a pipe, a device, a folder) is logged and counts as
    /// unreadable, so that no read waits. `mostBytes` stops the reading there.
    static std::string Read(const Path& file);
    static std::optional<std::string> TryRead(const Path& file, size_t mostBytes = SIZE_MAX);
    /// Replaces the file in one step, so that a kill leaves the old content or the new. Creates missing folders.
    static void Write(const Path& file, std::string_view bytes, Access access = Access::Anyone);
    /// Creates the file and its folders if need be. Like reading, only to a regular file.
    static void Append(const Path& file, std::string_view bytes);
    /// Deletes a file, or a folder with all that is in it. False when something stayed; never throws.
    static bool Remove(const Path& path);

    /// `folder`/`name` for a name that comes from outside. Throws unless that lies strictly inside the folder as the
    /// file system resolves it: absolute names, ".." that climbs out and links that lead out are refused, a dangling
    /// link by where it points and a path still to be created by its longest existing part. A backslash counts as a
    /// slash.
    static Path Confine(const Path& folder, std::string_view name);
    static std::optional<Path> TryConfine(const Path& folder, std::string_view name);
    /// The same, for a file that downloaded content (a pack, a script) writes: content lives in the data folder's
    /// folders, so a file directly in the data folder, where `PlayerFiles` lie, is refused too, and so is anything
    /// below a folder that bears one of their names, or a link that leads to one of them.
    static std::optional<Path> TryConfineContent(const Path& folder, std::string_view name);
    /// A file that a script names, absolute or from the data folder: to read, in the data folder's folders or the
    /// program's; to write, in the data folder as `TryConfineContent` allows. The player's own files are neither.
    static std::optional<Path> TryScriptPath(std::string_view name, bool writes);
    /// A folder that a script names, absolute or from the data folder, to make, to download into or to remove: one
    /// inside the data folder and not named like one of the player's own files.
    static std::optional<Path> TryScriptFolder(std::string_view name);
};

/// A file written piece by piece under a temporary name. It replaces its target on Commit, and otherwise vanishes.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target, Files::Access access = Files::Access::Anyone);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
};

}  // namespace engine
