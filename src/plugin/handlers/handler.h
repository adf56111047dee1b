#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/registry.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Connects the server's messages to the game, and keeps what the handlers remember between two messages.
class Handler {
public:
    static void Describe(Class<Handler>& c);
    /// Lives for the whole run.
    static const std::shared_ptr<Handler>& inst();

    /// Runs the set-up steps of setup_steps.h. Running them again registers nothing twice.
    static void Init();
    /// The local month and day of a time stamp in Unix seconds, in the player's language: "3/9".
    static std::string GetTime(const std::string& timeStamp);

    /// The magic box was opened by its button.
    bool isClickOpenBtn = false;

    // The fortune boss's meter.
    int goldOfWealthValue = 0;
    int goldOfWealthType = 0;
    int goldOfWealthLevel = 1;
    int maxValue = 0;

    /// The marquee's scopes.
    std::map<std::string, std::string> gameType;

    // The bull boss's meter.
    int shenniuValue = 0;
    int shenniuType = 0;
    int shenniuMaxValue = 0;
};

}  // namespace Fish
