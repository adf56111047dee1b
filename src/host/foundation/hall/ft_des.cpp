/*
 * Adapts the engine's cipher, digest and Base64 functions to the forms the hall's requests use.
 * FtDes and MD5 pass bytes straight through and differ in the case of their hexadecimal;
 * Base64Helper also converts between UTF-8 and the chosen encoding.
 */
#include "host/foundation/hall/ft_des.h"

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/text.h"
#include "engine/base/text_cipher.h"

namespace Host {

namespace {

// Made anew for each call, so no cipher object is shared between threads.
TextCipher Cipher() { return TextCipher::FromSettings("hall.cipher"); }

}  // namespace

std::string FtDes::FtEncode(std::string_view content) { return Cipher().Encode(content); }

std::string FtDes::FtDecode(std::string_view content) { return Cipher().Decode(content); }

std::string FtDes::MD5Encode(std::string_view bytes) { return ToUpper(Md5Hex(bytes)); }

std::string FtDes::MD5EncodeFile(const std::filesystem::path& filePath) {
    return ToUpper(MD5::ComputeHashStringFromFile(filePath));
}

std::string Base64Helper::Base64Encode(std::string_view source, Encoding encodeType) {
    // The qualifier is needed: unqualified, the name would find this class's own member.
    if (encodeType == Encoding::Utf8) return engine::Base64Encode(source);
    std::string bytes;
    for (char32_t character : DecodeUtf8(source)) {
        // One character above 255 gives up the whole conversion: "é" (U+00E9) becomes the byte E9,
        // but a text with "€" (U+20AC) is returned as it came, not in Base64.
        if (character > UINT8_MAX) return std::string(source);
        bytes += static_cast<char>(character);
    }
    return engine::Base64Encode(bytes);
}

std::string Base64Helper::Base64Decode(std::string_view base64, Encoding encodeType) {
    std::string bytes = engine::Base64Decode(base64);
    // When the decoded bytes are not UTF-8, the caller gets the Base64 text back.
    if (encodeType == Encoding::Utf8) return IsValidUtf8(bytes) ? bytes : std::string(base64);
    std::string text;
    // The cast matters where char is signed: byte E9 must become U+00E9, not a negative value.
    // Every byte has a character, so this branch needs no fallback.
    for (char byte : bytes) text += EncodeUtf8(static_cast<uint8_t>(byte));
    return text;
}

std::string MD5::ComputeHash(std::string_view data) { return Md5(data); }
std::string MD5::ComputeHashString(std::string_view data) { return Md5Hex(data); }
std::string MD5::ComputeHashFromFile(const std::filesystem::path& filename) { return Md5OfFile(filename); }

std::string MD5::ComputeHashStringFromFile(const std::filesystem::path& filename) {
    return HexEncode(Md5OfFile(filename));
}

}  // namespace Host
