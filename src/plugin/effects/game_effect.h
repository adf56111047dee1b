#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/prelude.h"
#include "plugin/effects/payout/figure_places.h"

/// The codes of a fish's `moneyEffect` list: the displays that show its gold.
namespace Fish::GoldEffect {

inline constexpr int NUMBER = 0;  ///< No display.
inline constexpr int GOLD_FLY = 1;
inline constexpr int GOLD_FLY_BIG = 2;
inline constexpr int GOLD_SCROLL = 3;
inline constexpr int GOLD_TURNTABLE = 4;
inline constexpr int FLOAT_SCROLL = 5;
inline constexpr int FLOAT_TURNTABLE = 6;
inline constexpr int BIGWIN = 7;  ///< No display.

}  // namespace Fish::GoldEffect

namespace Fish {

class FishView;

/// The table's effect layer, and the one way in to its effects. Points are UI points. An effect runs by itself and
/// removes itself; one whose template or fish row is missing is left out.
class GameEffect : public Component {
public:
    static void Describe(Class<GameEffect>& c);

    /// Empty outside the table.
    static inline Ref<GameEffect> inst;

    /// A component on a new node that covers the layer.
    template <class T>
    Ref<T> AddEffect(std::string name) {
        return AddEffectNode(std::move(name))->template Add<T>();
    }

    // Payouts. For the local seat, `isPropertyChange` credits the gold once the display has shown it, and the display
    // claims the settle box `boxId` when it goes. Without `isRecovery`, flying coins go to the boss's score panel.
    void GoldFly(int seatId, int fishResId, Vec2 fishPos, int64_t gold, int weaponId, bool isPropertyChange,
                 bool isRecovery, int boxId);
    void GoldPie(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool isRecovery, int boxId);
    void GoldPieNodelay(int seatId, Vec2 fishPos, int64_t gold, bool isPropertyChange, bool isRecovery, int boxId);
    void GoldScroll(int seatId, Vec2 fishPos, int fishId, int fishResId, int64_t gold, bool isPropertyChange,
                    bool isRecovery, int boxId);
    void GoldTurntable(int seatId, Vec2 fishPos, int fishId, int fishResId, int64_t gold, int weaponId,
                       bool isPropertyChange, bool isRecovery, int boxId);
    void FloatScroll(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId,
                     bool isPropertyChange = true);
    void FloatTurntable(int seatId, int fishId, int fishResId, Vec2 fishPos, int64_t gold, int boxId,
                        bool isPropertyChange = true);
    /// The caller has registered the credit `evtId`.
    void BigWin(int64_t gain, int evtId, int boxId);

    // Displays that credit nothing. `isRoundGain` reports the made-up amount to the boss's score panel.
    void GoldNum(int seatId, Vec2 fishPos, int64_t gold);
    void GoldFlyFake(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain);
    void GoldFlyFakeNoNumber(int seatId, int fishResId, Vec2 fishPos, bool isRecovery, bool isRoundGain);
    void PearlFly(Vec2 fishPos, Vec2 targetPos, Callback<> finish, int flyCount);
    void CompetitionFly(Vec2 fishPos, Vec2 targetPos, int itemId, int flyCount);
    void Summon(Vec2 fromPos, Vec3 destPos);
    void BossComing();
    void BeastLoseHp(Vec2 fishPos, int64_t loseHp, int64_t userId);

    // Shakes of the sea. The numbered ones give way to a custom one.
    void ScreenShake_1();
    void ScreenShake_2();
    void ScreenShake_3() { ScreenShake_2(); }
    void CameraScaleEffect();
    /// `strength` is in world units. A shake of under 8/15 s is left out.
    void ScreenShakeCustomize(float time, float strength);

    // A seat shows one mark at its cannon, of lock or of fury; ending either takes away the one that it shows.
    void LockEffect(int seatId);
    void FuryEffect(int seatId);
    void UnLockEffect(int seatId);
    void UnFuryEffect(int seatId) { UnLockEffect(seatId); }
    void FreezeEffect();
    void UnFreezeEffect();

    // Ways for a fish to die.
    void DieEffectStopAnim(const Ref<FishView>& fishView);
    void DieEffectFastAnim(const Ref<FishView>& fishView);
    void DieEffectCatchAnim(const Ref<FishView>& fishView);
    void DieEffectZoomOutFade(const Ref<FishView>& fishView);
    void DieEffectRandRotate(const Ref<FishView>& fishView);
    void DieEffectZoomIn1(const Ref<FishView>& fishView);
    void DieEffectZoomIn2(const Ref<FishView>& fishView);
    void DieEffectShake(const Ref<FishView>& fishView);
    void DieEffectFadeout1(const Ref<FishView>& fishView);
    void DieEffectFadeout2(const Ref<FishView>& fishView);
    void DieEffectRotateFade(const Ref<FishView>& fishView);
    void DieEffectRotateFade2(const Ref<FishView>& fishView);

    // Bursts; `size` is a scale.
    void Star_Particle_Small(Vec2 fishPos, float size);
    void Star_Particle_Big(Vec2 fishPos, float size);
    void Smoke_Particle(Vec2 fishPos, float size);
    void Firework_Particle(Vec2 fishPos, float size);
    void Explode_Flash(Vec2 fishPos, float size);
    void Gold_Explode(Vec2 fishPos, float size);
    void Firework_Blue(Vec2 fishPos, float size);
    void Firework_Yellow(Vec2 fishPos, float size);
    /// Coins burst out of each of the fish's explosion points.
    void GoldBigExplode(const Ref<FishView>& fishView, float delayTime);
    void GoldEruptionFall();

    Ref<Node> goTurntable;  ///< The latest; gain scrolls go behind it.
    /// Where the seats' wins stand: the layer's last child, in front of the coins and figures that come and go
    /// around them. The layer itself where its template has none.
    Ref<Node> wins;
    Ref<Node> WinLayer() const { return wins ? wins : GetNode(); }
    /// Where the catches' figures stand: in front of every coin, beneath the marquee's strip and the wins.
    Ref<Node> figures;
    Ref<Node> FigureLayer() const { return figures ? figures : GetNode(); }
    /// Where the marquee's strip lies, in front of the coins and figures that cross it and beneath the wins.
    Ref<Node> marquee;
    /// Where hints that ask for a touch on the water lie: in front of the coins that fly across them, beneath the
    /// figures, the marquee's strip and the wins.
    Ref<Node> hints;
    /// The nearest free place for a catch's figure of `box` inside `area`, in the layer's space: apart from the other
    /// figures, clear of the wins and of the marquee's strip while it runs.
    std::optional<FigurePlaces::Place> PlaceFigure(const Rect& box, Vec2 anchor, const Rect& area) const;
    FigurePlaces figurePlaces;
    std::vector<Ref<Node>> freezeGo;
    std::array<Ref<Node>, kSeatCount> LockGo;
    bool isCustomizeShake = false;
    Vec2 targetOffset{-50, -10};  ///< Added to the target of pearl and competition flights.

private:
    void OnCreate() override { inst = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// A seat that empties keeps no lock or fury mark: the server ends no skill of a player who has gone.
    void OnPlayerLeave(int64_t userId, int seatId);

    Ref<Node> AddEffectNode(std::string name);
    void SetMark(int seatId, std::string_view prefabName);
};

}  // namespace Fish
