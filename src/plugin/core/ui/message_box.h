#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// A modal dialog with a message, OK, and perhaps cancel and a "don't remind me" toggle. The back key closes it
/// without an answer.
///
///     MessageBox::Inst()->Show({this, &Menu::Leave}, {}, Config::Str("string_leave"));
class MessageBox : public WindowBase {
public:
    using MessageCallback = Callback<>;
    /// Hears whether the toggle was on, after OK and after cancel alike.
    using MessageCallback2 = Callback<bool>;

    static void Describe(Class<MessageBox>& c);
    /// Opens another box each time.
    static Ref<MessageBox> Inst();

    // With OK alone. `onDestroy` runs however the box closes.
    void Show(std::string message);
    void Show(MessageCallback onOk, std::string message);
    void ShowWithDestroy(MessageCallback onOk, std::string message, MessageCallback onDestroy);

    // With OK and cancel.
    void Show(MessageCallback onOk, MessageCallback onCancel, std::string message);
    void Show(MessageCallback onOk, MessageCallback onCancel, MessageCallback2 onToggle, std::string message);
    void ShowWithDestroy(MessageCallback onOk, MessageCallback onCancel, std::string message,
                         MessageCallback onDestroy);
    void ShowWithChangeBtnText(MessageCallback onOk, MessageCallback onCancel, std::string message,
                               std::string okCaption);

    void OnbtnOk() { Answer(onOk_); }
    void OnbtnCancel() { Answer(onCancel_); }

    Ref<Text> tips;
    Ref<Button> btnOk, btnCancel;
    Ref<Text> btnOkText;
    Ref<Node> dontPromptAgainGo;
    Ref<Toggle> toggle;
    Ref<Text> tips2;  ///< The toggle's label.

private:
    void OnDestroy() override { onDestroy_(); }
    void Answer(const Signal<>& choice);

    Signal<> onOk_, onCancel_;
    Signal<bool> onToggle_;
    MessageCallback onDestroy_;
    bool answered_ = false;
};

}  // namespace Fish
