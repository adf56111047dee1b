#pragma once

#include "engine/video/video_player.h"
#include "host/foundation/prelude.h"

namespace Host {

/// On the fish game's launcher: plays the built-in clip, on its node's player, while there are files to download.
class VideoPlayerControl : public Component {
public:
    static void Describe(Class<VideoPlayerControl>& c);

    /// The launcher's background, which gives way to the clip.
    Ref<Node> Backaground;

private:
    void OnStart() override;
    void PlayClip();
    void OnVideoEvent(const Ref<VideoPlayer>& player, VideoEvent event);
};

}  // namespace Host
