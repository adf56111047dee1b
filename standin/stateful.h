#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace standin {

/// Lets features keep state of their own on the server, an account or a session, which know nothing of them.
class Stateful {
public:
    /// The one `T` of this object, default-constructed on first use.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states_[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace standin
