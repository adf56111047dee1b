#pragma once

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace Host {

/// The script state's per-frame driver: each frame it calls the scripts' global "Update", "LateUpdate" and
/// "FixedUpdate" (at the fixed step) where they define them.
class LuaLooper : public Component {
public:
    static void Describe(Class<LuaLooper>& c);

private:
    void OnUpdate() override { Beat("Update"); }
    void OnLateUpdate() override { Beat("LateUpdate"); }
    void OnFixedUpdate() override { Beat("FixedUpdate"); }
    static void Beat(const char* function);
};

}  // namespace Host
