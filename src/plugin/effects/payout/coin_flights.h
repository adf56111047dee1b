#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/assets/object_pool.h"
#include "plugin/core/prelude.h"
#include "plugin/effects/effect_parts.h"

namespace engine {
class Text;
}

namespace Fish {

/// The coins of one effect on their way, all stepped in one pass of the effect's update. Each waits hidden, appears,
/// drops and bounces twice, hovers, and flies to its end, where it hides or goes.
class CoinPaths {
public:
    enum class AtEnd { Hide, Remove };

    /// The coin stands at `start` from now on, and appears after `wait` seconds.
    void Add(const Ref<Node>& coin, Vec2 start, Vec2 end, float wait, float lastRiseSeconds, float hover,
             float flightTime);
    /// Moves the coins on by `dt`, and gives how many of them reached their end in it.
    int Step(float dt, AtEnd atEnd);

private:
    struct Path {
        Ref<Node> coin;
        Vec2 start, end;
        float wait, lastRise, hover, flight;
        float elapsed = 0;
        bool shown = false;
    };

    static Vec2 PointAt(const Path& path, float sinceShown);

    std::vector<Path> paths_;
};

/// A heap of coins that pops out where a fish died, bounces and flies to a seat. Its creator takes it from the pool
/// of its template (`Take`), fills in the fields and calls the subclass's `Init`. When it is over it goes back to the
/// pool with its coins, and whatever box it carried is claimed as though its node had gone.
class CoinFlight : public Component {
public:
    static void Describe(Class<CoinFlight>& c);

    /// A flight from the pool of the template `prefabName`, else a new one; empty when the template cannot be loaded.
    template <class Flight>
    static Ref<Flight> Take(const Ref<Node>& layer, std::string_view prefabName) {
        return ObjectPool::GetInstance().GetPrefab<Flight>(std::string(prefabName), std::string(Effects::kBundle),
                                                           std::string(prefabName), layer);
    }

    static int GetGoldFlyCount(float fishValue);
    /// The template's coin for index 0, else a copy behind the others, which a flight from the pool has already.
    Ref<Node> Copy(int index);
    /// Hands its node to the pool of its template, whose name its node has.
    void RecycleGo();

    Ref<Node> coin;
    Vec2 ptFrom, ptTo;
    int fishType = 0;
    int fishValue = 0;  ///< Decides the number of coins.
    int seatId = 0;
    int64_t gold = 0;
    float goldDelayTime = 1;  ///< Seconds added to its life.
    bool isRecovery = false;  ///< Without it, the coins go to the boss's score panel.
    float speed = 600;        ///< UI units a second.

protected:
    enum class Edges { Ignore, StayInside };
    /// Where a number above the heap stands, and the scale at which it has a free place; none while it has none.
    struct Figure {
        Vec2 at;
        std::optional<float> scale;
    };

    CoinFlight() = default;
    /// Starts the coins and the end of the effect. For a number of `numberSize`, the heap moves to where the number
    /// stands apart from the other figures, if it can.
    Figure Launch(Edges edges, Vec2 numberSize = {});
    void OnUpdate() override;
    virtual void PutAway();

private:
    CoinPaths coins_;
    std::vector<Ref<Node>> copies_;  // Of `coin`, from earlier flights too.
};

/// A coin flight with an amount above the heap.
class NumberedCoinFlight : public CoinFlight {
public:
    static void Describe(Class<NumberedCoinFlight>& c);

    // The number pops in to that scale.
    void GoldTextFlashHigh(float multiple) const;
    void GoldTextFlashLow(float multiple) const;

    Ref<Text> gold_text;

protected:
    /// Starts the coins with the number above them; without gold, the coins alone. The number stands among the
    /// table's figures while it shows.
    void LaunchWithNumber(Edges edges, int64_t number);

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void PutAway() override;
    float Multiple() const;
    void ShowNumber(Vec2 at, float scale);

    Vec2 numberSize_;
    std::optional<double> waitingUntil_;  // While the number waits for a free place.
};

/// The payout of one catch.
class GameEffectGoldFly : public NumberedCoinFlight {
public:
    static void Describe(Class<GameEffectGoldFly>& c);

    void Init();

    int evtId = 0;
};

/// A decorative flight, whose amount is made up from the seat's stake and the fish's score.
class GameEffectGoldFlyFake : public NumberedCoinFlight {
public:
    static void Describe(Class<GameEffectGoldFlyFake>& c);

    void Init();
    void InitGoldNumber();

    int fishScore = 0;
    bool isRoundGain = false;  ///< Reports the amount to the boss's score panel.
};

/// The same, slower and without showing the amount.
class GameEffectGoldFlyFakeNoNumber : public CoinFlight {
public:
    static void Describe(Class<GameEffectGoldFlyFakeNoNumber>& c);
    GameEffectGoldFlyFakeNoNumber();

    void Init();

    int fishScore = 0;
    bool isRoundGain = false;
};

/// A "+amount" that rises and fades.
class GameEffectGoldNum : public Component {
public:
    static void Describe(Class<GameEffectGoldNum>& c);

    Ref<Text> gold_text;
    Vec2 pt;
    int seatId = 0;
    int64_t gold = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void TryToRise();

    std::optional<double> waitingUntil_;  // While it waits for a free place.
};

/// A wide cloud of twenty coins that bounce and fly to a seat.
class GameEffectGoldPie : public Component {
public:
    static void Describe(Class<GameEffectGoldPie>& c);

    Ref<Node> coin;
    Vec2 ptFrom, ptTo;
    float goldDelayTime = 0;  ///< Seconds added to its life.
    float runDelayTime = 1;   ///< Seconds before the coins appear.
    int evtId = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    CoinPaths coins_;
};

}  // namespace Fish
