#include "plugin/effects/effect_parts.h"

#include <algorithm>
#include <charconv>

#include "engine/base/random.h"
#include "engine/scene/value.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish::Effects {

Ref<Node> Load(const Ref<Node>& parent, std::string_view prefabName) {
    return Asset::LoadPrefab(parent, kBundle, prefabName);
}

Ref<Node> CopyBehind(const Ref<Node>& original, int index) {
    if (index == 0) return original;
    const Ref<Node> copy = original->Clone(original->Parent());
    copy->SetAsFirstSibling();
    return copy;
}

Vec2 FirePoint(int seatId) { return Position::GetFirePositionUI(Position::GetRelativeSeat(seatId)); }

Vec2 InFrontOfCannon(Vec2 firePoint, int seatId, float halfWidth) {
    // A bottom seat's win stands above the hints and the local panels between the bottom cannons; a top seat's stands
    // under its cannon, clear of the bottom seats' figures.
    constexpr float kFromBottom = 270, kFromTop = 135;
    const bool isAtBottom = Position::GetRelativeSeat(seatId) <= 2;
    const float right = PlayArea().Max().x - halfWidth;
    return {std::min(firePoint.x, right), firePoint.y + (isAtBottom ? kFromBottom : -kFromTop)};
}

Rect PlayArea() {
    // The seats' panels and the cannons' mounts reach this far in from the top and the bottom edge; the menu, the chat
    // and the other docks at the left edge this far in from it.
    constexpr float kTopAndBottom = 120, kLeftDocks = 122;
    // The skills' column stands this far from the right edge, between the right-hand seats.
    constexpr float kSkillColumnInset = 268, kClearance = 4;
    const Vec2 min{kLeftDocks - Position::halfUIWidth, kTopAndBottom - Position::halfUIHeight},
        max{Position::halfUIWidth - kSkillColumnInset - kClearance, Position::halfUIHeight - kTopAndBottom};
    return Rect::Between(min, max);
}

Vec2 MoveInto(const Rect& box, const Rect& area) {
    const auto along = [](float low, float high, float areaLow, float areaHigh) {
        if (high - low > areaHigh - areaLow) return (areaLow + areaHigh - low - high) / 2;
        return low < areaLow ? areaLow - low : std::min(areaHigh - high, 0.f);
    };
    return {along(box.x, box.Max().x, area.x, area.Max().x), along(box.y, box.Max().y, area.y, area.Max().y)};
}

Vec2 Scatter(Vec2 center, Vec2 reach) {
    return center + Vec2{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

int CreditLocalSeat(int seatId, float seconds, int64_t count, int itemId) {
    return seatId == Game::seatId ? HandlerPlayerProperty::inst()->RegisterPropertyEvent(seconds, count, itemId) : 0;
}

int64_t GoldOf(const Value& argument) {
    if (argument.GetKind() != Value::Kind::Text) return argument.AsInteger();
    const std::string text = argument.AsText();
    int64_t gold = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gold);
    if (error != std::errc() || end != text.data() + text.size()) argument.ThrowMismatch("an amount of gold");
    return gold;
}

ActionPtr Zoom(float seconds, float scale) { return GAction::ScaleTo(seconds, scale, scale, 1); }

ActionPtr ZoomBy(float seconds, float factor) { return GAction::ScaleBy(seconds, factor, factor, 1); }

void After(const Ref<Node>& node, float seconds, Callback<> call) {
    RunAction(node, GAction::Sequence(GAction::DelayTime(seconds), GAction::CallFunc(std::move(call))));
}

void Pulse(const Ref<Node>& node, float seconds) {
    RunAction(node, GAction::Sequence(ZoomBy(0, 2), ZoomBy(seconds, 0.5f)));
}

}  // namespace Fish::Effects
