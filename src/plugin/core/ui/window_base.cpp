#include "plugin/core/ui/window_base.h"

#include "engine/ui/image.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/ui/sorting_node.h"

namespace Fish {
namespace {

constexpr Color kBackdrop = Color::Bytes(0, 0, 0, 240);

constexpr float kStartScale = 0.2f;
constexpr float kOvershoot = 1.1f;
constexpr float kGrowSeconds = 4 / 30.f;
constexpr float kSettleSeconds = 5 / 30.f;

}  // namespace

void WindowBase::Describe(Class<WindowBase>& c) {
    c.OptionalField("anchor", &WindowBase::anchor)
        .Method("CloseWindow", &WindowBase::CloseWindow)
        .Method("DelBackKey", &WindowBase::DelBackKey);
}

WindowBase::WindowBase() {
    Always(Hook::Create, &WindowBase::Open);
    Always(Hook::Destroy, &WindowBase::DelBackKey);
}

void WindowBase::Open() {
    const Ref<Node>& window = GetNode();
    BackKey::RegisterBackKey({this, &WindowBase::CloseWindow});
    if (const Ref<Node> mask = window->Find("mask"); mask && mask->Get<Graphic>())
        mask->Get<Graphic>()->color = kBackdrop;
    if (!anchor) anchor = window->Find("anchor");
    if (anchor) PopIn();
    if (!Get<SortingNode>()) window->Add<SortingNode>()->needTouch = true;
    Audio::PlayEffect("window_show");
}

void WindowBase::PopIn() {
    anchor->SetLocalScale(Vec3::All(kStartScale));
    RunAction(anchor,
              GAction::Sequence(GAction::ScaleTo(kGrowSeconds, kOvershoot, kOvershoot, 1)->Ease(EaseType::QuadOut),
                                GAction::ScaleTo(kSettleSeconds, 1, 1, 1)->Ease(EaseType::QuadIn),
                                GAction::CallFunc({this, &WindowBase::OnShown})));
}

void WindowBase::CloseWindow() {
    Destroy(GetNode());
    Audio::PlayEffect("window_hide");
}

void WindowBase::DelBackKey() { BackKey::DelBackKey({this, &WindowBase::CloseWindow}); }

}  // namespace Fish
