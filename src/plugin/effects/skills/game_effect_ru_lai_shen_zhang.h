#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "plugin/core/events/payloads.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Fish {

class FishView1409;

/// The palm of the boss whose resource is 1409: the boss is drawn to the middle, a giant hand strikes two to five
/// times while the announced gain rolls up round by round, and the owner's client reports the fish in reach at the
/// last strike.
class GameEffectRuLaiShenZhang : public Component {
public:
    static void Describe(Class<GameEffectRuLaiShenZhang>& c);

    static constexpr int kMaxRounds = 5;

    void Init(int seatId, int fishId, int rounds, int64_t chip, int evtId);
    /// The shown value during a roll keeps only four leading digits.
    static int64_t TailLength(int64_t gain);

    int seatId = 0;
    int fishId = 0;
    int relativeSeat = 0;
    int64_t gain = 0;
    int evtId = -1;
    int fishResId = 0;
    int round = 1;
    Ref<Node> fishObj;
    Ref<FishView1409> fishView;
    Ref<Animator> fishAnimator;
    Ref<Node> titlePanel;
    Ref<Text> gainText;
    Ref<Node> gainTextMask;
    Ref<Animator> effectAnimator;
    bool isRolling = false;
    float timer = 0;
    float rollingTimer = 3;
    int rollingStep = 0;
    int64_t tailLenth = 1;
    std::array<int64_t, kMaxRounds + 1> gains{};
    std::array<float, kMaxRounds + 1> textScaleTime{};
    std::array<float, kMaxRounds + 1> textRollingTime{};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void FillSteps();
    void BuildTitlePanel();
    Routine Show();
    Routine StartRolling();
    void Charge();
    void Coins(float radius, float interval) const;
    void HandPlays(const char* state) const;
    void LoadPart(const char* prefabName);
    void Fire() const;
    Routine End();
    void NextStep();
    void ShowGain(int64_t value) const;
    Routine Pulse(bool isLast);
    void OnBurst(const FishGold& caught, int seat, int64_t gain, int weaponId);
    Routine KillLater(int fishId, int64_t gold, int weaponId, float delay);
    void Kill(int fishId, int64_t gold, int weaponId) const;
    void OnPlayerLeave(int64_t userId, int seat);
};

/// The palm's tip template, with its parts.
class RuLaiShenZhangTip : public Component {
public:
    static void Describe(Class<RuLaiShenZhangTip>& c);

    Ref<Node> particleObj1, particleObj2, titlePic;
};

}  // namespace Fish
