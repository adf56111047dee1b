#include "host/resources/update/addr_down_zip.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "host/foundation/util/util.h"
#include "host/resources/update/addr_hello.h"
#include "host/resources/update/download_events.h"
#include "host/resources/update/update_log.h"

namespace Host {

namespace {

constexpr int kRetries = 5;
constexpr int kStepsPerReport = 6;
const int64_t kFixedStepsPerSecond = std::lround(1 / FrameClock::kFixedStep);
constexpr int64_t kKilobyte = 1024, kMegabyte = kKilobyte * kKilobyte;

/// A pack that was uploaded by hand is known by its file name, any other by its folder's.
std::string PackIdentity(const std::string& url) {
    if (Contains(url, "uploaded")) return Replace(PackTransfer::FileNameOf(url), ".zip", "");
    return PackTransfer::FileNameOf(url.substr(0, url.rfind('/')));
}

}  // namespace

void AddrDownZip::Sync(const AddrDownloadUnit& downUnit, Progress onProgress, Finish onFinish) {
    TraceUpdate("SYNC START: {{{0}}}", downUnit.downUrl);
    for (const char* folder : {"VORUZ/cgen", "VORUZ/dgen", "VORUZ/zgen"})
        Guarded("The download's folders", [&] { std::filesystem::create_directories(Files::DataDir() / folder); });
    Ref<AddrDownZip> download = Node::Create("AddrDownZip")->Add<AddrDownZip>();
    download->GetNode()->MakePersistent();
    download->unit_ = downUnit;
    download->onProgress_ = std::move(onProgress);
    download->onFinish_ = std::move(onFinish);
    download->transfer_ = std::make_unique<PackTransfer>(
        PackTransfer::Job{.url = downUnit.downUrl,
                          .downloadFolder = Files::DataDir() / "VORUZ/zgen",
                          .ownsFolder = true,
                          .unpackInto = downUnit.downType == "zip" ? downUnit.savePath : "",
                          .size = downUnit.size,
                          .md5 = downUnit.md5,
                          .needsDigest = downUnit.downType == "zip",  // It may hold the hall's scripts.
                          .mostBytes = downUnit.mostBytes,
                          .retries = kRetries});
}

// A report comes every six fixed steps, so its bytes are turned into a speed over that interval.
std::string AddrDownZip::ChangeSpeed(int64_t bytes) {
    const int64_t perSecond = bytes * kFixedStepsPerSecond / kStepsPerReport;
    if (perSecond >= kMegabyte) return Format("{0:F2}MB/s", static_cast<double>(perSecond) / kMegabyte);
    return perSecond >= kKilobyte ? Format("{0}KB/s", perSecond / kKilobyte) : Format("{0}B/s", perSecond);
}

void AddrDownZip::OnFixedUpdate() {
    transfer_->Update();
    switch (transfer_->GetState()) {
        case PackTransfer::State::Succeeded:
            return End(unit_.downType != "zip" || Guarded("Version record", [&] { WriteVersionRecord(); }));
        case PackTransfer::State::Failed: Log::Warning("Exception: {0}", transfer_->Problem()); return End(false);
        case PackTransfer::State::Unpacking:
            if (!std::exchange(unpackTraced_, true) && unit_.downType == "zip") {
                TraceUpdate("解压开始-----------------= {0}", WallClock::Now().ToString());
                TraceUpdate("Unzip to target!");
            }
            [[fallthrough]];
        default:
            if (++stepsSinceReport_ == kStepsPerReport) Report();
    }
}

void AddrDownZip::Report() {
    stepsSinceReport_ = 0;
    int percent = static_cast<int>(transfer_->Progress() * 100);
    if (transfer_->GetState() == PackTransfer::State::Unpacking)
        onProgress_(percent, DownLoadEvent::kUnpacking, "");
    else
        onProgress_(percent, DownLoadEvent::kDownloading, ChangeSpeed(transfer_->TakeReceivedBytes()));
}

void AddrDownZip::End(bool success) {
    SetEnabled(false);
    Destroy(GetNode());
    onFinish_(success, unit_.downType, success && unit_.downType == "apk" ? transfer_->File().string() : "");
}

void AddrDownZip::WriteVersionRecord() const {
    Util::SaveFile(
        Configs::version_path(),
        Json{{"md5", AddrHello::Instance()->uuid}, {Configs::updateKey, PackIdentity(unit_.downUrl)}}.Dump());
}

}  // namespace Host
