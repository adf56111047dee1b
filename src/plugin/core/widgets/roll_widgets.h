#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// Counts a label up to a number within a second, while the label swells.
class UIRollNumber : public Component {
public:
    static void Describe(Class<UIRollNumber>& c);
    /// Starts from what the label shows; one that shows no number is left alone. A lower target appears at once.
    static void Play(const Ref<Text>& label, int64_t target);

private:
    void OnUpdate() override;
    void Finish();

    int64_t from_ = 0, to_ = 0;
    float elapsed_ = 0;
    int ticks_ = 0;
};

/// A jackpot on its node's label. It never stops counting: the server's figures only set its pace.
class UIRollPool : public Component {
public:
    static void Describe(Class<UIRollPool>& c);

    void Init(int64_t value);
    /// A value below the one shown means the jackpot was won: the count starts again from 0.
    void Set(int64_t value);

private:
    void OnUpdate() override;

    int64_t curr_ = 0, next_ = 0, step_ = 0;
    bool reset_ = false;
};

/// Rolls two labels at most, a number and a percentage, which share one clock and one pair of end values.
class RollText : public Component {
public:
    static void Describe(Class<RollText>& c);

    static void InitRollText(float current, float target, const Ref<Text>& label, float seconds);
    /// Shown as "x150%".
    static void InitRollText2(float current, float target, const Ref<Text>& label, float seconds);

private:
    void OnUpdate() override;
};

}  // namespace Fish
