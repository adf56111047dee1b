#include "host/startup/sdk/device/ad_box.h"

#include "engine/scene/registry.h"
#include "host/foundation/core/notification.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/sdk_context.h"

namespace Host {

namespace {

constexpr double kMusicBackAfter = 1.0;

Routine MusicBackSoon() {
    co_await Seconds(kMusicBackAfter);
    SdkContext::inst.startBgAudio();
}

}  // namespace

// Once is enough, whoever asks again.
void AdBox::Init() {
    Notification& bus = *Notification::Instance();
    bus.RemoveAllEvent(this);
    bus.RegisterEvent(NativeEvents::kVideoLoaded, {this, &AdBox::OnLoaded}, this);
    bus.RegisterEvent(NativeEvents::kVideoCompleted, {this, &AdBox::OnCompleted}, this);
    bus.RegisterEvent(NativeEvents::kVideoFailed, {this, &AdBox::ResumeMusicSoon}, this);
}

void AdBox::ShowVideo(Callback<> callbackComplete) {
    onComplete_ = std::move(callbackComplete);
    SdkContext::inst.pauseBgAudio();
    videoInfo_.reset();
    SdkContext::inst.hallCommand({{"cmd", "ShowRewardedVideo"}});
}

// A failure keeps the action waiting: only a later completion runs it. The action is taken off before it runs, so
// that one which shows the next video keeps that video's action.
void AdBox::OnCompleted() {
    ResumeMusicSoon();
    if (!onComplete_) return;
    Callback<> done = std::exchange(onComplete_, {});
    videoInfo_.reset();
    done();
}

void AdBox::ResumeMusicSoon() { StartRoutine(MusicBackSoon()); }

void AdBox::Describe(Class<AdBox>& c) {
    DescribeSingleton(c)
        .Method("Init", &AdBox::Init)
        .Method("ShowVideo", &AdBox::ShowVideo)
        .Method("getVideoInfo", &AdBox::getVideoInfo);
}

}  // namespace Host
