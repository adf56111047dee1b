#pragma once

#include <string>

#include "host/foundation/core/singleton.h"

namespace Host {

/// Customer support. Creating it starts the support SDK, with the settings below "support.hall".
class AIHelpSDK : public MonoSingleton<AIHelpSDK> {
public:
    /// `vip` is the player's tag, such as "vip3".
    /// False when the conversation could not be opened.
    bool OpenAIHelp(const std::string& userId, const std::string& userName, const std::string& vip);

private:
    void OnCreate() override;
};

}  // namespace Host
