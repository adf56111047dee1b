#pragma once

#include <string>

#include "engine/base/math.h"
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
/// without an answer. Boxes that come while one shows wait beneath it; a box that says what one open already says
/// joins that one, and of the boxes that wait only the newest few stay.
///
///     MessageBox::Inst()->Show({this, &Menu::Leave}, {}, Config::Str("string_leave"));
class MessageBox : public WindowBase {
public:
    using MessageCallback = Callback<>;
    /// Hears whether the toggle was on, after OK and after cancel alike.
    using MessageCallback2 = Callback<bool>;

    static void Describe(Class<MessageBox>& c);
    /// A box for another message; it shows when the message is given.
    static Ref<MessageBox> Inst();
    /// Boxes that may be open at once, the one on top and those that wait beneath it. A server can send what opens
    /// one as often as it likes.
    static constexpr size_t kMostOpen = 4;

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
    /// What a box shows, by which two boxes say the same.
    struct Look {
        std::string message;
        bool cancel = false, toggle = false;
        std::string okCaption;  ///< Empty for the template's.
        bool operator==(const Look&) const = default;
    };
    struct Answers {
        MessageCallback onOk, onCancel;
        MessageCallback2 onToggle;
        MessageCallback onDestroy;
    };

    void OnDestroy() override { onDestroy_.Emit(); }
    void Present(Look look, Answers answers);
    void Take(Answers answers);
    void Lay(const Look& look);
    /// Runs the destroy callbacks as if the box had closed without an answer, and forgets its answers.
    void Forget();
    /// Forgets, then hides the box and keeps it for the next message.
    void Retire();
    void Answer(const Signal<>& choice);

    Look look_;
    Signal<> onOk_, onCancel_;
    Signal<bool> onToggle_;
    Signal<> onDestroy_;
    bool answered_ = false;
    std::string okCaption_;  ///< The template's.
    Vec3 okPlace_;           ///< The template's, beside cancel.
};

}  // namespace Fish
