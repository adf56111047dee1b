/*
 * One call registers the video components, the Host ones first and then the Fish ones; the
 * abstract VideoWindow is not listed itself.
 */
#include "host/resources/video/register_host_video.h"

#include "host/resources/video/vibrate_manager.h"
#include "host/resources/video/video_player_control.h"
#include "host/resources/video/video_views.h"
#include "host/resources/video/video_windows.h"

namespace Host {

void RegisterHostVideo() {
    Register<ZqVideoPlayer, MVVideoPlayer, VideoPlayerControl, VibrateManager>();
    Register<Fish::PlayMovie, Fish::PlayMoviePopup, Fish::MediaViewControl>();
}

}  // namespace Host
