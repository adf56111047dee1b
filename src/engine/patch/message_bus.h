#pragma once

#include <map>
#include <typeindex>

#include "engine/patch/modules.h"
#include "engine/scene/signal.h"

namespace engine {

/// Delivers a message at once to those who listen for its type. A listener leaves with its owner.
class MessageBus final : public Module {
public:
    template <class Message>
    void Listen(Callback<Message> listener) {
        SignalOf<Message>().Add(std::move(listener));
    }

    template <class Message>
    void Send(const Message& message) {
        SignalOf<Message>().Emit(message);
    }

private:
    template <class Message>
    Signal<Message>& SignalOf() {
        std::shared_ptr<void>& signal = signals_[typeid(Message)];
        if (!signal) signal = std::make_shared<Signal<Message>>();
        return *static_cast<Signal<Message>*>(signal.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> signals_;
};

}  // namespace engine
