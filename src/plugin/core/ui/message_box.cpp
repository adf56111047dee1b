#include "plugin/core/ui/message_box.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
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

/// The boxes that show a message, in the order they opened: the first lies on top, the others wait beneath it.
std::vector<Ref<MessageBox>> opened;
/// A box kept hidden for the next message, so that a flood of messages makes no box only to throw it away.
Ref<MessageBox> spare;
/// Whether the dropping has been logged since the open boxes were last below their bound.
bool told = false;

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

Ref<MessageBox> MessageBox::Inst() {
    if (Ref<MessageBox> kept = std::exchange(spare, nullptr)) return kept;
    return UIPopup::Load<MessageBox>("ui_base", "message_box", false);
}

void MessageBox::Show(std::string message) { Show({}, std::move(message)); }

void MessageBox::Show(Call onOk, std::string message) { Present({std::move(message)}, {std::move(onOk)}); }

void MessageBox::ShowWithDestroy(Call onOk, std::string message, Call onDestroy) {
    Present({std::move(message)}, {std::move(onOk), {}, {}, std::move(onDestroy)});
}

void MessageBox::Show(Call onOk, Call onCancel, std::string message) {
    Present({std::move(message), true}, {std::move(onOk), std::move(onCancel)});
}

void MessageBox::Show(Call onOk, Call onCancel, MessageCallback2 onToggle, std::string message) {
    Present({std::move(message), true, true}, {std::move(onOk), std::move(onCancel), std::move(onToggle)});
}

void MessageBox::ShowWithDestroy(Call onOk, Call onCancel, std::string message, Call onDestroy) {
    Present({std::move(message), true}, {std::move(onOk), std::move(onCancel), {}, std::move(onDestroy)});
}

void MessageBox::ShowWithChangeBtnText(Call onOk, Call onCancel, std::string message, std::string okCaption) {
    Present({std::move(message), true, false, std::move(okCaption)}, {std::move(onOk), std::move(onCancel)});
}

// The message is shown in the player's language where the string table knows it. A box that says what an open one
// says adds its answers to that one, which then answers for both. Past the bound, the oldest that waits takes the new
// message in place of its own, as if it had closed unanswered and the new box opened beneath the others: so a flood
// opens, sounds and pops in nothing more.
void MessageBox::Present(Look look, Answers answers) {
    look.message = Text::InPlayersLanguage(look.message);
    if (!look.okCaption.empty()) look.okCaption = Text::InPlayersLanguage(look.okCaption);
    std::erase_if(opened, [this](const Ref<MessageBox>& box) { return !box || box->answered_ || box == this; });
    const auto same = std::ranges::find_if(opened, [&](const Ref<MessageBox>& box) { return box->look_ == look; });
    if (same != opened.end()) {
        (*same)->Take(std::move(answers));
        Retire();
        return;
    }
    Ref<MessageBox> box(this);
    if (opened.size() >= kMostOpen) {
        if (!std::exchange(told, true))
            Log::Warning("Message boxes come faster than they are read: of those that wait, the oldest are dropped");
        box = opened.at(1);  // The first is being read.
        opened.erase(opened.begin() + 1);
        box->Forget();
        box->Restack();
        Retire();
    } else {
        if (opened.size() + 1 < kMostOpen) told = false;
        if (!GetNode()->IsActiveSelf()) Reopen();
    }
    opened.push_back(box);
    box->Lay(look);
    box->Take(std::move(answers));
}

void MessageBox::Take(Answers answers) {
    onOk_.Add(std::move(answers.onOk));
    onCancel_.Add(std::move(answers.onCancel));
    onToggle_.Add(std::move(answers.onToggle));
    onDestroy_.Add(std::move(answers.onDestroy));
}

void MessageBox::Lay(const Look& look) {
    if (okCaption_.empty()) okCaption_ = btnOkText->text, okPlace_ = btnOk->GetNode()->LocalPosition();
    look_ = look;
    tips->text = look.message;
    btnCancel->GetNode()->SetActive(look.cancel);
    btnOk->GetNode()->SetLocalPosition(look.cancel ? okPlace_ : kLoneOkPosition);
    dontPromptAgainGo->SetActive(look.toggle);
    toggle->SetOnSilently(false);
    if (look.toggle) tips2->text = Text::Translated("string_buzaitishi");
    btnOkText->text = look.okCaption.empty() ? okCaption_ : look.okCaption;
}

void MessageBox::Forget() {
    const Signal<> onDestroy = std::exchange(onDestroy_, {});
    onOk_.Clear();
    onCancel_.Clear();
    onToggle_.Clear();
    look_ = {};
    onDestroy.Emit();
}

// A box that is retired while another is spare goes for good.
void MessageBox::Retire() {
    if (spare && spare != Ref(this)) {
        answered_ = true;  // It answers nothing more.
        Destroy(GetNode());
    } else {
        Withdraw();
        spare = Ref(this);
    }
    Forget();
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
