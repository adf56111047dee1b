/*
 * Hands the video views their film sources and music controls as callbacks. They read the globals
 * at each call, so an address or version that is set after the wiring still counts.
 */
#include "app/video_views_wiring.h"

#include "host/resources/video/video_views.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"
#include "plugin/sdk/sdk_interface.h"

namespace app {

void WireVideoViews() {
    Fish::VideoViewsContext& views = Fish::VideoViewsContext::inst;
    views.cdnUrl = [] { return Fish::Global::cdnUrl1; };
    views.cdnVer = [] { return Fish::Global::cdnVer; };
    views.platform = [] { return Fish::Global::platform; };
    // The native side reads the films that were installed with the application.
    views.packagedAsset = [](const std::string& name) {
        // Empty both when there is no interface and when it returns nothing for that name.
        return Fish::Global::sdkInterface ? Fish::Global::sdkInterface->readAssetFile(name).value_or("") : "";
    };
    views.pauseMusic = [] { Fish::Audio::PauseMusic(); };
    views.continueMusic = [] { Fish::Audio::ContinueMusic(); };
}

}  // namespace app
