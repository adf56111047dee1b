/*
 * Holds the part of the SDK interface that works without native code: it registers methods by
 * name, copies start-up settings into Global and shows messages. InitSdk asks virtual getters, so
 * a platform's override decides what lands in Global, while the getters here hand back what Global
 * already holds. CombineVideo likewise leaves through a virtual command, which this base leaves
 * empty.
 */
#include "plugin/sdk/sdk_interface.h"

#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/net/service_probe.h"

namespace Fish {

void SDKInterface::Describe(Class<SDKInterface>& c) {
    // loginByToken has two overloads, so its plain member address would be ambiguous; the lambda
    // picks the one with a single argument. The call inside it is still virtual, so a platform's
    // override runs.
    c.Method("GetClientId", &SDKInterface::GetClientId)
        .Method("GetServerUrl", &SDKInterface::GetServerUrl)
        .Method("GetCdnUrl", &SDKInterface::GetCdnUrl)
        .Method("loginByType", &SDKInterface::loginByType)
        .Method("loginByGuest", &SDKInterface::loginByGuest)
        .Method(
            "loginByToken", +[](SDKInterface& self, const std::string& token) { self.loginByToken(token); })
        .Method("sdkLoginWithPassword", &SDKInterface::sdkLoginWithPassword)
        .Method("sdkLoginWithCode", &SDKInterface::sdkLoginWithCode)
        .Method("WriteClipboard", &SDKInterface::WriteClipboard)
        .Method("ReadClipboard", &SDKInterface::ReadClipboard)
        .Method("ShowElva", &SDKInterface::ShowElva)
        .Method("openUrl", &SDKInterface::openUrl)
        .Method("OpenAPP", &SDKInterface::OpenAPP)
        .Method("shareUrl", &SDKInterface::shareUrl)
        .Method("sharePic", &SDKInterface::sharePic)
        .Method("shareVideo", &SDKInterface::shareVideo)
        .Method("readAssetFile", &SDKInterface::readAssetFile)
        .Static("ShowError", &SDKInterface::ShowError);
}

SDKInterface::SDKInterface() {
    EventCenter::Listen(Events::MSG_SHANYAN_LOGIN_TOKEN, {this, &SDKInterface::OnShanyanLoginToken});
    EventCenter::Listen(Events::MSG_SHANYAN_BIND_TOKEN, {this, &SDKInterface::OnShanyanBindToken});
}

void SDKInterface::InitSdk() {
    Global::originalDeviceId = GetOriginalDeviceId();
    // An empty answer leaves the value in Global as it was; the same goes for the server URL.
    if (const std::string clientId = GetClientId(); !clientId.empty()) Global::clientId = clientId;
    if (const std::string serverUrl = GetServerUrl(); !serverUrl.empty()) Global::SetServerUrl(serverUrl);
    const std::string cdnUrl = GetCdnUrl();
    if (cdnUrl.empty()) return;
    // Group 1 is greedy and runs up to the slash before the version: a URL that ends in
    // fish/1.2/ios/ gives a base ending in fish/ and the version 1.2.
    static const Regex pattern("(https?://.*/)([^/]+)/(android|ios|mac|windows)/?");
    if (const std::optional<RegexMatch> match = pattern.Find(cdnUrl)) {
        // The base keeps its closing slash, because GetCdnUrl puts none between base and version.
        Global::cdnUrl1 = Global::cdnUrl2 = (*match)[1];
        Global::cdnVer = (*match)[2];
        Log::Warning("cdnUrl1={0} cdnVer={1}", Global::cdnUrl1, Global::cdnVer);
    } else {
        // Global keeps its earlier base and version in this case.
        Log::Warning("cdnUrl format error {0}", cdnUrl);
    }
}

std::string SDKInterface::GetClientId() { return Global::clientId; }

std::string SDKInterface::GetServerUrl() { return Global::sdkUrl; }

std::string SDKInterface::GetCdnUrl() {
    return Format("{0}{1}/{2}/", Global::cdnUrl1, Global::cdnVer, Global::platform);
}

// This base can't bind, so it reports failure at once and listeners are not left waiting.
void SDKInterface::shanyanBind() { EventCenter::Trigger(Events::MSG_SHANYAN_BIND_FAILED); }

void SDKInterface::CombineVideo(const std::vector<std::string>& videos, const std::vector<float>& speeds, Str audio,
                                Str outVideo) {
    Json speedList = Json::Array();
    for (float speed : speeds) speedList.Add(speed);
    CallNativeCommand(Json{
        {"cmd", "combine_video"},
        {"audio", audio},
        {"outVideo", outVideo},
        {"videos", Json(videos)},
        {"speeds",
         speedList}}.Dump());
}

void SDKInterface::ShowElva(Str /*showConversationFlag*/, int vip) {
    // An id below 1 goes out as empty text instead of a number. The level is sent as a word, so 3
    // becomes "vip3".
    const std::string userId = Me::userId < 1 ? "" : std::to_string(Me::userId);
    // A press that finds no support says so, in a box that stays until it has been read.
    if (!GameContext::inst.openSupport(userId, Me::name, Format("vip{0}", vip)))
        MessageBox::Inst()->Show(Text::Translated("string_help_unavailable"));
}

// In the player's language where the string table knows the text.
void SDKInterface::ShowError(Str tips) { MessageBox::Inst()->Show(Config::Str(tips)); }

void SDKInterface::checkNetwork(Callback<int> action) { ProbeGameService(action); }

}  // namespace Fish
