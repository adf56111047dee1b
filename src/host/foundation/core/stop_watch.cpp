/*
 * Times named code in two separate ways. The manager adds each span from Start to Stop to the
 * entry of the open name, and the view writes those entries out when its show button is clicked.
 * Profiler samples share nothing with that: they sit on a file-level stack, so an end closes the
 * latest begin.
 */
#include "host/foundation/core/stop_watch.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Host {

namespace {

struct Sample {
    std::string name;
    double start;
};

std::vector<Sample> openSamples;

}  // namespace

void StopWatchManager::Init() {
    dictionary_.clear();
    // Goes together with the entries: a name left open here would make the `at` in Stop throw.
    curWatchDesc_.reset();
}

void StopWatchManager::Start(const std::string& watchDesc) {
    if (curWatchDesc_) return;
    curWatchDesc_ = watchDesc;
    // Stop relies on this entry being there. One from an earlier run keeps its sums.
    dictionary_.try_emplace(watchDesc);
    startMillis_ = RealTime::Millis();
}

void StopWatchManager::Stop() {
    if (!curWatchDesc_) return;
    WatchStruck& watch = dictionary_.at(*curWatchDesc_);
    watch.time += RealTime::Millis() - startMillis_;
    ++watch.num;
    curWatchDesc_.reset();
}

void StopWatchView::OnCreate() {
    Ref<Node> panel = Assets::Load<const Template>("boot/stop_watch")->Instantiate(GetNode());
    panel->At("show")->Get<Button>()->onClick.Add({this, &StopWatchView::OnClickBtnShow});
    panel->At("close")->Get<Button>()->onClick.Add({this, &StopWatchView::OnClickBtnClose});
    area_ = panel->At("area");
    textDesc_ = area_->GetInChildren<Text>();
    Init();
}

void StopWatchView::Init() {
    area_->SetActive(false);
    textDesc_->text.clear();
}

void StopWatchView::OnClickBtnShow() {
    area_->SetActive(true);
    for (const auto& [name, watch] : StopWatchManager::Instance()->Dictionary())
        textDesc_->text = Format("{0}\n{1}  ==>  num={2},time={3}", textDesc_->text, name, watch.num, watch.time);
}

void StopWatchView::OnClickBtnClose() { area_->SetActive(false); }

void ProfilerSample::Begin(std::string name) { openSamples.push_back({std::move(name), RealTime::Seconds()}); }

void ProfilerSample::EndSample() {
    // An end with no open sample does nothing.
    if (openSamples.empty()) return;
    Log::Debug("{0} took {1:F6} s", openSamples.back().name, RealTime::Seconds() - openSamples.back().start);
    openSamples.pop_back();
}

}  // namespace Host
