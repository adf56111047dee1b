#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/callback.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Handlers in the order they were added. Unlike a Signal's, one that is added twice runs twice.
template <class... Args>
class HandlerList {
public:
    void Add(Callback<Args...> handler) {
        std::erase_if(handlers_, [](const auto& other) { return !other; });
        handlers_.push_back(std::move(handler));
    }

    /// Removes its last occurrence.
    void Remove(const Callback<Args...>& handler) {
        auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
    }

    bool IsEmpty() const { return handlers_.empty(); }

    /// Runs over the list as it stood at the start. An exception passes to the caller.
    void operator()(const Args&... args) const {
        for (const auto& handler : std::vector(handlers_)) handler(args...);
    }

private:
    std::vector<Callback<Args...>> handlers_;
};

}  // namespace Host
