/*
 * Runs a state machine on top of ClipPlayer, with a state's index in `states` serving as its clip
 * index too. ListClips registers the clips and works out which states lead to which. After that a
 * state is entered by a direct call, by a parameter that makes its condition true, or by Steer,
 * which follows `from` and `next`. These all end in Enter, which starts the clip on the state's
 * layer and then tells the behaviours of the state that was left. Parameters that were set are
 * kept in `settings_` and hide the first values in `parameters` until the node goes inactive.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr std::string_view kNoDefault = "none";

// Fails for an unknown class as well as for a missing or non-static method. CheckLinks calls this
// only for its exception, so that a wrong name shows when the states are listed and not when one
// is first left.
const MethodInfo& ExitMethodOf(const std::string& behaviour) {
    const ClassInfo* type = Registry::Find(behaviour);
    const MethodInfo* method = type ? type->FindMethod("OnStateExit", 1) : nullptr;
    if (!method || !method->isStatic) throw Error("'{0}' is no state behaviour", behaviour);
    return *method;
}

}  // namespace

AnimatorCondition AnimatorCondition::Parse(const Value& notation) {
    constexpr std::pair<std::string_view, Comparison> kSigns[] = {
        {"==", Comparison::Equal}, {"!=", Comparison::Unequal}, {"<", Comparison::Less}, {">", Comparison::Greater}};
    const std::string text = notation.AsText();
    const std::vector<std::string> words = Split(text, ' ');
    // A lone name keeps the default test, `!= 0`, so "isShow" holds for 1 and also for -3, while
    // "not isShow" holds for 0 alone. The text is split at spaces, so a sign needs one on either
    // side.
    if (words.size() == 1) return {words[0]};
    if (words.size() == 2 && words[0] == "not") return {words[1], Comparison::Equal};
    for (const auto& [sign, comparison] : kSigns)
        if (words.size() == 3 && words[1] == sign) return {words[0], comparison, ParseInt(words[2])};
    throw Error("expected a condition like 'isShow', 'not isShow' or 'aniType == 2', not '{0}'", text);
}

bool AnimatorCondition::HoldsFor(int value) const {
    switch (comparison) {
        case Comparison::Equal: return value == operand;
        case Comparison::Unequal: return value != operand;
        case Comparison::Less: return value < operand;
        case Comparison::Greater: return value > operand;
    }
    return false;
}

void AnimatorState::Describe(Class<AnimatorState>& c) {
    c.Base<Clip>()
        .Field("layer", &AnimatorState::layer)
        .Field("when", &AnimatorState::when)
        .Field("from", &AnimatorState::from)
        .Field("next", &AnimatorState::next)
        .Field("fade", &AnimatorState::fade)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorStateInfo::Describe(Class<AnimatorStateInfo>& c) {
    c.ReadOnlyField("name", &AnimatorStateInfo::name)
        .ReadOnlyField("length", &AnimatorStateInfo::length)
        .ReadOnlyField("normalizedTime", &AnimatorStateInfo::normalizedTime);
}

void Animator::Describe(Class<Animator>& c) {
    c.Base<ClipPlayer>()
        .Field("states", &Animator::states)
        .Field("default", &Animator::defaultState)
        .Field("parameters", &Animator::parameters)
        .Method("Play", &Animator::Play)
        .Method("Restart", &Animator::Restart)
        .Method(
            "Restart", +[](Animator& self, std::string_view state) { self.Restart(state); })
        .Method("CrossFade", &Animator::CrossFade)
        .Method("HasState", &Animator::HasState)
        .Method("CurrentState", &Animator::CurrentState)
        .Method(
            "CurrentState", +[](Animator& self) { return self.CurrentState(); })
        .Method("SetInteger", &Animator::SetInteger)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("SetBool", &Animator::SetBool)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::ListClips() {
    for (auto& [name, state] : states) {
        // A state given without any data becomes one with the defaults, since StateAt dereferences
        // every entry.
        if (!state) state = std::make_shared<AnimatorState>();
        AddClip(name, state);
    }
    entries_.assign(states.size(), {});
    leadsOn_.clear();
    // Turns the `from` lists round. If state 1 has `from: [idle]` and idle is state 0,
    // `entries_[0]` becomes {1} and `leadsOn_[0]` true. Entries are in the order of `states`,
    // which decides who wins in Steer.
    for (size_t left = 0; left < states.size(); ++left) {
        for (size_t entered = 0; entered < states.size(); ++entered)
            if (std::ranges::count(StateAt(entered).from, states.at(left).first) > 0) entries_[left].push_back(entered);
        leadsOn_.push_back(!StateAt(left).next.empty() || !entries_[left].empty());
    }
    // Waits until all clips are added, as a state may name one that is listed after it.
    for (const auto& [name, state] : states) CheckLinks(name, *state);
}

void Animator::CheckLinks(const std::string& name, const AnimatorState& state) {
    const auto check = [&](const std::string& other) {
        if (!HasState(other)) throw Error("state '{0}' of '{1}': no state '{2}'", name, GetNode()->Path(), other);
    };
    if (!state.next.empty()) check(state.next);
    for (const std::string& source : state.from) check(source);
    for (const std::string& behaviour : state.behaviours) ExitMethodOf(behaviour);
    if (state.layer < 0 || state.layer >= kLayers) throw Error("state '{0}': no layer {1}", name, state.layer);
}

void Animator::StartDefault() {
    // Without a name the first state starts. A name is looked up, and only "none" may fail to be
    // found without an error.
    const int state = defaultState.empty() && !states.empty() ? 0 : FindClip(defaultState);
    if (state != kNoClip)
        StartClip(StateAt(state).layer, state, StateAt(state).loop);
    else if (!defaultState.empty() && defaultState != kNoDefault)
        throw Error("'{0}' lacks its default state '{1}'", GetNode()->Path(), defaultState);
}

void Animator::OnDisable() {
    // Disabling the component alone changes nothing here; the reset is for a node that goes
    // inactive, itself or through a parent.
    if (GetNode()->IsActiveInHierarchy()) return;
    settings_.clear();
    StopAllClips();
    StartDefault();
}

void Animator::Play(std::string_view name) { CrossFade(name, 0); }

void Animator::CrossFade(std::string_view name, float seconds) {
    const int state = FindClipOrWarn(name);
    if (state == kNoClip) return;
    const Playback& now = PlaybackOf(StateAt(state).layer);
    // A state in mid-play is left alone. A 2-second clip without loop goes on undisturbed at 1.2
    // seconds, but starts again from 0 once it has reached 2.
    if (now.clip != state || (!now.loop && now.time >= LengthOf(state))) Enter(state, 0, seconds);
}

void Animator::Restart(std::string_view name, float normalizedTime) {
    const int state = FindClipOrWarn(name);
    // The point is a share of the length: 0.5 of a 2-second clip starts it at 1 second, and a
    // negative share counts as 0.
    if (state != kNoClip) Enter(state, std::max(0.f, normalizedTime) * LengthOf(state), 0);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    Prepare();
    const Playback& now = PlaybackOf(layer);
    if (now.clip == kNoClip) return {};
    return {NameOf(now.clip), LengthOf(now.clip), static_cast<float>(now.time / LengthOf(now.clip))};
}

int Animator::GetInteger(std::string_view parameter) const {
    if (const auto setting = settings_.find(parameter); setting != settings_.end()) return setting->second.value;
    const auto first = parameters.find(parameter);
    return first == parameters.end() ? 0 : first->second;
}

void Animator::SetInteger(std::string_view parameter, int value) { Set(parameter, {value}); }

void Animator::SetTrigger(std::string_view parameter) { Set(parameter, {1, true}); }

void Animator::Set(std::string_view parameter, Setting setting) {
    Prepare();
    // Read before the new value is stored, because a state is entered only when its condition
    // turns from false to true. With "aniType == 2", going from 1 to 2 enters it and setting 2
    // again does not.
    const int before = GetInteger(parameter);
    settings_[std::string(parameter)] = setting;
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& state = StateAt(i);
        // Tests the value passed in and not the stored one, which EnterByCondition may already
        // have reset for a trigger. So one trigger can lead into several states, on different
        // layers for instance.
        if (state.when.parameter == parameter && state.from.empty() && !state.when.HoldsFor(before) &&
            state.when.HoldsFor(setting.value))
            EnterByCondition(i);
    }
}

void Animator::Steer(int layer) {
    const Playback& now = PlaybackOf(layer);
    if (now.clip == kNoClip || !leadsOn_[now.clip]) return;
    // These ways out don't wait for the clip to end, and the first whose condition holds is taken.
    // A state with `from` but no `when` isn't entered here, since its unnamed parameter reads as 0
    // and the default test is `!= 0`.
    for (const int entered : entries_[now.clip]) {
        const AnimatorState& state = StateAt(entered);
        if (state.when.HoldsFor(GetInteger(state.when.parameter))) return EnterByCondition(entered);
    }
    const std::string& next = StateAt(now.clip).next;
    if (next.empty() || now.time < LengthOf(now.clip)) return;
    const int following = FindClip(next);
    if (following != kNoClip) Enter(following, 0, StateAt(following).fade);
}

bool Animator::Steers(int layer) const {
    const int clip = PlaybackOf(layer).clip;
    return clip != kNoClip && leadsOn_[clip];
}

void Animator::EnterByCondition(int state) {
    const auto setting = settings_.find(StateAt(state).when.parameter);
    // Uses up the trigger before Enter runs the behaviours, so that one of them can set it again.
    // Ordinary parameters keep their value.
    if (setting != settings_.end() && setting->second.isTrigger) setting->second.value = 0;
    Enter(state, 0, StateAt(state).fade);
}

void Animator::Enter(int state, double time, float fadeSeconds) {
    const int layer = StateAt(state).layer;
    // Taken before StartClip replaces it. The behaviours run afterwards and so find the new state
    // already playing. Restarting a state counts as leaving it, while a layer that played nothing
    // has no behaviours to call.
    const int left = PlaybackOf(layer).clip;
    StartClip(layer, state, StateAt(state).loop, time, fadeSeconds);
    if (left == kNoClip) return;
    for (const std::string& behaviour : StateAt(left).behaviours) ExitMethodOf(behaviour).Call({}, {Value(this)});
}

}  // namespace engine
