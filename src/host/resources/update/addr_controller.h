#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "host/foundation/core/singleton.h"

namespace Host {

struct AddrDownloadUnit;

/// The hall's hot update, at every start: the version check, server discovery, then the download that is due, if any.
/// It reports to the start screen through `DownLoadEvent`, and retries only when the player asks.
class AddrController final : public MonoSingleton<AddrController> {
public:
    void initConfig(int gameId, std::string clientId, std::vector<std::string> backUrls);
    /// `skipUpdate` runs when there is no update to look for. Every other good end is "EventDownEnd".
    void Begin(Callback<> skipUpdate);

    /// Also the retry after a failed discovery.
    void StartHello();
    /// Decides what to download and starts it; also the retry after a failed download or a full disk.
    void DTGENSAgain();

    static std::string getStringDNSize(int64_t bytes);

    /// The size of the update, as text.
    std::string dnLenTotal;

private:
    void onVersionCallback(int status, int channel);
    void SendHello(const std::string& apkUuid, const std::string& packIdentity);
    void CallBackHello(bool isSuccess, const std::string& reply);
    void Download(AddrDownloadUnit unit, const std::string& path, int64_t neededMegabytes);
    /// Where the CDN keeps a download.
    std::string UrlOf(const std::string& path) const;
    void OnProgress(int percent, const std::string& schedule, const std::string& speed);
    void OnFinish(bool isSuccess, const std::string& downType, const std::string& path);

    int gameId_ = 0, channel_ = 0;
    std::string clientId_;
    std::vector<std::string> backUrls_;
    Callback<> skipUpdate_;
    Json result_;  // Of the discovery.
    std::string schedule_;
    // A retry asked for again while the first still runs starts nothing.
    bool greeting_ = false, downloading_ = false;
};

}  // namespace Host
