#pragma once

#include <vector>

#include "engine/scene/registry.h"

namespace engine {

/// Something that happens to one object, such as a button's click. As a described field, a template can bind it.
template <class... Args>
class Signal {
public:
    /// A listener that is there already is not added twice.
    void Add(Callback<Args...> listener) {
        Remove(listener);
        listeners_.push_back(std::move(listener));
    }
    void Remove(const Callback<Args...>& listener) {
        std::erase_if(listeners_, [&](const auto& other) { return !other || other == listener; });
    }
    /// Removes the listeners that code added; the template's bindings stay.
    void Clear() { listeners_.clear(); }

    /// Calls the template's bindings, then the listeners, as they stood when it began.
    void Emit(const Args&... args) const {
        Signal snapshot = *this;
        for (const MethodCall& binding : snapshot.bindings_) binding(ValueList{Convert<Args>::To(args)...});
        for (const auto& listener : snapshot.listeners_) listener(args...);
    }

private:
    friend struct Convert<Signal>;

    std::vector<MethodCall> bindings_;
    std::vector<Callback<Args...>> listeners_;
};

/// A signal reads as the list of its bindings. It is set from a binding, a function, or a list of those.
template <class... Args>
struct Convert<Signal<Args...>> : ConvertsAs<Signal<Args...>, ValueType::Kind::Calls> {
    static Value To(const Signal<Args...>& signal) { return signal.bindings_; }
    static Signal<Args...> From(const Value& value) {
        Signal<Args...> signal;
        for (const Value& item : value.GetKind() == Value::Kind::List ? value.AsList() : ValueList{value}) {
            if (item.GetKind() == Value::Kind::Boxed)
                signal.bindings_.push_back(item.As<MethodCall>());
            else if (!item.IsNil())
                signal.Add(item.As<Callback<Args...>>());
        }
        return signal;
    }
    static void Connect(void* address, const Value& listener, bool on) {
        auto& signal = *static_cast<Signal<Args...>*>(address);
        if (on) return signal.Add(listener.As<Callback<Args...>>());
        listener.IsNil() ? signal.Clear() : signal.Remove(listener.As<Callback<Args...>>());
    }
};

}  // namespace engine
