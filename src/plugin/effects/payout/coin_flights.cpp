#include "plugin/effects/payout/coin_flights.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/assets/object_pool.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/game_effect_settle_box.h"

namespace Fish {
namespace {

using namespace Effects;

/// The coins of a fish whose value is above each threshold.
constexpr std::pair<float, int> kCoinsAboveValue[] = {{250, 10}, {150, 8}, {50, 7}, {20, 6},
                                                      {12, 5},   {9, 4},   {6, 3},  {3, 2}};
constexpr int kLongestRow = 5;
constexpr float kPitch = 56;
/// The first row stands this far above the heap's anchor; a bouncing coin drops this far below its place and rises
/// this far above it.
constexpr float kRowRaise = 20, kBounceDrop = 60, kBounceRise = 5;
/// The number's pivot, as a fraction of its height.
constexpr float kNumberPivot = 0.1f;
/// The number grows by this much before it goes, and is gone this long after it was launched. A strong one is at its
/// largest as it pops in.
constexpr float kNumberLastZoom = 1.2f, kNumberPeakZoom = 1.5f, kNumberSeconds = 2;
constexpr float kSecondsAfterFlight = 3.5f;
constexpr int kStrongFlashFishType = 2;
constexpr int kEmptySeatMultiple = 1000;

constexpr Vec2 kPieOffsets[] = {{-103, 168}, {-2, 184},    {103, 146},  {-68, 122},  {36, 123},   {-149, 69}, {-87, 41},
                                {6, 67},     {149, 87},    {-166, -26}, {-105, -25}, {-39, -2},   {28, 36},   {100, 27},
                                {146, 3},    {-122, -111}, {16, -60},   {125, -69},  {-29, -127}, {59, -142}};
constexpr float kPieSpeed = 800;

/// Where a number of `size` stands whose pivot is at `point`.
Rect NumberBoxAt(Vec2 point, Vec2 size) {
    return Rect::Between(point - Vec2{size.x / 2, size.y * kNumberPivot},
                         point + Vec2{size.x / 2, size.y * (1 - kNumberPivot)});
}

/// The nearest free place for a catch's figure, when there is a table to look in; else where it is.
std::optional<FigurePlaces::Place> PlaceOfFigure(const Rect& box, Vec2 anchor, const Rect& area) {
    if (!GameEffect::inst) return FigurePlaces::Place{};
    return GameEffect::inst->PlaceFigure(box, anchor, area);
}

void TakePlaceOfFigure(const Ref<Node>& label, const Rect& box, float seconds) {
    if (GameEffect::inst) GameEffect::inst->figurePlaces.Take(label, box, seconds);
}

/// Catch figures stand in front of every coin.
Ref<Node> FigureLayerOr(const Ref<Node>& fallback) {
    return GameEffect::inst ? GameEffect::inst->FigureLayer() : fallback;
}

/// How long a figure that finds no free place waits for one, before it is left out, and how often it looks again
/// meanwhile: a burst can leave many waiting at once.
constexpr float kFigurePatience = 1, kLookAgainSeconds = 0.1f;

/// Whether this frame begins a new look-again period.
bool IsTimeToLookAgain() {
    const double now = FrameClock::Now();
    return std::floor(now / kLookAgainSeconds) != std::floor((now - FrameClock::Delta()) / kLookAgainSeconds);
}

/// Where the coins of a flight lie: in one row, or in two of which the second may be one short.
struct Heap {
    Heap(int coins, Vec2 center) : count(coins), perRow(coins > kLongestRow ? (coins + 1) / 2 : coins) {
        anchor = center + Vec2{-(perRow - 1) * kPitch / 2, count >= 7 ? kPitch / 2 : kPitch};
    }

    /// The coins as they bounce, and a number of `numberSize` above them, inside `area`.
    void KeepInside(const Rect& area, Vec2 numberSize) {
        const float radius = kPitch / 2, lowestRow = count > perRow ? kPitch : 0;
        Vec2 min = anchor + Vec2{-radius, kRowRaise - lowestRow - kBounceDrop - radius},
             max = anchor + Vec2{(perRow - 1) * kPitch + radius, kRowRaise + kBounceRise + radius};
        if (numberSize.x > 0) {
            const Rect number = NumberBoxAt(LabelPoint(), numberSize);
            min = {std::min(min.x, number.x), std::min(min.y, number.y)};
            max = {std::max(max.x, number.Max().x), std::max(max.y, number.Max().y)};
        }
        anchor += MoveInto(Rect::Between(min, max), area);
    }

    /// Moves to the nearest place where a number of `numberSize` above the coins, at the scale found, covers no other
    /// catch's figure, win or strip; stays where it is when there is none.
    std::optional<FigurePlaces::Place> StandClearOfFigures(const Rect& area, Vec2 numberSize) {
        const Vec2 point = LabelPoint();
        const auto place = PlaceOfFigure(NumberBoxAt(point, numberSize), point, area);
        if (place) anchor += place->offset;
        return place;
    }

    Vec2 CoinPoint(int row, int column) const {
        const float indent = row > 0 && count % 2 == 1 ? kPitch / 2 : 0;
        return anchor + Vec2{column * kPitch + indent, kRowRaise - row * kPitch};
    }

    /// Above the middle of the heap, so that it stays over the coins where they were moved.
    Vec2 LabelPoint() const {
        return {anchor.x + (perRow - 1) * kPitch / 2, anchor.y + (count > kLongestRow ? kPitch : kPitch / 2)};
    }

    int count, perRow;
    Vec2 anchor;  // The left end of the first row.
};

/// After it appears, a coin drops, bounces twice and comes to rest this far from where it appeared.
struct BounceLeg {
    float seconds;
    float dy;
    EaseType ease;
};
constexpr BounceLeg kBounce[] = {{Frames(5), -kBounceDrop, EaseType::Linear},
                                 {Frames(8), kBounceRise, EaseType::SineInOut},
                                 {Frames(8), -40, EaseType::SineInOut}};
constexpr float kRestDy = -20;

Vec2 Between(Vec2 from, Vec2 to, EaseType ease, float t) { return from + (to - from) * EaseManager::Evaluate(ease, t); }

void FlashNumber(const Ref<Node>& label, const ActionPtr& popIn, float scale) {
    label->SetActive(false);
    RunAction(label, GAction::Sequence(Zoom(0, 0), GAction::DelayTime(0.3f), GAction::Show(), popIn,
                                       GAction::DelayTime(1), Zoom(0.1f, kNumberLastZoom * scale), Zoom(0.2f, 0)));
}

int64_t MadeUpGold(int seatId, int fishScore) {
    const PlayerPtr player = FindPlayer(seatId);
    return int64_t{fishScore} * (player ? player->curWeapon.multiple : kEmptySeatMultiple);
}

}  // namespace

void CoinFlight::Describe(Class<CoinFlight>& c) {
    c.Field("coin", &CoinFlight::coin)
        .Field("speed", &CoinFlight::speed)
        .Field("goldDelayTime", &CoinFlight::goldDelayTime)
        .RuntimeField("ptFrom", &CoinFlight::ptFrom)
        .RuntimeField("ptTo", &CoinFlight::ptTo)
        .RuntimeField("fishType", &CoinFlight::fishType)
        .RuntimeField("fishValue", &CoinFlight::fishValue)
        .RuntimeField("seatId", &CoinFlight::seatId)
        .RuntimeField("gold", &CoinFlight::gold)
        .RuntimeField("isRecovery", &CoinFlight::isRecovery)
        .Method("RecycleGo", &CoinFlight::RecycleGo);
}

int CoinFlight::GetGoldFlyCount(float fishValue) {
    for (const auto& [threshold, coins] : kCoinsAboveValue)
        if (fishValue > threshold) return coins;
    return 1;
}

Ref<Node> CoinFlight::Copy(int index) {
    if (index == 0) return coin;
    const size_t copy = index - 1;
    if (copy < copies_.size() && copies_[copy]) return copies_[copy];
    const Ref<Node> made = CopyBehind(coin, index);
    copies_.resize(std::max(copies_.size(), copy + 1));
    copies_[copy] = made;
    return made;
}

void CoinFlight::RecycleGo() { ObjectPool::GetInstance().RecyclePrefab(GetNode()->Name(), GetNode()); }

void CoinFlight::PutAway() {
    coins_ = {};
    while (const Ref<GameEffectSettleBox> box = GetNode()->Get<GameEffectSettleBox>()) DestroyComponentImmediate(box);
    RecycleGo();
}

CoinFlight::Figure CoinFlight::Launch(Edges edges, Vec2 numberSize) {
    Heap heap(GetGoldFlyCount(static_cast<float>(fishValue)), ptFrom);
    if (edges == Edges::StayInside) heap.KeepInside(PlayArea(), numberSize);
    std::optional<FigurePlaces::Place> place;
    if (numberSize.x > 0) {
        // Coins may spill anywhere; a number stands in the play area all the same, its coins under it.
        if (edges == Edges::Ignore) heap.anchor += MoveInto(NumberBoxAt(heap.LabelPoint(), numberSize), PlayArea());
        place = heap.StandClearOfFigures(PlayArea(), numberSize);
    }
    if (!isRecovery) ptTo = Position::GetBossScorePanelPositionUI();
    const float flightTime = speed > 0 ? (ptTo - ptFrom).Length() / speed : 0;

    for (int i = 0; i < heap.count; ++i) {
        const int row = i / heap.perRow, column = i % heap.perRow;
        const float rowDelay = row > 0 ? Frames(heap.perRow) : 0;
        coins_.Add(Copy(i), heap.CoinPoint(row, column), ptTo, rowDelay + Frames(2 * column + 5), Frames(8),
                   std::max(Frames(2) - rowDelay, 0.f), flightTime);
    }
    // The coins that an earlier flight of this node had and this one has not stay hidden.
    for (size_t copy = heap.count > 0 ? heap.count - 1 : 0; copy < copies_.size(); ++copy)
        if (copies_[copy]) copies_[copy]->SetActive(false);
    Schedule::After(flightTime + kSecondsAfterFlight + goldDelayTime, {this, &CoinFlight::PutAway});
    return {heap.LabelPoint(), place ? std::optional(place->scale) : std::nullopt};
}

void CoinFlight::OnUpdate() {
    const int arrived = coins_.Step(FrameClock::Delta(), CoinPaths::AtEnd::Hide);
    if (seatId != Game::seatId) return;
    for (int i = 0; i < arrived; ++i) Audio::PlayEffect("gold_fly");
}

void CoinPaths::Add(const Ref<Node>& coin, Vec2 start, Vec2 end, float wait, float lastRiseSeconds, float hover,
                    float flightTime) {
    coin->SetActive(false);
    coin->SetLocalPosition(start);
    paths_.push_back({coin, start, end, wait, lastRiseSeconds, hover, flightTime});
}

Vec2 CoinPaths::PointAt(const Path& path, float sinceShown) {
    float t = sinceShown;
    Vec2 from = path.start;
    for (const BounceLeg& leg : kBounce) {
        const Vec2 to = path.start + Vec2{0, leg.dy};
        if (t < leg.seconds) return Between(from, to, leg.ease, t / leg.seconds);
        t -= leg.seconds;
        from = to;
    }
    const Vec2 rest = path.start + Vec2{0, kRestDy};
    if (t < path.lastRise) return Between(from, rest, EaseType::Linear, t / path.lastRise);
    t -= path.lastRise + path.hover;
    if (t < 0) return rest;
    if (t < path.flight) return Between(rest, path.end, EaseType::QuadIn, t / path.flight);
    return path.end;
}

int CoinPaths::Step(float dt, AtEnd atEnd) {
    float bounce = 0;
    for (const BounceLeg& leg : kBounce) bounce += leg.seconds;
    int arrived = 0;
    for (Path& path : paths_) {
        if (!path.coin) continue;
        path.elapsed += dt;
        if (path.elapsed < path.wait) continue;
        if (!std::exchange(path.shown, true)) path.coin->SetActive(true);
        const float sinceShown = path.elapsed - path.wait;
        path.coin->SetLocalPosition(PointAt(path, sinceShown));
        if (sinceShown < bounce + path.lastRise + path.hover + path.flight) continue;
        ++arrived;
        if (atEnd == AtEnd::Hide)
            path.coin->SetActive(false);
        else
            Destroy(path.coin);
        path.coin = nullptr;
    }
    std::erase_if(paths_, [](const Path& path) { return !path.coin; });
    return arrived;
}

void NumberedCoinFlight::Describe(Class<NumberedCoinFlight>& c) {
    c.Base<CoinFlight>().Field("gold_text", &NumberedCoinFlight::gold_text);
}

void NumberedCoinFlight::LaunchWithNumber(Edges edges, int64_t number) {
    const Ref<Node> label = gold_text->GetNode();
    if (gold <= 0) {
        label->SetActive(false);
        Launch(edges);
        return;
    }
    const bool isAnothers = isRecovery && seatId != Game::seatId;
    gold_text->font = Asset::LoadFnt(isAnothers ? "fnt_turntable_grey" : "fnt_turntable", "fnt");
    gold_text->text = Utils::GetGainNumberString(number);
    // The box that the number takes at its largest.
    const float peak = fishType >= kStrongFlashFishType ? kNumberPeakZoom : kNumberLastZoom;
    numberSize_ = Vec2{gold_text->PreferredWidth(), label->Size().y} * (Multiple() * peak);
    const Figure figure = Launch(edges, numberSize_);
    label->SetParent(FigureLayerOr(GetNode()));
    label->SetLocalPosition(figure.at);
    label->SetActive(false);
    if (figure.scale)
        ShowNumber(figure.at, *figure.scale);
    else
        waitingUntil_ = FrameClock::Now() + kFigurePatience;
}

float NumberedCoinFlight::Multiple() const { return fishType >= kStrongFlashFishType ? 1.2f : 1; }

void NumberedCoinFlight::ShowNumber(Vec2 at, float scale) {
    waitingUntil_.reset();
    const Ref<Node> label = gold_text->GetNode();
    label->SetLocalPosition(at);
    TakePlaceOfFigure(label, NumberBoxAt(at, numberSize_ * scale), kNumberSeconds);
    const float multiple = Multiple() * scale;
    fishType >= kStrongFlashFishType ? GoldTextFlashHigh(multiple) : GoldTextFlashLow(multiple);
}

// A number that found no place waits above its coins until one comes free nearby, and is left out after a while.
void NumberedCoinFlight::OnUpdate() {
    CoinFlight::OnUpdate();
    if (!waitingUntil_) return;
    if (FrameClock::Now() > *waitingUntil_) {
        waitingUntil_.reset();
        return;
    }
    if (!IsTimeToLookAgain()) return;
    const Vec2 at = gold_text->GetNode()->LocalPosition().xy();
    if (const auto place = PlaceOfFigure(NumberBoxAt(at, numberSize_), at, PlayArea()))
        ShowNumber(at + place->offset, place->scale);
}

// The number stands among the figures while it shows, and comes back with the flight.
void NumberedCoinFlight::PutAway() {
    waitingUntil_.reset();
    if (gold_text && gold_text->GetNode()->Parent() != GetNode()) gold_text->GetNode()->SetParent(GetNode());
    CoinFlight::PutAway();
}

void NumberedCoinFlight::OnDestroy() {
    if (gold_text && gold_text->GetNode()->Parent() != GetNode()) Destroy(gold_text->GetNode());
}

void NumberedCoinFlight::GoldTextFlashHigh(float multiple) const {
    const ActionPtr popIn = GAction::Sequence(Zoom(Frames(5), 1.5f * multiple)->Ease(EaseType::QuadOut),
                                              GAction::DelayTime(Frames(1)), Zoom(0.1f, multiple));
    FlashNumber(gold_text->GetNode(), popIn, multiple);
}

void NumberedCoinFlight::GoldTextFlashLow(float multiple) const {
    FlashNumber(gold_text->GetNode(), Zoom(0.2f, multiple)->Ease(EaseType::QuadOut), multiple);
}

void GameEffectGoldFly::Describe(Class<GameEffectGoldFly>& c) {
    c.Base<NumberedCoinFlight>()
        .RuntimeField("evtId", &GameEffectGoldFly::evtId)
        .Method("Init", &GameEffectGoldFly::Init);
}

// The number is the gold that the catch pays, the one that lands on the balance.
void GameEffectGoldFly::Init() { LaunchWithNumber(Edges::StayInside, gold); }

void GameEffectGoldFlyFake::Describe(Class<GameEffectGoldFlyFake>& c) {
    c.Base<NumberedCoinFlight>()
        .RuntimeField("fishScore", &GameEffectGoldFlyFake::fishScore)
        .RuntimeField("isRoundGain", &GameEffectGoldFlyFake::isRoundGain)
        .Method("Init", &GameEffectGoldFlyFake::Init);
}

void GameEffectGoldFlyFake::Init() {
    InitGoldNumber();
    LaunchWithNumber(Edges::Ignore, gold);
    if (isRoundGain) EventCenter::Trigger(Events::EVT_FAKE_GOLD, gold);
}

void GameEffectGoldFlyFake::InitGoldNumber() { gold = MadeUpGold(seatId, fishScore); }

void GameEffectGoldFlyFakeNoNumber::Describe(Class<GameEffectGoldFlyFakeNoNumber>& c) {
    c.Base<CoinFlight>()
        .RuntimeField("fishScore", &GameEffectGoldFlyFakeNoNumber::fishScore)
        .RuntimeField("isRoundGain", &GameEffectGoldFlyFakeNoNumber::isRoundGain)
        .Method("Init", &GameEffectGoldFlyFakeNoNumber::Init);
}

GameEffectGoldFlyFakeNoNumber::GameEffectGoldFlyFakeNoNumber() { speed = 300; }

void GameEffectGoldFlyFakeNoNumber::Init() {
    gold = MadeUpGold(seatId, fishScore);
    Launch(Edges::StayInside);
    if (isRoundGain) EventCenter::Trigger(Events::EVT_FAKE_GOLD, gold);
}

void GameEffectGoldNum::Describe(Class<GameEffectGoldNum>& c) {
    c.Field("gold_text", &GameEffectGoldNum::gold_text)
        .RuntimeField("pt", &GameEffectGoldNum::pt)
        .RuntimeField("seatId", &GameEffectGoldNum::seatId)
        .RuntimeField("gold", &GameEffectGoldNum::gold);
}

void GameEffectGoldNum::OnStart() {
    const Ref<Node> label = gold_text->GetNode();
    label->SetLocalScale({0.1f, 0.1f, 1});
    gold_text->font = Asset::LoadFnt(seatId == Game::seatId ? "fnt01" : "fnt05", "fnt");
    gold_text->text = Format("+{0}", gold);
    label->SetActive(false);
    waitingUntil_ = FrameClock::Now() + kFigurePatience;
    TryToRise();
}

void GameEffectGoldNum::OnUpdate() {
    if (!waitingUntil_) return;
    if (FrameClock::Now() > *waitingUntil_) {
        waitingUntil_.reset();
        Destroy(GetNode());
        return;
    }
    if (IsTimeToLookAgain()) TryToRise();
}

// It rises, and stands in the play area all the way, in a place of its own.
void GameEffectGoldNum::TryToRise() {
    constexpr float kRise = 40, kLastRise = 10;
    const Ref<Node> label = gold_text->GetNode();
    // As wide as it pops.
    const Vec2 half = Vec2{gold_text->PreferredWidth() * 1.5f, label->Size().y} / 2;
    Rect box = Rect::Between(pt - half, pt + half + Vec2{0, kRise + kLastRise});
    const Vec2 inside = MoveInto(box, PlayArea());
    box = {box.x + inside.x, box.y + inside.y, box.width, box.height};
    const Vec2 from = pt + inside;
    const auto place = PlaceOfFigure(box, from, PlayArea());
    if (!place) return;
    waitingUntil_.reset();
    const Vec2 at = from + place->offset;
    box = Rect::Between(at + (box.Min() - from) * place->scale, at + (box.Max() - from) * place->scale);
    label->SetLocalPosition(at);
    label->SetActive(true);
    TakePlaceOfFigure(label, box, kNumberSeconds);
    const float scale = place->scale;
    const ActionPtr pop = GAction::Sequence(Zoom(0.12f, 1.5f * scale), Zoom(0.12f, 0.9f * scale), Zoom(0.12f, scale));
    RunAction(label, GAction::Sequence(
                         GAction::Spawn(GAction::MoveBy(1, {0, kRise * scale}), pop),
                         GAction::Spawn(GAction::MoveBy(0.5f, {0, kLastRise * scale}), GAction::FadeTo(0.25f, 0)),
                         GAction::RemoveSelf()));
    Destroy(GetNode(), 2.2f);
}

void GameEffectGoldPie::Describe(Class<GameEffectGoldPie>& c) {
    c.Field("coin", &GameEffectGoldPie::coin)
        .Field("goldDelayTime", &GameEffectGoldPie::goldDelayTime)
        .Field("runDelayTime", &GameEffectGoldPie::runDelayTime)
        .RuntimeField("ptFrom", &GameEffectGoldPie::ptFrom)
        .RuntimeField("ptTo", &GameEffectGoldPie::ptTo)
        .RuntimeField("evtId", &GameEffectGoldPie::evtId);
}

void GameEffectGoldPie::OnStart() {
    float longestFlight = 0;
    for (int i = 0; i < std::ssize(kPieOffsets); ++i) {
        const Vec2 start = Scatter(ptFrom + kPieOffsets[i], {20, 20});
        const float flightTime = (ptTo - start).Length() / kPieSpeed;
        longestFlight = std::max(longestFlight, flightTime);

        coins_.Add(CopyBehind(coin, i), start, ptTo, runDelayTime, Frames(5), 0, flightTime);
    }
    Destroy(GetNode(), longestFlight + 3 + goldDelayTime);
}

void GameEffectGoldPie::OnUpdate() { coins_.Step(FrameClock::Delta(), CoinPaths::AtEnd::Remove); }

}  // namespace Fish
