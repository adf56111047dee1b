/*
 * Keeps the table's effect layer in order and looks after the effects that stay until they are
 * told to go: the seats' lock and fury marks and the freeze overlays. New effects are simply
 * appended to the layer, and the late update then moves its fixed child nodes back to the end. A
 * mark goes through SetMark into its seat's one slot in `LockGo`, which a new mark, an unlock or
 * the player's leaving empties. The leave event is heard only while the component is enabled.
 */
#include "plugin/effects/game_effect.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/gain_displays.h"

namespace Fish {

void GameEffect::Describe(Class<GameEffect>& c) {
    c.StaticField("inst", &inst)
        .RuntimeField("isCustomizeShake", &GameEffect::isCustomizeShake)
        .Field("targetOffset", &GameEffect::targetOffset)
        .OptionalField("wins", &GameEffect::wins)
        .OptionalField("figures", &GameEffect::figures)
        .OptionalField("marquee", &GameEffect::marquee)
        .OptionalField("hints", &GameEffect::hints)
        .Method("GoldFly", &GameEffect::GoldFly)
        .Method("GoldPie", &GameEffect::GoldPie)
        .Method("GoldPieNodelay", &GameEffect::GoldPieNodelay)
        .Method("GoldScroll", &GameEffect::GoldScroll)
        .Method("GoldTurntable", &GameEffect::GoldTurntable)
        .Method("BigWin", &GameEffect::BigWin)
        .Method("GoldNum", &GameEffect::GoldNum)
        .Method("GoldFlyFake", &GameEffect::GoldFlyFake)
        .Method("GoldFlyFakeNoNumber", &GameEffect::GoldFlyFakeNoNumber)
        .Method("PearlFly", &GameEffect::PearlFly)
        .Method("CompetitionFly", &GameEffect::CompetitionFly)
        .Method("Summon", &GameEffect::Summon)
        .Method("BossComing", &GameEffect::BossComing)
        .Method("BeastLoseHp", &GameEffect::BeastLoseHp)
        .Method("ScreenShake_1", &GameEffect::ScreenShake_1)
        .Method("ScreenShake_2", &GameEffect::ScreenShake_2)
        .Method("ScreenShake_3", &GameEffect::ScreenShake_3)
        .Method("CameraScaleEffect", &GameEffect::CameraScaleEffect)
        .Method("ScreenShakeCustomize", &GameEffect::ScreenShakeCustomize)
        .Method("LockEffect", &GameEffect::LockEffect)
        .Method("FuryEffect", &GameEffect::FuryEffect)
        .Method("UnLockEffect", &GameEffect::UnLockEffect)
        .Method("UnFuryEffect", &GameEffect::UnFuryEffect)
        .Method("FreezeEffect", &GameEffect::FreezeEffect)
        .Method("UnFreezeEffect", &GameEffect::UnFreezeEffect)
        .Method("DieEffectStopAnim", &GameEffect::DieEffectStopAnim)
        .Method("DieEffectFastAnim", &GameEffect::DieEffectFastAnim)
        .Method("DieEffectCatchAnim", &GameEffect::DieEffectCatchAnim)
        .Method("DieEffectZoomOutFade", &GameEffect::DieEffectZoomOutFade)
        .Method("DieEffectRandRotate", &GameEffect::DieEffectRandRotate)
        .Method("DieEffectZoomIn1", &GameEffect::DieEffectZoomIn1)
        .Method("DieEffectZoomIn2", &GameEffect::DieEffectZoomIn2)
        .Method("DieEffectShake", &GameEffect::DieEffectShake)
        .Method("DieEffectFadeout1", &GameEffect::DieEffectFadeout1)
        .Method("DieEffectFadeout2", &GameEffect::DieEffectFadeout2)
        .Method("DieEffectRotateFade", &GameEffect::DieEffectRotateFade)
        .Method("DieEffectRotateFade2", &GameEffect::DieEffectRotateFade2)
        .Method("Star_Particle_Small", &GameEffect::Star_Particle_Small)
        .Method("Star_Particle_Big", &GameEffect::Star_Particle_Big)
        .Method("Smoke_Particle", &GameEffect::Smoke_Particle)
        .Method("Firework_Particle", &GameEffect::Firework_Particle)
        .Method("Explode_Flash", &GameEffect::Explode_Flash)
        .Method("Gold_Explode", &GameEffect::Gold_Explode)
        .Method("Firework_Blue", &GameEffect::Firework_Blue)
        .Method("Firework_Yellow", &GameEffect::Firework_Yellow)
        .Method("GoldBigExplode", &GameEffect::GoldBigExplode)
        .Method("GoldEruptionFall", &GameEffect::GoldEruptionFall)
        .Method(
            "FloatScroll", +[](GameEffect& self, int seat, int fish, int resId, Vec2 pos, int64_t gold,
                               int box) { self.FloatScroll(seat, fish, resId, pos, gold, box); })
        .Method(
            "FloatTurntable", +[](GameEffect& self, int seat, int fish, int resId, Vec2 pos, int64_t gold, int box) {
                // A pointer to the member function would not carry the default of its last
                // parameter, so a caller by name would have to pass seven arguments. The lambda
                // takes six and leaves `isPropertyChange` true, as the one for FloatScroll does.
                self.FloatTurntable(seat, fish, resId, pos, gold, box);
            });
}

void GameEffect::OnEnable() { EventCenter::Listen(Events::PLAYER_LEAVE, {this, &GameEffect::OnPlayerLeave}); }

void GameEffect::OnDisable() { EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &GameEffect::OnPlayerLeave}); }

// Every other effect is added after the hints, the figures, the marquee and the wins: they go back to the end in that
// order, so that no coin covers a hint or a figure, no coin or figure covers the marquee's strip and nothing covers a
// win.
void GameEffect::OnLateUpdate() {
    const Ref<Node> layer = GetNode();
    // The check runs from the end of the child list. With ten children and all four nodes present,
    // wins must be at 9, marquee at 8, figures at 7 and hints at 6. A null node uses up no index.
    // Once one node is out of place the countdown stops, which does no harm because `inOrder`
    // stays false.
    int last = layer->ChildCount();
    bool inOrder = true;
    for (const Ref<Node>& node : {wins, marquee, figures, hints})
        if (node) inOrder = inOrder && node->SiblingIndex() == --last;
    if (inOrder) return;
    // The reverse of the order checked above: each call puts its node last, so wins, handled last,
    // ends up in front.
    for (const Ref<Node>& node : {hints, figures, marquee, wins})
        if (node) node->SetAsLastSibling();
}

std::optional<FigurePlaces::Place> GameEffect::PlaceFigure(const Rect& box, Vec2 anchor, const Rect& area) const {
    const Ref<Node> layer = GetNode();
    std::vector<Rect> avoid;
    const auto add = [&](const Rect& world) {
        // Win and strip areas arrive as world rectangles, while the search works in the layer's
        // space. The corners are sorted again after the conversion, because a mirrored layer would
        // swap low and high.
        const Vec3 low = layer->ToLocal({world.x, world.y, 0}),
                   high = layer->ToLocal({world.Max().x, world.Max().y, 0});
        avoid.push_back(Rect::Between({std::min(low.x, high.x), std::min(low.y, high.y)},
                                      {std::max(low.x, high.x), std::max(low.y, high.y)}));
    };
    for (const Rect& win : ShownWinAreas()) add(win);
    // Without a marquee the condition fails at once. A strip counts only while it is active in the
    // hierarchy, so an idle marquee blocks no space.
    for (int i = 0; marquee && i < marquee->ChildCount(); ++i)
        if (const Ref<Node> strip = marquee->Child(i)->Find("bg"); strip && strip->IsActiveInHierarchy())
            add(strip->WorldRect());
    return figurePlaces.Find(box, anchor, area, avoid);
}

void GameEffect::OnPlayerLeave(int64_t /*userId*/, int seatId) {
    // Seat ids start at 1. The check keeps an id outside the table from reaching `LockGo.at`,
    // which throws for an index out of range.
    if (seatId >= 1 && seatId <= kSeatCount) UnLockEffect(seatId);
}

Ref<Node> GameEffect::AddEffectNode(std::string name) {
    const Ref<Node> node = Node::Create(std::move(name), GetNode());
    node->SetAnchors({0, 0}, {1, 1});
    node->SetOffsets({0, 0}, {1, 1});
    node->SetLocalPosition({});
    return node;
}

void GameEffect::LockEffect(int seatId) { SetMark(seatId, "lock_common"); }

void GameEffect::FuryEffect(int seatId) { SetMark(seatId, "lock_fury"); }

void GameEffect::SetMark(int seatId, std::string_view prefabName) {
    // Clearing the slot first lets a fury mark replace a lock mark instead of lying on top of it;
    // otherwise the assignment below would drop the old node's reference without destroying the
    // node.
    UnLockEffect(seatId);
    Ref<Node>& mark = LockGo.at(SeatIndex(seatId));
    mark = Effects::Load(GetNode(), prefabName);
    if (mark) mark->SetLocalPosition(Position::GetBatteryPositionUI(Position::GetRelativeSeat(seatId)));
}

// The slot is emptied as the node is handed over, so a second call finds no reference to a mark
// already destroyed. Lock and fury share the slot, hence one method ends both.
void GameEffect::UnLockEffect(int seatId) { Destroy(std::exchange(LockGo.at(SeatIndex(seatId)), {})); }

// Each freeze brings its overlay, and a thaw ends them all.
void GameEffect::FreezeEffect() { freezeGo.push_back(Effects::Load(GetNode(), "e_ui_bingdong02")); }

void GameEffect::UnFreezeEffect() {
    // The list is swapped for an empty one before the first overlay is destroyed. After two
    // freezes one call removes both overlays, and a further thaw loops over nothing.
    for (const Ref<Node>& overlay : std::exchange(freezeGo, {})) Destroy(overlay);
}

}  // namespace Fish
