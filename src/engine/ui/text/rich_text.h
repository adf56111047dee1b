#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A character with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;  ///< Of the text's font size.
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

/// Reads `<color=#RRGGBB[AA]>`, `<color=red>`, `<size=N>`, `<b>` and `<i>`. Any other tag, or a malformed one, is text,
/// and so is everything between `<noparse>` and `</noparse>`.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);
std::string WithoutTags(std::string_view text);
/// The text such that a rich-text label shows it as it is: for a part that came from a player.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
