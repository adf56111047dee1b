/*
 * Checks the text layout through its visible results: which characters end up on which line, what
 * tags do to them, and where they stand. Widths are measured with `WidthOf` instead of written as
 * numbers, so most expectations don't depend on the font's metrics.
 */
#include "engine/ui/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/base/text.h"

using namespace engine;
using testing::ElementsAre;

namespace {

float WidthOf(std::string_view text) { return TextLayout(text, {}).size.x; }

// Rebuilds each line from the characters it refers to, so that a character lost or repeated at a
// break shows up in the text.
std::vector<std::string> Lines(std::string_view text, float width, bool keepPunctuation = false) {
    const TextLayout layout(text, {.box = {0, 0, width, 0}, .wrap = true, .keepClosingPunctuation = keepPunctuation});
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        lines.emplace_back();
        for (int i = 0; i < line.count; ++i) lines.back() += EncodeUtf8(layout.characters[line.first + i].code);
    }
    return lines;
}

}  // namespace

TEST(TextLayout, WrapsBetweenWordsBetweenChineseCharactersAndInsideWordsThatAreTooLong) {
    // The space stays at the end of the line it closes. With `keepPunctuation`, a comma may not
    // start a line, so it pulls the character before it down too. A box narrower than one
    // character still takes one per line, and a final line break opens an empty last line.
    EXPECT_THAT(Lines("big fish swim", WidthOf("big fish ")), ElementsAre("big fish ", "swim"));
    EXPECT_THAT(Lines("捕鱼达人游戏", WidthOf("捕鱼达人")), ElementsAre("捕鱼达人", "游戏"));
    EXPECT_THAT(Lines("捕鱼达人，游戏", WidthOf("捕鱼达人")), ElementsAre("捕鱼达人", "，游戏"));
    EXPECT_THAT(Lines("捕鱼达人，游戏", WidthOf("捕鱼达人"), true), ElementsAre("捕鱼达", "人，游戏"));
    EXPECT_THAT(Lines("00000", WidthOf("000") + 1), ElementsAre("000", "00"));
    EXPECT_THAT(Lines("ab", 1), ElementsAre("a", "b"));
    EXPECT_THAT(Lines("a\n\nb\n", 500), ElementsAre("a\n", "\n", "b\n", ""));
}

TEST(TextLayout, TagsNestAndWhatIsNoTagStaysText) {
    // Size 44 over a base of 22 gives a scale of 2, and the alpha of hex 80 is 128. Closing the
    // inner colour returns to red, and closing the outer one leaves no colour at all.
    const auto characters = ParseRichText("a<color=red>b<color=#00ff0080><size=44>c</size></color>d</color>e", 22);
    ASSERT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[1].color, Color::Bytes(255, 0, 0));
    EXPECT_EQ(characters[2].color, Color::Bytes(0, 255, 0, 128));
    EXPECT_EQ(characters[2].scale, 2);
    EXPECT_EQ(characters[3].color, characters[1].color);
    EXPECT_FALSE(characters[4].color);

    for (const char* text : {"1 < 2 > 0", "<color=#12>", "<color=#-1-1-1>", "</color>", "<size=big>", "<", "<>"}) {
        EXPECT_EQ(WithoutTags(text), text);
    }
}

// A player's name keeps its brackets, inside a text whose own tags still work.
TEST(TextLayout, EscapedTextShowsItsTagsAsText) {
    // The names include the tags that switch parsing off and on, which must not end the escaping
    // early.
    for (const char* name : {"<b>Bold</b>", "<color=red>x</color>", "</noparse><b>", "<noparse>", "a<", "<<>>"}) {
        EXPECT_EQ(WithoutTags("<color=red>" + EscapeRichText(name) + "</color>!"), std::string(name) + "!") << name;
    }
    const auto characters = ParseRichText("<color=red>" + EscapeRichText("<b>") + "</color>", 22);
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_FALSE(characters[1].bold);
    EXPECT_EQ(characters[1].color, Color::Bytes(255, 0, 0));
}

TEST(TextLayout, ShrinksUntilItFitsButNotBelowTheSmallestSize) {
    const Rect box{0, 0, WidthOf("Collect") * 0.7f, 10};
    const TextLayout shrunk("Collect", {.box = box, .smallestSize = 8});
    EXPECT_LE(shrunk.size.x, box.width + 0.01f);
    // The lower bound makes sure that the text shrinks no further than it has to.
    EXPECT_GT(shrunk.size.x, box.width * 0.9f);
    EXPECT_EQ(TextLayout("Collect", {.box = box, .smallestSize = 20}).fontSize, 20);
}

TEST(TextLayout, AlignsInItsBox) {
    const Rect box{-100, -50, 200, 100};
    const TextLayout topLeft("7", {.box = box, .alignment = Alignment::TopLeft});
    const TextLayout bottomRight("7", {.box = box, .alignment = Alignment::BottomRight});
    EXPECT_EQ(topLeft.characters[0].pen.x, -100);
    EXPECT_FLOAT_EQ(bottomRight.characters[0].pen.x, 100 - WidthOf("7"));
    // Only the difference of the pens is compared, so the distance from pen to top edge cancels
    // out. What remains is the box's height less the text's.
    EXPECT_FLOAT_EQ(topLeft.characters[0].pen.y - bottomRight.characters[0].pen.y, 100 - topLeft.size.y);
}
