/*
 * Converts bytes to and from zlib streams, Base64 and hexadecimal, and computes CRC-32. The free
 * Inflate sets up and tears down zlib for each call, whereas Inflater resets one state and reuses
 * one buffer. Both stop only at the stream's own end mark, so input that breaks off is an error
 * rather than a short result. The Base64 pair shifts bits through a small accumulator and shares
 * one digit table.
 */
#include "engine/base/codec.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kInflateChunk = 16 * 1024;

const Bytef* Unsigned(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

}  // namespace

std::string Deflate(std::string_view bytes) {
    // The bound covers the worst case, so `compress` cannot run out of room. It then sets `size`
    // to the bytes used, and the string is cut to that.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    int status = compress(reinterpret_cast<Bytef*>(stream.data()), &size, Unsigned(bytes), bytes.size());
    if (status != Z_OK) throw Error("cannot deflate: {0}", zError(status));
    stream.resize(size);
    return stream;
}

std::string Inflate(std::string_view stream, size_t limit) {
    z_stream state{.next_in = Unsigned(stream), .avail_in = Narrow<uInt>(stream.size())};
    if (inflateInit(&state) != Z_OK) throw Error("cannot start to inflate");
    // Set up only once inflateInit has succeeded; it frees zlib's memory on the throwing paths
    // too.
    std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);

    std::string bytes;
    char chunk[kInflateChunk];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = reinterpret_cast<Bytef*>(chunk);
        state.avail_out = sizeof chunk;
        status = inflate(&state, Z_NO_FLUSH);
        // Input that runs out before the end mark gives Z_BUF_ERROR, for which zlib sets no
        // message; hence the fallback text.
        if (status != Z_OK && status != Z_STREAM_END)
            throw Error("cannot inflate: {0}", state.msg ? state.msg : "the stream is incomplete");
        bytes.append(chunk, sizeof chunk - state.avail_out);
        // Checked after each chunk, so `bytes` exceeds the limit by at most 16 KiB before this
        // throws.
        if (bytes.size() > limit) throw InflateLimitError("cannot inflate: more than {0} bytes", limit);
    }
    return bytes;
}

struct Inflater::State {
    State() {
        if (inflateInit(&stream) != Z_OK) throw Error("cannot start to inflate");
    }
    ~State() { inflateEnd(&stream); }
    // zlib's internal state points back to its z_stream, so the struct must keep its address.
    // Moving an Inflater only hands over the pointer to it.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    z_stream stream{};
    /// All of it is room for output; only the front holds the last result.
    std::string output = std::string(kInflateChunk, '\0');
};

Inflater::Inflater() : state_(std::make_unique<State>()) {}
// Defined here, where State is complete, as the unique_ptr needs that to delete it. A moved-from
// Inflater holds no state and must not inflate until it is assigned a new one.
Inflater::~Inflater() = default;
Inflater::Inflater(Inflater&&) noexcept = default;
Inflater& Inflater::operator=(Inflater&&) noexcept = default;

std::string_view Inflater::Inflate(std::string_view stream, size_t limit) {
    z_stream& state = state_->stream;
    std::string& output = state_->output;
    // Resetting keeps zlib's allocations and also clears away a stream that an earlier call gave
    // up on.
    if (inflateReset(&state) != Z_OK) throw Error("cannot start to inflate");
    state.next_in = Unsigned(stream);
    state.avail_in = Narrow<uInt>(stream.size());

    // With all of the input at hand, Z_FINISH lets zlib skip copying into its sliding window when the output fits.
    // When it does not, zlib reports a full buffer and goes on in the next call as if nothing had been said.
    size_t size = 0;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // The buffer never shrinks: a result of 40000 bytes grows it from 16384 to 65536 once, and
        // later ones of that size fit at once. Resizing may move it, so `next_out` is worked out
        // anew each round.
        if (size == output.size()) output.resize(output.size() * 2);
        // `avail_out` is a uInt, so a larger buffer is offered in parts.
        const size_t room = std::min(output.size() - size, size_t{std::numeric_limits<uInt>::max()});
        state.next_out = reinterpret_cast<Bytef*>(output.data() + size);
        state.avail_out = static_cast<uInt>(room);
        status = inflate(&state, Z_FINISH);
        size += room - state.avail_out;
        // Z_BUF_ERROR can mean a lack of output room or of input. Only a used-up buffer calls for
        // another round; if the input was short as well, that round leaves room over and throws.
        const bool full = status == Z_BUF_ERROR && state.avail_out == 0;
        if (status != Z_OK && status != Z_STREAM_END && !full)
            throw Error("cannot inflate: {0}", state.msg ? state.msg : "the stream is incomplete");
        if (size > limit) throw InflateLimitError("cannot inflate: more than {0} bytes", limit);
    }
    return std::string_view(output).substr(0, size);
}

uint32_t Crc32(std::string_view bytes) { return static_cast<uint32_t>(crc32_z(0, Unsigned(bytes), bytes.size())); }

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (char byte : bytes) {
        pending = pending << 8 | static_cast<uint8_t>(byte);
        // Bits already written stay in `pending`, and the mask hides them.
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 0x3F];
    }
    // Fills the last digit with zero bits: "M" is 01001101, which gives 010011 and 010000, so
    // "TQ==".
    if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kBlanks.find(c) != std::string_view::npos; });
    size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // Padding counts towards the length, so Base64 written without it is refused.
    if (digits.size() % 4 != 0) throw Error("the text is not Base64");

    std::string bytes;
    uint32_t pending = 0;
    int bits = 0;
    // An '=' anywhere but at the end is not in the table and throws. For "TQ==" two digits bring
    // 12 bits: one byte, with four bits dropped.
    for (char digit : std::string_view(digits).substr(0, digits.size() - padding)) {
        size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) throw Error("the text is not Base64");
        pending = pending << 6 | static_cast<uint32_t>(value);
        for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
    }
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    std::string text;
    // The masks also remove the sign bits of a negative char: 0xE9 gives 14 and 9, "e9".
    for (char byte : bytes) text += {kHexDigits[byte >> 4 & 0xF], kHexDigits[byte & 0xF]};
    return text;
}

std::string HexDecode(std::string_view text) {
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        uint8_t byte = 0;
        // Both characters must be consumed, so "4g" and "0x" throw, as does a single one left at
        // the end. Upper case is accepted.
        if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            throw Error("the text is not hexadecimal");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace engine
