#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"

// Text is UTF-8, and lengths and positions here count characters. Case and blanks are those of ASCII.
namespace engine {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The character that starts at byte `at`, which moves past it. A broken byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& at);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);
std::string EncodeUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

int TextLength(std::string_view text);
/// At most `count` characters from `start` on; whatever lies outside the text is left out.
std::string Substring(std::string_view text, int start, int count);
std::string Substring(std::string_view text, int start);
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

enum class EmptyPieces { Keep, Drop };

/// With the empty pieces kept there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
/// Splits at each of the (ASCII) `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty = EmptyPieces::Keep);
/// Lines end with LF or CR LF; a last line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

/// Joins texts, numbers or whatever else Format takes.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined.append(gap).append(ToText(item));
        gap = separator;
    }
    return joined;
}

inline constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view TrimView(std::string_view text, std::string_view characters = kBlanks);
std::string Trim(std::string_view text, std::string_view characters = kBlanks);
std::string TrimStart(std::string_view text, std::string_view characters = kBlanks);
std::string TrimEnd(std::string_view text, std::string_view characters = kBlanks);
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Percent-encodes everything but letters, digits and "-_.~".
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding and reads '+' as a space. A broken escape stays as it is.
std::string UrlDecode(std::string_view text);

}  // namespace engine
