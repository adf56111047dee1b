#pragma once

#include "host/foundation/core/singleton.h"

namespace Host {

/// The vibration switch, and the one way to vibrate.
class VibrateManager : public MonoSingleton<VibrateManager> {
public:
    static void Describe(Class<VibrateManager>& c);

    /// Reads the stored switch.
    void init();
    void DoVibrate() const;

    /// Setting it stores nothing; the scripts save the choice themselves.
    bool IsOpenVibrate = true;
};

}  // namespace Host
