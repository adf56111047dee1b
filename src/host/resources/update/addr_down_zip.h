#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "host/resources/update/pack_transfer.h"

namespace Host {

/// What the hall's hot update is to download.
struct AddrDownloadUnit {
    std::string downUrl;
    std::string savePath;  ///< Where a pack is unpacked.
    std::string downType;  ///< "zip" for an update pack, "apk" for a whole application.
    /// What server discovery has announced, where it has.
    int64_t size = 0;
    std::string md5;
    /// What the download, and what a pack unpacks to, may take at most.
    int64_t mostBytes = HttpLimit::kLarge;
};

/// One download of the hall's hot update. After a pack it writes the version record.
class AddrDownZip final : public Component {
public:
    /// The percentage, the schedule word and the speed.
    using Progress = Callback<int, std::string, std::string>;
    /// Success, the type, and for an application its file.
    using Finish = Callback<bool, std::string, std::string>;

    static void Sync(const AddrDownloadUnit& downUnit, Progress onProgress, Finish onFinish);
    /// The speed text for the bytes of one reporting interval, per second.
    static std::string ChangeSpeed(int64_t bytes);

private:
    void OnFixedUpdate() override;
    void OnDestroy() override { transfer_.reset(); }
    void Report();
    void End(bool success);
    void WriteVersionRecord() const;

    AddrDownloadUnit unit_;
    std::unique_ptr<PackTransfer> transfer_;
    Progress onProgress_;
    Finish onFinish_;
    int stepsSinceReport_ = 0;
    bool unpackTraced_ = false;
};

}  // namespace Host
