#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace engine {

/// The build's hosts, keys and protocol constants, from the settings file that client and stand-in both read.
/// Keys are dotted paths: "hall.scrambler.modulus". Any thread may read.
///
/// A getter without a fallback throws when its key is missing; a value of the wrong kind always throws, naming the
/// file and the line.
class Settings {
public:
    /// Replaces everything with the file's content. Without this call, the project's settings.yaml is read on first
    /// use.
    static void Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();

    static bool Has(std::string_view key);
    /// A whole section or list; absent when there is none.
    static Json Get(std::string_view key);

    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int fallback);
    static int64_t GetInt64(std::string_view key);
    static int64_t GetInt64(std::string_view key, int64_t fallback);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key);
    static bool GetBool(std::string_view key, bool fallback);

    /// Overrides one value for this run; the absent value removes it.
    static void Set(std::string_view key, Json value);
    /// Changes with every Load and Set, so that what is worked out from the settings can be kept until then.
    static uint64_t Revision();
};

}  // namespace engine
