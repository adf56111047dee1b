#include "plugin/effects/payout/gain_displays.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/counters/gain_math.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"

namespace Fish {
namespace {

using namespace Effects;

constexpr int kWorldBossResId = 1601;
/// From here on a turntable moves only its leading digits.
constexpr int64_t kCoarseRollGold = 1'000'000;

// The float counter's opening roll is cut short, so that the first flash makes a jump.
constexpr float kOpeningSeconds = 1.2f, kOpeningPace = 1.5f;
constexpr std::string_view kCounterSparks = "ui_dazhuanpan_lizi01";

/// A win of more than this many stakes gets a cheer.
constexpr int kCheerRatio = 1000;

/// 0 for an empty seat.
int StakeOf(int seatId) {
    const PlayerPtr player = FindPlayer(seatId);
    return player ? player->curWeapon.multiple : 0;
}

// The local player's wins are shown whole; the other seats' smaller, so that four fit on the table. Two wins of one
// seat at once stand side by side, smaller still.
constexpr float kOtherSeatScale = 0.8f, kPairScale = 0.55f;
/// Half the height of the tallest win, a medallion with its name below it, at its whole size.
constexpr float kTallestHalf = 110;
constexpr float kPairGap = 6;

/// How far a win reaches sideways from its middle at its whole size: its body (the scroll with its rollers, the medal's
/// plate) and, with the wings that a medal spreads, all of it.
struct Reach {
    float body, whole;
};
constexpr Reach kScrollReach{164, 164}, kMedalReach{130, 220}, kWheelReach{120, 190}, kBareWheelReach{120, 120};

Reach ReachOf(const Ref<Node>& win) {
    if (win->Get<GameEffectGoldScroll>()) return kScrollReach;
    if (win->Get<GameEffectTurntable>()) return kMedalReach;
    return win->Find("wheel/dress/wings") ? kWheelReach : kBareWheelReach;
}

float ScaleOfSeat(int seatId) { return seatId == Game::seatId ? 1 : kOtherSeatScale; }

/// How a win of the seat stands; empty for anything else.
WinStanding* StandingOf(const Ref<Node>& node, int seatId) {
    if (const auto display = node->Get<SeatGainDisplay>())
        return display->seatId == seatId ? &display->standing : nullptr;
    if (const auto counter = node->Get<GameEffectFloatTurntable>())
        return counter->seatId == seatId ? &counter->standing : nullptr;
    return nullptr;
}

void Place(const Ref<Node>& node, Vec2 point, float scale) {
    node->SetLocalPosition(point);
    node->SetLocalScale({scale, scale, 1});
}

/// How far wins of `scale` at these points, reaching this far, move sideways together so that all of each, wings
/// included, stands inside the play area, clear of the skill column and the docks. A top seat's win stays in front of
/// its cannon, over the top seats' band: the table is too low for a bottom and a top seat's win to stand one above the
/// other inside it.
float IntoPlayArea(std::initializer_list<std::pair<Vec2, Reach>> wins, float scale) {
    float low = wins.begin()->first.x, high = low;
    for (const auto& [point, reach] : wins) {
        low = std::min(low, point.x - reach.whole * scale);
        high = std::max(high, point.x + reach.whole * scale);
    }
    const Rect area = PlayArea();
    return MoveInto(Rect{low, area.y, high - low, area.height}, area).x;
}

// A win stands alone in front of its cannon. When another win of the seat stands there, the two stand side by side,
// smaller: the earlier one further from the middle of the table, the new one nearer it. A third stands where the new
// one does.
WinStanding TakePlaceOfGain(const Ref<Node>& display, Vec2 firePoint, int seatId) {
    const float scale = ScaleOfSeat(seatId);
    const Ref<Node> layer = display->Parent();
    Ref<Node> alone;
    bool hasCompany = false;
    for (int i = 0; layer && i < layer->ChildCount(); ++i) {
        const Ref<Node> other = layer->Child(i);
        const WinStanding* standing =
            other != display && other->IsActiveInHierarchy() ? StandingOf(other, seatId) : nullptr;
        if (!standing || *standing == WinStanding::notYet) continue;
        hasCompany = true;
        if (*standing == WinStanding::alone) alone = other;
    }
    const Reach reach = ReachOf(display);
    if (!hasCompany) {
        const Vec2 point = InFrontOfCannon(firePoint, seatId, reach.body * scale);
        Place(display, point + Vec2{IntoPlayArea({{point, reach}}, scale), 0}, scale);
        return WinStanding::alone;
    }
    const float pairScale = scale * kPairScale, outward = firePoint.x < 0 ? -1 : 1;
    const Reach outerReach = alone ? ReachOf(alone) : kScrollReach;
    const float apart = (outerReach.body + reach.body) * pairScale + kPairGap;
    Vec2 outer = InFrontOfCannon(firePoint + Vec2{outward * apart / 2, 0}, seatId, outerReach.body * pairScale);
    Vec2 inner = outer - Vec2{outward * apart, 0};
    const Vec2 inside{IntoPlayArea({{outer, outerReach}, {inner, reach}}, pairScale), 0};
    outer += inside;
    inner += inside;
    if (alone) {
        Place(alone, outer, pairScale);
        *StandingOf(alone, seatId) = WinStanding::paired;
    }
    Place(display, inner, pairScale);
    return WinStanding::paired;
}

// The box of a win's widest and tallest form, which reaches `extent` each way from its middle at `scale`, in world
// space.
Rect ShownArea(const Ref<Node>& win, Vec2 extent, Vec3 scale) {
    const Vec3 at = win->LocalPosition();
    const Vec3 half{extent.x * scale.x, extent.y * scale.y, 0};
    const Ref<Node> parent = win->Parent();
    const Vec3 low = parent ? parent->ToWorld(at - half) : at - half,
               high = parent ? parent->ToWorld(at + half) : at + half;
    return Rect::Between({std::min(low.x, high.x), std::min(low.y, high.y)},
                         {std::max(low.x, high.x), std::max(low.y, high.y)});
}

}  // namespace

std::vector<Rect> ShownWinAreas() {
    std::vector<Rect> areas;
    const Ref<Node> layer = GameEffect::inst ? GameEffect::inst->WinLayer() : Scene::FindWithTag("EffectRoot");
    for (int i = 0; layer && i < layer->ChildCount(); ++i) {
        const Ref<Node> win = layer->Child(i);
        const Ref<WinArea> area = win->Get<WinArea>();
        if (!win->IsActiveInHierarchy() ||
            (!area && !win->Get<SeatGainDisplay>() && !win->Get<GameEffectFloatTurntable>()))
            continue;
        // A special weapon's ribbon or payout pops in, and takes its whole room from the start.
        areas.push_back(area ? ShownArea(win, area->half, Vec3::All(1))
                             : ShownArea(win, Vec2{ReachOf(win).whole, kTallestHalf}, win->LocalScale()));
    }
    return areas;
}

void WinArea::Describe(Class<WinArea>& c) {
    c.RuntimeField("half", &WinArea::half).RuntimeField("owner", &WinArea::owner);
}

void WinArea::OnUpdate() {
    if (!owner) Destroy(GetNode());
}

void SeatGainDisplay::Describe(Class<SeatGainDisplay>& c) {
    c.Field("numberText", &SeatGainDisplay::numberText)
        .Field("nameText", &SeatGainDisplay::nameText)
        .RuntimeField("pt", &SeatGainDisplay::pt)
        .RuntimeField("seatId", &SeatGainDisplay::seatId)
        .RuntimeField("gold", &SeatGainDisplay::gold)
        .RuntimeField("fishId", &SeatGainDisplay::fishId)
        .RuntimeField("fishResId", &SeatGainDisplay::fishResId);
}

void SeatGainDisplay::OnEnable() { EventCenter::Listen(Events::PLAYER_LEAVE, {this, &SeatGainDisplay::OnPlayerLeave}); }

void SeatGainDisplay::OnDisable() {
    EventCenter::Ignore(Events::PLAYER_LEAVE, {this, &SeatGainDisplay::OnPlayerLeave});
}

void SeatGainDisplay::OnPlayerLeave(int64_t, int leftSeatId) {
    if (leftSeatId == seatId) Destroy(GetNode());
}

void SeatGainDisplay::TakePlace() {
    standing = TakePlaceOfGain(GetNode(), pt, seatId);
    pt = GetNode()->LocalPosition().xy();
}

void SeatGainDisplay::ShowNumber(int64_t number) const { numberText->text = Utils::GetGainNumberString(number); }

void SeatGainDisplay::ShowFishName() const {
    const auto fish = Config::GetFish(fishResId);
    nameText->text = fish ? Config::Str(fish->fishName) : "";
}

void GameEffectGoldScroll::Describe(Class<GameEffectGoldScroll>& c) { c.Base<SeatGainDisplay>(); }

void GameEffectGoldScroll::Init() {
    InitNameText();
    TakePlace();
    ShowNumber(gold);
    Destroy(GetNode(), 4);
}

void GameEffectTurntable::Describe(Class<GameEffectTurntable>& c) {
    c.Base<SeatGainDisplay>()
        .Field("ani", &GameEffectTurntable::ani)
        .Field("floatNumberTime", &GameEffectTurntable::floatNumberTime)
        .RuntimeField("weaponId", &GameEffectTurntable::weaponId)
        .RuntimeField("evtId", &GameEffectTurntable::evtId)
        .RuntimeField("scoresConfig", &GameEffectTurntable::scoresConfig);
}

void GameEffectTurntable::OnStart() {
    InitEffect();
    InitData();
    InitNameText();
    if (multiple == 1 || scores.empty()) return SingleeGain();
    multiple == 2 ? DoubleGain() : TripleGain();
}

void GameEffectTurntable::InitEffect() {
    TakePlace();
    tailLenth = gold >= kCoarseRollGold ? TailLength(gold) : 1;
}

// Without a stake there are no tiers, and the plain gold is shown.
void GameEffectTurntable::InitData() {
    auto weapon = Config::GetWeapon(weaponId);
    if (!weapon && weaponId != 0)
        Log::Warning("GameEffectTurntable.InitData.configDta == null  weaponId:{0} fishId={1} fishResId={2}", weaponId,
                     fishId, fishResId);
    if (!weapon) weapon = Config::GetWeapon(Me::weaponId);
    weaponMultiple = weapon ? weapon->multiple : 0;
    scores.clear();
    multiple = 0;
    if (weaponMultiple <= 0) return;

    const int64_t won = GrossOf(gold) / weaponMultiple;
    for (const int tier : scoresConfig) {
        scores.push_back(int64_t{tier} * weaponMultiple);
        if (won >= tier) ++multiple;
    }
}

void GameEffectTurntable::InitNameText() {
    if (fishResId == kWorldBossResId)
        nameText->text = Config::Str("string_shenshoujiangli");
    else
        ShowFishName();
}

void GameEffectTurntable::SingleeGain() {
    ShowNumber(gold);
    ani->Play("ui_turntable_anim");
    RunAction(GetNode(),
              GAction::Sequence(GAction::DelayTime(3), GAction::CallFunc({this, &GameEffectTurntable::ReleaseCredit}),
                                GAction::Show(), ZoomBy(0.2f, 1.2f), Zoom(0.2f, 0), GAction::RemoveSelf()));
}

void GameEffectTurntable::DoubleGain() { ShowTiers({2.5f}); }

void GameEffectTurntable::TripleGain() { ShowTiers({2.5f, 3.5f}); }

void GameEffectTurntable::ShowTiers(std::vector<float> rollWaits) {
    rolls = rollWaits.size();
    // A win below the first tier does not roll: it shows the gold that it pays, not the tier.
    ShowNumber(multiple == 0 ? gold : NetOf(scores.at(0)));
    PlayAnimation();
    std::vector<ActionPtr> show;
    for (const float wait : rollWaits)
        show.insert(show.end(), {GAction::DelayTime(wait), GAction::CallFunc({this, &GameEffectTurntable::StartRoll})});
    show.insert(show.end(), {GAction::DelayTime(4), GAction::CallFunc({this, &GameEffectTurntable::ReleaseCredit}),
                             GAction::RemoveSelf()});
    RunAction(GetNode(), GAction::Sequence(show));
}

void GameEffectTurntable::PlayAnimation() {
    ani->Play(multiple == 3   ? "ui_turntable_triple_anim"
              : multiple == 2 ? "ui_turntable_double_anim"
                              : "ui_turntable_anim");
}

void GameEffectTurntable::StartRoll() {
    isRolling = true;
    if (GameEffect::inst) GameEffect::inst->ScreenShake_1();
}

void GameEffectTurntable::ReleaseCredit() const { EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId); }

void GameEffectTurntable::OnUpdate() {
    if (multiple <= 1 || !isRolling) return;
    // The last roll of the show lands on the gold itself, which the tiers only approach.
    const bool last = step + 1 == rolls;
    if (timer > floatNumberTime) {
        if (last) ShowNumber(gold);
        isRolling = false;
        ++step;
        timer = 0;
        return;
    }
    timer += FrameClock::Delta();
    if (scores.size() < step + 2) return Destroy(GetNode());
    const int64_t to = last ? std::max(gold, NetOf(scores[step])) : NetOf(scores[step + 1]);
    ShowNumber(Rolled(NetOf(scores[step]), to, timer / floatNumberTime, tailLenth));
}

void GameEffectFloatTurntable::Describe(Class<GameEffectFloatTurntable>& c) {
    using Self = GameEffectFloatTurntable;
    c.Field("turntable", &Self::turntable)
        .Field("text", &Self::text)
        .Field("textBlur", &Self::textBlur)
        .RuntimeField("ptFrom", &Self::ptFrom)
        .RuntimeField("ptTo", &Self::ptTo)
        .RuntimeField("seatId", &Self::seatId)
        .RuntimeField("gold", &Self::gold)
        .RuntimeField("fishId", &Self::fishId)
        .RuntimeField("fishGo", &Self::fishGo)
        .RuntimeField("scoresConfig", &Self::scoresConfig);
}

void GameEffectFloatTurntable::OnStart() {
    CountSteps();
    standing = TakePlaceOfGain(GetNode(), ptTo, seatId);
    Load(GetNode(), kCounterSparks);
}

void GameEffectFloatTurntable::CountSteps() {
    weaponMultiple = StakeOf(seatId);
    if (weaponMultiple <= 0 || scoresConfig.empty()) {
        scores = {gold};
        return;
    }
    // A value for every tier: those reached, the first one above, and zeros for the rest.
    const int64_t won = GrossOf(gold) / weaponMultiple;
    scores.assign(scoresConfig.size(), 0);
    for (size_t i = 0; i < scoresConfig.size(); ++i) {
        scores[i] = int64_t{scoresConfig[i]} * weaponMultiple;
        if (won < scoresConfig[i]) break;
        ++multiple;
    }
}

// The climb shows the tiers that the win passes; its last figure is the gold that the win pays, which a tier only
// approaches (a catch pays nine tenths of its tier) or which lies between the tiers or past them.
int64_t GameEffectFloatTurntable::ShownScore() const { return count >= multiple - 1 ? gold : scores.at(count); }

void GameEffectFloatTurntable::OnUpdate() {
    if (changeOver) return;
    if (count == 0 && timer < kOpeningSeconds) return Roll(0, ShownScore(), timer / kOpeningPace);
    Step();
    if (!changeOver && rolling) Roll(scores.at(count - 1), scores.at(count), timer);
}

void GameEffectFloatTurntable::Roll(int64_t from, int64_t to, float progress) {
    text->text = Utils::GetGainNumberString(Rolled(from, to, progress));
    timer += FrameClock::Delta();
}

void GameEffectFloatTurntable::Step() {
    if (count >= multiple - 1) {
        FlashScore();
        DismissWheel();
        Destroy(GetNode(), 6);
        changeOver = true;
    } else if (timer > 1) {
        FlashScore();
        rolling = false;
        timer = 0;
        ++count;
    }
}

void GameEffectFloatTurntable::FlashScore() {
    text->text = textBlur->text = Utils::GetGainNumberString(ShownScore());
    RunAction(text->GetNode(),
              GAction::Sequence(Zoom(0, 1.7f), Zoom(0.7f, 1), GAction::CallFunc({this, [this] { rolling = true; }})));
    RunAction(textBlur->GetNode(), GAction::Spawn(GAction::Sequence(Zoom(0.4f, 1.8f), Zoom(0, 1.7f)),
                                                  GAction::Sequence(GAction::Show(), GAction::FadeTo(0.4f, 0),
                                                                    GAction::FadeTo(0, 1), GAction::Hide())));
    Load(GetNode(), kCounterSparks);
}

void GameEffectFloatTurntable::DismissWheel() {
    RunAction(turntable, GAction::Sequence(GAction::DelayTime(1.2f),
                                           GAction::CallFunc({this, [this] { Load(GetNode(), "e_jinbi_03"); }}),
                                           Zoom(0.08f, 1.2f), Zoom(0.15f, 0), GAction::RemoveSelf()));
}

void GameEffectBigwin::Describe(Class<GameEffectBigwin>& c) {
    c.Field("text", &GameEffectBigwin::text)
        .Field("gain", &GameEffectBigwin::gain)
        .Field("durTime", &GameEffectBigwin::durTime)
        .RuntimeField("evtId", &GameEffectBigwin::evtId)
        .RuntimeField("boxId", &GameEffectBigwin::boxId);
}

void GameEffectBigwin::OnStart() {
    Destroy(GetNode(), durTime + 3);
    Audio::PlayEffect("bigwin");
    tailLenth = TailLength(gain);
    const int stake = StakeOf(Game::seatId);
    if (Game::isQvdAudioOpen && Game::playing && stake > 0 && gain / stake > kCheerRatio)
        Audio::PlayEffect("tessaly_bigwin");
}

void GameEffectBigwin::OnUpdate() {
    if (changeOver) return;
    if (timer > durTime) {
        text->text = Utils::GetGainNumberString(gain);
        changeOver = true;
        return;
    }
    timer += FrameClock::Delta();
    // Every other frame, so that the digits can be made out.
    if (++frameCount % 2 == 0) text->text = Utils::GetGainNumberString(Rolled(0, gain, timer / durTime, tailLenth));
}

}  // namespace Fish
