#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// A state machine of named steps.
class StepMachine {
public:
    class Step {
    public:
        virtual ~Step() = default;
        virtual void OnEnter() = 0;
        virtual void OnUpdate() {}
        virtual void OnExit() {}
    };

    void Add(std::string name, std::unique_ptr<Step> step);
    /// Leaves the current step, then enters the named one, which may be the same. An unknown name changes nothing.
    /// A step may call it while it is being entered.
    void Transition(const std::string& name);
    void Update();
    const std::string& CurrentName() const { return current_; }

private:
    std::map<std::string, std::unique_ptr<Step>> steps_;
    std::string current_;
};

}  // namespace engine
