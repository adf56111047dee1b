#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's key-value settings, kept between runs. Every change is on disk when its call returns, so there is
/// nothing to save. Reading a text as a number, or a number as a text, gives the fallback. Any thread may use it.
class StoredSettings {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Only needed to learn of a full disk: tries a failed write again, and throws when it fails again.
    static void Flush();
};

/// Where credentials are kept: the desktop's key ring, or an owner-only file where none runs. Each data folder has
/// credentials of its own.
class ProtectedStore {
public:
    static std::optional<std::string> Get(std::string_view key);
    static void Set(std::string_view key, std::string_view secret);
    static void Delete(std::string_view key);

    /// Uses the file even where a key ring runs.
    static void AvoidKeyRing();

    /// Notes a login token that an answer of the game's own services (the account service, the native side) handed
    /// out. Only the code that receives such an answer calls it, never with text that a script gave.
    static void AdmitLogin(std::string_view secret);
    /// Whether it was handed out so; the empty text never was.
    static bool IsAdmittedLogin(std::string_view secret);
};

}  // namespace engine
