#include "plugin/hud/marquee/led_view.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/config/config.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/hud_events.h"

namespace Fish {
namespace {

constexpr float kStartX = 290, kEndX = -280, kGap = 10, kTravel = 560, kSecondsPerUnit = 0.01f;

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
    if (led) led->SetActive(false);
}

void LedView::Show() {
    if (!led) Load();
    if (!led || !label || led->IsActiveSelf() || messages.empty()) return;
    led->SetActive(true);
    label->text = TranslateLedText(messages.front());
    messages.pop_front();
    if (dropped_ > 0)
        Log::Warning("The marquee dropped {0} texts that it had no room for.", std::exchange(dropped_, 0));
    const float width = label->PreferredWidth();
    const Ref<Node> node = label->GetNode();
    node->SetLocalPosition({kStartX, 0, 0});
    RunAction(node,
              GAction::Sequence(GAction::MoveTo((width + kTravel) * kSecondsPerUnit, {kEndX - width - kGap, 0, 0}),
                                GAction::CallFunc({this, &LedView::OnScrolled})));
}

void LedView::OnScrolled() {
    led->SetActive(false);
    Show();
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
