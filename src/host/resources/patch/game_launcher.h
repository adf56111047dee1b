#pragma once

#include <string>

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace Host {

/// The object of the fish game's launcher scene: starts the patching layer and its flow, then steps both for the rest
/// of the run.
class GameLauncher final : public Component {
public:
    static void Describe(Class<GameLauncher>& c);

    static inline bool SimulationOnEditor = false;
    /// Plays from the package alone: no manifest, no downloads.
    bool SkipCDN = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    static void HandleLog(int level, const std::string& text);
};

void RegisterPatchFlow();

}  // namespace Host
