#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/patch/modules.h"
#include "engine/patch/patch_downloader.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Downloads the fish game's resource groups when a screen needs them. Without the patch module nothing is missing.
class PatchDownloaderMgr final : public Module {
public:
    using Tags = std::vector<std::string>;

    /// The bytes that it sets out to fetch. With 0, `onFinish(true)` has run already. Progress goes from 0 to 1.
    static int64_t BeginPatchDownload(const Tags& tags, Callback<float> onProgress, Callback<bool> onFinish);
    /// The bytes that the tags still lack.
    static int64_t GetPatchDownloadTotalSize(const Tags& tags);
    static int64_t GetNeedDownloadTotalSize();
    static std::string GetTagString(const Tags& tags);

private:
    void Update() override;
    std::string Status() const override;

    std::vector<std::unique_ptr<PatchDownloader>> downloaders_;
};

}  // namespace Fish
