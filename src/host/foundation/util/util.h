#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace engine {
struct DateTime;
template <class T>
class Class;
}  // namespace engine

namespace Host {

/// The helpers that the hall's code and its scripts share.
class Util {
public:
    using loadCallback = Callback<std::string>;

    static void Describe(Class<Util>& c);

    // Folders, worked out on first use; the scripts may replace them.
    static std::string& LocalFISHABPath();
    static std::string& DownFISHABPath();
    /// Where partial downloads are kept.
    static std::string& DownTempPath();
    static inline double AnimationTimeScaleTest = 1;
    /// Written by the scripts, shown by the debug panel.
    static inline std::string gmPlayerTiles;

    /// The downloaded copy of one of the hall's data files, if there is one. The empty path names their folder.
    static std::optional<std::string> GetDownFile(const std::string& path);
    /// The downloaded copy, or else the "file://" address of the packaged one, for ConfigFileMgr to read.
    static std::string GetBundleFile(const std::string& path);
    static std::string getOriginalPath();

    // An identity arrives at once from a downloaded file (empty when that lacks it), and in a later frame from the
    // packaged one (a single blank when that lacks it or cannot be read).
    /// Of the installed package.
    static void getApkMd5(loadCallback call);
    /// Of the installed hot-update pack.
    static void getABZipMd5(loadCallback call);
    /// The hot update's version record as JSON text; empty until it has been read.
    static std::string getUdVersion();

    /// A top-level member as text; nothing when the file or the member is missing. Throws when the file is not JSON.
    static std::optional<std::string> ReadjsonEditor(const std::string& jsonfile, const std::string& key);
    /// Ends the content with a line break.
    static void SaveFile(const std::string& filePath, const std::string& content);
    static std::string GetFileText(const std::string& path);
    static bool FileExists(const std::string& filePath);
    static void FileDelete(const std::string& filePath);
    static bool EnsurePath(const std::string& dirPath);

    // In lower-case hexadecimal.
    static std::string md5(const std::string& bytes);
    static std::string md5file(const std::string& file);

    // Milliseconds since 1970.
    static int64_t GetTime();
    static std::string GetLocalTime();
    static int64_t ConvertDateTimeToLong(const DateTime& localTime);

    // A half rounds to even.
    static int Int(double value);
    static int64_t Long(double value);
    /// To two decimals.
    static float Float(double value);
    /// Below `max`.
    static int Random(int min, int max);
    static float Random(float min, float max);

    /// For the scripts' own use.
    std::string version_data;

private:
    static void DescribeFiles(Class<Util>& c);
};

}  // namespace Host
