#include "plugin/hud/marquee/led_view.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/effects/payout/gain_displays.h"

namespace Fish {
namespace {

// The text starts just past the mask's right end and leaves just past its left, at a hundred units a second: on the
// strip's whole length, from 290 to -280 - w - 10 in (w + 560) / 100 seconds.
constexpr float kPastRight = 27, kPastLeft = 17, kGap = 10, kUnwalked = 20, kSecondsPerUnit = 0.01f;
// Beside a panel the strip keeps this gap to it, and at least this share of its length.
constexpr float kPanelGap = 8, kShortest = 0.4f;

constexpr char kArtifactPattern[] = "玩家(.*)，解锁了(.*)级神器(.*)，一瞬间风起云涌，天地变色！";
constexpr char kArtifactKey[] = "玩家{0}，解锁了{1}级神器{2}，一瞬间风起云涌，天地变色！";
constexpr char kPigPattern[] = "财神来敲门！(.*)捕获金猪后抽中奖池大奖，瓜分了奖池(\\d+)金币";
constexpr char kPigKey[] = "财神来敲门！{0}捕获金猪后抽中奖池大奖，瓜分了奖池{1}金币";

}  // namespace

void LedView::Describe(Class<LedView>& c) {
    c.RuntimeField("led", &LedView::led)
        .RuntimeField("label", &LedView::label)
        .Method("Show", &LedView::Show)
        .Static("TranslateLedText", &LedView::TranslateLedText);
}

void LedView::OnEnable() { EventCenter::Listen(Events::EVT_LED, {this, &LedView::OnLed}); }
void LedView::OnDisable() { EventCenter::Ignore(Events::EVT_LED, {this, &LedView::OnLed}); }

void LedView::OnLed(std::string text) {
    if (messages.size() >= kMostWaiting) {
        if (dropped_++ == 0) Log::Warning("The marquee is full: its oldest waiting texts give way to new ones.");
        messages.pop_front();
    }
    messages.push_back(std::move(text));
    Show();
}

// The strip lies in the effect layer's place for it, so that the coins and figures of catches pass beneath it while
// the seats' wins stand in front of it; without that place, beneath the windows that the table's views open, such as a
// level-up that came before the first text.
void LedView::Load() {
    const Ref<Node> place = Scene::FindWithTag("MarqueeRoot");
    const Ref<Node> root = Asset::LoadPrefab(place ? place : GetNode(), "ui_base", "led");
    if (!root) return;
    root->SetAsFirstSibling();
    led = root->Find("bg");
    const Ref<Node> labelNode = led ? led->Find("mask/label") : nullptr;
    label = labelNode ? labelNode->Get<Text>() : nullptr;
    if (!led) return;
    led->SetActive(false);
    fade_ = led->GetOrAdd<CanvasGroup>();
    stripPosition_ = led->AnchoredPosition();
    stripSize_ = led->SizeDelta();
}

void LedView::Show() {
    if (!led) Load();
    if (!led || !label || led->IsActiveSelf() || messages.empty() || IsBandTaken()) return;
    led->SetActive(true);
    fade_->alpha = 1;
    held_ = false;
    label->text = TranslateLedText(messages.front());
    messages.pop_front();
    if (dropped_ > 0)
        Log::Warning("The marquee dropped {0} texts that it had no room for.", std::exchange(dropped_, 0));
    width_ = label->PreferredWidth();
    GiveWayToPanel();
    label->GetNode()->SetLocalPosition({StartX(), 0, 0});
    Scroll();
}

float LedView::StartX() const { return label->GetNode()->Parent()->LocalRect().width / 2 + kPastRight; }

float LedView::EndX() const { return -label->GetNode()->Parent()->LocalRect().width / 2 - kPastLeft - width_ - kGap; }

void LedView::Scroll() {
    const float start = StartX(), end = EndX(), left = label->GetNode()->LocalPosition().x - end;
    const float seconds = (start - end - kUnwalked) * kSecondsPerUnit * left / (start - end);
    scroll_ = GAction::Sequence(GAction::MoveTo(seconds, {end, 0, 0}), GAction::CallFunc({this, &LedView::OnScrolled}));
    RunAction(label->GetNode(), scroll_);
}

void LedView::OnScrolled() {
    led->SetActive(false);
    scroll_ = nullptr;
    Show();
}

// A text that waited for a win to go starts once it has; one that a win came over holds still, faded out, and goes on
// from there.
void LedView::OnUpdate() {
    if (!led || !label) return;
    if (!led->IsActiveSelf()) {
        Show();
        return;
    }
    GiveWayToPanel();
    const bool taken = IsBandTaken();
    if (taken && !held_ && scroll_) scroll_->markDelete = true;  // Also before the scroll's first step.
    if (!taken && held_) Scroll();
    held_ = taken;
    const float step = FrameClock::Delta() / kFadeSeconds;
    fade_->alpha = std::clamp(fade_->alpha + (taken ? -step : step), 0.f, 1.f);
}

bool LedView::IsBandTaken() const {
    const Rect band = led->WorldRect();
    return std::ranges::any_of(ShownWinAreas(), [&band](const Rect& win) { return win.Overlaps(band); });
}

void LedView::GiveWayToPanel() {
    float inset = 0;
    const Ref<Node> parent = led->Parent();
    const Ref<Node> panel = parent ? Scene::FindWithTag(kBesideTag) : nullptr;
    if (panel) {
        const Rect world = panel->WorldRect();
        const Vec3 low = parent->ToLocal({world.x, world.y, 0}),
                   high = parent->ToLocal({world.Max().x, world.Max().y, 0});
        const float left = std::min(low.x, high.x), right = std::max(low.x, high.x);
        const float bottom = std::min(low.y, high.y), top = std::max(low.y, high.y);
        const Vec2 pivot = led->Pivot();
        const float stripLeft = led->LocalPosition().x - inset_ - pivot.x * (stripSize_.x - inset_);
        const float stripBottom = led->LocalPosition().y - pivot.y * stripSize_.y;
        const bool beside = bottom < stripBottom + stripSize_.y && stripBottom < top && right > stripLeft &&
                            left < stripLeft + stripSize_.x / 2;
        if (beside) inset = std::min(right + kPanelGap - stripLeft, stripSize_.x * (1 - kShortest));
    }
    if (inset == inset_) return;
    const Ref<Node> text = label ? label->GetNode() : nullptr;
    const Vec3 shownAt = text ? text->WorldPosition() : Vec3{};
    inset_ = inset;
    led->SetSizeDelta({stripSize_.x - inset_, stripSize_.y});
    led->SetAnchoredPosition({stripPosition_.x + (1 - led->Pivot().x) * inset_, stripPosition_.y});
    if (!text || !led->IsActiveSelf()) return;
    text->SetLocalPosition({text->Parent()->ToLocal(shownAt).x, 0, 0});
    if (scroll_ && !held_) {
        scroll_->markDelete = true;
        Scroll();
    }
}

// The names in these sentences are the players' own, and shown as they are.
std::string LedView::TranslateLedText(const std::string& text) {
    static const Regex artifact(kArtifactPattern), pig(kPigPattern);
    if (const auto match = artifact.Find(text)) {
        return Format(Config::Str(kArtifactKey), EscapeRichText((*match)[1]), EscapeRichText((*match)[2]),
                      Config::Str((*match)[3]));
    }
    if (const auto match = pig.Find(text))
        return Format(Config::Str(kPigKey), EscapeRichText((*match)[1]), (*match)[2]);
    return text;
}

void RegisterMarquee() { Register<LedView>(); }

}  // namespace Fish
