/*
 * Reads a YAML file into a Json tree and serves values from it by dotted key. Document parses the
 * file and remembers the line of each key; Get walks the tree under the mutex, and the typed
 * getters go through Read, which parses the value and adds file and line to any error. Set edits
 * the tree in memory and leaves the file alone. Load and Set both raise the revision.
 */
#include "engine/base/settings.h"

#include <yaml-cpp/yaml.h>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace engine {

namespace {

/// One settings file, with the line of each key for error messages.
struct Document {
    std::filesystem::path file;
    Json root;
    // By dotted path, as in "hall.scrambler.modulus". The transparent comparison lets a
    // string_view be looked up without a copy.
    std::map<std::string, int, std::less<>> lines;

    explicit Document(const std::filesystem::path& path) : file(path) {
        try {
            YAML::Node top = YAML::Load(Files::Read(file));
            // An empty file parses as null and is accepted; a list or a single scalar at the top
            // is not.
            if (!top.IsMap() && !top.IsNull()) throw YAML::Exception(top.Mark(), "expected 'key: value' lines");
            root = Convert(top, "");
        } catch (const YAML::Exception& error) {
            // The parser counts lines from 0. Duplicate names found in ConvertMap arrive here as
            // well.
            throw Error("{0}:{1}: {2}", file, error.mark.line + 1, error.msg);
        }
    }

    Json Convert(const YAML::Node& node, const std::string& prefix) {
        if (node.IsScalar()) return ConvertScalar(node);
        if (node.IsMap()) return ConvertMap(node, prefix);
        if (!node.IsSequence()) return nullptr;
        Json items = Json::Array();
        // An item's index becomes part of the path: `name` in the second entry of `hosts` is
        // recorded as "hosts.1.name". Size is read before Add, so it is the index of the item
        // being converted.
        for (const YAML::Node& item : node) items.Add(Convert(item, Format("{0}{1}.", prefix, items.Size())));
        return items;
    }

    Json ConvertMap(const YAML::Node& node, const std::string& prefix) {
        Json members = Json::Object();
        for (const auto& entry : node) {
            auto name = entry.first.as<std::string>();
            // Setting a name twice is an error, so that neither value silently wins.
            if (members.Has(name)) throw YAML::Exception(entry.first.Mark(), Format("'{0}' is set twice", name));
            lines[prefix + name] = entry.first.Mark().line + 1;
            members.Set(name, Convert(entry.second, prefix + name + "."));
        }
        return members;
    }

    // Unquoted numbers and booleans are typed only when that loses nothing: 007 and 1.10 stay as they were written.
    static Json ConvertScalar(const YAML::Node& node) {
        const std::string& text = node.Scalar();
        // The tag "?" marks a plain scalar; a quoted one has another tag and stays text.
        auto typed = node.Tag() == "?" ? Json::TryParse(text) : std::nullopt;
        // The round trip decides: 1.10 would be dumped as 1.1, which differs, so it is kept as
        // text, while 12 comes back as 12 and becomes a number.
        return typed && typed->Dump() == text ? *typed : Json(text);
    }
};

std::mutex mutex;
std::optional<Document> loaded;
// Atomic, so Revision can read it without the mutex.
std::atomic<uint64_t> revision = 0;

// The caller holds the mutex.
Document& Current() {
    // If the file cannot be read or parsed, the exception leaves `loaded` empty and the next call
    // tries again.
    if (!loaded) loaded = Document(Settings::DefaultFile());
    return *loaded;
}

// Takes the mutex itself, so it must not be called with it held. A key without a recorded line,
// such as a missing one, gives just the file.
std::string PlaceOf(std::string_view key) {
    std::lock_guard lock(mutex);
    const Document& document = Current();
    auto line = document.lines.find(key);
    return line == document.lines.end() ? document.file.string() : Format("{0}:{1}", document.file, line->second);
}

// The fallback covers a missing value and nothing else: a list, a section or text that `parse`
// rejects throws even when there is one. Messages look like "settings.yaml:12: hall.port: a single
// value is expected".
template <class T>
T Read(std::string_view key, T (*parse)(std::string_view), std::optional<T> fallback = std::nullopt) {
    // A copy, with the mutex released again, so PlaceOf can lock it below.
    Json value = Settings::Get(key);
    if (!value.HasValue() && fallback) return *fallback;
    try {
        if (!value.HasValue()) throw Error("a value is expected");
        if (value.IsArray() || value.IsObject()) throw Error("a single value is expected");
        return parse(value.AsString());
    } catch (const Error& error) {
        throw Error("{0}: {1}: {2}", PlaceOf(key), key, error.what());
    }
}

std::string AsText(std::string_view text) { return std::string(text); }
int64_t AsInt64(std::string_view text) { return ParseInt64(text); }

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    // Parsed before locking: a bad file throws with the current settings untouched, and readers
    // don't wait for the parsing.
    Document document(file);
    std::lock_guard lock(mutex);
    loaded = std::move(document);
    ++revision;
}

std::filesystem::path Settings::DefaultFile() { return Files::ProjectDir() / "settings.yaml"; }

bool Settings::Has(std::string_view key) { return Get(key).HasValue(); }

Json Settings::Get(std::string_view key) {
    std::lock_guard lock(mutex);
    const Json* value = &Current().root;
    for (const std::string& name : Split(key, '.')) value = &(*value)[name];
    // Returned by value while the lock is held, so a later Load or Set cannot change it under the
    // caller.
    return *value;
}

void Settings::Set(std::string_view key, Json value) {
    std::lock_guard lock(mutex);
    std::vector<std::string> names = Split(key, '.');
    Json* section = &Current().root;
    // Stops one name short: for "a.b.c" it goes through a and b, and c is set in the section
    // reached.
    for (size_t i = 0; i + 1 < names.size(); ++i) section = &section->Edit(names[i]);
    section->Set(names.back(), std::move(value));
    ++revision;
}

uint64_t Settings::Revision() { return revision; }

std::string Settings::GetString(std::string_view key) { return Read(key, AsText); }
int Settings::GetInt(std::string_view key) { return Read(key, ParseInt); }
int64_t Settings::GetInt64(std::string_view key) { return Read(key, AsInt64); }
float Settings::GetFloat(std::string_view key) { return Read(key, ParseFloat); }
bool Settings::GetBool(std::string_view key) { return Read(key, ParseBool); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    // The type is spelled out here and in the getters below because it cannot be deduced from a
    // plain value passed as a std::optional.
    return Read<std::string>(key, AsText, std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) { return Read<int>(key, ParseInt, fallback); }
int64_t Settings::GetInt64(std::string_view key, int64_t fallback) { return Read<int64_t>(key, AsInt64, fallback); }
float Settings::GetFloat(std::string_view key, float fallback) { return Read<float>(key, ParseFloat, fallback); }
bool Settings::GetBool(std::string_view key, bool fallback) { return Read<bool>(key, ParseBool, fallback); }

}  // namespace engine
