/*
 * Keeps plain settings in one JSON file, and credentials in the desktop's key ring with a second
 * JSON file as fallback. Settings calls go straight to their file. Changes to credentials go
 * through WithKeyRing first and then update the fallback file, while lookups read that file first.
 * A process-wide flag can turn the key ring off, and a set in memory remembers the login tokens
 * that were handed out.
 */
#include "engine/base/stored_settings.h"

#include <libsecret/secret.h>

#include <atomic>
#include <mutex>
#include <set>

#include "engine/base/files.h"
#include "engine/base/json_file.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Built at the first call, so it does not depend on the order in which static objects elsewhere
// are set up.
JsonFile& SettingsFile() {
    static JsonFile file{std::string(PlayerFiles::kStoredSettings)};
    return file;
}

JsonFile& CredentialsFile() {
    static JsonFile file{std::string(PlayerFiles::kCredentials)};
    return file;
}

// libsecret reads the variable arguments of the calls below by this table, so each must pass "id",
// a string and a closing nullptr.
const SecretSchema kSchema{"org.fishhall.Credential", SECRET_SCHEMA_NONE, {{"id", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Goes from false to true and never back while the program runs.
std::atomic<bool> avoidKeyRing;

// Without a session bus the library would try to start one.
bool HasSessionBus() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") || (runtimeDir && Files::Exists(Files::Path(runtimeDir) / "bus"));
}

/// Runs `call(id, error)` on the key ring. False when there is none; after a failure it is not asked again.
template <class Call>
bool WithKeyRing(std::string_view key, Call call) {
    if (avoidKeyRing || !HasSessionBus()) return false;
    GError* error = nullptr;
    // The id joins data folder and key, so equal keys in two folders stay apart. It lives only as
    // long as this call.
    call(Format("{0}:{1}", Files::DataDir(), key).c_str(), &error);
    // A lookup that finds nothing sets no error, so the key ring stays in use.
    if (!error) return true;
    Log::Info("No key ring ({0}); credentials go to an owner-only file", error->message);
    g_error_free(error);
    avoidKeyRing = true;
    return false;
}

}  // namespace

bool StoredSettings::HasKey(std::string_view key) { return !SettingsFile().Get(key).IsAbsent(); }

int StoredSettings::GetInt(std::string_view key, int fallback) {
    Json value = SettingsFile().Get(key);
    // 3000000000 is an integer but does not fit an int, so it gives the fallback and not a
    // truncated number.
    return value.IsInt() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    Json value = SettingsFile().Get(key);
    return value.IsNumber() ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    Json value = SettingsFile().Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { SettingsFile().Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { SettingsFile().Set(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { SettingsFile().Set(key, value); }
void StoredSettings::DeleteKey(std::string_view key) { SettingsFile().Set(key, Json()); }
void StoredSettings::DeleteAll() { SettingsFile().Clear(); }
void StoredSettings::Flush() { SettingsFile().Flush(); }

// The file holds a secret only when the key ring was away at its last change, so the file's is the newer.
std::optional<std::string> ProtectedStore::Get(std::string_view key) {
    if (Json filed = CredentialsFile().Get(key); filed.IsString()) return filed.AsString();
    std::optional<std::string> secret;
    WithKeyRing(key, [&](const char* id, GError** error) {
        gchar* found = secret_password_lookup_sync(&kSchema, nullptr, error, "id", id, nullptr);
        // The copy must come before the free, which releases libsecret's own buffer.
        if (found) secret = found;
        secret_password_free(found);
    });
    return secret;
}

void ProtectedStore::Set(std::string_view key, std::string_view secret) {
    bool inKeyRing = WithKeyRing(key, [&](const char* id, GError** error) {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Fish Hall", std::string(secret).c_str(),
                                   nullptr, error, "id", id, nullptr);
    });
    // Once the key ring has the new secret, the file's entry must go: Get reads the file first and
    // would return the older one.
    CredentialsFile().Set(key, inKeyRing ? Json() : Json(secret));
}

void ProtectedStore::Delete(std::string_view key) {
    WithKeyRing(key, [](const char* id, GError** error) {
        secret_password_clear_sync(&kSchema, nullptr, error, "id", id, nullptr);
    });
    CredentialsFile().Set(key, Json());
}

void ProtectedStore::AvoidKeyRing() { avoidKeyRing = true; }

namespace {

std::mutex admittedMutex;
std::set<std::string, std::less<>> admittedLogins;

}  // namespace

void ProtectedStore::AdmitLogin(std::string_view secret) {
    if (secret.empty()) return;
    const std::lock_guard lock(admittedMutex);
    admittedLogins.emplace(secret);
}

bool ProtectedStore::IsAdmittedLogin(std::string_view secret) {
    const std::lock_guard lock(admittedMutex);
    return admittedLogins.contains(secret);
}

}  // namespace engine
