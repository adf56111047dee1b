#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_painter.h"

namespace engine {

/// A label. Assign `text` and the other fields directly; it lays itself out again when one has changed.
class Text : public Graphic {
public:
    using Translator = std::string (*)(const std::string& key);

    static void Describe(Class<Text>& c);
    Text() { raycastTarget = false; }

    /// From now on, a template's text that begins with "string_" is replaced by what `translator` gives for it.
    static void SetTranslator(Translator translator);
    static std::string Translated(const std::string& authored);
    /// Any text that the program shows, key or not, in what `translator` gives for it; as it stands where the
    /// translator does not know it.
    static std::string InPlayersLanguage(const std::string& text);

    /// The width of its longest line when nothing wraps.
    float PreferredWidth();
    /// Its height at the node's present width, not shrunk.
    float PreferredHeight();
    Vec2 PreferredSize() override { return {PreferredWidth(), PreferredHeight()}; }
    /// Its lines and characters as they are drawn.
    const TextLayout& Layout();
    Rect Bounds() override;
    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    std::string text;
    /// Plain letters when there is none. `color` tints the font's fill, but not its outline.
    FontPtr font;
    float fontSize = 22;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1;
    /// Whether `<color>`, `<size>`, `<b>` and `<i>` are tags.
    bool richText = true;
    bool wrap = false;
    /// Shrinks the letters, to `minFontSize` at most, until the text fits the node.
    bool bestFit = false;
    float minFontSize = 10;
    /// Wraps without starting a line on a comma, a full stop or a closing bracket.
    bool keepPunctuation = false;

private:
    TextFormat Format() const;

    TextLayoutCache drawn_, unwrapped_, unshrunk_;
    TextPainter painter_;
};

}  // namespace engine
