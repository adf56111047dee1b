#include "plugin/weapons/wings/wing_tip.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "plugin/battle/seats/player_tips.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"

namespace Fish {
namespace {

/// How far above the local seat's edge of the screen a tip stands.
constexpr float kAboveSeat = 150;
constexpr float kShownSeconds = 3;
constexpr float kSecondsApart = 1.25f;
/// The height of a tip, by which those still shown move up when the next one comes.
constexpr float kLine = 32;

std::string_view SpriteOf(WingTip::Types type) {
    switch (type) {
        case WingTip::Types::speedUp: return "fish_txt_bullet";
        case WingTip::Types::proLong: return "fish_txt_skill";
        case WingTip::Types::autoLock: return "fish_txt_locking";
        case WingTip::Types::furyUp: return "fish_txt_rage";
    }
    return "";
}

}  // namespace

void WingTip::Describe(Class<WingTip>& c) { c.Static<void, Types>("Show", &Show); }

void WingTip::Show(Types type) { Show(SpriteOf(type)); }

void WingTip::Show(std::string_view spriteName) {
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
    const Ref<Node> tip = UIPopup::Load("ui_base", "wing_tip", false);
    if (!tip) return;
    tip->GetInChildren<SpriteRenderer>()->sprite = Asset::LoadSprite("atlas_fish", spriteName);
    // In the middle of the local side, between the two cannons and under the wins that stand in front of each
    // cannon: clear of the player's own cannon and of the wins.
    tip->SetLocalPosition(Vec2{0, seat.y + kAboveSeat});
    tip->SetActive(false);
    queue_.push_back(tip);
}

void WingTip::OnEnable() {
    events_.Listen(Events::EVT_LEVEL_UP, {this, &WingTip::OnLevelUp});
    events_.Listen(Events::EVT_HIDE_LEVEL_UP, {this, [this] { levelUps_ = std::max(levelUps_ - 1, 0); }});
}

// The tips on show go with the level-up's window coming over them; those queued wait until the last window is claimed.
void WingTip::OnLevelUp() {
    ++levelUps_;
    for (const Ref<Node>& tip : shown_)
        if (tip) Destroy(tip);
    shown_.clear();
}

// The pause between two tips runs only while one waits. A tip waits, too, while the table's banner is out where it
// stands.
void WingTip::OnUpdate() {
    if (queue_.empty() || PlayerTips::IsShowing() || levelUps_ > 0) return;
    if (!std::exchange(isCD_, true)) {
        if (const Ref<Node> tip = queue_.front()) {
            std::erase_if(shown_, [](const Ref<Node>& before) { return !before; });
            for (const Ref<Node>& before : shown_)
                before->SetLocalPosition(before->LocalPosition() + Vec3{0, kLine, 0});
            tip->SetActive(true);
            Destroy(tip, kShownSeconds);
            shown_.push_back(tip);
        }
        queue_.pop_front();
    }
    timer_ += FrameClock::Delta();
    if (timer_ > kSecondsApart) {
        isCD_ = false;
        timer_ = 0;
    }
}

}  // namespace Fish
