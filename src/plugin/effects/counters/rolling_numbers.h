#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace Fish {

/// Counts a label up to `gain`, and may pulse it at the end.
class RollingLabel : public Component {
public:
    static void Describe(Class<RollingLabel>& c);

    void RollingEndFlash() const;

    int64_t gain = 0;
    float rollTime = 2;
    bool isRollingEndFlash = false;
    Ref<Text> text;

protected:
    float timer = 0;
    bool RollingStart = false;
    bool RollingEnd = false;

private:
    virtual int64_t ValueAt(float progress) const;
    void OnUpdate() final;
};

/// Rolls anew from each `Init`.
class GameEffectRollingNumber : public RollingLabel {
public:
    static void Describe(Class<GameEffectRollingNumber>& c);

    void Init(int64_t goldNum, float seconds, bool endFlash) { Init(0, goldNum, seconds, endFlash); }
    void Init(int64_t from, int64_t goldNum, float seconds, bool endFlash);

    int64_t preGain = 0;

private:
    int64_t ValueAt(float progress) const override;
};

/// Rolls once from its first frame, for longer the more gold there is.
class GameEffectRollingNumberChangeTime : public RollingLabel {
public:
    static void Describe(Class<GameEffectRollingNumberChangeTime>& c);
    GameEffectRollingNumberChangeTime() { RollingStart = true; }

    void Init(int64_t goldNum, int64_t minGold, int64_t maxGold, float minTime, float maxTime, bool endFlash);
};

/// Rolls once from `Init`, in the template's time.
class GameEffectRollingNumberPushPushMultiple : public RollingLabel {
public:
    static void Describe(Class<GameEffectRollingNumberPushPushMultiple>& c);

    void Init(int64_t goldNum);
};

/// Rolls through several targets, with a pulse and a rest at each.
class GameEffectRollingNumberSection : public Component {
public:
    static void Describe(Class<GameEffectRollingNumberSection>& c);

    /// The first target is the one at `sections`; those from 1 up to before it follow. Throws when there is none there.
    void Init(std::vector<int64_t> targets, std::vector<float> seconds, int sections);
    void StartRolling() { startRotate = true; }

    Ref<TextMesh> text;
    float textFlashTime = 0.8f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Aim(int index);
    void EndSection();

    std::vector<int64_t> gains;
    std::vector<float> floatNumberTimes;
    bool startRotate = false;
    int step = 0, stepCounter = 0;
    float timer = 0, floatNumberTime = 0;
    int64_t gain = 0, preGain = 0, tailLenth = 1;
};

/// The gain of a round, rolled up once: the template "rollingNumber".
class GameEffectCarrierBallFloatNumber : public Component {
public:
    static void Describe(Class<GameEffectCarrierBallFloatNumber>& c);

    Ref<TextMesh> text;
    int seatId = 0;  ///< When it is the local seat, the gain is credited at the end.
    int64_t gain = 0;
    float floatNumberTime = 2.5f;

private:
    void OnStart() override;
    void OnUpdate() override;

    float timer = 0;
    int64_t tailLenth = 1;
    bool ending = false;
};

}  // namespace Fish
