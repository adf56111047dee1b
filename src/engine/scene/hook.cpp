/*
 * Keeps one mutex-guarded list of hook addresses for the whole process. The naming constructor
 * enters a hook, the destructor takes it out, and the static queries copy names out under the same
 * lock. The entries are plain pointers, so a listed hook must leave the list before its memory
 * goes.
 */
#include "engine/scene/hook.h"

#include <algorithm>
#include <mutex>

#include "engine/base/log.h"

namespace engine {
namespace {

struct Listing {
    std::mutex mutex;
    std::vector<const HookBase*> hooks;
};

Listing& Listed() {
    static Listing listing;
    return listing;
}

}  // namespace

HookBase::HookBase(std::string name) : name_(std::move(name)) {
    Listing& listing = Listed();
    std::lock_guard lock(listing.mutex);
    const bool known = std::any_of(listing.hooks.begin(), listing.hooks.end(),
                                   [&](const HookBase* hook) { return hook->name_ == name_; });
    // A second hook of a listed name stays unlisted, so its destructor returns early and leaves
    // the first one's entry in place.
    if (known) return;
    listing.hooks.push_back(this);
    listed_ = true;
}

HookBase::HookBase(const HookBase& other) : name_(other.name_), waitingFor_(other.waitingFor_), set_(other.set_) {}

HookBase& HookBase::operator=(const HookBase& other) {
    // name_ and listed_ stay as they are, since the list holds this object's address whatever
    // answer it carries.
    waitingFor_ = other.waitingFor_;
    set_ = other.set_;
    return *this;
}

HookBase::~HookBase() {
    if (!listed_) return;
    Listing& listing = Listed();
    std::lock_guard lock(listing.mutex);
    std::erase(listing.hooks, this);
}

std::vector<HookBase::UnsetHook> HookBase::Unset() {
    Listing& listing = Listed();
    std::lock_guard lock(listing.mutex);
    std::vector<UnsetHook> unset;
    for (const HookBase* hook : listing.hooks)
        if (!hook->set_) unset.push_back({hook->name_, hook->waitingFor_});
    return unset;
}

std::vector<std::string> HookBase::Names() {
    Listing& listing = Listed();
    std::lock_guard lock(listing.mutex);
    std::vector<std::string> names;
    for (const HookBase* hook : listing.hooks) names.push_back(hook->name_);
    return names;
}

void HookBase::ReportUnset() const { Log::Error("The hook {0} was called, but nothing set it", name_); }

}  // namespace engine
