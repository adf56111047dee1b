/*
 * Keeps steps by name and passes control between them, with one step current at a time; until the
 * first Transition, Update does nothing.
 */
#include "engine/patch/step_machine.h"

namespace engine {

void StepMachine::Add(std::string name, std::unique_ptr<Step> step) { steps_[std::move(name)] = std::move(step); }

void StepMachine::Transition(const std::string& name) {
    if (!steps_.contains(name)) return;
    if (!current_.empty()) steps_.at(current_)->OnExit();
    // Set before OnEnter, so that a Transition made from there leaves this step and not the
    // previous one.
    current_ = name;
    steps_.at(name)->OnEnter();
}

void StepMachine::Update() {
    if (!current_.empty()) steps_.at(current_)->OnUpdate();
}

}  // namespace engine
