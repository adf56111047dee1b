#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Tells the materials that flatten a model into its shadow where the ground is, and where the light comes from.
class PlanarShadow : public Component {
public:
    static void Describe(Class<PlanarShadow>& c);

    void UpdateShader();

    std::vector<MaterialPtr> mMatList;
    Vec4 ShadowProjDir{0.11f, -0.48f, 0.8f, 1};
    Vec4 ShadowPlane{0, 0.86f, 0, 0};  ///< The normal and the offset.
    Vec4 ShadowFadeParams{0, 1.5f, 0.7f, 0};

private:
    void OnStart() override;
};

/// Chooses the side to which all of a scene's drop shadows fall (x, y), and their size (w).
class SetGlobalShadowOffset : public Component {
public:
    static void Describe(Class<SetGlobalShadowOffset>& c);

    Vec4 SceneShadowOffset{1, 1, 1, 1};

private:
    void OnCreate() override;
};

/// Keeps a drop shadow beside and behind its caster.
class ShadowAdapt : public Component {
public:
    static void Describe(Class<ShadowAdapt>& c);

    static inline Vec4 shadowOffsetSign{1, 1, 1, 1};

    Vec3 shadowOffset{0.5f, 0.5f, 1};  ///< z is the shadow's scale.
    Ref<Node> transCaster;

private:
    void OnLateUpdate() override;
};

}  // namespace Host
