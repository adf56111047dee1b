#pragma once

#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "host/foundation/prelude.h"

namespace Host {

class ModelEffect;

/// Plays a state of its node's animator for the hall's scripts, and tells them when it has reached "ExitState" or
/// when a clip's events say so.
class AnimatorExtensions : public Component {
public:
    static void Describe(Class<AnimatorExtensions>& c);

    /// `action` runs at the end. `normalizedTime` is not used: the state plays from its start.
    void Play(const std::string& name, Callback<> action, int layer, float normalizedTime);
    bool CurStateInfoIsState(const std::string& state) const { return curStateInfo.name == state; }
    std::string CurAnimationName() const { return curname; }
    /// Seconds; the first clip's for an empty name, 0 for none or an unknown one.
    float GetStateInfoLength(const std::optional<std::string>& clipname);

    // Named by the clips' events.
    void onAniEndAction();
    void onAniEndActionSendToLua(const std::string& eventName);
    void onPlayEffect(const std::string& eventName);

    Ref<Animator> animator;
    AnimatorStateInfo curStateInfo;
    Callback<> curAction;
    bool ischeck = true;
    Ref<ModelEffect> effect;
    std::string curname;
    float time = 0;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void ReadState();
};

}  // namespace Host
