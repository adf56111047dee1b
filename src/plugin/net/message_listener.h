#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/json.h"
#include "engine/scene/callback.h"
#include "plugin/core/prelude.h"
#include "plugin/messages/msg_base.h"

namespace Fish {

/// A message from the server, with the record that was built from it; null when its key has no record class.
struct ReceivedMessage {
    Json json;
    std::shared_ptr<MsgBase> record;

    /// Throws when the record is of another class.
    template <class Record>
    std::shared_ptr<Record> RecordAs() const {
        std::shared_ptr<Record> typed = std::dynamic_pointer_cast<Record>(record);
        if (!typed) ThrowNot(typeid(Record));
        return typed;
    }

private:
    [[noreturn]] void ThrowNot(const std::type_info& wanted) const;
};

/// A handler of messages. It is written like a Callback, and its parameter says what it wants:
///
///     void OnLogout(const MsgLogout& msg)               the key's record
///     void OnMail(std::shared_ptr<MsgMail> msg)         the same, to keep (or `shared_ptr<const MsgMail>`)
///     void OnPresent(const Json& msg)                   the whole message, for keys without a record class
///     void OnBossWarning()                              nothing
///     void Relay(const ReceivedMessage& msg)            whatever there is
class MessageListener {
public:
    /// An owner (`this`, a Ref or kNoOwner) with its method or a lambda.
    template <class Owner, class Handler>
    MessageListener(const Owner& owner, Handler handler)
        : callback_(Adapt(CallbackFor<Handler>(owner, std::move(handler)))) {}

    /// A function, or a lambda that captures nothing.
    template <class Handler>
    MessageListener(Handler handler) requires(std::is_pointer_v<Handler> || std::is_empty_v<Handler>)
        : callback_(Adapt(CallbackFor<Handler>(handler))) {}

    /// One that takes whatever there is, made elsewhere (the scripts' bindings make theirs so).
    explicit MessageListener(Callback<ReceivedMessage> callback) : callback_(std::move(callback)) {}

    const Callback<ReceivedMessage>& GetCallback() const { return callback_; }

private:
    template <class... Params>
    static Callback<std::decay_t<Params>...> Deduce(void (*)(Params...));
    template <class Class, class... Params>
    static Callback<std::decay_t<Params>...> Deduce(void (Class::*)(Params...));
    template <class Class, class... Params>
    static Callback<std::decay_t<Params>...> Deduce(void (Class::*)(Params...) const);
    template <class Lambda>
    static auto Deduce(const Lambda&) -> decltype(Deduce(&Lambda::operator()));
    template <class Handler>
    using CallbackFor = decltype(Deduce(std::declval<Handler>()));

    template <class Param>
    static decltype(auto) Pick(const ReceivedMessage& message) {
        if constexpr (std::is_same_v<Param, ReceivedMessage>) {
            return message;
        } else if constexpr (std::is_same_v<Param, Json>) {
            return (message.json);
        } else if constexpr (requires { typename Param::element_type; }) {
            return message.RecordAs<typename Param::element_type>();
        } else {
            return *message.RecordAs<const Param>();
        }
    }

    template <class... Params>
    static Callback<ReceivedMessage> Adapt(const Callback<Params...>& typed) {
        return Callback<ReceivedMessage>::Adapting(
            typed, [typed]([[maybe_unused]] const ReceivedMessage& message) { typed(Pick<Params>(message)...); });
    }

    Callback<ReceivedMessage> callback_;
};

}  // namespace Fish
