#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/foundation/prelude.h"
#include "host/resources/bundles/asset_bundle_info.h"
#include "host/startup/sdk/device/http.h"

namespace engine {
class RenderTarget;
class Sprite;
}  // namespace engine

namespace Host {

/// The hall scripts' door to host services that have no binding of their own. Everything is static.
class CommonInterfaceToLua {
public:
    using LoadCallback = Callback<std::shared_ptr<Sprite>>;

    static void Describe(Class<CommonInterfaceToLua>& c);

    /// A fraction of 1; negative when the device reports none.
    static float getSystemInfo_batteryLevel();
    /// None while it is not at hand; asking starts loading it.
    static std::shared_ptr<SpriteAtlas> getSpriteAtlas(const std::string& tag);
    static void SocketConnect_reConnect();
    static bool SocketConnect_isConnectSuccess();
    static void SocketConnect_setLockState(bool state);
    static void Http_HttpPost(const std::string& url, const Http::Form& formData, Http::Done callback, int timeOut);
    static void Http_HttpGet(const std::string& url, Http::Done callback, int timeOut);
    static std::string Application_Version();
    /// 1334 x 750; the caller owns it.
    static std::shared_ptr<RenderTarget> CreateRenderTexture();
    static void EnterPlugins(const std::string& name);
    static bool CheckPlugins(const std::string& name);
    static void DnPlugins(const std::string& name);
    /// Leaves out emoji and other characters beyond the first plane, private and unassigned ones, and U+2702-U+27B0.
    static std::string RegularReplace(const std::string& text);
    /// A sprite of the whole picture that the bundle holds; none when it holds no picture or does not load.
    static void LoadImageRes(const std::string& path, LoadCallback callback);
    static void initHallEnd();
    static std::optional<std::string> getVideoInfo();
    static void ShowVideo(Callback<> callbackComplete);
    // The callback runs only when the bundle has loaded.
    static void PreloadAssetBundle(const std::string& path, LoadAssetCompleteHandler callback);
    static void LoadAssetBundle(const std::string& path, LoadAssetCompleteHandler callback);
    static int getUIkg();
    static std::string getAddress();
    static bool isShowFirends();
    static bool isShowAuthentication();
    static bool isShowCustomerService();
    static std::string LoginType();
    static bool isRecordVideo();
    static bool CheckZipIsDown(const std::string& path, const std::string& zip_path);
    /// "0" offline, "1" on a local network, "4" on mobile data.
    static std::string GetNetType();
    static std::string GetFreeDiskSpace();
    /// Forgets the fish game's downloads, so that its lobby pack is fetched again.
    static void CleanFishData();
};

}  // namespace Host
