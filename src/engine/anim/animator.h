#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"

namespace engine {

/// A test of one parameter: "isShow", "not isShow", "aniType == 2"; also `!=`, `<` and `>`.
struct AnimatorCondition {
    enum class Comparison : uint8_t { Equal, Unequal, Less, Greater };

    static AnimatorCondition Parse(const Value& notation);
    bool HoldsFor(int value) const;

    std::string parameter;  ///< Empty when there is no condition.
    Comparison comparison = Comparison::Unequal;
    int operand = 0;
};

template <>
struct Convert<AnimatorCondition> : ConvertsByParsing<AnimatorCondition> {};

/// A clip with the ways into and out of it.
struct AnimatorState : Clip {
    static void Describe(Class<AnimatorState>& c);

    int layer = 0;
    /// Without `from`, the state is entered each time this becomes true.
    AnimatorCondition when;
    /// With it, the state is entered from these states as soon as `when` is true.
    std::vector<std::string> from;
    /// Follows when the clip has played through.
    std::string next;
    /// Seconds of cross-fade when `when` or `next` leads here.
    float fade = 0;
    /// Classes whose static `OnStateExit(Ref<Animator>)` is called when the state is left.
    std::vector<std::string> behaviours;
};

/// Where a layer of an animator stands.
struct AnimatorStateInfo {
    static void Describe(Class<AnimatorStateInfo>& c);

    std::string name;          ///< Empty when the layer plays nothing.
    float length = 0;          ///< Seconds at speed 1.
    float normalizedTime = 0;  ///< Lengths played: goes on past 1.
};

/// A state machine of clips (docs/animation.md). It starts in its default state, and returns to that and to its
/// first parameter values whenever its node goes inactive.
class Animator : public ClipPlayer {
public:
    static void Describe(Class<Animator>& c);

    /// Enters the state on its own layer, unless it is in mid-play there. An unknown state is only a warning.
    void Play(std::string_view state);
    /// Plays the state from that point, even if it is playing already.
    void Restart(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) { return FindClip(state) != kNoClip; }
    AnimatorStateInfo CurrentState(int layer = 0);

    // A parameter that was never set is 0.
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }
    /// True until it has led into a state.
    void SetTrigger(std::string_view parameter);

    NamedClips<AnimatorState> states;
    /// `default` in templates: the first state when it is empty, and no state at all for "none".
    std::string defaultState;
    std::map<std::string, int, std::less<>> parameters;  ///< The first values.

private:
    struct Setting {
        int value = 0;
        bool isTrigger = false;
    };

    void OnDisable() override;
    void ListClips() override;
    void StartDefault() override;
    void Steer(int layer) override;
    bool Steers(int layer) const override;

    const AnimatorState& StateAt(int index) const { return *states.at(index).second; }
    void CheckLinks(const std::string& name, const AnimatorState& state);
    void Set(std::string_view parameter, Setting setting);
    void EnterByCondition(int state);
    void Enter(int state, double time, float fadeSeconds);

    std::map<std::string, Setting, std::less<>> settings_;
    /// By state: the states whose `from` names it, in order.
    std::vector<std::vector<int>> entries_;
    /// By state: whether a `from` or its `next` leads out of it, so that it must be steered each frame.
    std::vector<bool> leadsOn_;
};

}  // namespace engine
