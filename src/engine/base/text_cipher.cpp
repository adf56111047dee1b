/*
 * Wraps a text in two markers, fills it up with zero bytes to whole DES blocks and writes the
 * result as Base64; Decode goes the other way with the same key and markers.
 */
#include "engine/base/text_cipher.h"

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/settings.h"

namespace engine {

TextCipher TextCipher::FromSettings(const std::string& section) {
    return {Settings::GetString(section + ".key"), Settings::GetString(section + ".prefix"),
            Settings::GetString(section + ".suffix")};
}

std::string TextCipher::Encode(std::string_view text) const {
    std::string buffer = prefix + std::string(text) + suffix;
    buffer.append(kDesBlockSize - buffer.size() % kDesBlockSize, '\0');  // Whole blocks get a further one.
    return Base64Encode(DesEncrypt(buffer, key));
}

std::string TextCipher::Decode(std::string_view base64) const {
    std::string text = DesDecrypt(Base64Decode(base64), key);
    size_t end = text.rfind(suffix);
    // A suffix found within the prefix would make the length below negative, which wraps to a huge
    // one.
    if (!text.starts_with(prefix) || end == std::string::npos || end < prefix.size()) return "";
    return text.substr(prefix.size(), end - prefix.size());
}

}  // namespace engine
