#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "host/foundation/prelude.h"

namespace Host {

/// Zlib streams in memory, in files and in Base64. Input that does not inflate gives nothing (or false) and is not
/// logged. Any thread may use it.
class ZlibCompress {
public:
    static std::string CompressBytes(std::string_view bytes);
    static std::optional<std::string> DecompressBytes(std::string_view stream);
    /// The same.
    static std::optional<std::string> DecompressBytesSubOne(std::string_view stream) { return DecompressBytes(stream); }
    /// From the source's position to its end.
    static std::string CompressStream(std::istream& source);
    static std::optional<std::string> DecompressStream(std::istream& source);
    static std::string CompressString(std::string_view text);
    /// Throws when the text is not Base64.
    static std::optional<std::string> DecompressString(std::string_view base64);

    // These throw when the input cannot be read or the output written. The output changes only on success.
    static bool CompressFile(const std::filesystem::path& input, const std::filesystem::path& output);
    static bool DecompressFile(const std::filesystem::path& input, const std::filesystem::path& output);
};

/// ZIP archives, with the format's traditional protection when a password is given. A failure is logged and answered
/// with false. Any thread may use it.
class UtilityZip {
public:
    /// An archive of that one file.
    static bool ZipFile(const std::filesystem::path& filePath, const std::filesystem::path& outputPath,
                        const std::string& password = {});

    // Entries that would lie outside `outputPath` are skipped, and folders are made as their files need them. What was
    // extracted before a failure stays.
    static bool UnZipFile(const std::filesystem::path& filePath, const std::filesystem::path& outputPath,
                          const std::string& password = {});
    static bool UnZipData(std::string zipData, const std::filesystem::path& outputPath,
                          const std::string& password = {});
    static bool UnzipFile(std::istream& stream, const std::filesystem::path& outputPath,
                          const std::string& password = {});
};

}  // namespace Host
