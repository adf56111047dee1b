/*
 * Switches a download indicator between two exclusive states, a ring that fills and a waiting sign
 * with the size still to fetch. `SetProgress` only moves the ring and its marker; it doesn't bring
 * the ring into view.
 */
#include "plugin/core/res/download_view.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Fish {

namespace {
constexpr int64_t kMegabyte = 1 << 20;
/// The marker never stands nearer to the ring's start than this.
constexpr float kLeastMarkerRatio = 0.03f;
}  // namespace

void DownloadView::Describe(Class<DownloadView>& c) {
    c.Field("download", &DownloadView::download)
        .Field("waiting", &DownloadView::waiting)
        .Field("progress", &DownloadView::progress)
        .Field("end", &DownloadView::end)
        .OptionalField("sizeText", &DownloadView::sizeText)
        .Method("ShowDownload", &DownloadView::ShowDownload)
        .Method("ShowWaiting", &DownloadView::ShowWaiting)
        .Method("SetProgress", &DownloadView::SetProgress);
}

void DownloadView::ShowDownload() {
    download->SetActive(true);
    waiting->SetActive(false);
}

void DownloadView::ShowWaiting(int64_t bytes) {
    download->SetActive(false);
    waiting->SetActive(true);
    // Rounds up to whole megabytes, so 1 byte shows as 1 and 1048577 bytes as 2. The text is an
    // optional field, hence the check.
    if (sizeText) sizeText->text = Format("{0}\nMB", (bytes + kMegabyte - 1) / kMegabyte);
}

void DownloadView::SetProgress(float ratio) {
    progress->fillAmount = ratio;
    // Only the marker is held at the minimum, not the fill: 0.5 turns it by -180 degrees, while
    // 0.01 counts as 0.03 and gives -10.8.
    end->SetLocalEuler({0, 0, std::max(ratio, kLeastMarkerRatio) * -360});
}

}  // namespace Fish
