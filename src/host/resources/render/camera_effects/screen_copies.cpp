/*
 * Makes a camera's picture available to shaders. One component records a command buffer that
 * copies the picture and attaches it to the camera at the chosen event; before a render it
 * compares the screen size and rebuilds the buffer if that has changed. The other binds the source
 * image to a list of materials and then passes the image on.
 */
#include "host/resources/render/camera_effects/screen_copies.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/command_buffer.h"

namespace Host {

void CommandBufferCapScreen::Describe(Class<CommandBufferCapScreen>& c) {
    c.Field("cameraEvent", &CommandBufferCapScreen::cameraEvent)
        .Field("downSample", &CommandBufferCapScreen::downSample)
        .Field("forceIntoRT", &CommandBufferCapScreen::forceIntoRT)
        .OptionalField("currentCamera", &CommandBufferCapScreen::currentCamera);
}

void CommandBufferCapScreen::Initialize() {
    if (Initialized()) return;
    currentCamera = Get<Camera>();
    // A divisor below 1 counts as 1, so a downSample of 0 cannot divide by zero. At 2, a camera of
    // 1920 x 1080 gives a copy of 960 x 540.
    const Vec2 size = currentCamera->PixelSize() / static_cast<float>(std::max(downSample, 1));
    commandBuffer_ = std::make_shared<CommandBuffer>("CapScreen");
    commandBuffer_->CopyToGlobal("_GrabSrcTexture", static_cast<int>(size.x), static_cast<int>(size.y));
    currentCamera->AddCommandBuffer(cameraEvent, commandBuffer_);
    screenResolution_ = Screen::Size();
}

void CommandBufferCapScreen::Cleanup() {
    if (currentCamera) currentCamera->RemoveCommandBuffer(commandBuffer_);
    commandBuffer_ = nullptr;
}

void CommandBufferCapScreen::OnEnable() {
    Cleanup();
    Initialize();
    currentCamera->onPreRender.Add({this, &CommandBufferCapScreen::OnPreRender});
}

void CommandBufferCapScreen::OnDisable() {
    if (currentCamera) currentCamera->onPreRender.Remove({this, &CommandBufferCapScreen::OnPreRender});
    Cleanup();
}

void CommandBufferCapScreen::OnPreRender() {
    // Initialize returns early while a buffer exists, so only dropping it here lets the copy take
    // the new size.
    if (Screen::Size() != screenResolution_) Cleanup();
    Initialize();
}

void Distortion::Describe(Class<Distortion>& c) {
    c.Field("MatList", &Distortion::MatList).Field("PropertyList", &Distortion::PropertyList);
}

void Distortion::OnRenderImage(const RenderTargetPtr& source, RenderTarget& destination) {
    for (size_t i = 0; i < MatList.size(); ++i) {
        // PropertyList may be shorter than MatList; the materials past its end use the default
        // name.
        const bool isNamed = i < PropertyList.size() && !PropertyList[i].empty();
        if (MatList[i]) MatList[i]->SetTexture(isNamed ? PropertyList[i] : "_MainTex", source);
    }
    Graphics::Blit(*source, destination);
}

}  // namespace Host
