/*
 * Holds the part of a callback that doesn't depend on its argument types: shared ownership of the
 * handler, and comparison by owner and identity.
 */
#include "engine/scene/callback.h"

namespace engine {

CallbackBase::CallbackBase() = default;
CallbackBase::CallbackBase(const CallbackBase&) = default;
CallbackBase::CallbackBase(CallbackBase&&) noexcept = default;
CallbackBase& CallbackBase::operator=(const CallbackBase&) = default;
CallbackBase& CallbackBase::operator=(CallbackBase&&) noexcept = default;
CallbackBase::~CallbackBase() = default;

bool CallbackBase::SameAs(const CallbackBase& other) const {
    return owner_.Id() == other.owner_.Id() && identity_ == other.identity_;
}

void CallbackBase::Hold(void* target, void (*destroy)(void*)) {
    target_ = std::shared_ptr<void>(target, destroy);
    // Copies keep this address and so compare equal; constructors with a steadier identity
    // overwrite it afterwards.
    identity_ = {target};
}

}  // namespace engine
