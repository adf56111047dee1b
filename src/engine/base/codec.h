#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/error.h"

// Encodings of bytes, which are held in strings. Every decoder throws on malformed input.
namespace engine {

/// A zlib stream (RFC 1950) at the default level.
std::string Deflate(std::string_view bytes);

inline constexpr size_t kDefaultInflateLimit = 256 << 20;
/// What inflating throws when the result would exceed its limit.
struct InflateLimitError : Error {
    using Error::Error;
};
/// Ignores what follows the stream's end. Throws too when the result would exceed `limit` bytes.
std::string Inflate(std::string_view stream, size_t limit = kDefaultInflateLimit);

/// Inflates one zlib stream after another, as Inflate does, but keeps zlib's state and its output between them: a
/// connection's small frames then cost no allocation each. Not for several threads at once.
class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(Inflater&&) noexcept;
    Inflater& operator=(Inflater&&) noexcept;

    /// The result lasts until the next call.
    std::string_view Inflate(std::string_view stream, size_t limit = kDefaultInflateLimit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

uint32_t Crc32(std::string_view bytes);

/// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);
/// Skips blanks and line breaks.
std::string Base64Decode(std::string_view text);

/// In lower case.
std::string HexEncode(std::string_view bytes);
std::string HexDecode(std::string_view text);

}  // namespace engine
