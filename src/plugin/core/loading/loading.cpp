/*
 * Runs the loading overlay: one routine changes the tips while a download moves the bar. Sync
 * stores the groups and the completion action, and Download passes them to Res with the progress
 * and finish callbacks. OnFinish then either completes or starts Retry, which calls Download again
 * with the same stored groups. The finish can arrive while Download is still running and may
 * remove the overlay, so members are used afterwards only behind a check.
 */
#include "plugin/core/loading/loading.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/res/res.h"

namespace Fish {
namespace {

constexpr char kLoadingText[] = "正在加载资源";
constexpr char kDownloadingText[] = "正在为您下载更新资源包";
constexpr char kDoneText[] = "加载完毕，祝您游戏愉快";
constexpr char kSizeText[] = "共{0}MB";
constexpr char kProgressText[] = "共{0}MB 已加载{1}%";

constexpr float kTipSeconds = 5;
constexpr float kRetrySeconds = 0.5f;
constexpr int64_t kMegabyte = 1 << 20;

}  // namespace

void Loading::Describe(Class<Loading>& c) {
    c.Field("bg1", &Loading::bg1)
        .Field("bg2", &Loading::bg2)
        .Field("slider1", &Loading::slider1)
        .Field("slider2", &Loading::slider2)
        .Field("tips1", &Loading::tips1)
        .Field("tips2", &Loading::tips2)
        .Field("detail", &Loading::detail)
        .Field("percent", &Loading::percent)
        .Field("particle", &Loading::particle)
        .Field("particle2", &Loading::particle2)
        .Field("tipsText", &Loading::tipsText)
        .Method("FinishLoading", &Loading::FinishLoading);
}

// The first state is set as the overlay is made, so that a scene script which starts a download as its scene
// starts, before the overlay itself has started, keeps what the download shows.
void Loading::OnCreate() {
    detail->text.clear();
    percent->text.clear();
    tips1->text = Config::Str(kLoadingText);
    particle->SetActive(false);
    particle2->SetActive(false);
}

void Loading::OnStart() { StartRoutine(RotateTips()); }

Routine Loading::RotateTips() {
    // `tips` is static and outlives the overlay, which is how the earlier tip can be kept. A new
    // one is drawn anyway if none has been shown yet.
    if (!keepTip_ || tips.empty()) ChangeTips();
    for (;;) {
        tips2->text = tips;
        co_await Seconds(kTipSeconds);
        ChangeTips();
    }
}

void Loading::ChangeTips() {
    if (!tipsText.empty()) tips = Config::Str(Random::Pick(tipsText));
}

void Loading::LoadBg(std::string_view currScene, std::string_view nextScene) {
    // "boot" to "login" and "login" to "lobby" or to an empty name show the first background;
    // "lobby" to "game" shows the second.
    const bool isLoginSide = (currScene == "login" && (nextScene.empty() || nextScene == "lobby")) ||
                             (currScene == "boot" && nextScene == "login");
    bg1->SetActive(isLoginSide);
    bg2->SetActive(!isLoginSide);
}

int64_t Loading::Sync(Callback<> onSync, std::vector<std::string> groups) {
    groupNames_ = std::move(groups);
    onSync_ = std::move(onSync);
    const Ref<Loading> self = this;
    tips1->text = Config::Str(kLoadingText);  // "Ready" waits for the finish, which may come at once.
    const int64_t bytes = Download();
    // The completion action may already have run inside Download and destroyed this overlay; the
    // lines below would then write to a dead object.
    if (!self) return bytes;

    // Rounds up, so that 1 byte shows as 1 MB and 1048577 bytes as 2. Zero stays 0, and OnProgress
    // then writes no percentage.
    totalSize_ = (bytes + kMegabyte - 1) / kMegabyte;
    // With nothing to download the status is left alone, which keeps the "done" text of a finish
    // that came at once.
    if (bytes > 0) tips1->text = Config::Str(kDownloadingText);
    percent->text = bytes > 0 ? Format(Config::Str(kSizeText), totalSize_) : "";
    return bytes;
}

// The finish has no owner, because a success that comes after the overlay has gone still completes.
int64_t Loading::Download() {
    const auto onFinish = [self = Ref(this), onSync = onSync_](bool success) {
        // A live overlay handles both outcomes. Without one, a failure ends here and is not
        // retried.
        if (self) return self->OnFinish(success);
        if (success) onSync();
    };
    return Res::SyncGroups({this, &Loading::OnProgress}, {kNoOwner, onFinish}, groupNames_);
}

void Loading::OnFinish(bool success) {
    if (success) {
        FinishLoading();
        // A copy, because the action may destroy the overlay and `onSync_` with it while it is
        // still running.
        const Callback<> onSync = onSync_;
        onSync();
        return;
    }
    Log::Warning("sync failed! groupNames={0}", Join(groupNames_, ","));
    StartRoutine(Retry());
}

Routine Loading::Retry() {
    co_await Seconds(kRetrySeconds);
    Download();
}

void Loading::OnProgress(float progress) {
    // A retry may report low values again: after 0.6, a report of 0.2 leaves the bar at 0.6.
    realProgress_ = std::max(realProgress_, progress);
    ShowProgress(realProgress_);
    if (totalSize_ > 0)
        percent->text = Format(Config::Str(kProgressText), totalSize_, static_cast<int>(realProgress_ * 100));
}

void Loading::FinishLoading() {
    tips1->text = Config::Str(kDoneText);
    ShowProgress(1);
}

void Loading::ShowProgress(float progress) {
    slider1->SetValue(progress);
    slider2->SetValue(progress);
    for (const Ref<Node>& marker : {particle, particle2}) {
        marker->SetActive(true);
        // Both markers are placed by the first slider's width: 800 wide at 0.25 puts them at x =
        // 200.
        marker->SetAnchoredPosition({slider1->GetNode()->Size().x * progress, 0});
    }
}

}  // namespace Fish
