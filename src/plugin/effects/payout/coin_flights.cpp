#include "plugin/effects/payout/coin_flights.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/frame_clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/assets/object_pool.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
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
/// The number grows by this much before it goes, and is gone this long after it was launched.
constexpr float kNumberLastZoom = 1.2f, kNumberSeconds = 2;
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

/// The figures of catches that show, each with the box it takes and the time it goes, so that a new one stands clear of
/// them.
struct ShownFigure {
    Ref<Node> label;
    Rect box;
    double until;
};
std::vector<ShownFigure>& ShownFigures() {
    static std::vector<ShownFigure> figures;
    std::erase_if(figures, [](const ShownFigure& figure) { return !figure.label || FrameClock::Now() > figure.until; });
    return figures;
}

/// How far `box` moves to the nearest place inside `area` where it covers no figure that shows, searched in rings of
/// a quarter of its size around it. Where there is none near, it stays.
Vec2 ClearOfFigures(const Rect& box, const Rect& area) {
    constexpr int kRings = 16;
    const std::vector<ShownFigure>& figures = ShownFigures();
    const auto coversNone = [&figures](const Rect& at) {
        return std::ranges::none_of(figures, [&at](const ShownFigure& figure) { return figure.box.Overlaps(at); });
    };
    if (coversNone(box)) return {};
    const Vec2 step{box.width / 4, box.height / 4};
    for (int ring = 1; ring <= kRings; ++ring) {
        std::optional<Vec2> nearest;
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j) {
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                const Vec2 offset{i * step.x, j * step.y};
                const Rect at{box.x + offset.x, box.y + offset.y, box.width, box.height};
                const bool inside =
                    at.x >= area.x && at.y >= area.y && at.Max().x <= area.Max().x && at.Max().y <= area.Max().y;
                if (inside && coversNone(at) && (!nearest || offset.Length() < nearest->Length())) nearest = offset;
            }
        if (nearest) return *nearest;
    }
    return {};
}

void AddShownFigure(const Ref<Node>& label, const Rect& box, float seconds) {
    ShownFigures().push_back({label, box, FrameClock::Now() + seconds});
}

/// The table's whole canvas, for figures that need not keep to the play area.
Rect WholeTable() {
    return Rect::Between({-Position::halfUIWidth, -Position::halfUIHeight},
                         {Position::halfUIWidth, Position::halfUIHeight});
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

    /// Up or down, so that a number of `numberSize` above the coins covers no other catch's figure.
    void StandClearOfFigures(const Rect& area, Vec2 numberSize) {
        anchor += ClearOfFigures(NumberBoxAt(LabelPoint(), numberSize), area);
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

Vec2 CoinFlight::Launch(Edges edges, Vec2 numberSize) {
    Heap heap(GetGoldFlyCount(static_cast<float>(fishValue)), ptFrom);
    if (edges == Edges::StayInside) heap.KeepInside(PlayArea(), numberSize);
    if (numberSize.x > 0) heap.StandClearOfFigures(edges == Edges::StayInside ? PlayArea() : WholeTable(), numberSize);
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
    return heap.LabelPoint();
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
    const bool isAnothers = isRecovery && seatId != Game::seatId, isHigh = fishType >= kStrongFlashFishType;
    gold_text->font = Asset::LoadFnt(isAnothers ? "fnt_turntable_grey" : "fnt_turntable", "fnt");
    gold_text->text = Utils::GetGainNumberString(number);
    const float multiple = isHigh ? 1.2f : 1;
    const Vec2 size = Vec2{gold_text->PreferredWidth(), label->Size().y} * (multiple * kNumberLastZoom);
    const Vec2 at = Launch(edges, size);
    label->SetLocalPosition(at);
    AddShownFigure(label, NumberBoxAt(at, size), kNumberSeconds);
    isHigh ? GoldTextFlashHigh(multiple) : GoldTextFlashLow(multiple);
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
        .RuntimeField("basicScoreConfig", &GameEffectGoldFly::basicScoreConfig)
        .RuntimeField("weaponId", &GameEffectGoldFly::weaponId)
        .RuntimeField("evtId", &GameEffectGoldFly::evtId)
        .Method("Init", &GameEffectGoldFly::Init);
}

void GameEffectGoldFly::Init() { LaunchWithNumber(Edges::StayInside, GetGoldFishBasicScore()); }

int64_t GameEffectGoldFly::GetGoldFishBasicScore() const {
    const auto weapon = Config::GetWeapon(weaponId != 0 ? weaponId : Me::weaponId);
    if (basicScoreConfig == 0 || !weapon || weapon->multiple == 0) return gold;
    return std::llrint(static_cast<long double>(weapon->multiple) * basicScoreConfig * 9 / 10);
}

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
    // It rises, and stands in the play area all the way.
    constexpr float kRise = 40, kLastRise = 10;
    const Vec2 half = Vec2{gold_text->PreferredWidth(), label->Size().y} / 2;
    Rect box = Rect::Between(pt - half, pt + half + Vec2{0, kRise + kLastRise});
    const Vec2 inside = MoveInto(box, PlayArea());
    box = {box.x + inside.x, box.y + inside.y, box.width, box.height};
    const Vec2 clear = ClearOfFigures(box, PlayArea());
    box = {box.x + clear.x, box.y + clear.y, box.width, box.height};
    label->SetLocalPosition(pt + inside + clear);
    AddShownFigure(label, box, kNumberSeconds);
    const ActionPtr pop = GAction::Sequence(Zoom(0.12f, 1.5f), Zoom(0.12f, 0.9f), Zoom(0.12f, 1));
    RunAction(label, GAction::Sequence(GAction::Spawn(GAction::MoveBy(1, {0, kRise}), pop),
                                       GAction::Spawn(GAction::MoveBy(0.5f, {0, kLastRise}), GAction::FadeTo(0.25f, 0)),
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
