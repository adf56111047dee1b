#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A service that `Modules` owns and steps.
class Module : public Object {
public:
    virtual void Update() {}
    /// Its line in the debug overlay, if it has one.
    virtual std::string Status() const { return ""; }
};

/// The modules of the resource-patching layer: at most one of each kind, stepped in the order of their creation.
class Modules {
public:
    enum class LogLevel { Plain, Warning, Error, Exception };
    using LogSink = Callback<int, std::string>;

    /// Routines run on `host`, which calls `Update` every frame and `Shutdown` at its end.
    static void Initialize(const Ref<Component>& host, LogSink logSink);
    static void Update();
    static void Shutdown();

    /// Throws when there is one already.
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        if (Find<T>()) ThrowDuplicate(typeid(T));
        return Add(std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
    }
    /// Empty when it has not been created.
    template <class T>
    static Ref<T> Find() {
        for (const auto& module : All())
            if (auto* found = dynamic_cast<T*>(module.get())) return found;
        return {};
    }

    static RoutineHandle StartRoutine(Routine routine);
    static void Log(LogLevel level, const std::string& text);
    static std::vector<std::string> StatusLines();

private:
    static std::vector<std::unique_ptr<Module>>& All();
    static Ref<Module> Add(std::unique_ptr<Module> module);
    [[noreturn]] static void ThrowDuplicate(const std::type_info& type);
};

}  // namespace engine
