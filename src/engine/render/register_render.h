#pragma once

namespace engine {

/// Registers the renderer's classes, and teaches `Assets` to load sprites, textures, materials and shaders.
void RegisterRender();

}  // namespace engine
