#pragma once

#include <optional>
#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

/// Shows rewarded videos, with the hall's music paused meanwhile.
class AdBox : public MonoSingleton<AdBox> {
public:
    static void Describe(Class<AdBox>& c);

    void Init();
    /// The callback runs when a video has been watched to its end. It replaces any that still waits.
    void ShowVideo(Callback<> callbackComplete);
    /// The native side's message about the video being shown, once it has sent one.
    std::optional<std::string> getVideoInfo() const { return videoInfo_; }

private:
    void OnLoaded(const std::string& text) { videoInfo_ = text; }
    void OnCompleted();
    void ResumeMusicSoon();

    Callback<> onComplete_;
    std::optional<std::string> videoInfo_;
};

}  // namespace Host
