/*
 * Keeps the modules in one list in the order of their creation, steps each behind its own guard
 * and takes them down newest first. Initialize has to come before StartRoutine and Log, which use
 * the host and sink it stores.
 */
#include "engine/patch/modules.h"

#include "engine/base/error.h"
#include "engine/scene/value.h"

namespace engine {

namespace {
Ref<Component> routineHost;
Modules::LogSink sink;
}  // namespace

std::vector<std::unique_ptr<Module>>& Modules::All() {
    // Never deleted, so the list is still there while other statics are destroyed.
    static auto* modules = new std::vector<std::unique_ptr<Module>>;
    return *modules;
}

void Modules::Initialize(const Ref<Component>& host, LogSink logSink) {
    routineHost = host;
    sink = std::move(logSink);
}

void Modules::Update() {
    // Goes by index because a module may create another in its Update, which can move the vector's
    // storage; the new one is stepped in the same round.
    for (size_t i = 0; i < All().size(); ++i) Guarded("Module", [&] { All()[i]->Update(); });
}

void Modules::Shutdown() {
    while (!All().empty()) {
        // Taken off the list before it is destroyed, so its destructor can still find older
        // modules but not itself.
        std::unique_ptr<Module> last = std::move(All().back());
        All().pop_back();
    }
}

Ref<Module> Modules::Add(std::unique_ptr<Module> module) { return All().emplace_back(std::move(module)).get(); }

void Modules::ThrowDuplicate(const std::type_info& type) {
    throw Error("The module {0} exists already", TypeName(type));
}

RoutineHandle Modules::StartRoutine(Routine routine) { return routineHost->StartRoutine(std::move(routine)); }

void Modules::Log(LogLevel level, const std::string& text) { sink(static_cast<int>(level), text); }

std::vector<std::string> Modules::StatusLines() {
    std::vector<std::string> lines;
    for (const auto& module : All())
        if (std::string status = module->Status(); !status.empty()) lines.push_back(std::move(status));
    return lines;
}

}  // namespace engine
