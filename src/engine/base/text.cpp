/*
 * Handles UTF-8 text by walking over bytes and counting characters. NextCharacter is the one
 * decoder: lengths, substrings, padding and validation all advance through it, so they agree on
 * what a broken byte counts for. The split functions share one loop and differ only in how they
 * find the next separator, and Replace is built from Split and Join. Changes of case touch ASCII
 * letters alone, which leaves the bytes of longer characters intact.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kNowhere = std::string_view::npos;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The surrogates D800 to DFFF are only halves of UTF-16 pairs and must not occur in UTF-8.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }
int EncodedSize(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// Turns a count of characters into a byte position. It stops at the end of the text, and a
// negative count moves nothing.
size_t Skip(std::string_view text, size_t at, int characters) {
    for (; characters > 0 && at < text.size(); --characters) NextCharacter(text, at);
    return at;
}

// `find` takes a byte position and returns that of the next separator, or kNowhere to end the
// loop. With Keep there is at least one piece, even for an empty text; with Drop there may be
// none.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, size_t separatorSize, EmptyPieces empty, Find find) {
    std::vector<std::string> pieces;
    for (size_t begin = 0;;) {
        size_t end = find(begin);
        // At the last piece `end` is kNowhere and the length is huge; substr cuts it to what is
        // left.
        std::string_view piece = text.substr(begin, end - begin);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == kNowhere) return pieces;
        begin = end + separatorSize;
    }
}

std::string Padding(std::string_view text, int width, char fill) {
    int length = TextLength(text);
    return std::string(width > length ? width - length : 0, fill);
}

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& at) {
    auto lead = static_cast<uint8_t>(text.at(at++));
    int size = std::countl_one(lead);
    if (size == 0) return lead;
    // One leading 1 bit marks a continuation byte without a lead, and more than four mark no
    // character at all. `at` is already past the lead, so the sum is where the character would
    // end.
    if (size == 1 || size > 4 || at + size - 1 > text.size()) return kReplacement;
    // Keeps the payload bits of the lead. E2 82 AC has size 3: E2 gives 2, then 82 makes it 0x82
    // and AC makes it 0x20AC, the euro sign.
    char32_t code = lead & (0x7F >> size);
    for (char next : text.substr(at, size - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which needs one byte and not two.
    if (!IsCharacter(code) || EncodedSize(code) != size) return kReplacement;
    // Only a whole character moves past its further bytes. After a failure the next call starts at
    // the byte behind the lead, so E2 41 reads as U+FFFD and then 'A'.
    at += size - 1;
    return code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) characters += NextCharacter(text, at);
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    int size = EncodedSize(character);
    std::string bytes(size, '\0');
    for (int i = size - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    // The shift leaves `size` leading 1 bits in the low byte: 0xFF00 >> 3 is 0x1FE0, which the
    // cast cuts to E0.
    bytes[0] = static_cast<char>(size == 1 ? character : (0xFF00 >> size) | character);
    return bytes;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) text += EncodeUtf8(character);
    return text;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        size_t begin = at;
        // A genuine U+FFFD in the text takes three bytes; only a broken one moves on by a single
        // byte.
        if (NextCharacter(text, at) == kReplacement && at == begin + 1) return false;
    }
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

int TextLength(std::string_view text) {
    int length = 0;
    for (size_t at = 0; at < text.size(); ++length) NextCharacter(text, at);
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    size_t begin = Skip(text, 0, start);
    return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

std::string Substring(std::string_view text, int start) { return std::string(text.substr(Skip(text, 0, start))); }

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    // An empty separator would be found at `from` again and again without end, so the text then
    // stays one piece.
    return SplitWhere(text, separator.size(), empty,
                      [&](size_t from) { return separator.empty() ? kNowhere : text.find(separator, from); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    return SplitWhere(text, 1, empty, [&](size_t from) { return text.find_first_of(separators, from); });
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    // back() needs a piece, which Split gives by default. "a\r\nb\n" splits into "a\r", "b" and
    // "", and ends as "a" and "b"; an empty text has no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines)
        if (line.ends_with('\r')) line.pop_back();
    return lines;
}

std::string_view TrimView(std::string_view text, std::string_view characters) {
    // For a text of nothing but `characters` the search gives npos, and npos + 1 wraps to 0, which
    // leaves the empty text.
    text = text.substr(0, text.find_last_not_of(characters) + 1);
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string Trim(std::string_view text, std::string_view characters) { return std::string(TrimView(text, characters)); }

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) { return TrimView(text).empty(); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != kNowhere; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // The empty pieces must be kept: "a--b" with "-" replaced by "+" splits into "a", "" and "b"
    // and joins to "a++b". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        if (IsLetter(c) || IsDigit(c) || Contains("-_.~", {&c, 1}))
            encoded += c;
        else
            encoded += Format("%{0:X2}", static_cast<uint8_t>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        uint8_t byte = 0;
        // Both digits must lie within the text and both must be hexadecimal. "%4G" stops the
        // parser after one digit, so the '%' is copied as it is.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace engine
