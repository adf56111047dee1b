/*
 * Listens for the patch message that files to update were found, and then plays a packaged clip
 * over the launcher's background.
 */
#include "host/resources/video/video_player_control.h"

#include "engine/assets/package.h"
#include "engine/base/files.h"
#include "engine/patch/message_bus.h"
#include "host/resources/patch/patch_events.h"

namespace Host {
namespace {
constexpr const char* kClip = "cgVideo.mp4";
}

void VideoPlayerControl::Describe(Class<VideoPlayerControl>& c) {
    c.Field("Backaground", &VideoPlayerControl::Backaground);
}

void VideoPlayerControl::OnStart() {
    // Without a bus the clip is never played.
    if (const Ref<MessageBus> bus = Modules::Find<MessageBus>())
        bus->Listen<PatchEventMessageDefine::FoundUpdateFiles>({this, &VideoPlayerControl::PlayClip});
}

void VideoPlayerControl::PlayClip() {
    if (!Files::Exists(Package::Dir() / kClip)) return;
    const Ref<VideoPlayer> player = Get<VideoPlayer>();
    player->onEvent.Add({this, &VideoPlayerControl::OnVideoEvent});
    player->OpenPackaged(kClip, true);
}

void VideoPlayerControl::OnVideoEvent(const Ref<VideoPlayer>&, VideoEvent event) {
    // The background stays until a picture can take its place, so a clip that does not open leaves
    // it showing.
    if (event == VideoEvent::FirstFrameReady) Backaground->SetActive(false);
}

}  // namespace Host
