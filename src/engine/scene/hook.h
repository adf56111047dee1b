#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/callback.h"

namespace engine {

/// What every hook shares, whatever it asks: its name and whether the program set it.
///
/// The hooks of a context struct register themselves under their names, so that a test can list those that nobody
/// set. A copy of a hook (a test's saved context) is not listed a second time.
class HookBase {
public:
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase& other);
    ~HookBase();

    const std::string& Name() const { return name_; }
    /// Whether the program put an answer in place.
    bool IsSet() const { return set_; }

    /// Leaves the hook unset on purpose until a feature that is still to come answers it: called meanwhile, it gives
    /// its fallback's answer without an error. The reason names that feature.
    void WaitFor(std::string reason) { waitingFor_ = std::move(reason); }
    const std::string& WaitingFor() const { return waitingFor_; }

    struct UnsetHook {
        std::string name;
        std::string waitingFor;  ///< Empty for a hook that nobody has thought of.
    };
    /// The listed hooks that are not set, in the order of their declaration.
    static std::vector<UnsetHook> Unset();
    /// The names of all listed hooks, set or not: those of every context that has been made.
    static std::vector<std::string> Names();

protected:
    explicit HookBase(std::string name);
    /// Logs the error that names this hook.
    void ReportUnset() const;

    std::string name_;
    std::string waitingFor_;
    bool set_ = false;
    bool listed_ = false;
};

template <class Signature>
class Hook;

/// A slot through which a lower folder asks a higher one, which puts its answer in place at start-up:
///
///     Hook<bool(int cannonId)> isKnownCannon{"BattleContext.isKnownCannon", [](int) { return true; }};
///     BattleContext::inst.isKnownCannon = [](int id) { return Weapon::IsKnownCannon(id); };
///
/// Called while unset, it logs an error with its name and gives the fallback's answer (a value-initialised result
/// without one), so a seam that nobody connected is loud and harmless. A hook that waits for a feature still to come
/// says so (`WaitFor`), and is then quiet.
template <class R, class... Args>
class Hook<R(Args...)> : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    explicit Hook(std::string name, Function fallback = {})
        : HookBase(std::move(name)), fallback_(std::move(fallback)) {}

    /// Sets the answer: a function, a lambda, or one of the engine's callbacks.
    template <class F>
    requires std::is_constructible_v<Function, F> Hook& operator=(F function) {
        function_ = Function(std::move(function));
        set_ = static_cast<bool>(function_);
        return *this;
    }
    /// A callback, which is skipped once its owner is gone: `hook = {this, &Owner::Method};`.
    Hook& operator=(Callback<std::remove_cvref_t<Args>...> callback) requires std::is_void_v<R> {
        set_ = static_cast<bool>(callback);
        function_ = [callback = std::move(callback)](Args... args) { callback(args...); };
        return *this;
    }
    /// Makes it unset again.
    Hook& operator=(std::nullptr_t) {
        function_ = nullptr;
        set_ = false;
        return *this;
    }

    /// Whether the program set it.
    explicit operator bool() const { return set_; }

    R operator()(Args... args) const {
        if (set_) return function_(std::forward<Args>(args)...);
        if (waitingFor_.empty()) ReportUnset();
        if (fallback_) return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R();
    }

private:
    Function function_;
    Function fallback_;
};

}  // namespace engine
