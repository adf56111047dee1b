#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/foundation/prelude.h"

// The text transforms of the hall's web requests. Any thread may use them.
namespace Host {

/// The request cipher. Its key and its two markers are the settings below "hall.cipher", shared with the servers.
class FtDes {
public:
    /// Wraps the text in the markers, fills it up with zeros, enciphers it and gives that in Base64.
    static std::string FtEncode(std::string_view content);
    /// Empty when the markers are not found. Throws unless the text is Base64 of whole blocks.
    static std::string FtDecode(std::string_view content);

    // In upper-case hexadecimal.
    static std::string MD5Encode(std::string_view bytes);
    static std::string MD5EncodeString(std::string_view text) { return MD5Encode(text); }
    static std::string MD5EncodeByte(std::string_view bytes) { return MD5Encode(bytes); }
    static std::string MD5EncodeFile(const std::filesystem::path& filePath);
};

/// Base64 of a text in a given encoding. A text that the encoding cannot express comes back unchanged.
class Base64Helper {
public:
    enum class Encoding { Utf8, Latin1 };

    static std::string Base64Encode(std::string_view source, Encoding encodeType = Encoding::Utf8);
    /// Throws when the text is not Base64.
    static std::string Base64Decode(std::string_view base64, Encoding encodeType = Encoding::Utf8);
};

/// MD5 digests, as bytes or in lower-case hexadecimal. A file that cannot be read throws.
class MD5 {
public:
    static std::string ComputeHash(std::string_view data);
    static std::string ComputeHashString(std::string_view data);
    static std::string ComputeHashFromFile(const std::filesystem::path& filename);
    static std::string ComputeHashStringFromFile(const std::filesystem::path& filename);
};

}  // namespace Host
