/*
 * Lists, reads, writes, copies and deletes files for the hall on top of `Files` and the standard
 * filesystem library. The listing methods share `List`, and the line-based readers share
 * `FilledLines`, which drops a byte order mark and empty lines. Some methods log a failure and
 * give a fallback value, while others let the exception through, so a caller must know which kind
 * it uses.
 */
#include "host/foundation/util/file_utils.h"

#include <fnmatch.h>

#include <algorithm>
#include <istream>
#include <iterator>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/ft_des.h"

namespace Host {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> List(const fs::path& folder, const std::string& pattern, FileUtils::SearchOption option,
                           fs::file_type type) {
    // Makes '[' an ordinary character, where `fnmatch` would open a set: "a[1]" becomes "a[[]1]"
    // and matches the name "a[1]". `FNM_NOESCAPE` does the same for the backslash.
    const std::string glob = Replace(pattern, "[", "[[]");
    std::vector<fs::path> found;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // Must come before the iterator advances, since it cancels the descent into this very
        // entry.
        if (option == FileUtils::SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        // `status()` follows links, so a link to a file is listed as a file. A link to a folder is
        // listed as a folder but not entered.
        if (entry->status().type() == type &&
            fnmatch(glob.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0)
            found.push_back(entry->path());
    }
    // The iterator gives entries in no specified order.
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> FilledLines(std::string_view text) {
    std::vector<std::string> lines = SplitLines(WithoutByteOrderMark(text));
    std::erase(lines, "");
    return lines;
}

}  // namespace

bool FileUtils::EnsurePath(const Path& path) {
    if (!path.empty()) fs::create_directories(path);
    // `create_directories` returns false for a folder that is already there, so its result is not
    // used: an existing folder also counts as ensured.
    return !path.empty();
}

bool FileUtils::PathExists(const Path& path) { return Files::Exists(path) && fs::is_directory(path); }

std::vector<fs::path> FileUtils::GetFiles(const Path& path, const std::string& searchPattern) {
    return List(path, searchPattern, SearchOption::AllDirectories, fs::file_type::regular);
}

std::vector<fs::path> FileUtils::GetTopDirFiles(const Path& path, const std::string& searchPattern) {
    return List(path, searchPattern, SearchOption::TopDirectoryOnly, fs::file_type::regular);
}

std::optional<std::vector<fs::path>> FileUtils::GetDirectories(const Path& rootPath, const std::string& searchPattern,
                                                               SearchOption option) {
    if (PathExists(rootPath)) return List(rootPath, searchPattern, option, fs::file_type::directory);
    QDebug::LogErrorFormat("Directory does not exist ({0})", rootPath);
    return std::nullopt;
}

void FileUtils::CopyStream(std::istream& source, std::ostream& target) {
    auto written = std::copy(std::istreambuf_iterator<char>(source), {}, std::ostreambuf_iterator<char>(target));
    // The output iterator remembers a failed write, and the flush brings out errors that buffering
    // has held back.
    if (written.failed() || !target.flush()) throw Error("cannot write to the stream");
}

bool FileUtils::ByteArrayToFile(const Path& path, std::string_view bytes) {
    try {
        Files::Write(path, bytes);
        return true;
    } catch (const std::exception& failure) {
        QDebug::LogErrorFormat("Exception caught in process: [{0}]", failure.what());
        return false;
    }
}

void FileUtils::WriteStringToFile(const Path& filePath, std::string_view content) { Files::Write(filePath, content); }

std::optional<std::string> FileUtils::ReadStringFromFile(const Path& filePath) {
    std::optional<std::string> text;
    Guarded("FileUtils", [&] { text = WithoutByteOrderMark(Files::Read(filePath)); });
    return text;
}

void FileUtils::WriteStringListToFile(const Path& filePath, const std::vector<std::string>& lines) {
    // Ends the last line too: "a" and "b" give "a\nb\n". No lines give an empty file, not one
    // blank line.
    Files::Write(filePath, lines.empty() ? "" : Join(lines, "\n") + "\n");
}

std::vector<std::string> FileUtils::ReadStringListFromFile(const Path& filePath) {
    return FilledLines(ReadStringFromFile(filePath).value_or(""));
}

std::string FileUtils::ReadVersionData(const Path& filePath) {
    std::vector<std::string> lines = FilledLines(Files::TryRead(filePath).value_or(""));
    return lines.empty() ? "" : Trim(lines.front());
}

void FileUtils::WriteVersionData(const Path& filePath, const std::string& version) {
    WriteStringListToFile(filePath, {version});
}

void FileUtils::CopyDir(const Path& sourcePath, const Path& targetPath) {
    if (!PathExists(sourcePath)) return;
    // Needed for missing parents, since `fs::copy` creates just the last folder of the target
    // path.
    fs::create_directories(targetPath);
    fs::copy(sourcePath, targetPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string FileUtils::GetMD5HashFromFile(const Path& fileName) {
    try {
        return MD5::ComputeHashStringFromFile(fileName);
    } catch (const std::exception& failure) {
        throw Error("GetMD5HashFromFile() fail, error:{0}", failure.what());
    }
}

void FileUtils::DelFiles(const Path& dir, const std::string& extension) {
    if (!PathExists(dir)) return;
    // The list is complete before the first removal, so deleting does not disturb the iteration.
    // "a.tar.gz" has the extension ".gz".
    for (const Path& file : GetTopDirFiles(dir, "*"))
        if (file.extension() == extension) fs::remove(file);
}

}  // namespace Host
