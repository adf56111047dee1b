#pragma once

#include <string>

#include "host/foundation/prelude.h"

namespace engine {
template <class T>
class Class;
}

namespace Host {

/// The hall's only way to the stored settings. A failure is logged, and a getter then gives its fallback.
/// The two token keys lead to the protected store.
class SerializeData {
public:
    static void Describe(Class<SerializeData>& c);

    static int GetInt(const std::string& key, int fallback);
    static float GetFloat(const std::string& key, float fallback);
    static std::string GetString(const std::string& key, const std::string& fallback);
    /// Stored as an integer: only 1 is true.
    static bool GetBool(const std::string& key, bool fallback);
    static bool HasKey(const std::string& key);

    // Each is on disk when it returns.
    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, const std::string& value);
    static void SaveBool(const std::string& key, bool value);
    static void SaveData();
};

/// The hall's stored settings by name. Keys, types and defaults carry over from one build to the next.
class DataStorage : public SerializeData {
public:
    static void Describe(Class<DataStorage>& c);

    static constexpr const char* PPS_UUID = "uuid";
    static constexpr const char* Version = "VERSION";
    static constexpr const char* AGREELOGIN = "AGREELOGIN";
    static constexpr const char* DOWNL_NAME = "ABZip";
    static constexpr const char* LoginUrl = "loginUrl";
    static constexpr const char* LoginToken = "LoginToken";
    static constexpr const char* JwtToken = "jwttoken";
    static constexpr const char* LoginUrlIndex = "LoginUrlIndex";
    static constexpr const char* BGM_Volume = "bgm_volume";
    static constexpr const char* BGM_Mute = "bgm_Mute";
    static constexpr const char* SFX_Volume = "sfx_volume";
    static constexpr const char* SFX_Mute = "sfx_Mute";
    static constexpr const char* fangyan = "fangyan";
    static constexpr const char* chupaiType = "chupai";
    static constexpr const char* Table_Skin = "Table_Skin";
    static constexpr const char* Tile_Skin = "Tile_Skin";
    static constexpr const char* FdChuPai = "fdchupai";
    static constexpr const char* ZhenDong = "zhendong";
    static constexpr const char* DanJi = "danji";

    static std::string GetDownlMd5() { return GetString(DOWNL_NAME, ""); }
    static void SaveDownlMd5(const std::string& value) { SaveString(DOWNL_NAME, value); }
    static std::string GetUrlPath() { return GetString(LoginUrl, ""); }
    static void SaveUrlPath(const std::string& value) { SaveString(LoginUrl, value); }
    /// Whether `secret` may go under `key`, one of the two token keys: one that a login of the game's services handed
    /// out (`ProtectedStore::AdmitLogin`), or the one kept there.
    /// So a pack's script can neither make the next start log in as somebody else nor lose the player's login.
    static bool MayStoreLoginSecret(const std::string& key, const std::string& secret);

    static std::string GetLoginToken() { return GetString(LoginToken, ""); }
    static void SaveLoginToken(const std::string& value) { SaveString(LoginToken, value); }
    static std::string GetJwtToken() { return GetString(JwtToken, ""); }
    static void SaveJwtToken(const std::string& value) { SaveString(JwtToken, value); }
    static int GetLoginUrlIndex() { return GetInt(LoginUrlIndex, 0); }
    static void SaveLoginUrlIndex(int value) { SaveInt(LoginUrlIndex, value); }
    static float GetBgmVolume() { return GetFloat(BGM_Volume, 1); }
    static void SaveBGMVolume(float value) { SaveFloat(BGM_Volume, value); }
    static bool GetBgmMute() { return GetBool(BGM_Mute, false); }
    static void SaveBGmMute(bool value) { SaveBool(BGM_Mute, value); }
    static float GetSFXVolume() { return GetFloat(SFX_Volume, 1); }
    static void SaveSFXVolume(float value) { SaveFloat(SFX_Volume, value); }
    static bool GetSFXMute() { return GetBool(SFX_Mute, false); }
    static void SaveSFXMute(bool value) { SaveBool(SFX_Mute, value); }
    static bool GetIsFangyan() { return GetBool(fangyan, false); }
    static void SaveIsFangyan(bool value) { SaveBool(fangyan, value); }
    static bool GetChupaiType() { return GetBool(chupaiType, true); }
    static void SaveChupaiType(bool value) { SaveBool(chupaiType, value); }
    static int GetTableSkin() { return GetInt(Table_Skin, 0); }
    static void SaveTableSkin(int value) { SaveInt(Table_Skin, value); }
    static int GetTileSkin() { return GetInt(Tile_Skin, 1); }
    static void SaveTileSkin(int value) { SaveInt(Tile_Skin, value); }
    static bool GetFdChuPai() { return GetBool(FdChuPai, true); }
    static void SaveFdChuPai(bool value) { SaveBool(FdChuPai, value); }
    static bool GetZhenDong() { return GetBool(ZhenDong, true); }
    static void SaveZhenDong(bool value) { SaveBool(ZhenDong, value); }
    static bool GetDanJi() { return GetBool(DanJi, false); }
    static void SaveDanJi(bool value) { SaveBool(DanJi, value); }
};

}  // namespace Host
