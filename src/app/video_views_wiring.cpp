#include "app/video_views_wiring.h"

#include "engine/assets/package.h"
#include "engine/base/files.h"
#include "host/resources/video/video_views.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"

namespace app {

void WireVideoViews() {
    Fish::VideoViewsContext& views = Fish::VideoViewsContext::inst;
    views.cdnUrl = [] { return Fish::Global::cdnUrl1; };
    views.cdnVer = [] { return Fish::Global::cdnVer; };
    views.platform = [] { return Fish::Global::platform; };
    // The films that were installed with the application lie in its package.
    views.packagedAsset = [](const std::string& name) {
        const auto file = engine::Files::TryConfine(engine::Package::Dir(), name);
        return file && engine::Files::Exists(*file) ? engine::Files::Read(*file) : std::string();
    };
    views.pauseMusic = [] { Fish::Audio::PauseMusic(); };
    views.continueMusic = [] { Fish::Audio::ContinueMusic(); };
}

}  // namespace app
