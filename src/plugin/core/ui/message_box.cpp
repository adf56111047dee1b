#include "plugin/core/ui/message_box.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

using Call = MessageBox::MessageCallback;

constexpr Vec3 kLoneOkPosition{0, -60, 0};

/// Scripts choose among the overloads by their number of arguments.
void DescribeOverloads(Class<MessageBox>& c) {
    using Box = MessageBox;
    c.Method<void (Box::*)(std::string)>("Show", &Box::Show)
        .Method<void (Box::*)(Call, std::string)>("Show", &Box::Show)
        .Method<void (Box::*)(Call, Call, std::string)>("Show", &Box::Show)
        .Method<void (Box::*)(Call, Call, Box::MessageCallback2, std::string)>("Show", &Box::Show)
        .Method<void (Box::*)(Call, std::string, Call)>("ShowWithDestroy", &Box::ShowWithDestroy)
        .Method<void (Box::*)(Call, Call, std::string, Call)>("ShowWithDestroy", &Box::ShowWithDestroy);
}

}  // namespace

void MessageBox::Describe(Class<MessageBox>& c) {
    c.Base<WindowBase>()
        .Field("tips", &MessageBox::tips)
        .Field("btnOk", &MessageBox::btnOk)
        .Field("btnCancel", &MessageBox::btnCancel)
        .Field("btnOkText", &MessageBox::btnOkText)
        .Field("dontPromptAgainGo", &MessageBox::dontPromptAgainGo)
        .Field("toggle", &MessageBox::toggle)
        .Field("tips2", &MessageBox::tips2)
        .Method("OnbtnOk", &MessageBox::OnbtnOk)
        .Method("OnbtnCancel", &MessageBox::OnbtnCancel)
        .Method("ShowWithChangeBtnText", &MessageBox::ShowWithChangeBtnText)
        .StaticProperty("Inst", &Inst);
    DescribeOverloads(c);
}

Ref<MessageBox> MessageBox::Inst() { return UIPopup::Load<MessageBox>("ui_base", "message_box", false); }

void MessageBox::Show(std::string message) { Show({}, std::move(message)); }

void MessageBox::Show(Call onOk, std::string message) {
    Show(std::move(onOk), {}, std::move(message));
    btnCancel->GetNode()->SetActive(false);
    btnOk->GetNode()->SetLocalPosition(kLoneOkPosition);
}

void MessageBox::ShowWithDestroy(Call onOk, std::string message, Call onDestroy) {
    Show(std::move(onOk), std::move(message));
    onDestroy_ = std::move(onDestroy);
}

// The message is shown in the player's language where the string table knows it.
void MessageBox::Show(Call onOk, Call onCancel, std::string message) {
    tips->text = Text::InPlayersLanguage(message);
    onOk_.Add(std::move(onOk));
    onCancel_.Add(std::move(onCancel));
    dontPromptAgainGo->SetActive(false);
}

void MessageBox::Show(Call onOk, Call onCancel, MessageCallback2 onToggle, std::string message) {
    Show(std::move(onOk), std::move(onCancel), std::move(message));
    onToggle_.Add(std::move(onToggle));
    tips2->text = Text::Translated("string_buzaitishi");
    dontPromptAgainGo->SetActive(true);
}

void MessageBox::ShowWithDestroy(Call onOk, Call onCancel, std::string message, Call onDestroy) {
    Show(std::move(onOk), std::move(onCancel), std::move(message));
    onDestroy_ = std::move(onDestroy);
}

void MessageBox::ShowWithChangeBtnText(Call onOk, Call onCancel, std::string message, std::string okCaption) {
    Show(std::move(onOk), std::move(onCancel), std::move(message));
    btnOkText->text = Text::InPlayersLanguage(okCaption);
}

// The box stays until the frame's end, so a second finger could answer again.
void MessageBox::Answer(const Signal<>& choice) {
    if (std::exchange(answered_, true)) return;
    const bool dontRemind = toggle->IsOn();
    Destroy(GetNode());
    choice.Emit();
    onToggle_.Emit(dontRemind);
}

}  // namespace Fish
