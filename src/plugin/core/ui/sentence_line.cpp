#include "plugin/core/ui/sentence_line.h"

#include <utility>

#include "engine/ui/text.h"

namespace Fish {
namespace {

/// The space between two words of the line, in the canvas's units.
constexpr float kWordSpace = 8;

/// Where the label's letters begin and end along its parent's x.
std::pair<float, float> Letters(const Ref<Text>& label) {
    const float x = label->GetNode()->LocalPosition().x;
    const Rect letters = label->Bounds();
    return {x + letters.x, x + letters.x + letters.width};
}

void MoveTo(const Ref<Text>& label, float x) {
    Vec3 at = label->GetNode()->LocalPosition();
    at.x = x;
    label->GetNode()->SetLocalPosition(at);
}

/// Moves the label so that its letters begin at `start`.
void MoveLetters(const Ref<Text>& label, float start) {
    MoveTo(label, label->GetNode()->LocalPosition().x + start - Letters(label).first);
}

}  // namespace

void CloseUpSentence(const Ref<Text>& before, const Ref<Text>& figure, const Ref<Text>& between,
                     const Ref<Text>& last) {
    if (!figure) return;
    const auto [figureStart, figureEnd] = Letters(figure);
    if (before) {
        before->alignment = Alignment::Center;
        MoveTo(before, figureStart - kWordSpace - before->PreferredWidth() / 2);
    }
    if (!between) return;
    // A figure of one digit leaves more room than one of four: the words after it follow it a space apart.
    between->alignment = Alignment::Center;
    MoveTo(between, figureEnd + kWordSpace + between->PreferredWidth() / 2);
    if (last) MoveLetters(last, Letters(between).second + kWordSpace);
}

}  // namespace Fish
