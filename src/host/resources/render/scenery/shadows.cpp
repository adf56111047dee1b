/*
 * Drives two kinds of shadow. For planar shadows it sends position, direction, plane and fade
 * values to the materials; for drop shadows it moves a node along with its caster in the late
 * update. The scene's offset signs are written when their component is created, to the shader
 * globals and to a static that each ShadowAdapt reads.
 */
#include "host/resources/render/scenery/shadows.h"

#include "engine/scene/registry.h"

namespace Host {
namespace {

// How the plane's offset follows the height at which a model is placed.
constexpr float kOffsetPerHeight = 8;
constexpr double kOffsetAtZero = -3.64;

constexpr float kFalloff = 1.35f;

}  // namespace

void PlanarShadow::Describe(Class<PlanarShadow>& c) {
    c.Field("mMatList", &PlanarShadow::mMatList)
        .Field("ShadowProjDir", &PlanarShadow::ShadowProjDir)
        .Field("ShadowPlane", &PlanarShadow::ShadowPlane)
        .Field("ShadowFadeParams", &PlanarShadow::ShadowFadeParams)
        .Method("UpdateShader", &PlanarShadow::UpdateShader);
}

void PlanarShadow::OnStart() {
    const double rise = kOffsetPerHeight * GetNode()->LocalPosition().y;
    // At a height of 0.5 the rise is 4, so w grows by 4 - 3.64 = 0.36. Adding this here and not in
    // UpdateShader keeps repeated updates from piling it up.
    ShadowPlane.w = static_cast<float>(ShadowPlane.w + (rise + kOffsetAtZero));
    UpdateShader();
}

void PlanarShadow::UpdateShader() {
    // The position is read once per call, so a model that moves needs another call.
    const Vec3 position = GetNode()->WorldPosition();
    for (const MaterialPtr& material : mMatList) {
        if (!material) continue;
        material->SetVector("_WorldPos", {position.x, position.y, position.z, 0});
        material->SetVector("_ShadowProjDir", {ShadowProjDir.x, ShadowProjDir.y, ShadowProjDir.z, 1});
        material->SetVector("_ShadowPlane", ShadowPlane);
        material->SetVector("_ShadowFadeParams", {ShadowFadeParams.x, ShadowFadeParams.y, ShadowFadeParams.z, 0});
        material->SetFloat("_ShadowFalloff", kFalloff);
    }
}

void SetGlobalShadowOffset::Describe(Class<SetGlobalShadowOffset>& c) {
    c.Field("SceneShadowOffset", &SetGlobalShadowOffset::SceneShadowOffset);
}

void SetGlobalShadowOffset::OnCreate() {
    Shader::Globals().SetVector("_ShadowOffsetSign", SceneShadowOffset);
    ShadowAdapt::shadowOffsetSign = SceneShadowOffset;
    // Only the static is doubled; the shader global keeps the plain y.
    ShadowAdapt::shadowOffsetSign.y *= 2;
}

void ShadowAdapt::Describe(Class<ShadowAdapt>& c) {
    c.Field("shadowOffset", &ShadowAdapt::shadowOffset).Field("transCaster", &ShadowAdapt::transCaster);
}

void ShadowAdapt::OnLateUpdate() {
    if (!transCaster) return;
    // The depth is fixed at 1, because shadowOffset.z serves as the scale below. With signs of (1,
    // 2) an offset of (0.5, 0.5) moves the shadow by (0.5, 1).
    const Vec3 offset{shadowOffset.x * shadowOffsetSign.x, shadowOffset.y * shadowOffsetSign.y, 1};
    GetNode()->SetWorldPosition(transCaster->WorldPosition() + offset);
    GetNode()->SetLocalScale(Vec3::All(shadowOffset.z * shadowOffsetSign.w));
}

}  // namespace Host
