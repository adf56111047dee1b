/*
 * Reads and writes named settings, sending the two login tokens to `ProtectedStore` and other
 * strings to `StoredSettings`. Getters and savers run their store access through `Attempt`, which
 * turns an exception into a log entry, so a getter falls back and a saver returns normally. A save
 * is two steps, set and then flush, and the second runs only if the first succeeded. Scripts reach
 * the same functions through the `Describe` tables, except that their string and token savers
 * first pass a check on where the token came from.
 */
#include "host/foundation/util/data_storage.h"

#include "engine/base/error.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/q_debug.h"

namespace Host {

namespace {

// The one place that decides which keys are tokens. Reading, testing for and saving a string must
// all ask it, or a token would be written to one store and looked up in the other.
bool IsSecret(const std::string& key) { return key == DataStorage::LoginToken || key == DataStorage::JwtToken; }

// What the scripts call in place of SaveString: a token goes only where a login would put it.
void SaveStringForScripts(const std::string& key, const std::string& value) {
    // An ordinary key passes at once. A refused token throws to the calling script instead of
    // being logged, and nothing is written. Native code that calls `SaveString` directly does not
    // come through here.
    if (IsSecret(key) && !DataStorage::MayStoreLoginSecret(key, value))
        throw Error("Not storing a {0} that no login of the game's services handed out", key);
    SerializeData::SaveString(key, value);
}

/// False, with `message` logged, when the store fails.
template <class Access>
bool Attempt(const char* message, Access access) {
    // Catches what derives from `std::exception`; anything else thrown goes on to the caller.
    // `message` needs a {0} for the failure's text.
    try {
        access();
        return true;
    } catch (const std::exception& failure) {
        QDebug::LogErrorFormat(message, failure.what());
        return false;
    }
}

}  // namespace

int SerializeData::GetInt(const std::string& key, int fallback) {
    // Starts as the fallback and is assigned only when the read returns, so an exception midway
    // leaves the fallback as the answer. The other getters work the same way.
    int value = fallback;
    Attempt("GetInt Exception e: {0}", [&] { value = StoredSettings::GetInt(key, fallback); });
    return value;
}

float SerializeData::GetFloat(const std::string& key, float fallback) {
    float value = fallback;
    Attempt("GetFloat Exception e: {0} ", [&] { value = StoredSettings::GetFloat(key, fallback); });
    return value;
}

std::string SerializeData::GetString(const std::string& key, const std::string& fallback) {
    std::string value = fallback;
    Attempt("GetString Exception e: {0}", [&] {
        value = IsSecret(key) ? ProtectedStore::Get(key).value_or(fallback) : StoredSettings::GetString(key, fallback);
    });
    return value;
}

bool SerializeData::GetBool(const std::string& key, bool fallback) {
    bool value = fallback;
    Attempt("GetBool Exception e: {0}", [&] {
        // The fallback is for a missing key. A key that is there decides by itself: a stored 2
        // gives false even when the fallback is true. `HasKey` is called inside the attempt, so a
        // failure of its store is caught too.
        if (HasKey(key)) value = StoredSettings::GetInt(key) == 1;
    });
    return value;
}

bool SerializeData::HasKey(const std::string& key) {
    return IsSecret(key) ? ProtectedStore::Get(key).has_value() : StoredSettings::HasKey(key);
}

void SerializeData::SaveInt(const std::string& key, int value) {
    // A failed set skips the flush. The caller is not told of either failure; the log is the only
    // trace.
    if (Attempt("SetInt Exception e: {0}", [&] { StoredSettings::SetInt(key, value); })) SaveData();
}

void SerializeData::SaveFloat(const std::string& key, float value) {
    if (Attempt("SetFloat Exception e: {0}", [&] { StoredSettings::SetFloat(key, value); })) SaveData();
}

void SerializeData::SaveString(const std::string& key, const std::string& value) {
    // One pointer can hold either function because both take the same arguments, so the attempt
    // and the flush are written once for both stores.
    auto* set = IsSecret(key) ? &ProtectedStore::Set : &StoredSettings::SetString;
    if (Attempt("SetString Exception e: {0}", [&] { set(key, value); })) SaveData();
}

void SerializeData::SaveBool(const std::string& key, bool value) {
    if (Attempt("SetBool Exception e: {0}", [&] { StoredSettings::SetInt(key, value ? 1 : 0); })) SaveData();
}

// `Flush` gets an attempt of its own, so its failure is logged here and does not escape from the
// Save method that called it.
void SerializeData::SaveData() { Attempt("SetInt Exception e: {0}", StoredSettings::Flush); }

void SerializeData::Describe(Class<SerializeData>& c) {
    c.Static("GetInt", &GetInt)
        .Static("GetFloat", &GetFloat)
        .Static("GetString", &GetString)
        .Static("GetBool", &GetBool)
        .Static("HasKey", &HasKey)
        .Static("SaveInt", &SaveInt)
        .Static("SaveFloat", &SaveFloat)
        .Static("SaveString", &SaveStringForScripts)
        .Static("SaveBool", &SaveBool)
        .Static("SaveData", &SaveData);
}

bool DataStorage::MayStoreLoginSecret(const std::string& key, const std::string& secret) {
    // `HasKey` matters when no token is kept: `GetString` would then give "", and an empty
    // `secret` would count as equal to it. Saving the kept token again is allowed even if no login
    // has admitted it.
    return ProtectedStore::IsAdmittedLogin(secret) || (HasKey(key) && GetString(key, "") == secret);
}

void DataStorage::Describe(Class<DataStorage>& c) {
    // The savers of the two tokens are bound through small lambdas that lead to
    // `SaveStringForScripts`. Binding `SaveLoginToken` or `SaveJwtToken` themselves would let a
    // script store a token without the check. A new token key needs the same treatment here and an
    // entry in `IsSecret`.
    c.Base<SerializeData>()
        .StaticField("PPS_UUID", &PPS_UUID)
        .StaticField("Version", &Version)
        .StaticField("AGREELOGIN", &AGREELOGIN)
        .StaticField("DOWNL_NAME", &DOWNL_NAME)
        .StaticField("LoginUrl", &LoginUrl)
        .StaticField("LoginToken", &LoginToken)
        .StaticField("JwtToken", &JwtToken)
        .StaticField("LoginUrlIndex", &LoginUrlIndex)
        .StaticField("BGM_Volume", &BGM_Volume)
        .StaticField("BGM_Mute", &BGM_Mute)
        .StaticField("SFX_Volume", &SFX_Volume)
        .StaticField("SFX_Mute", &SFX_Mute)
        .StaticField("fangyan", &fangyan)
        .StaticField("chupaiType", &chupaiType)
        .StaticField("Table_Skin", &Table_Skin)
        .StaticField("Tile_Skin", &Tile_Skin)
        .StaticField("FdChuPai", &FdChuPai)
        .StaticField("ZhenDong", &ZhenDong)
        .StaticField("DanJi", &DanJi)
        .Static("GetDownlMd5", &GetDownlMd5)
        .Static("SaveDownlMd5", &SaveDownlMd5)
        .Static("GetUrlPath", &GetUrlPath)
        .Static("SaveUrlPath", &SaveUrlPath)
        .Static("GetLoginToken", &GetLoginToken)
        .Static(
            "SaveLoginToken", +[](const std::string& value) { SaveStringForScripts(LoginToken, value); })
        .Static("GetJwtToken", &GetJwtToken)
        .Static(
            "SaveJwtToken", +[](const std::string& value) { SaveStringForScripts(JwtToken, value); })
        .Static("GetLoginUrlIndex", &GetLoginUrlIndex)
        .Static("SaveLoginUrlIndex", &SaveLoginUrlIndex)
        .Static("GetBgmVolume", &GetBgmVolume)
        .Static("SaveBGMVolume", &SaveBGMVolume)
        .Static("GetBgmMute", &GetBgmMute)
        .Static("SaveBGmMute", &SaveBGmMute)
        .Static("GetSFXVolume", &GetSFXVolume)
        .Static("SaveSFXVolume", &SaveSFXVolume)
        .Static("GetSFXMute", &GetSFXMute)
        .Static("SaveSFXMute", &SaveSFXMute)
        .Static("GetIsFangyan", &GetIsFangyan)
        .Static("SaveIsFangyan", &SaveIsFangyan)
        .Static("GetChupaiType", &GetChupaiType)
        .Static("SaveChupaiType", &SaveChupaiType)
        .Static("GetTableSkin", &GetTableSkin)
        .Static("SaveTableSkin", &SaveTableSkin)
        .Static("GetTileSkin", &GetTileSkin)
        .Static("SaveTileSkin", &SaveTileSkin)
        .Static("GetFdChuPai", &GetFdChuPai)
        .Static("SaveFdChuPai", &SaveFdChuPai)
        .Static("GetZhenDong", &GetZhenDong)
        .Static("SaveZhenDong", &SaveZhenDong)
        .Static("GetDanJi", &GetDanJi)
        .Static("SaveDanJi", &SaveDanJi);
}

}  // namespace Host
