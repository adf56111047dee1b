#include "standin/stateful.h"

namespace standin {

Json Stateful::SaveStates() const {
    Json saved = Json::Object();
    for (const auto& [name, state] : saved_) saved.Set(name, state);
    for (const auto& [type, entry] : states_)
        if (!entry.name.empty()) saved.Set(entry.name, entry.save(entry.state.get()));
    return saved;
}

void Stateful::LoadStates(const Json& saved) {
    for (const auto& [name, state] : saved.Members()) {
        bool loaded = false;
        for (auto& [type, entry] : states_) {
            if (entry.name != name) continue;
            entry.load(entry.state.get(), state);
            loaded = true;
        }
        if (!loaded) saved_[name] = state;
    }
}

}  // namespace standin
