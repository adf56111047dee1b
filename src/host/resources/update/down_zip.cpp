#include "host/resources/update/down_zip.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "host/foundation/util/util.h"

namespace Host::Downloader {

namespace {
constexpr int kRetries = 20;
}

void DownZip::Sync(const DownloadUnit& unit, Callback<std::string, float> onProgress,
                   Callback<std::string, bool> onFinish) {
    Ref<DownZip> download = Node::Create("DownZip")->Add<DownZip>();
    download->GetNode()->MakePersistent();
    download->fileName_ = PackTransfer::FileNameOf(unit.downUrl);
    download->onProgress_ = std::move(onProgress);
    download->onFinish_ = std::move(onFinish);
    // The scripts may move the folder, so it is checked again here, where the download is written.
    const std::optional<Files::Path> folder = Files::TryScriptFolder(Util::DownTempPath());
    if (!folder)
        return Log::Warning("{0} is not among the game's content folders: {1} is not downloaded", Util::DownTempPath(),
                            download->fileName_);
    download->transfer_ = std::make_unique<PackTransfer>(PackTransfer::Job{.url = unit.downUrl,
                                                                           .downloadFolder = *folder,
                                                                           .unpackInto = unit.savePath,
                                                                           .skipStrayEntries = true,
                                                                           .md5 = unit.md5,
                                                                           .mostBytes = kMostPackMegabytes << 20,
                                                                           .retries = kRetries});
}

void DownZip::OnUpdate() {
    if (!transfer_) {  // Refused: it ends as a failed download does.
        Destroy(GetNode());
        return onFinish_(fileName_, false);
    }
    transfer_->Update();
    PackTransfer::State state = transfer_->GetState();
    if (state != PackTransfer::State::Succeeded && state != PackTransfer::State::Failed)
        return onProgress_(fileName_, transfer_->Progress());
    if (state == PackTransfer::State::Failed) Log::Warning("{0}: {1}", fileName_, transfer_->Problem());
    Destroy(GetNode());
    onFinish_(fileName_, state == PackTransfer::State::Succeeded);
}

}  // namespace Host::Downloader
