#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Text between two markers, DES-enciphered and written as Base64: what client and web service exchange.
class TextCipher {
public:
    /// Reads "key", "prefix" and "suffix" of that section of the settings.
    static TextCipher FromSettings(const std::string& section);

    std::string Encode(std::string_view text) const;
    /// Empty when the markers are missing. Throws for anything but whole blocks in Base64.
    std::string Decode(std::string_view base64) const;

    std::string key, prefix, suffix;
};

}  // namespace engine
