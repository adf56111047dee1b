#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/foundation/prelude.h"

namespace Host {

/// The hall's helpers for folders and files. Failures throw unless noted. Writers create missing folders.
class FileUtils {
public:
    using Path = std::filesystem::path;
    enum class SearchOption { TopDirectoryOnly, AllDirectories };

    /// False, creating nothing, for the empty path.
    static bool EnsurePath(const Path& path);
    /// Whether it is a folder.
    static bool PathExists(const Path& path);

    // Listings are sorted. In a pattern, '*' stands for any characters and '?' for one.
    static std::vector<Path> GetFiles(const Path& path, const std::string& searchPattern);
    static std::vector<Path> GetTopDirFiles(const Path& path, const std::string& searchPattern);
    /// A missing folder is logged and gives nothing.
    static std::optional<std::vector<Path>> GetDirectories(const Path& rootPath, const std::string& searchPattern = "*",
                                                           SearchOption option = SearchOption::TopDirectoryOnly);

    /// Copies the rest of `source`, then flushes `target`.
    static void CopyStream(std::istream& source, std::ostream& target);
    /// A failure is logged and gives false.
    static bool ByteArrayToFile(const Path& path, std::string_view bytes);
    static void WriteStringToFile(const Path& filePath, std::string_view content);
    /// A failure is logged and gives nothing.
    static std::optional<std::string> ReadStringFromFile(const Path& filePath);
    static void WriteStringListToFile(const Path& filePath, const std::vector<std::string>& lines);
    /// Without the empty lines. A failure is logged and gives none.
    static std::vector<std::string> ReadStringListFromFile(const Path& filePath);
    /// The first line that is not empty, trimmed; empty when there is none or the file cannot be read.
    static std::string ReadVersionData(const Path& filePath);
    static void WriteVersionData(const Path& filePath, const std::string& version);

    /// Replaces files of the same name and keeps the others. Does nothing when the source is missing.
    static void CopyDir(const Path& sourcePath, const Path& targetPath);
    /// In lower-case hexadecimal.
    static std::string GetMD5HashFromFile(const Path& fileName);
    /// Deletes the files directly in the folder whose extension, with its dot, is exactly that.
    static void DelFiles(const Path& dir, const std::string& extension);
};

}  // namespace Host
