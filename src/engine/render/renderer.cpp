/*
 * Tracks whether a renderer's material is shared or its own, so that OwnMaterial copies at most
 * once for each material set.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"

namespace engine {

void Renderer::Describe(Class<Renderer>& c) {
    c.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial)
        .ReadOnlyProperty("ownMaterial", &Renderer::OwnMaterial);
}

bool Renderer::IsDrawnBy(const Camera* camera) const { return camera && camera->Sees(GetNode()->Layer()); }

void Renderer::SetMaterial(MaterialPtr material) {
    material_ = std::move(material);
    // The new material may be in use elsewhere, so the next OwnMaterial must copy it, even when an
    // own copy was held before.
    ownsMaterial_ = false;
}

const MaterialPtr& Renderer::OwnMaterial() {
    if (!ownsMaterial_) material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
    return material_;
}

}  // namespace engine
