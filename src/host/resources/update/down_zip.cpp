#include "host/resources/update/down_zip.h"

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
    download->transfer_ = std::make_unique<PackTransfer>(PackTransfer::Job{.url = unit.downUrl,
                                                                           .downloadFolder = Util::DownTempPath(),
                                                                           .unpackInto = unit.savePath,
                                                                           .skipStrayEntries = true,
                                                                           .md5 = unit.md5,
                                                                           .mostBytes = kMostPackMegabytes << 20,
                                                                           .retries = kRetries});
}

void DownZip::OnUpdate() {
    transfer_->Update();
    PackTransfer::State state = transfer_->GetState();
    if (state != PackTransfer::State::Succeeded && state != PackTransfer::State::Failed)
        return onProgress_(fileName_, transfer_->Progress());
    if (state == PackTransfer::State::Failed) Log::Warning("{0}: {1}", fileName_, transfer_->Problem());
    Destroy(GetNode());
    onFinish_(fileName_, state == PackTransfer::State::Succeeded);
}

}  // namespace Host::Downloader
