#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/format.h"
#include "standin/prelude.h"

namespace standin {

/// A state that outlasts the process: it names itself, and writes itself as JSON and reads itself back.
///
///     struct Profile {
///         static constexpr const char* kSavedAs = "profile";
///         int renames = 0;
///         Json Save() const { return {{"renames", renames}}; }
///         void Load(const Json& saved) { renames = saved.GetInt("renames"); }
///     };
template <class T>
concept Saved = requires(const T& state, T& target, const Json& saved) {
    { T::kSavedAs } -> std::convertible_to<std::string_view>;
    { state.Save() } -> std::convertible_to<Json>;
    target.Load(saved);
};

/// A map of numbers or strings as an object's members, and back, for the `Save` and `Load` of a state.
template <class Key, class Value>
Json SaveMap(const std::map<Key, Value>& map) {
    Json saved = Json::Object();
    for (const auto& [key, value] : map) {
        if constexpr (std::same_as<Key, std::string>)
            saved.Set(key, value);
        else
            saved.Set(std::to_string(key), value);
    }
    return saved;
}

template <class Key, class Value>
void LoadMap(const Json& saved, std::map<Key, Value>& map) {
    if (!saved.IsObject()) return;
    map.clear();
    for (const auto& [key, value] : saved.Members()) {
        Value read{};
        if constexpr (std::same_as<Value, std::string>)
            read = value.AsString();
        else if constexpr (std::same_as<Value, bool>)
            read = value.AsBool();
        else
            read = static_cast<Value>(value.AsInt64());
        if constexpr (std::same_as<Key, std::string>)
            map[key] = read;
        else
            map[static_cast<Key>(ParseInt64(key))] = read;
    }
}

/// A saved state of some `Saved` type as that type writes it again once it has read it.
using Reread = Json (*)(const Json& saved);

/// Makes a state known by its name, so that a file can be checked before anything asks for its states.
bool KnowSaved(std::string_view name, Reread reread);
/// Every state known so far, by its name.
const std::map<std::string, Reread, std::less<>>& KnownSaved();

template <Saved T>
Json RereadAs(const Json& saved) {
    T state;
    state.Load(saved);
    return Json(state.Save());
}

/// Every `Saved` type that the program uses is known before it reads a file.
template <Saved T>
inline const bool kSavedKnown = KnowSaved(T::kSavedAs, &RereadAs<T>);

/// Lets features keep state of their own on the server, an account or a session, which know nothing of them.
class Stateful {
public:
    /// The one `T` of this object, default-constructed on first use; a `Saved` one then reads what was saved of it.
    template <class T>
    T& State() {
        Entry& entry = states_[typeid(T)];
        if (!entry.state) {
            entry.state = std::make_shared<T>();
            if constexpr (Saved<T>) {
                static_cast<void>(kSavedKnown<T>);
                entry.name = T::kSavedAs;
                entry.save = [](const void* state) { return Json(static_cast<const T*>(state)->Save()); };
                entry.load = [](void* state, const Json& saved) { static_cast<T*>(state)->Load(saved); };
                if (const auto found = saved_.find(entry.name); found != saved_.end()) {
                    entry.load(entry.state.get(), found->second);
                    saved_.erase(found);
                }
            }
        }
        return *static_cast<T*>(entry.state.get());
    }

    /// Every `Saved` state by its name, those read but not used since included.
    Json SaveStates() const;
    /// Reads these into the states that exist, and keeps the others for their first use.
    void LoadStates(const Json& saved);
    /// Throws, saying what is wrong, unless each of these states is one that the program keeps and reads back as it
    /// was written: a member renamed or of another kind would otherwise be read as its default, and lost with the
    /// next save. `whose` begins the message: "the server's".
    static void CheckStates(const Json& saved, std::string_view whose);

private:
    struct Entry {
        std::shared_ptr<void> state;
        std::string name;  // Empty for a state that is not saved.
        Json (*save)(const void*) = nullptr;
        void (*load)(void*, const Json&) = nullptr;
    };

    std::map<std::type_index, Entry> states_;
    std::map<std::string, Json, std::less<>> saved_;
};

}  // namespace standin
