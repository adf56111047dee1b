/*
 * Breaks a text into lines and gives each character a pen position in a box. The constructor
 * parses, measures, shrinks if asked, and places last, because placing needs the final size and
 * line widths. Lines refer to the shared `characters` array by index, so measuring again at
 * another size rebuilds the lines without parsing again. The cache at the end makes a new layout
 * only when the text or format differs.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Keeps rounding from wrapping a text whose box is exactly its preferred size.
constexpr float kTolerance = 0.01f;
// Each try is 5% smaller, so 22 becomes 20.9 and then 19.855; the result can be up to one step
// below the largest size that fits.
constexpr float kShrinkStep = 0.95f;
constexpr char32_t kFirstIdeographic = 0x2E80;

bool ClosesPhrase(char32_t code) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕…,.;:?!)";
    return kClosing.find(code) != std::u32string_view::npos;
}

// A break comes after a space and never before one, so blanks stay at the end of the line they
// follow.
bool MayBreakBetween(char32_t before, char32_t after, bool keepPunctuation) {
    if (after == ' ' || (keepPunctuation && ClosesPhrase(after))) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format) : format(format) {
    // Counts from 1, which leaves 0 to default-constructed layouts and to a TextPainter that has
    // drawn nothing yet.
    static uint64_t made = 0;
    serial = ++made;
    for (const StyledCharacter& character :
         format.richText ? ParseRichText(text, format.fontSize) : ParsePlainText(text)) {
        characters.push_back({character});
    }
    Measure(format.fontSize);
    if (format.smallestSize > 0) Shrink();
    Place();
}

void TextLayout::Measure(float newSize) {
    fontSize = newSize;
    MeasureAdvances();
    lines.clear();
    size = {};
    const int count = static_cast<int>(characters.size());
    for (int first = 0; first < count;) {
        const int end = EndOfLine(first);
        AddLine(first, end);
        first = end;
    }
    // An empty text, or one that ends in a newline, gets one more line without characters: "a\n"
    // has two lines. So a constructed layout has at least one line, and the cache can take none to
    // mean not made yet.
    if (characters.empty() || characters.back().code == '\n') AddLine(count, count);
}

void TextLayout::MeasureAdvances() {
    for (size_t i = 0; i < characters.size(); ++i) {
        PlacedCharacter& character = characters[i];
        if (character.code == '\t') character.code = ' ';
        if (character.code < ' ') continue;
        const FontWeight weight = WeightOf(character);
        float ems = Typeface::Advance(character.code, weight) + format.font->spacing;
        // Kerning goes into the advance of the left character of a pair, so placing only has to
        // add up advances.
        if (i + 1 < characters.size()) ems += Typeface::Kerning(character.code, characters[i + 1].code, weight);
        character.advance = ems * character.scale * fontSize;
    }
}

int TextLayout::EndOfLine(int first) const {
    const int count = static_cast<int>(characters.size());
    const bool wraps = format.wrap && format.box.width > 0;
    float width = 0;
    int lastBreak = first;
    for (int i = first; i < count; ++i) {
        const char32_t code = characters[i].code;
        if (code == '\n') return i + 1;
        if (i > first && MayBreakBetween(characters[i - 1].code, code, format.keepClosingPunctuation)) lastBreak = i;
        width += characters[i].advance;
        // A space may hang over the edge without causing a wrap. The first character is accepted
        // however wide it is, so each line takes at least one and the loop in Measure moves on.
        if (wraps && i > first && code != ' ' && width > format.box.width + kTolerance) {
            // A word with no break inside is cut where it overflows: four letters of 30 in a box
            // of 100 reach 120 at index 3, so three stay.
            return lastBreak > first ? lastBreak : i;
        }
    }
    return count;
}

void TextLayout::AddLine(int first, int end) {
    TextLine line{first, end - first, 0, first == end ? fontSize : 0};
    const bool isLast = end == static_cast<int>(characters.size());
    float pen = 0;
    for (int i = first; i < end; ++i) {
        pen += characters[i].advance;
        if (isLast || characters[i].code > ' ') line.width = pen;
        line.fontSize = std::max(line.fontSize, characters[i].scale * fontSize);
    }
    size.x = std::max(size.x, line.width);
    // Line spacing applies from the second line on: two lines of size 20 at spacing 1.5 take 24 +
    // 36 = 60. Place must step down by the same amounts.
    size.y += line.fontSize * Typeface::kLineHeight * (lines.empty() ? 1 : format.lineSpacing);
    lines.push_back(line);
}

// A side of no length sets no limit, and a single line may stand out above and below its box.
bool TextLayout::Fits() const {
    const Rect& box = format.box;
    const bool tooWide = box.width > 0 && size.x > box.width + kTolerance;
    const bool tooHigh = box.height > 0 && lines.size() > 1 && size.y > box.height + kTolerance;
    return !tooWide && !tooHigh;
}

// The size is clamped to the smallest one, which ends the loop even if the text still doesn't fit
// there.
void TextLayout::Shrink() {
    while (!Fits() && fontSize > format.smallestSize) Measure(std::max(fontSize * kShrinkStep, format.smallestSize));
}

void TextLayout::Place() {
    const Vec2 spare = SpareRoomBefore(format.alignment);
    // Starts at the top of the text, with y up. With a box 100 high, a text 40 high and a share of
    // 0.5, that is 30 below the box's top; a text higher than its box stands out instead.
    float bottom = format.box.Max().y - (format.box.height - size.y) * spare.y;
    for (const TextLine& line : lines) {
        bottom -= line.fontSize * Typeface::kLineHeight * (&line == lines.data() ? 1 : format.lineSpacing);
        Vec2 pen{format.box.x + (format.box.width - line.width) * spare.x,
                 bottom + line.fontSize * (Typeface::kLineHeight - Typeface::kAscent)};
        for (int i = line.first; i < line.first + line.count; ++i) {
            characters[i].pen = pen;
            pen.x += characters[i].advance;
        }
    }
}

const TextLayout& TextLayoutCache::Get(const std::string& text, const FontPtr& font, TextFormat format) {
    format.font = font ? font.get() : &Font::Plain();
    if (layout_.lines.empty() || text != text_ || format != layout_.format) {
        // The format holds a bare font pointer, so the FontPtr is kept beside the layout. The
        // returned reference shows the new text after a later call rebuilds it.
        layout_ = TextLayout(text, format);
        text_ = text;
        font_ = font;
    }
    return layout_;
}

}  // namespace engine
