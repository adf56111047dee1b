#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

/// Everything but the text itself that decides where its letters go.
struct TextFormat {
    const Font* font = &Font::Plain();
    float fontSize = 22;
    Rect box;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = false;
    /// When above zero, the letters shrink down to this size until the text fits the box.
    float smallestSize = 0;
    /// Chinese typesetting: no wrapped line starts with closing punctuation, which stays with the character before it.
    bool keepClosingPunctuation = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter : StyledCharacter {
    Vec2 pen;  ///< On the baseline.
    float advance = 0;
};

struct TextLine {
    int first = 0, count = 0;  ///< Characters, not counting tags.
    float width = 0;           ///< Without the blanks at a wrapped line's end.
    float fontSize = 0;        ///< Of its largest character.
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format);

    FontWeight WeightOf(const StyledCharacter& character) const {
        return character.bold ? FontWeight::Heavy : format.font->weight;
    }

    TextFormat format;
    /// Different for each layout that is made, and kept by copies.
    uint64_t serial = 0;
    float fontSize = 0;  ///< After shrinking.
    Vec2 size;
    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;

private:
    void Measure(float size);
    void MeasureAdvances();
    int EndOfLine(int first) const;
    void AddLine(int first, int end);
    bool Fits() const;
    void Shrink();
    void Place();
};

/// Keeps a layout for as long as its text and format stay the same.
class TextLayoutCache {
public:
    /// `font`, or else the plain one, takes the place of the format's.
    const TextLayout& Get(const std::string& text, const FontPtr& font, TextFormat format);

private:
    std::string text_;
    FontPtr font_;
    TextLayout layout_;
};

}  // namespace engine
