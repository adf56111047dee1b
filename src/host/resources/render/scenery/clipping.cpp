/*
 * Gives the materials of meshes and particle systems the world-space edges of a UI mask, for their
 * shaders to cut at. Both components search upwards for the mask and share ClipTo; they differ in
 * which renderers they pass to it.
 */
#include "host/resources/render/scenery/clipping.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/mask.h"

namespace Host {
namespace {

void ClipTo(const Mask& mask, Renderer& renderer) {
    Material& material = *renderer.OwnMaterial();
    // Where no variant is found the material keeps its shader, and the edges are set all the same.
    if (ShaderPtr variant = Shader::Find(material.GetShader()->Name() + " 2")) material.SetShader(std::move(variant));

    const Node& frame = *mask.GetNode();
    // Two opposite corners describe the frame only while it stands upright in the world, since the
    // shader gets plain limits in x and y.
    const Vec3 min = frame.ToWorld(frame.LocalRect().Min()), max = frame.ToWorld(frame.LocalRect().Max());
    material.SetFloat("_MinX", min.x);
    material.SetFloat("_MinY", min.y);
    material.SetFloat("_MaxX", max.x);
    material.SetFloat("_MaxY", max.y);
}

}  // namespace

void MeshClip::Describe(Class<MeshClip>& c) {
    c.Field("isInit", &MeshClip::isInit).Method("UpdateClip", &MeshClip::UpdateClip);
}

void MeshClip::OnStart() {
    if (isInit) UpdateClip();
}

void MeshClip::UpdateClip() {
    const Ref<Mask> mask = GetNode()->GetInParent<Mask>();
    const Ref<MeshRenderer> mesh = Get<MeshRenderer>();
    if (mask && mesh) ClipTo(*mask, *mesh);
}

void EffectClip::Describe(Class<EffectClip>& c) {
    c.Field("isInit", &EffectClip::isInit).Method("UpdateClip", &EffectClip::UpdateClip);
}

void EffectClip::OnStart() {
    if (isInit) UpdateClip();
}

void EffectClip::UpdateClip() {
    const Ref<Mask> mask = GetNode()->GetInParent<Mask>();
    if (!mask) return;
    for (const Ref<ParticleSystem>& system : GetNode()->GetAllInChildren<ParticleSystem>(Search::All))
        ClipTo(*mask, *system);
}

}  // namespace Host
