#pragma once

#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

// These cut world renderers to the UI mask above them, as that lies at the time of `UpdateClip`. A material's shader is
// swapped for its clipping variant, which has the same name with " 2" after it.
namespace Host {

/// Cuts its node's mesh.
class MeshClip : public Component {
public:
    static void Describe(Class<MeshClip>& c);

    void UpdateClip();

    bool isInit = true;  ///< Whether it cuts when it starts.

private:
    void OnStart() override;
};

/// Cuts every particle system on or below its node, active or not.
class EffectClip : public Component {
public:
    static void Describe(Class<EffectClip>& c);

    void UpdateClip();

    bool isInit = true;  ///< Whether it cuts when it starts.

private:
    void OnStart() override;
};

}  // namespace Host
