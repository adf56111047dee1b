#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Copies its camera's image into the global texture "_GrabSrcTexture", for shaders that show what is behind them.
class CommandBufferCapScreen : public Component {
public:
    static void Describe(Class<CommandBufferCapScreen>& c);

    bool Initialized() const { return commandBuffer_ != nullptr; }
    void Initialize();
    void Cleanup();

    CameraEvent cameraEvent = CameraEvent::AfterScene;
    int downSample = 1;
    /// Has no effect here: every camera draws into a texture.
    bool forceIntoRT = false;
    Ref<Camera> currentCamera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender();

    std::shared_ptr<CommandBuffer> commandBuffer_;
    Vec2 screenResolution_;
};

/// Hands its camera's image to the materials that distort it.
class Distortion : public ImageEffect {
public:
    static void Describe(Class<Distortion>& c);

    void OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) override;

    std::vector<MaterialPtr> MatList;
    /// The texture of each material that takes the image; "_MainTex" where none is named.
    std::vector<std::string> PropertyList;
};

}  // namespace Host
