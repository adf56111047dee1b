/*
 * Saves and restores the named states that features attach to an object, and checks saved ones
 * against the types that the program knows. A registry shared by the whole process maps each name
 * to a function that reads a state and writes it again; `CheckStates` compares that result with
 * what was saved. `LoadStates` hands a state to its object if that exists, and otherwise keeps the
 * JSON in `saved_` until the first `State` call takes it. Until then `SaveStates` writes that JSON
 * out as it came.
 */
#include "standin/stateful.h"

#include <optional>
#include <vector>

#include "engine/base/text.h"

namespace standin {
namespace {

constexpr size_t kShownLength = 60;

std::map<std::string, Reread, std::less<>>& KnownStates() {
    // Built on the first call, because names are registered while static objects of other source
    // files are initialised, in no fixed order.
    static std::map<std::string, Reread, std::less<>> known;
    return known;
}

std::string Shown(const Json& value) {
    std::string text = value.Dump();
    if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
    return text;
}

std::string Joined(const std::string& path, const std::string& step) { return path.empty() ? step : path + "." + step; }

/// How what was saved differs from what a state makes of it, or nothing when they agree.
std::optional<std::string> Difference(const Json& saved, const Json& reread, const std::string& path) {
    if (saved == reread) return std::nullopt;
    if (saved.IsObject() && reread.IsObject()) {
        // Both kinds are gathered before returning, since a renamed member shows up as both:
        // {"old": 1} reread as {"new": 0} gives `lacks "new" and has a member "old" that it does
        // not know`.
        std::vector<std::string> faults;
        for (const auto& [key, value] : reread.Members())
            if (!saved.Has(key)) faults.push_back(Format("lacks \"{0}\"", Joined(path, key)));
        for (const auto& [key, value] : saved.Members())
            if (!reread.Has(key))
                faults.push_back(Format("has a member \"{0}\" that it does not know", Joined(path, key)));
        if (!faults.empty()) return Join(faults, " and ");
        for (const auto& [key, value] : reread.Members())
            if (auto found = Difference(saved[key], value, Joined(path, key))) return found;
    }
    // Arrays of different lengths fall through and are reported whole. With equal lengths the path
    // gains an index: {"items": [1, 2]} reread as {"items": [1, 0]} gives `has "items[1]" as 2,
    // which it reads as 0`.
    if (saved.IsArray() && reread.IsArray() && saved.Size() == reread.Size()) {
        for (int i = 0; i < saved.Size(); ++i)
            if (auto found = Difference(saved.At(i), reread.At(i), Format("{0}[{1}]", path, i))) return found;
    }
    if (path.empty()) return Format("is {0}, which it reads as {1}", Shown(saved), Shown(reread));
    return Format("has \"{0}\" as {1}, which it reads as {2}", path, Shown(saved), Shown(reread));
}

}  // namespace

bool KnowSaved(std::string_view name, Reread reread) {
    // The first registration of a name stays. The result exists only so that a variable's
    // initialiser can make this call.
    KnownStates().try_emplace(std::string(name), reread);
    return true;
}

const std::map<std::string, Reread, std::less<>>& KnownSaved() { return KnownStates(); }

void Stateful::CheckStates(const Json& saved, std::string_view whose) {
    for (const auto& [name, state] : saved.Members()) {
        const auto known = KnownStates().find(name);
        if (known == KnownStates().end())
            throw Error("{0} states include \"{1}\", which nothing here keeps", whose, name);
        std::optional<std::string> difference;
        try {
            // The function works on a fresh object, so the check changes no live state.
            difference = Difference(state, known->second(state), "");
        } catch (const std::exception& failure) {
            difference = Format("cannot be read: {0}", failure.what());
        }
        if (difference) throw Error("{0} state \"{1}\" {2}", whose, name, *difference);
    }
}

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
