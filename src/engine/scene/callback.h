#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/object.h"

namespace engine {

/// Stands in for the owner of a lambda that captures only values: `{kNoOwner, [id] { ... }}`.
inline constexpr struct NoOwner {
} kNoOwner;

/// What all callbacks share, whatever their arguments: an owner and an identity.
class CallbackBase {
public:
    CallbackBase();
    CallbackBase(const CallbackBase&);
    CallbackBase(CallbackBase&&) noexcept;
    CallbackBase& operator=(const CallbackBase&);
    CallbackBase& operator=(CallbackBase&&) noexcept;
    ~CallbackBase();

    /// False when empty, or when the owner has been destroyed.
    explicit operator bool() const { return target_ && (owner_.Id() == 0 || owner_); }
    /// The same method of the same owner, the same function, or copies of one lambda.
    bool SameAs(const CallbackBase& other) const;
    const Ref<Object>& Owner() const { return owner_; }

protected:
    void Hold(void* target, void (*destroy)(void*));

    Ref<Object> owner_;
    std::array<const void*, 2> identity_{};
    std::shared_ptr<void> target_;
};

/// The one kind of callback. It is skipped once its owner is dead.
///
///     {this, &MailView::OnMailSelected}     {this, [this](int id) { ... }}     &Mail::OnList     [] { ... }
///
/// The handler takes all of the arguments or none of them.
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Handler>
    Callback(T* owner, Handler handler)
        : Callback(Ref<std::remove_const_t<T>>(const_cast<std::remove_const_t<T>*>(owner)), std::move(handler)) {}

    template <class T, class Handler>
    Callback(const Ref<T>& owner, Handler handler) {
        if (!owner) return;
        owner_ = owner;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Store([object = owner.Peek(), handler]([[maybe_unused]] const Args&... args) {
                if constexpr (requires { (object->*handler)(args...); })
                    (object->*handler)(args...);
                else
                    (object->*handler)();
            });
            std::memcpy(&identity_, &handler, sizeof handler);
        } else {
            Store(std::move(handler));
        }
    }

    /// A function, or a lambda that captures nothing.
    template <class Function>
        Callback(Function function) requires(std::is_pointer_v<Function> || std::is_empty_v<Function>) &&
        (std::is_invocable_v<Function, const Args&...> || std::is_invocable_v<Function>) {
        Store(function);
        if constexpr (std::is_pointer_v<Function>) identity_[0] = reinterpret_cast<const void*>(function);
    }

    template <class Lambda>
    Callback(NoOwner, Lambda lambda) {
        Store(std::move(lambda));
    }

    /// A callback that runs `lambda` but has the owner and the identity of `original`.
    template <class Lambda>
    static Callback Adapting(const CallbackBase& original, Lambda lambda) {
        Callback adapted;
        if (original) adapted.Store(std::move(lambda));
        auto target = std::move(adapted.target_);
        static_cast<CallbackBase&>(adapted) = original;
        adapted.target_ = std::move(target);
        return adapted;
    }

    /// A callback that equals every other one made with the same `identity`, such as a script function's address.
    template <class Lambda>
    static Callback Identified(const void* identity, Lambda lambda) {
        Callback callback(kNoOwner, std::move(lambda));
        callback.identity_ = {identity};
        return callback;
    }

    /// This callback, skipped also once `owner` is dead; it equals only copies made with the same owner. For a
    /// function that is handed out by a party that ends before it.
    Callback OwnedBy(const Ref<Object>& owner) const {
        Callback owned = *this;
        owned.owner_ = owner;
        return owned;
    }

    bool operator==(const Callback& other) const { return SameAs(other); }

    /// Does nothing when the callback tests false.
    void operator()(const Args&... args) const {
        if (!*this) return;
        std::shared_ptr<void> running = target_;  // The handler may replace this very callback.
        invoke_(running.get(), args...);
    }

private:
    template <class Lambda>
    void Store(Lambda lambda) {
        Hold(new Lambda(std::move(lambda)), [](void* target) { delete static_cast<Lambda*>(target); });
        invoke_ = [](void* target, [[maybe_unused]] const Args&... args) {
            Lambda& handler = *static_cast<Lambda*>(target);
            if constexpr (requires { handler(args...); })
                handler(args...);
            else
                handler();
        };
    }

    void (*invoke_)(void*, const Args&...) = nullptr;
};

}  // namespace engine
