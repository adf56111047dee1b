/*
 * Holds a label's string and style and turns them into layouts for measuring and drawing. Each of
 * the three uses builds its own format and has its own cache, so measuring does not displace the
 * drawn layout. Translation happens when a string comes in, not when it is drawn.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view kKeyPrefix = "string_";

// Shared by all labels; while it is null, strings pass unchanged.
Text::Translator installedTranslator = nullptr;

}  // namespace

void Text::Describe(Class<Text>& c) {
    c.Base<Graphic>()
        .Property(
            "text", +[](Text& self) { return self.text; },
            +[](Text& self, const std::string& authored) { self.text = Translated(authored); })
        .OptionalField("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Field("keepPunctuation", &Text::keepPunctuation)
        .ReadOnlyProperty("preferredWidth", &Text::PreferredWidth)
        .ReadOnlyProperty("preferredHeight", &Text::PreferredHeight);
}

void Text::SetTranslator(Translator translator) { installedTranslator = translator; }

std::string Text::Translated(const std::string& authored) {
    // The translator receives the whole key, prefix included.
    return installedTranslator && authored.starts_with(kKeyPrefix) ? installedTranslator(authored) : authored;
}

std::string Text::InPlayersLanguage(const std::string& text) {
    return installedTranslator ? installedTranslator(text) : text;
}

TextFormat Text::Format() const {
    return {.fontSize = fontSize,
            .alignment = alignment,
            .lineSpacing = lineSpacing,
            .richText = richText,
            .wrap = wrap,
            .keepClosingPunctuation = keepPunctuation};
}

float Text::PreferredWidth() { return unwrapped_.Get(text, font, Format()).size.x; }

float Text::PreferredHeight() {
    TextFormat format = Format();
    // Just the width is given, and no smallest size, so `bestFit` plays no part in the height
    // asked for.
    format.box.width = GetNode()->Size().x;
    return unshrunk_.Get(text, font, format).size.y;
}

const TextLayout& Text::Layout() {
    TextFormat format = Format();
    format.box = GetNode()->LocalRect();
    format.smallestSize = bestFit ? minFontSize : 0;
    return drawn_.Get(text, font, format);
}

Rect Text::Bounds() {
    const TextLayout& layout = Layout();
    const Rect& box = layout.format.box;
    const Vec2 spare = SpareRoomBefore(alignment);
    // The vertical share is counted from the top while y grows upward, so it is flipped: a share
    // of 0 puts the room below the text.
    const Vec2 corner = box.Min() + (box.Size() - layout.size) * Vec2{spare.x, 1 - spare.y};
    return Rect::Between(corner, corner + layout.size);
}

void Text::Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) {
    painter_.Draw(list, Layout(), paint, pixelsPerUnit);
}

}  // namespace engine
