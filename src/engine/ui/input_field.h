#pragma once

#include <string>

#include "engine/platform/raw_events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

/// One line of text that the player types. A click starts editing; Enter, Escape or a press elsewhere ends it.
class InputField : public Selectable, public ClickHandler {
public:
    enum class Content { Any, Digits, Alphanumeric, Password };

    static void Describe(Class<InputField>& c);
    InputField();

    const std::string& GetText() const { return text_; }
    /// Drops what `content` and `characterLimit` don't allow. A change fires `onValueChanged`.
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);

    bool IsEditing() const;
    void BeginEditing();
    /// Fires `onEndEdit` if it was being edited.
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    // For the dispatch of input.
    static void EndEditingOutside(const Ref<Node>& pressed);
    static void TakeTyping(const RawEvent& event);

    /// Shows the text, and slides sideways inside its parent to keep the caret in sight.
    Ref<Text> label;
    /// Active while there is no text.
    Ref<Node> placeholder;
    /// A child of the label.
    Ref<Node> caret;
    Content content = Content::Any;
    /// 0 for none.
    int characterLimit = 0;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

private:
    std::u32string Allowed(std::string_view text, int room) const;
    void Insert(std::string_view typed);
    void Erase(int index);
    void Edit(const std::string& text);
    void TakeKey(const RawKey& key);
    void MoveCaret(int index);
    float CaretX(int index) const;
    void Refresh();
    void ShowCaret();
    void StopEditing();

    std::string text_;
    int caretIndex_ = 0;
    double caretMovedAt_ = 0;
};

}  // namespace engine
