/*
 * Turns marked-up text into a flat list of characters, each carrying its own style. ParseRichText
 * walks the text once and hands possible tags to OpenTags, which keeps what is open at that point;
 * a tag it refuses stays in the text as ordinary characters. The other functions escape text,
 * strip its tags or skip the markup altogether.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <map>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;

// Expects lower case, which ParseRichText sees to. Three or four digits are short forms, each
// doubled: "f80" becomes "ff8800", and a missing alpha is filled in as opaque. Other lengths, none
// included, give no color.
std::optional<Color> ParseHexColor(std::string digits) {
    if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) return {};
    if (digits.size() == 3 || digits.size() == 4) {
        std::string doubled;
        for (char digit : digits) doubled.append(2, digit);
        digits = doubled;
    }
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return {};
    auto channel = [&](int index) { return static_cast<int>(ParseInt64(digits.substr(index * 2, 2), 16)); };
    return Color::Bytes(channel(0), channel(1), channel(2), channel(3));
}

std::optional<Color> ParseTagColor(std::string_view value) {
    static const std::map<std::string, std::string, std::less<>> kNamed = {
        {"black", "000000"}, {"blue", "0000ff"},   {"brown", "a52a2a"},  {"cyan", "00ffff"},   {"gray", "808080"},
        {"green", "008000"}, {"grey", "808080"},   {"lime", "00ff00"},   {"red", "ff0000"},    {"magenta", "ff00ff"},
        {"white", "ffffff"}, {"orange", "ffa500"}, {"purple", "800080"}, {"yellow", "ffff00"},
    };
    if (value.starts_with('#')) return ParseHexColor(std::string(value.substr(1)));
    const auto named = kNamed.find(value);
    return named == kNamed.end() ? std::nullopt : ParseHexColor(named->second);
}

/// What lies between them is text, tags and all.
constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";

/// The tags that are open at one point of the text.
class OpenTags {
public:
    // Sizes are divided by this, so it is kept at 1 or more.
    explicit OpenTags(float fontSize) : fontSize_(std::max(fontSize, 1.f)) {}

    /// False when `tag`, the text between the brackets, is not one of ours.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != std::string_view::npos)
            return Open(tag.substr(0, equals), TrimView(tag.substr(equals + 1), "\"' "));
        if (tag == "b" || tag == "/b") {
            // A plain flag, not a count: one closing tag ends bold however often it was opened.
            bold_ = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
        } else if (tag == "/color" && !colors_.empty()) {
            // Colors and sizes nest, so closing one brings back the one around it. With none open,
            // the closing tag is refused and shows as text.
            colors_.pop_back();
        } else if (tag == "/size" && !scales_.empty()) {
            scales_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, scales_.empty() ? 1 : scales_.back(), bold_, italic_,
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    bool Open(std::string_view name, std::string_view value) {
        if (const auto color = name == "color" ? ParseTagColor(value) : std::nullopt) {
            colors_.push_back(*color);
            return true;
        }
        if (const auto size = name == "size" ? TryParseFloat(value) : std::nullopt) {
            // Kept relative to the label's size: a size of 44 in a label of 22 is a scale of 2.
            scales_.push_back(std::clamp(*size, 1.f, kLargestSize) / fontSize_);
            return true;
        }
        return false;
    }

    float fontSize_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    bool bold_ = false, italic_ = false;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(fontSize);
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(kNoParse)) {
            const size_t close = text.find(kNoParseEnd, at + kNoParse.size());
            // Without an end marker the rest of the text is taken literally. The style that was
            // open still applies.
            const size_t stop = close == std::string_view::npos ? text.size() : close;
            for (at += kNoParse.size(); at < stop;) characters.push_back(tags.Style(NextCharacter(text, at)));
            at = close == std::string_view::npos ? stop : stop + kNoParseEnd.size();
            continue;
        }
        // Looks for the nearest bracket of either kind. If another opening one comes first, this
        // one is an ordinary character, so a lone "<" does not swallow a real tag after it.
        const size_t end = text[at] == '<' ? text.find_first_of("<>", at + 1) : std::string_view::npos;
        if (end != std::string_view::npos && text[end] == '>' &&
            tags.Apply(ToLower(text.substr(at + 1, end - at - 1)))) {
            at = end + 1;
        } else {
            // Takes just one character, so what follows a refused bracket is examined anew.
            characters.push_back(tags.Style(NextCharacter(text, at)));
        }
    }
    return characters;
}

// A tag cannot begin without "<", so wrapping that one character is enough for ParseRichText to
// give the text back as it was.
std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<')
            escaped += std::string(kNoParse) + "<" + std::string(kNoParseEnd);
        else
            escaped += c;
    }
    return escaped;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (size_t at = 0; at < text.size();) characters.push_back({NextCharacter(text, at)});
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    // The font size affects nothing but the scales, which are dropped here, so any will do.
    for (const StyledCharacter& character : ParseRichText(text, 1)) plain += EncodeUtf8(character.code);
    return plain;
}

}  // namespace engine
