/*
 * Wraps the engine's deflate, Base64 and ZIP functions for strings, streams and files. The zlib
 * half funnels its decompression through DecompressBytes, which turns an engine error into an
 * empty result. The ZIP half does its work inside Guarded, and its three ways of unpacking differ
 * only in how they open the archive for ExtractAll. Inputs are held in memory whole, except that
 * UnZipFile passes the path to the reader.
 */
#include "host/foundation/hall/compression.h"

#include <istream>
#include <iterator>

#include "engine/base/codec.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/zip.h"

namespace Host {

namespace {

using Path = std::filesystem::path;

// Reads unformatted, so whitespace and zero bytes are kept. The stream is left at its end.
std::string Rest(std::istream& source) { return {std::istreambuf_iterator<char>(source), {}}; }

// An entry is written with whatever folders lead to it, so that an archive that lists no folder entries unpacks
// whole. Entries that would land outside the folder are passed over.
template <class Open>
bool ExtractAll(Open open, const Path& outputPath) {
    return !outputPath.empty() && Guarded("Unzip file failed error ", [&] {
        // Opened inside the guard, so an archive that cannot be opened is handled like one that
        // fails halfway. The output folder is created only after this succeeds.
        ZipReader archive = open();
        std::filesystem::create_directories(outputPath);
        for (const ZipReader::Entry& entry : archive.Entries()) archive.Extract(entry, outputPath);
    });
}

}  // namespace

std::string ZlibCompress::CompressBytes(std::string_view bytes) { return Deflate(bytes); }

std::optional<std::string> ZlibCompress::DecompressBytes(std::string_view stream) {
    try {
        return Inflate(stream);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string ZlibCompress::CompressStream(std::istream& source) { return Deflate(Rest(source)); }
std::optional<std::string> ZlibCompress::DecompressStream(std::istream& source) {
    return DecompressBytes(Rest(source));
}
std::string ZlibCompress::CompressString(std::string_view text) { return Base64Encode(Deflate(text)); }

std::optional<std::string> ZlibCompress::DecompressString(std::string_view base64) {
    // Base64Decode runs before DecompressBytes enters its try block, so its error reaches the
    // caller, while a failed inflate gives nullopt.
    return DecompressBytes(Base64Decode(base64));
}

// The input is read before the output is touched, so a missing input leaves the output as it was.
bool ZlibCompress::CompressFile(const Path& input, const Path& output) {
    Files::Write(output, Deflate(Files::Read(input)));
    return true;
}

bool ZlibCompress::DecompressFile(const Path& input, const Path& output) {
    std::optional<std::string> bytes = DecompressBytes(Files::Read(input));
    // Written only once the whole input has inflated; bad data leaves an existing output alone.
    if (bytes) Files::Write(output, *bytes);
    return bytes.has_value();
}

bool UtilityZip::ZipFile(const Path& filePath, const Path& outputPath, const std::string& password) {
    if (!Files::Exists(filePath) || outputPath.empty()) return false;
    return Guarded("ZipFile failed ", [&] {
        // The entry is named by the file name alone: "a/b/c.txt" is stored as "c.txt".
        WriteZip(outputPath, {{filePath.filename(), Files::Read(filePath)}}, password);
    });
}

bool UtilityZip::UnZipFile(const Path& filePath, const Path& outputPath, const std::string& password) {
    return Files::Exists(filePath) && ExtractAll([&] { return ZipReader::Open(filePath, password); }, outputPath);
}

bool UtilityZip::UnZipData(std::string zipData, const Path& outputPath, const std::string& password) {
    return !zipData.empty() &&
           ExtractAll([&] { return ZipReader::FromBytes(std::move(zipData), password); }, outputPath);
}

bool UtilityZip::UnzipFile(std::istream& stream, const Path& outputPath, const std::string& password) {
    return ExtractAll([&] { return ZipReader::FromBytes(Rest(stream), password); }, outputPath);
}

}  // namespace Host
