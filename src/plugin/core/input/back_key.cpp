/*
 * Keeps a stack of callbacks on one persistent node and runs the top one when Escape goes down.
 * Registering makes the node if needed; removing and raising do nothing without it. A press takes
 * nothing off the stack, so a callback keeps answering until it is deleted or its owner goes.
 */
#include "plugin/core/input/back_key.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace Fish {
namespace {

Ref<BackKey> instance;

}  // namespace

void BackKey::Describe(Class<BackKey>& c) {
    c.StaticProperty("inst", &inst).Static("RegisterBackKey", &RegisterBackKey).Static("DelBackKey", &DelBackKey);
}

Ref<BackKey> BackKey::inst() {
    if (!instance) {
        instance = Node::Create("BackKey")->Add<BackKey>();
        instance->GetNode()->MakePersistent();
    }
    return instance;
}

void BackKey::RegisterBackKey(const Callback<>& callback) {
    std::vector<Callback<>>& stack = inst()->callbacks_;
    if (std::ranges::count(stack, callback) == 0) stack.push_back(callback);
}

void BackKey::DelBackKey(const Callback<>& callback) {
    if (instance) std::erase(instance->callbacks_, callback);
}

void BackKey::Raise(const Callback<>& callback) {
    if (!instance) return;
    std::vector<Callback<>>& stack = instance->callbacks_;
    const auto found = std::ranges::find(stack, callback);
    // Raising a in [a, b, c] gives [b, c, a]; the others keep their order.
    if (found != stack.end()) std::rotate(found, found + 1, stack.end());
}

void BackKey::OnUpdate() {
    if (!Input::KeyWentDown(Key::Escape)) return;
    // Swept before the top is read, so that a dead callback cannot use up the press.
    std::erase_if(callbacks_, [](const Callback<>& callback) { return !callback; });
    if (!callbacks_.empty()) Callback<>(callbacks_.back())();  // A copy: it may change the stack.
}

}  // namespace Fish
