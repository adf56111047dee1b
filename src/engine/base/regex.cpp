/*
 * Wraps PCRE2 for UTF-8 text. The constructor compiles the pattern once; Find runs it and copies
 * the groups out as strings. FindAll repeats Find along the text, and Replace and Split work on
 * the gaps between its matches.
 */
#include "engine/base/regex.h"

// Must come before the include, which takes its 8-bit function names from it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {

namespace {

// An empty view may hold a null pointer; the library gets a real one instead.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string Describe(int error) {
    PCRE2_UCHAR message[256] = {};
    pcre2_get_error_message(error, message, sizeof message);
    return reinterpret_cast<const char*>(message);
}

/// Rewrites \u4e00 as \x{4e00}; the library reads only one of the two at a time.
std::string WithHexEscapes(std::string_view pattern) {
    constexpr size_t kDigits = 4;
    std::string rewritten;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.substr(at).starts_with("\\u")) {
            rewritten.append("\\x{").append(pattern.substr(at + 2, kDigits)).append("}");
            // Four digits and the 'u'; the loop's own step covers the backslash.
            at += 1 + kDigits;
        } else {
            rewritten += pattern[at];
            if (pattern[at] == '\\') rewritten += pattern.substr(++at, 1);
        }
    }
    return rewritten;
}

// Reads a single digit after the dollar: $12 is group 1 followed by "2". A number beyond the
// pattern's groups stays as written, as does a lone dollar at the end.
std::string Expand(std::string_view replacement, const RegexMatch& match) {
    std::string text;
    for (size_t at = 0; at < replacement.size(); ++at) {
        char next = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] : '\0';
        if (IsDigit(next) && static_cast<size_t>(next - '0') < match.groups.size())
            text += match[replacement[++at] - '0'];
        else
            text += replacement[next == '$' ? ++at : at];
    }
    return text;
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    std::string source = WithHexEscapes(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    // With PCRE2_MATCH_INVALID_UTF, broken UTF-8 in the searched text does not make matching fail;
    // the broken bytes just never match.
    pcre2_code* code = pcre2_compile(Units(source), source.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                                     &error, &offset, nullptr);
    if (!code) throw Error("pattern '{0}': {1}", pattern, Describe(error));
    // The deleter travels with the pointer, so the header can hold a shared_ptr<void> without
    // knowing PCRE2. Copies of a Regex share the compiled code.
    code_ = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

std::optional<RegexMatch> Regex::Find(std::string_view text, size_t fromByte) const {
    if (fromByte > text.size()) return std::nullopt;
    auto* code = static_cast<const pcre2_code*>(code_.get());
    // Match results live in a block of their own per call, which is what lets threads share one
    // Regex.
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // The whole text goes in with an offset, not a cut-off tail, so ^ and lookbehinds still see
    // what precedes fromByte.
    int found = pcre2_match(code, Units(text), text.size(), fromByte, 0, data.get(), nullptr);
    if (found == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (found < 0) throw Error("matching failed: {0}", Describe(found));

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    // Sized by the pattern, while `found` is one more than the highest group that matched. For
    // (a)|(b)|(c) on "b" there are 4 entries and found is 3: group 1 is unset, group 3 is never
    // visited, and both stay empty.
    RegexMatch match{bounds[0], bounds[1], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
    for (int group = 0; group < found; ++group, bounds += 2)
        if (bounds[0] != PCRE2_UNSET) match.groups[group] = text.substr(bounds[0], bounds[1] - bounds[0]);
    return match;
}

std::vector<RegexMatch> Regex::FindAll(std::string_view text) const {
    std::vector<RegexMatch> matches;
    size_t from = 0;
    while (auto match = Find(text, from)) {
        from = match->end;
        matches.push_back(*match);
        if (match->begin != match->end) continue;
        if (from == text.size()) break;
        // After an empty match, step over one whole character; searching again from the same place
        // would find it forever. So x* on "ab" matches at 0, 1 and 2.
        NextCharacter(text, from);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string result;
    size_t copied = 0;
    for (const RegexMatch& match : FindAll(text)) {
        // The untouched text since the previous match, then this match's replacement.
        result.append(text.substr(copied, match.begin - copied)).append(replace(match));
        copied = match.end;
    }
    return result.append(text.substr(copied));
}

// Gives one piece more than there are matches: "a,b," split at "," yields "a", "b" and "". Text
// without a match comes back as a single piece, even when it is empty.
std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> pieces;
    size_t begin = 0;
    for (const RegexMatch& match : FindAll(text)) {
        pieces.emplace_back(text.substr(begin, match.begin - begin));
        begin = match.end;
    }
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

}  // namespace engine
