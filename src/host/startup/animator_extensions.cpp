/*
 * Starts a named animator state and watches it once a frame until layer 0 stands in "ExitState",
 * then switches the animator off and runs the caller's callback. Play arms the watch by setting
 * ischeck, and OnLateUpdate disarms it at the end; both judge by curStateInfo, which ReadState
 * refreshes. The handlers named by clip events work beside this watch: they run the same callback
 * or dispatch an event through HostContext.
 */
#include "host/startup/animator_extensions.h"

#include "engine/scene/registry.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/host_context.h"
#include "host/resources/render/scenery/model_effect.h"

namespace Host {

namespace {

constexpr const char* kExitState = "ExitState";
// Compared with normalizedTime, so a state read at 0.995 has ended although it never quite reached
// 1.
constexpr float kEndAt = 0.99f;
/// What a state at its exit is pushed on by, so that it ends.
constexpr float kExitStep = 1;

}  // namespace

void AnimatorExtensions::OnCreate() {
    animator = Get<Animator>();
    if (!animator || animator->states.empty()) ischeck = false;
    if (animator) {
        ReadState();
        if (curStateInfo.name == kExitState) animator->Advance(kExitStep);
        effect = animator->Get<ModelEffect>();
    }
}

void AnimatorExtensions::ReadState() { curStateInfo = animator->CurrentState(0); }

void AnimatorExtensions::Play(const std::string& name, Callback<> action, int /*layer*/, float /*normalizedTime*/) {
    // The watch is off while the state is swapped, and it stays off when there is no animator to
    // play on.
    ischeck = false;
    curname = name;
    if (!animator) return;
    if (effect) effect->ClearEffect();
    animator->SetEnabled(true);
    animator->Restart(name, 0);
    ischeck = true;
    // Replaces the callback of an earlier Play, which is then dropped without having run.
    curAction = std::move(action);
    time = 0;
    ReadState();
    if (curStateInfo.name == kExitState) animator->Advance(kExitStep);
}

void AnimatorExtensions::OnLateUpdate() {
    if (!ischeck || !animator) return;
    time += FrameClock::Delta();
    ReadState();
    // The end is judged on this copy, read before the push below: a state seen at 0.5 is pushed on
    // now and can end only in a later frame.
    const AnimatorStateInfo read = curStateInfo;
    if (read.name != kExitState) return;
    animator->Advance(kExitStep);
    if (read.normalizedTime < kEndAt) return;
    QDebug::LogFormat("xxx 运行结束:  {0},  time: {1}  ", GetNode()->Name(), time);
    // Disarmed before the callback runs, so a Play made inside the callback can arm the watch
    // again without being overwritten here.
    ischeck = false;
    time = 0;
    animator->SetEnabled(false);
    if (!curAction) return;
    curAction();
    if (curAction) QDebug::LogFormat("xxx 运行结束 执行action回调：  {0}", GetNode()->Name());
}

void AnimatorExtensions::OnDisable() {
    if (animator) animator->SetEnabled(true);
    ischeck = true;
    // A callback still waiting is dropped, not run, when the component is disabled.
    curAction = {};
}

float AnimatorExtensions::GetStateInfoLength(const std::optional<std::string>& clipname) {
    if (!clipname || !animator || animator->states.empty()) return 0;
    return animator->ClipLength(*clipname);
}

void AnimatorExtensions::onAniEndAction() {
    if (!curAction) return;
    curAction();
    if (curAction) QDebug::LogErrorFormat("---- 运行结束 执行action回调");
}

void AnimatorExtensions::onAniEndActionSendToLua(const std::string& eventName) {
    HostContext::inst.dispatchEvent("onAniEndAnimation", {animator ? animator->GetNode()->Name() : "", eventName});
}

void AnimatorExtensions::onPlayEffect(const std::string& eventName) {
    // The node's name is both the event's name and its first argument, so listeners subscribe by
    // node name.
    const std::string name = animator ? animator->GetNode()->Name() : GetNode()->Name();
    HostContext::inst.dispatchEvent(name, {name, eventName});
}

void AnimatorExtensions::Describe(Class<AnimatorExtensions>& c) {
    c.Method("Play", &AnimatorExtensions::Play)
        .Method("CurStateInfoIsState", &AnimatorExtensions::CurStateInfoIsState)
        .Method("CurAnimationName", &AnimatorExtensions::CurAnimationName)
        .Method("GetStateInfoLength", &AnimatorExtensions::GetStateInfoLength)
        .Method("onAniEndAction", &AnimatorExtensions::onAniEndAction)
        .Method("onAniEndActionSendToLua", &AnimatorExtensions::onAniEndActionSendToLua)
        .Method("onPlayEffect", &AnimatorExtensions::onPlayEffect);
}

}  // namespace Host
