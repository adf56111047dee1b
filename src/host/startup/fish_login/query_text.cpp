/*
 * Encodes a query value byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "host/startup/fish_login/query_text.h"

#include "engine/base/format.h"

namespace Host {

std::string QueryValue(std::string_view value) {
    constexpr std::string_view kRaw = "-._~+/=";
    std::string encoded;
    for (const char c : value) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // For example, "a&b c" becomes "a%26b%20c", while "x+/=" passes unchanged.
        if (plain || kRaw.find(c) != kRaw.npos)
            encoded += c;
        else
            encoded += engine::Format("%{0:X2}", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    return encoded;
}

}  // namespace Host
