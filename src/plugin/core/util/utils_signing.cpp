/*
 * Builds signed query strings and keeps a lasting device id. Each signing function sends the
 * form-encoded pairs but computes the signature from the raw ones, so the receiver has to decode
 * before it checks. One scheme wraps the raw query, encrypts it with DES, encodes it as Base64 and
 * hashes that; the other hashes the query with a salt. The affixes, key and salt come from
 * Settings.
 */
#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr char kDeviceIdKey[] = "device_uuid";

/// Not UrlEncode: the service expects form style, with its own set of characters left alone.
std::string FormEncode(std::string_view value) {
    constexpr std::string_view kKept = "-_.!*()";
    std::string encoded;
    for (const char c : value) {
        // Works byte by byte, so a UTF-8 character outside the kept set takes several escapes: "é"
        // becomes %C3%A9.
        if (IsLetter(c) || IsDigit(c) || kKept.find(c) != kKept.npos)
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += Format("%{0:X2}", static_cast<uint8_t>(c));
    }
    return encoded;
}

/// What is signed: the values as they are, not as they are sent.
std::string RawQuery(const Utils::UrlParams& params) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params) pairs.push_back(key + '=' + value);
    return Join(pairs, "&");
}

std::string ToLatin1(std::string_view text) {
    std::string bytes;
    // One character becomes one byte: "é", two bytes in UTF-8, becomes the single byte E9.
    for (const char32_t character : DecodeUtf8(text)) {
        if (character > U'\u00FF') throw Error("a signed value has a character beyond Latin-1");
        bytes += static_cast<char>(character);
    }
    return bytes;
}

}  // namespace

std::string Utils::GetUrlParams(const UrlParams& params) { return GetUrlParamsWithDazav("code", params); }

std::string Utils::GetUrlParamsWithDazav(std::string_view signKey, const UrlParams& params) {
    const std::string wrapped =
        Settings::GetString("signing.prefix") + RawQuery(params) + Settings::GetString("signing.suffix");
    return Format("{0}&{1}={2}", GetUrlParamsWithoutDazav(params), signKey, GetMd5(DesDazavAndBase64(wrapped)));
}

std::string Utils::GetUrlParamsWithCode(const UrlParams& params) {
    // Hashes the UTF-8 bytes directly, so values beyond Latin-1 work here, while the DES scheme
    // throws on them.
    const std::string signature = Md5Hex(RawQuery(params) + Settings::GetString("signing.salt"));
    return Format("{0}&code={1}", GetUrlParamsWithoutDazav(params), signature);
}

std::string Utils::GetUrlParamsWithoutDazav(const UrlParams& params) {
    UrlParams encoded;
    // Only the values are encoded; keys go out as they are and must already be fit for a URL.
    for (const auto& [key, value] : params) encoded[key] = FormEncode(value);
    return RawQuery(encoded);
}

std::string Utils::DesDazavAndBase64(std::string_view text) {
    return Base64Encode(EncryptDesEcb(text, Settings::GetString("signing.key")));
}

std::string Utils::EncryptDesEcb(std::string_view text, std::string_view key) {
    std::string blocks = ToLatin1(text);
    // Pads with the character '0', not a zero byte, and by at least one. With 8-byte blocks, 13
    // bytes gain 3 and 16 bytes gain a whole block of 8.
    blocks.append(kDesBlockSize - blocks.size() % kDesBlockSize, '0');
    return DesEncrypt(blocks, ToLatin1(key).substr(0, kDesBlockSize));
}

std::string Utils::GetMd5(std::string_view text) { return ToUpper(Md5Hex(text)); }

std::string Utils::GetDeviceUUID() {
    std::string id = StoredSettings::GetString(kDeviceIdKey);
    // An empty stored value counts as none. The new id is stored before it is returned, so later
    // calls give the same one.
    if (id.empty()) {
        id = GenerateDeviceUUID();
        StoredSettings::SetString(kDeviceIdKey, id);
    }
    return id;
}

// The id comes from a random UUID, not from the hardware; hashing makes it 32 uppercase hex
// digits.
std::string Utils::GenerateDeviceUUID() { return GetMd5(Random::Uuid()); }

}  // namespace Fish
