/*
 * Turns a seat and a way of choosing points into coin flights of GameEffect. The points come from
 * fish near a centre, from a scatter around one point or from a grid over the screen, and they
 * pass through PlayCoinEffect or PlayCoinEffectNoNumber. Those two replace fish 0 by a drawn kind
 * and do nothing while GameEffect has no instance. The NoNumber paths over fish and grid also drop
 * points outside the screen, which the numbered paths keep.
 */
#include "plugin/effects/payout/game_effect_fake_coin.h"

#include "engine/base/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"

namespace Fish {
namespace {

constexpr int kAnyFish = 0;
constexpr int kFirstCommonFish = 1101, kLastCommonFish = 1113;

// Points are measured from the middle of the screen, and one exactly on the edge still counts: at
// a width of 1280, x may run from -640 to 640.
bool IsOnScreen(Vec2 point) {
    const Vec2 half = Screen::Size() / 2;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

/// Column by column. The stray in x adds up along a column, which makes the columns wander.
std::vector<Vec2> GridPoints(int cellsWide, int cellsHigh, float stray) {
    // No cells along an axis gives step 0, which avoids a division by zero and starts that axis in
    // the middle. Steps are whole: 1000 over 3 cells gives 333, so the grid ends just short of the
    // edge.
    const auto spacing = [](float length, int cells) { return cells == 0 ? 0 : static_cast<int>(length) / cells; };
    const int stepX = spacing(Screen::Size().x, cellsWide), stepY = spacing(Screen::Size().y, cellsHigh);
    std::vector<Vec2> points;
    // Both loops include the far border, so 4 by 2 cells make 5 * 3 = 15 points.
    for (int i = 0; i <= cellsWide; ++i) {
        float x = (i - cellsWide / 2.f) * stepX;
        for (int j = 0; j <= cellsHigh; ++j) {
            // The y starts from the grid each time, so the third point of a column may be off by
            // three strays in x but by one in y.
            points.push_back(Effects::Scatter({x, (j - cellsHigh / 2.f) * stepY}, {stray, stray}));
            x = points.back().x;
        }
    }
    return points;
}

}  // namespace

void GameEffectFakeCoin::Describe(Class<GameEffectFakeCoin>& c) {
    using Self = GameEffectFakeCoin;
    c.Static("Inst", &Inst)
        .Method("PlayFishPos", static_cast<void (Self::*)(int, float, float, bool, bool)>(&Self::PlayFishPos))
        .Method("PlayFishPos", static_cast<void (Self::*)(int, Vec2, float, float, bool, bool)>(&Self::PlayFishPos))
        .Method("PlayAveragePos", &Self::PlayAveragePos)
        .Method("PlayRandomPosRingSingle", &Self::PlayRandomPosRingSingle)
        .Method("PlayCoinEffect", &Self::PlayCoinEffect);
}

GameEffectFakeCoin& GameEffectFakeCoin::Inst() {
    static GameEffectFakeCoin instance;
    return instance;
}

// Of the 19 numbers in the first draw 13 are common fish, about 68%; the second keeps 5 of 9,
// about 18% overall, and the remaining 14% get 1302 to 1306.
int GameEffectFakeCoin::FakeFishInfo() const {
    // Each draw that overshoots its family of fish falls through to a rarer one.
    if (const int common = Random::Range(kFirstCommonFish, 1120); common <= kLastCommonFish) return common;
    if (const int golden = Random::Range(1201, 1210); golden <= 1205) return golden;
    return Random::Range(1302, 1307);
}

void GameEffectFakeCoin::PlayCoinEffect(int seatId, int fishResId, Vec2 position, bool isRecovery, bool isRoundGain) {
    if (fishResId == kAnyFish) fishResId = FakeFishInfo();
    if (GameEffect::inst) GameEffect::inst->GoldFlyFake(seatId, fishResId, position, isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayCoinEffectNoNumber(int seatId, int fishResId, Vec2 position, bool isRecovery,
                                                bool isRoundGain) {
    if (fishResId == kAnyFish) fishResId = FakeFishInfo();
    if (GameEffect::inst) GameEffect::inst->GoldFlyFakeNoNumber(seatId, fishResId, position, isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayFishPos(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain) {
    PlayFishPos(seatId, {}, radius, interval, isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayFishPos(int seatId, Vec2 centerPos, float radius, float interval, bool isRecovery,
                                     bool isRoundGain) {
    const Ref<BattleView> view = BattleView::Current();
    if (!view) return;
    // A fish whose kind reads as 0 flies with a drawn one.
    for (const int fishId : view->GetFishesInRangeEvenly(centerPos, radius, interval))
        PlayCoinEffect(seatId, view->GetFishResID(fishId), view->GetFishPosUI(fishId), isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayFishPosNoNumber(int seatId, float radius, float interval, bool isRecovery,
                                             bool isRoundGain) {
    const Ref<GameView> view = GameView::inst;
    if (!view) return;
    for (const int fishId : view->GetFishesInRangeEvenly({}, radius, interval)) {
        const Vec2 point = view->GetFishPosUI(fishId);
        if (IsOnScreen(point))
            PlayCoinEffectNoNumber(seatId, view->GetFishResID(fishId), point, isRecovery, isRoundGain);
    }
}

void GameEffectFakeCoin::PlayRandomPosSingle(int seatId, Vec2 randomPos, float radiusX, float radiusY, bool isRecovery,
                                             bool isRoundGain) {
    const Vec2 point = Effects::Scatter(randomPos, {radiusX, radiusY});
    // Stays with the common fish, where kAnyFish could also draw a rarer kind. The upper bound of
    // the draw is left out, hence the + 1.
    PlayCoinEffect(seatId, Random::Range(kFirstCommonFish, kLastCommonFish + 1), point, isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayRandomPosRingSingle(int seatId, Vec2 randomPos, float radius, bool isRecovery,
                                                 bool isRoundGain) {
    // Equal radii make the box a square, so a point near a corner can lie farther from the middle
    // than `radius`.
    PlayRandomPosSingle(seatId, randomPos, radius, radius, isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayAveragePos(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain) {
    for (const Vec2 point : GridPoints(row, cow, random))
        PlayCoinEffect(seatId, kAnyFish, point, isRecovery, isRoundGain);
}

void GameEffectFakeCoin::PlayAveragePosNoNumber(int seatId, int row, int cow, float random, bool isRecovery,
                                                bool isRoundGain) {
    // The border points lie at or near the edge, so the stray can push some of them out, and those
    // start no flight.
    for (const Vec2 point : GridPoints(row, cow, random))
        if (IsOnScreen(point)) PlayCoinEffectNoNumber(seatId, kAnyFish, point, isRecovery, isRoundGain);
}

}  // namespace Fish
