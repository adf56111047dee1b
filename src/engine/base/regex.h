#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One place where a Regex matched.
struct RegexMatch {
    size_t begin = 0, end = 0;  ///< In bytes.
    /// The whole match first; a group that took no part is empty.
    std::vector<std::string> groups;

    const std::string& operator[](size_t group) const { return groups.at(group); }
};

/// A Perl-style regular expression over UTF-8. Write a character as \x{4e00} or \u4e00, and "(?i)" to ignore case.
/// It can be shared between threads.
class Regex {
public:
    /// Throws when the pattern is malformed.
    explicit Regex(std::string_view pattern);

    /// Anywhere in the text; anchor the pattern to test all of it.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<RegexMatch> Find(std::string_view text, size_t fromByte = 0) const;
    std::vector<RegexMatch> FindAll(std::string_view text) const;
    /// Every match; in the replacement $0 to $9 stand for the groups and $$ for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;
    std::vector<std::string> Split(std::string_view text) const;

private:
    std::shared_ptr<void> code_;
};

}  // namespace engine
