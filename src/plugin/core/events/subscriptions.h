#pragma once

#include <utility>
#include <vector>

#include "plugin/core/events/event_center.h"

namespace Fish {

/// Remembers what a component listens to, so that `OnDisable` needn't repeat the list of `OnEnable`.
class Subscriptions {
public:
    template <class... Args>
    void Listen(Event<Args...> event, const typename Event<Args...>::Listener& listener) {
        DynamicCallback dynamic = ToDynamic(listener);
        EventCenter::Listen(event.name, dynamic);
        listeners_.emplace_back(event.name, std::move(dynamic));
    }

    void Clear() {
        for (const auto& [name, listener] : listeners_) EventCenter::Ignore(name, listener);
        listeners_.clear();
    }

private:
    std::vector<std::pair<std::string_view, DynamicCallback>> listeners_;
};

}  // namespace Fish
