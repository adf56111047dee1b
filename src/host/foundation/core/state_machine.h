#pragma once

#include <map>
#include <memory>

#include "engine/base/error.h"
#include "engine/scene/value.h"
#include "host/foundation/core/handler_list.h"
#include "host/foundation/core/q_debug.h"

namespace Host {

template <class T>
class StateMachine;

/// One state of a StateMachine whose owner is a `T`.
template <class T>
class State : public Object {
public:
    virtual bool PreEnterCheck(const Value& param) = 0;
    virtual void OnEnter(const Value& param) = 0;
    virtual void Update() = 0;
    virtual void OnExit(const Value& param) = 0;

    void Setup(Ref<T> stateOwner, Ref<StateMachine<T>> machine) {
        owner = stateOwner;
        fsm = machine;
    }

    void DispatchEvent(int eventIndex) { stateEvent(eventIndex); }
    /// Every state may follow this one.
    bool CanChangeTo(const State<T>&) const { return true; }

    HandlerList<int> stateEvent;

protected:
    Ref<T> owner;
    Ref<StateMachine<T>> fsm;
};

/// States under integer keys. A change that is asked for inside another one completes first.
template <class T>
class StateMachine : public Object {
public:
    using StatePtr = std::shared_ptr<State<T>>;

    explicit StateMachine(Ref<T> owner) : owner_(owner) {}

    const StatePtr& CurrentState() const { return currentState_; }
    const StatePtr& PreviouState() const { return previouState_; }

    void RegistState(StatePtr state, int statekey) {
        if (!state) throw Error("there is no state to register under {0}", statekey);
        state->stateEvent.Add({this, [this](int eventIndex) { stateEvent(eventIndex); }});
        state->Setup(owner_, this);
        stateDic_[statekey] = std::move(state);
    }

    /// Failures are logged and do not reach the caller.
    void ChangeState(int stateType, const Value& param = {}) {
        auto found = stateDic_.find(stateType);
        if (found == stateDic_.end())
            return QDebug::LogErrorFormat("Try to change to unregisted state [{0}]", stateType);
        Guarded("state change", [&, target = found->second] {
            if ((!currentState_ || currentState_->CanChangeTo(*target)) && target->PreEnterCheck(param))
                Change(target, param);
            else if (currentState_)
                QDebug::LogErrorFormat("[{0}] Change To [{1}] Failed", ClassName(*currentState_), ClassName(*target));
        });
    }

    /// Whether the current state is of the same class as the one under that key.
    bool IsInState(int statekey) const {
        auto found = stateDic_.find(statekey);
        return found != stateDic_.end() && currentState_ && ClassName(*currentState_) == ClassName(*found->second);
    }

    void FrameUpdate() {
        if (StatePtr state = currentState_) state->Update();
    }

    /// Asks nobody.
    void revertToPreviouState() { Change(previouState_, {}); }

    /// Leaves the current state for none, without a notification.
    void ResetState() {
        previouState_ = std::exchange(currentState_, nullptr);
        if (StatePtr left = previouState_) left->OnExit({});
    }

    /// The new state, the old state and the owner.
    HandlerList<StatePtr, StatePtr, Ref<T>> stateChangeEvent;
    /// What any registered state dispatches.
    HandlerList<int> stateEvent;

protected:
    void InvokeStateChangeEvent(StatePtr oldState, StatePtr newState) { stateChangeEvent(newState, oldState, owner_); }

private:
    static std::string ClassName(const State<T>& state) { return TypeName(typeid(state)); }

    void Change(StatePtr newState, const Value& param) {
        previouState_ = std::exchange(currentState_, std::move(newState));
        if (StatePtr left = previouState_) left->OnExit(param);
        if (StatePtr entered = currentState_) entered->OnEnter(param);
        InvokeStateChangeEvent(previouState_, currentState_);
    }

    Ref<T> owner_;
    std::map<int, StatePtr> stateDic_;
    StatePtr currentState_, previouState_;
};

}  // namespace Host
