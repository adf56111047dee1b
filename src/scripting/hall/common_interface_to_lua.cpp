/*
 * Gives the hall's scripts a flat set of static functions over the host's services. Describe
 * registers them by name, and most bodies only pass the call on to a singleton or read a
 * configuration value. The others add rules of their own: the plugin calls answer only to the fish
 * game's name, the bundle loads call back only with a record, and CleanFishData throws when the
 * folder can't be removed. State lives in the services, not here.
 */
#include "scripting/hall/common_interface_to_lua.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/foundation/util/util.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/atlas_manager.h"
#include "host/resources/update/addr_check_version.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/pre_down_lobby.h"
#include "host/startup/sdk/device/ad_box.h"
#include "host/startup/sdk/hall/common_sdk.h"

namespace Host {
namespace {

constexpr int kRenderWidth = 1334, kRenderHeight = 750;
constexpr char32_t kLastOfFirstPlane = 0xFFFF;
// The stored setting that CleanFishData puts back to 0.
constexpr const char* kLobbyLoaded = "LobbyLoaded";
// Beyond the first plane, a character is two surrogate halves in the scripts' own text, and goes with them.
constexpr const char* kDroppedClasses = R"(\p{Co}|\p{Cn}|[\x{2702}-\x{27B0}])";

/// Hands the bundle's record on only when there is one.
LoadAssetCompleteHandler WhenLoaded(LoadAssetCompleteHandler callback) {
    // When a load ends without a record, the script's callback is not called at all, so the script
    // hears nothing of it. The lambda holds its own copy of the callback, because it runs after
    // this function has returned.
    return LoadAssetCompleteHandler::Adapting(callback, [callback](const std::shared_ptr<AssetBundleInfo>& info) {
        if (info) callback(info);
    });
}

}  // namespace

void CommonInterfaceToLua::Describe(Class<CommonInterfaceToLua>& c) {
    // The quoted names are what the scripts call, unusual spellings such as isShowFirends
    // included; changing one breaks the scripts that use it.
    c.Static("getSystemInfo_batteryLevel", &getSystemInfo_batteryLevel)
        .Static("getSpriteAtlas", &getSpriteAtlas)
        .Static("SocketConnect_reConnect", &SocketConnect_reConnect)
        .Static("SocketConnect_isConnectSuccess", &SocketConnect_isConnectSuccess)
        .Static("SocketConnect_setLockState", &SocketConnect_setLockState)
        .Static("Http_HttpPost", &Http_HttpPost)
        .Static("Http_HttpGet", &Http_HttpGet)
        .Static("Application_Version", &Application_Version)
        .Static("CreateRenderTexture", &CreateRenderTexture)
        .Static("EnterPlugins", &EnterPlugins)
        .Static("CheckPlugins", &CheckPlugins)
        .Static("DnPlugins", &DnPlugins)
        .Static("RegularReplace", &RegularReplace)
        .Static("LoadImageRes", &LoadImageRes)
        .Static("initHallEnd", &initHallEnd)
        .Static("getVideoInfo", &getVideoInfo)
        .Static("ShowVideo", &ShowVideo)
        .Static("PreloadAssetBundle", &PreloadAssetBundle)
        .Static("LoadAssetBundle", &LoadAssetBundle)
        .Static("getUIkg", &getUIkg)
        .Static("getAddress", &getAddress)
        .Static("isShowFirends", &isShowFirends)
        .Static("isShowAuthentication", &isShowAuthentication)
        .Static("isShowCustomerService", &isShowCustomerService)
        .Static("LoginType", &LoginType)
        .Static("isRecordVideo", &isRecordVideo)
        .Static("CheckZipIsDown", &CheckZipIsDown)
        .Static("GetNetType", &GetNetType)
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Static("CleanFishData", &CleanFishData);
}

float CommonInterfaceToLua::getSystemInfo_batteryLevel() { return Device::Current().batteryLevel(); }

std::shared_ptr<SpriteAtlas> CommonInterfaceToLua::getSpriteAtlas(const std::string& tag) {
    return AtlasManager::Instance()->getSpriteAtlas(tag);
}

void CommonInterfaceToLua::SocketConnect_reConnect() { SocketConnect::Instance()->reConnect(); }

bool CommonInterfaceToLua::SocketConnect_isConnectSuccess() { return SocketConnect::Instance()->isConnectSuccess(); }

void CommonInterfaceToLua::SocketConnect_setLockState(bool state) { SocketConnect::Instance()->setLockState(state); }

void CommonInterfaceToLua::Http_HttpPost(const std::string& url, const Http::Form& formData, Http::Done callback,
                                         int timeOut) {
    Http::Instance()->HttpPost(url, formData, std::move(callback), timeOut);
}

void CommonInterfaceToLua::Http_HttpGet(const std::string& url, Http::Done callback, int timeOut) {
    Http::Instance()->HttpGet(url, std::move(callback), timeOut);
}

std::string CommonInterfaceToLua::Application_Version() { return Util::getUdVersion(); }

std::shared_ptr<RenderTarget> CommonInterfaceToLua::CreateRenderTexture() {
    // Each call makes a new target of the same fixed size, whatever the screen's. Nothing here
    // keeps it, so it lives as long as the caller holds it.
    return std::make_shared<RenderTarget>(kRenderWidth, kRenderHeight);
}

void CommonInterfaceToLua::EnterPlugins(const std::string& name) {
    // Another name is ignored without a message to the script.
    if (name == PluginsManager::kFish) PluginsManager::Instance()->EnterPlugin(name);
}

bool CommonInterfaceToLua::CheckPlugins(const std::string& name) {
    // For another name the manager is not asked, and the answer is false.
    return name == PluginsManager::kFish && PluginsManager::Instance()->CheckPlugin(name);
}

void CommonInterfaceToLua::DnPlugins(const std::string& name) {
    if (name == PluginsManager::kFish) PluginsManager::Instance()->DnPlugins(name);
}

// Strips in two passes what the scripts don't take in a text: first the characters beyond the
// first plane, then private-use and unassigned ones and the range 2702 to 27B0. The text A,
// U+2702, U+1F600, B comes back as "AB": the second pass drops U+2702, the first U+1F600.
std::string CommonInterfaceToLua::RegularReplace(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    // In UTF-32 one element is one whole character, so a single comparison decides; in UTF-8 the
    // same character would be four bytes.
    std::erase_if(characters, [](char32_t character) { return character > kLastOfFirstPlane; });
    // Static, so that the pattern is built at the first call and used again by later ones.
    static const Regex dropped(kDroppedClasses);
    return dropped.Replace(EncodeUtf8(characters), "");
}

void CommonInterfaceToLua::LoadImageRes(const std::string& path, LoadCallback callback) {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance;
    // Without a manager the callback is never called, unlike a load that yields no sprite, which
    // calls it with null.
    if (!manager) return;
    manager->Load(path, 0, {kNoOwner, [callback](const std::shared_ptr<AssetBundleInfo>& info) {
                                const std::shared_ptr<Sprite> picture = info ? info->MainObjectAs<Sprite>() : nullptr;
                                if (!picture) return callback(nullptr);
                                // The script gets a copy, because the pivot and border are changed
                                // below and the bundle's own sprite must keep its values for its
                                // other users.
                                auto whole = std::make_shared<Sprite>(*picture);
                                whole->pivot = {0.5f, 0.5f};
                                whole->border = {};
                                callback(whole);
                            }});
}

void CommonInterfaceToLua::initHallEnd() { PluginsManager::Instance()->initHallEnd(); }

std::optional<std::string> CommonInterfaceToLua::getVideoInfo() { return AdBox::Instance()->getVideoInfo(); }

void CommonInterfaceToLua::ShowVideo(Callback<> callbackComplete) { AdBox::Instance()->ShowVideo(callbackComplete); }

void CommonInterfaceToLua::PreloadAssetBundle(const std::string& path, LoadAssetCompleteHandler callback) {
    // Without a manager the request is dropped and the callback stays silent, as it does for a
    // load without a record.
    if (AssetBundleManager::Instance) AssetBundleManager::Instance->PreLoad(path, WhenLoaded(std::move(callback)));
}

void CommonInterfaceToLua::LoadAssetBundle(const std::string& path, LoadAssetCompleteHandler callback) {
    // The same rules as for PreloadAssetBundle.
    if (AssetBundleManager::Instance) AssetBundleManager::Instance->Load(path, WhenLoaded(std::move(callback)));
}

int CommonInterfaceToLua::getUIkg() { return Configs::uikg; }

std::string CommonInterfaceToLua::getAddress() { return AddrCheckVersion::Instance()->city; }

bool CommonInterfaceToLua::isShowFirends() { return ZeRodurur::isShowFirends; }

bool CommonInterfaceToLua::isShowAuthentication() { return ZeRodurur::isShowAuthentication; }

bool CommonInterfaceToLua::isShowCustomerService() { return ZeRodurur::isShowCustomerService; }

std::string CommonInterfaceToLua::LoginType() { return ZeRodurur::LoginType; }

bool CommonInterfaceToLua::isRecordVideo() { return ZeRodurur::isRec; }

bool CommonInterfaceToLua::CheckZipIsDown(const std::string& path, const std::string& zip_path) {
    PluginsFish& fish = *PluginsFish::Instance();
    // Made at the first need and kept in PluginsFish, so that later calls work with the same
    // object.
    if (!fish.preload) fish.preload = std::make_unique<PreDownLobby>();
    return fish.preload->CheckZipIsDown(path, zip_path);
}

// The scripts get the kind of network as a digit in a string: "0" for none, "1" for a local one
// and "4" for a carrier's.
std::string CommonInterfaceToLua::GetNetType() {
    switch (Device::Current().network) {
        case Device::Network::None: return "0";
        case Device::Network::Local: return "1";
        case Device::Network::Carrier: return "4";
    }
    // Reached only by a value outside the three cases, which then counts as a carrier's network.
    // Without it the function could end with no value to return.
    return "4";
}

std::string CommonInterfaceToLua::GetFreeDiskSpace() { return CommonSDK::Instance()->GetFreeDiskSpace(); }

// Removes the downloaded content and then resets LobbyLoaded. A refused folder or a failed removal
// throws first, so the setting keeps its value unless the removal went through.
void CommonInterfaceToLua::CleanFishData() {
    // The folder is a setting of the scripts: it is checked again where it is removed.
    const std::optional<Files::Path> folder = Files::TryScriptFolder(Util::DownTempPath());
    if (!folder) {
        Log::Warning("A script was refused the removal of {0}", Util::DownTempPath());
        throw Error("{0} is not among the game's content folders", Util::DownTempPath());
    }
    // With its contents: the scripts call this to force a fresh download, whatever the folder holds.
    std::error_code failure;
    // With an error code the call reports a failure here instead of throwing its own exception, so
    // the Error below can name the folder. A folder that does not exist is no failure: nothing is
    // removed, and the setting is still reset.
    std::filesystem::remove_all(*folder, failure);
    if (failure) throw Error("Cannot remove {0}: {1}", *folder, failure.message());
    StoredSettings::SetInt(kLobbyLoaded, 0);
}

}  // namespace Host
