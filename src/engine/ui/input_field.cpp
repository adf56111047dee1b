/*
 * Edits the text shown in a label. One field at a time takes the typing, held in `editing` and
 * shared by all fields; TakeTyping turns raw events into inserts, erases and caret moves on it,
 * and EndEditingOutside ends it on a press elsewhere. Typed changes go through Edit, which stores
 * the text, clamps the caret, refreshes the label and then emits. Caret positions count
 * characters, not bytes. LateUpdate places the caret and scrolls the label to keep it in view.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretMargin = 3;

Ref<InputField> editing;

bool Accepts(InputField::Content content, char32_t code) {
    // A plain cast could make a foreign character pass for a digit: U+0130 would be cut to 0x30,
    // which is '0'.
    const char ascii = code < 0x80 ? static_cast<char>(code) : '\0';
    if (content == InputField::Content::Digits) return IsDigit(ascii);
    if (content == InputField::Content::Alphanumeric) return IsDigit(ascii) || IsLetter(ascii);
    return code >= ' ';
}

}  // namespace

void InputField::Describe(Class<InputField>& c) {
    RegisterEnum<Content>({{"any", Content::Any},
                           {"digits", Content::Digits},
                           {"alphanumeric", Content::Alphanumeric},
                           {"password", Content::Password}});
    // An inactive field takes the text as it is, with no filter and no event; Refresh shows it on
    // enable.
    auto setText = +[](InputField& self, const std::string& text) {
        if (self.IsActiveAndEnabled())
            self.SetText(text);
        else
            self.text_ = text;
    };
    c.Base<Selectable>()
        .Field("label", &InputField::label)
        .OptionalField("placeholder", &InputField::placeholder)
        .OptionalField("caret", &InputField::caret)
        .Field("content", &InputField::content)
        .Field("characterLimit", &InputField::characterLimit)
        .Property("text", &InputField::GetText, setText)
        .OptionalField("onValueChanged", &InputField::onValueChanged)
        .OptionalField("onEndEdit", &InputField::onEndEdit)
        .Method("SetTextSilently", &InputField::SetTextSilently)
        .Method("BeginEditing", &InputField::BeginEditing)
        .Method("EndEditing", &InputField::EndEditing);
}

InputField::InputField() {
    pressedTint = kWhite;
    Always(Hook::Enable, &InputField::Refresh);
    Always(Hook::LateUpdate, &InputField::ShowCaret);
    // Being disabled gives up the typing without firing `onEndEdit`.
    Always(Hook::Disable, &InputField::StopEditing);
}

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextSilently(text);
    if (text_ != before) onValueChanged.Emit(std::string(text_));
}

void InputField::SetTextSilently(const std::string& text) {
    // Asked before the text changes: a caret at the end of "abc" moves to the end of "abcdef",
    // while one after the "a" stays there.
    const bool caretAtEnd = caretIndex_ >= TextLength(text_);
    text_ = EncodeUtf8(Allowed(text, characterLimit));
    MoveCaret(caretAtEnd ? TextLength(text_) : caretIndex_);
    Refresh();
}

// Filters before cutting, so that refused characters use up no room: with room for 2 digits,
// "a1b2c3" gives "12". Without a limit `room` is ignored, as what Insert passes is then zero or
// less.
std::u32string InputField::Allowed(std::string_view text, int room) const {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [this](char32_t code) { return !Accepts(content, code); });
    return characterLimit > 0 ? characters.substr(0, std::max(room, 0)) : characters;
}

bool InputField::IsEditing() const { return editing == this; }

void InputField::BeginEditing() {
    if (IsEditing() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The former field has to finish before `editing` is overwritten, since EndEditing does
    // nothing for a field that is not being edited.
    if (editing) editing->EndEditing();
    editing = this;
    Window::SetTextInput(true);
    MoveCaret(TextLength(text_));
}

void InputField::EndEditing() {
    if (!IsEditing()) return;
    // Stops before emitting, so that a handler can begin editing again without being undone here.
    StopEditing();
    onEndEdit.Emit(std::string(text_));
}

void InputField::StopEditing() {
    // Every field comes here when it is disabled, and must not end the editing of another.
    if (!IsEditing()) return;
    editing = nullptr;
    Window::SetTextInput(false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!IsEditing()) return BeginEditing();
    const float x = event.PositionIn(label->GetNode()).x;
    int index = 0;
    // Steps over a character once x is past its middle: with characters starting at 0, 10 and 20,
    // x = 12 passes 5 but not 15, and the caret goes after the first.
    for (const int length = TextLength(text_); index < length && x > (CaretX(index) + CaretX(index + 1)) / 2;) ++index;
    MoveCaret(index);
}

void InputField::EndEditingOutside(const Ref<Node>& pressed) {
    if (!editing || (pressed && pressed->IsInside(editing->GetNode()))) return;
    Guarded("Input field", [] { editing->EndEditing(); });
}

void InputField::TakeTyping(const RawEvent& event) {
    if (!editing) return;
    Guarded("Input field", [&] {
        if (const auto* typed = std::get_if<RawText>(&event)) editing->Insert(typed->text);
        if (const auto* key = std::get_if<RawKey>(&event); key && key->down) editing->TakeKey(*key);
    });
}

void InputField::TakeKey(const RawKey& key) {
    // Escape here leaves the field; it must not also close the window around it.
    Input::ConsumeKey(key.key);
    switch (key.key) {
        case Key::Escape:
        case Key::Enter:
        case Key::Tab: return EndEditing();
        // At the start of the text this asks for -1, which Erase ignores.
        case Key::Backspace: return Erase(caretIndex_ - 1);
        case Key::Delete: return Erase(caretIndex_);
        case Key::Left: return MoveCaret(caretIndex_ - 1);
        case Key::Right: return MoveCaret(caretIndex_ + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(TextLength(text_));
        case Key::V: return Insert(key.control ? Window::Clipboard() : "");
        default: return;
    }
}

void InputField::Insert(std::string_view typed) {
    const std::u32string added = Allowed(typed, characterLimit - TextLength(text_));
    if (added.empty()) return;
    const std::string text = Substring(text_, 0, caretIndex_) + EncodeUtf8(added) + Substring(text_, caretIndex_);
    caretIndex_ += static_cast<int>(added.size());
    Edit(text);
}

void InputField::Erase(int index) {
    if (index < 0 || index >= TextLength(text_)) return;
    caretIndex_ = index;
    Edit(Substring(text_, 0, index) + Substring(text_, index + 1));
}

// Callers pass text that is already filtered and set the caret beforehand; here it is just clamped
// and its blink restarted.
void InputField::Edit(const std::string& text) {
    text_ = text;
    MoveCaret(caretIndex_);
    Refresh();
    onValueChanged.Emit(text);
}

void InputField::MoveCaret(int index) {
    caretIndex_ = std::clamp(index, 0, TextLength(text_));
    caretMovedAt_ = FrameClock::UnscaledNow();
}

float InputField::CaretX(int index) const {
    const TextLayout& layout = label->Layout();
    if (layout.characters.empty())
        return layout.format.box.x + layout.format.box.width * SpareRoomBefore(label->alignment).x;
    if (index < std::ssize(layout.characters)) return layout.characters[index].pen.x;
    return layout.characters.back().pen.x + layout.characters.back().advance;
}

void InputField::Refresh() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    label->richText = false;
    // One star per character keeps caret positions the same in the label as in the text.
    label->text = content == Content::Password ? std::string(TextLength(text_), '*') : text_;
}

void InputField::ShowCaret() {
    const double sinceMove = FrameClock::UnscaledNow() - caretMovedAt_;
    if (caret) caret->SetActive(IsEditing() && std::fmod(sinceMove, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!label) return;
    Node& labelNode = *label->GetNode();
    // A field that is not being edited counts from its first character, which scrolls long text
    // back to the start.
    const float x = CaretX(IsEditing() ? caretIndex_ : 0);
    if (caret) caret->SetLocalPosition({x, labelNode.LocalRect().Center().y, 0});
    // With x at 197 and the right edge at 180 the label moves left by 20. Both are in the label's
    // own space, so the shift does not add up from frame to frame.
    const float beyondEdge = std::max(x + kCaretMargin - labelNode.LocalRect().Max().x, 0.f);
    labelNode.SetAnchoredPosition({-beyondEdge, labelNode.AnchoredPosition().y});
}

}  // namespace engine
