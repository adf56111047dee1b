#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/scene/callback.h"
#include "engine/scene/hook.h"
#include "host/foundation/prelude.h"

namespace Host {

/// What the bridges and the hall login ask of the host around them. Each owner fills in its own entries.
struct SdkContext {
    static SdkContext inst;

    /// Whether the player is inside the fish game, which then gets the native messages.
    engine::Hook<bool()> isInFish{"SdkContext.isInFish"};
    /// Keeps the JSON text that the fish game's login starts from.
    engine::Hook<void(const std::string&)> setLoginData{"SdkContext.setLoginData"};
    /// The version that analytics events carry.
    engine::Hook<std::string()> versionCode{"SdkContext.versionCode"};

    /// Sends the hall's scripts an event with one argument.
    engine::Hook<void(const std::string&, const std::string&)> dispatchEvent{"SdkContext.dispatchEvent"};
    /// Opens a hall window by name, with one parameter.
    engine::Hook<void(const std::string&, const std::string&)> openUIAsyn{"SdkContext.openUIAsyn"};
    /// Closes one instance of a hall window, if it is open.
    engine::Hook<void(const std::string&)> closeUI{"SdkContext.closeUI"};
    engine::Hook<void()> pauseBgAudio{"SdkContext.pauseBgAudio"};
    engine::Hook<void()> startBgAudio{"SdkContext.startBgAudio"};

    /// Hands a command to the hall's bridge that has been started, CommonSDK or ThirdSDK.
    engine::Hook<void(const Json&)> hallCommand{"SdkContext.hallCommand"};
};

inline SdkContext SdkContext::inst;

}  // namespace Host
