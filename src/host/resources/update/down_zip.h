#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "host/resources/update/pack_transfer.h"

namespace Host::Downloader {

/// What a pack of the plug-in bridge may download and unpack to at most: the free disk that fetching the fish game's
/// pack asks for.
inline constexpr int64_t kMostPackMegabytes = 2000;

/// A zip to fetch, and the folder to unpack it into.
struct DownloadUnit {
    std::string downUrl, savePath;
    std::string md5;  ///< Where one is published.
};

/// Fetches and unpacks a pack in the background: the fish game's, or one that the hall's scripts ask for.
class DownZip final : public Component {
public:
    /// Both callbacks get the file's name. Progress, from 0 to 1, comes every frame.
    static void Sync(const DownloadUnit& unit, Callback<std::string, float> onProgress,
                     Callback<std::string, bool> onFinish);

private:
    void OnUpdate() override;
    void OnDestroy() override { transfer_.reset(); }

    std::string fileName_;
    std::unique_ptr<PackTransfer> transfer_;
    Callback<std::string, float> onProgress_;
    Callback<std::string, bool> onFinish_;
};

}  // namespace Host::Downloader
