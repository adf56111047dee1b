#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Scatters coin flights that pay nothing over the table. The two flags are those of `GameEffect::GoldFlyFake`.
class GameEffectFakeCoin : public Object {
public:
    static void Describe(Class<GameEffectFakeCoin>& c);
    static GameEffectFakeCoin& Inst();

    // One flight from a UI point. Fish 0 stands for a random one.
    void PlayCoinEffect(int seatId, int fishResId, Vec2 position, bool isRecovery, bool isRoundGain);
    void PlayCoinEffectNoNumber(int seatId, int fishResId, Vec2 position, bool isRecovery, bool isRoundGain);

    // One flight from each fish in range, as `BattleView::GetFishesInRangeEvenly` picks them.
    void PlayFishPos(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain);
    void PlayFishPos(int seatId, Vec2 centerPos, float radius, float interval, bool isRecovery, bool isRoundGain);
    void PlayFishPosNoNumber(int seatId, float radius, float interval, bool isRecovery, bool isRoundGain);

    // One flight from somewhere in a box.
    void PlayRandomPosSingle(int seatId, Vec2 randomPos, float radiusX, float radiusY, bool isRecovery,
                             bool isRoundGain);
    void PlayRandomPosRingSingle(int seatId, Vec2 randomPos, float radius, bool isRecovery, bool isRoundGain);

    // A grid over the screen, `row` cells wide and `cow` high; each point strays by up to `random`.
    void PlayAveragePos(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain);
    void PlayAveragePosNoNumber(int seatId, int row, int cow, float random, bool isRecovery, bool isRoundGain);

    /// A random kind of fish, most often an ordinary one.
    int FakeFishInfo() const;
};

}  // namespace Fish
