#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
class TextMesh;
}  // namespace engine

namespace Fish {

class FishNode;
class TouchListener;

/// The blinking warning of a boss.
class GameEffectBossComing : public Component {
public:
    static void Describe(Class<GameEffectBossComing>& c);

    Ref<Image> img;

private:
    void OnStart() override;
};

/// The score of a boss round, with a rising "+gold" for each fish that the boss takes with it.
class GameEffectBossPanelRoundGain : public Component {
public:
    static void Describe(Class<GameEffectBossPanelRoundGain>& c);

    /// Rolls on from the last target.
    void StartRolling(int64_t target, float rollingTime);
    void _NumberTextRollingEnd() const;

    int seatId = 0;
    int64_t gain = 0;
    int bossId = 0;  ///< The fish whose kills count.
    float floatNumberTime = 1.5f;
    bool isAscend = true;  ///< Whether kills are collected.
    Ref<TextMesh> text;
    Ref<Node> backgroundPanel;
    Ref<Node> flashTextGo;  ///< Copied for each rising text.
    Ref<Node> root;         ///< Holds those copies.

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnSkillExplodeFish(ValueList arguments);
    void OnFakeGold(ValueList arguments);
    void Collect(const Value& gold);
    void RollScore();
    void RaiseText(int64_t gold) const;

    int64_t preGain = 0;
    float scoreTimer = 0;
    bool isRolling = false;
    std::deque<int64_t> ascendNumbers;
    float ascendTimer = 0;
};

/// The damage that a shot has done to a beast.
class GameEffectBeastLoseHp : public Component {
public:
    static void Describe(Class<GameEffectBeastLoseHp>& c);

    void Play(Vec2 fishPos, int64_t loseHp, int64_t userId);

    Ref<Text> hp;
};

/// Counts the bursts of a bomb: the template "effect_counter".
class GameEffectCounter : public Component {
public:
    static void Describe(Class<GameEffectCounter>& c);

    void NumberAdd();
    /// A pulse.
    void AddEffect();
    void AppareEffect();
    void DisappareEffect(float delayTime);

    Ref<TextMesh> text;
    int count = 0;

private:
    void OnStart() override { ShowCount(); }
    void ShowCount() const;
};

/// The state of a black hole, for a script to draw fish into.
class GameEffectBlackhole : public Component {
public:
    static void Describe(Class<GameEffectBlackhole>& c);

    void Init(int seat, Vec2 fishPos, int burstTimes, int fishID);

    int seatId = 0;
    std::vector<Ref<FishNode>> fishes;
    std::vector<Vec3> centers;  ///< The middle of the table at each fish's depth.

private:
    void OnDisable() override { StopListening(); }
    void StopListening();

    std::shared_ptr<TouchListener> listener;
};

}  // namespace Fish
