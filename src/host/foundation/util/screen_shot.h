#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "host/foundation/core/singleton.h"

namespace engine {
class Camera;
class CanvasScaler;
class Sprite;
class Texture;
}  // namespace engine

namespace Host {

/// Screenshots, saved as PNG, for the hall's scripts to share.
class ScreenTool : public Singleton<ScreenTool> {
public:
    /// The picture and the screen rectangle that it covers.
    using ScreenCall = Callback<std::shared_ptr<Texture>, Rect>;

    /// What the camera sees, over a rectangle of the rectangle's size. Calls back at once.
    std::shared_ptr<Texture> CameraCapture(const Ref<Camera>& camera, Rect rect, const std::string& fileName,
                                           ScreenCall callBack);
    // These wait for the end of the frame, on a component that the caller gives.
    /// A rectangle in design units, as large as it shows on the screen, centred.
    Routine ScreenCapture(Rect rect, Vec3 point, std::string fileName, ScreenCall callBack);
    /// The whole screen.
    Routine ScreenShotTex(std::string fileName, ScreenCall callBack);

    /// A rectangle of the design, scaled as the screen shows it, in screen pixels around the screen's centre.
    static Rect DesignToScreen(Rect rect, Vec2 screen, Vec2 reference);

    /// Whose reference resolution is the design's size.
    Ref<CanvasScaler> canvasScaler;

private:
    Vec2 Reference() const;
};

/// Takes a screenshot for the scripts: of the whole screen, of a rectangle of the design, or of what the interface
/// camera sees. The picture goes to one file, replaced each time, and to the scripts as a sprite.
class ScreenShotComponet final : public Component {
public:
    enum class screenShotType { Sys2 = 2, Normal = 3, Camera = 4 };
    using UIScreenShotCall = Callback<std::shared_ptr<Sprite>>;

    static void Describe(Class<ScreenShotComponet>& c);
    static std::string GetFilePath();

    void StratScreenShot(Rect rect, Vec3 position, UIScreenShotCall call);
    /// The end of every capture; `uiCanvas` shows again whatever happened. A failed one brings no picture.
    void Callback(const std::shared_ptr<Texture>& tex, Rect rect);

    Ref<CanvasScaler> canvasScaler;
    Ref<Camera> renderCamera;
    /// Hidden while a capture runs.
    Ref<Node> uiCanvas;
    UIScreenShotCall shotcall;
    /// In design units.
    Rect rect;
    /// On the screen.
    Vec3 position;
    screenShotType shotType = screenShotType::Normal;
    bool isStart = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void screenShot();
};

/// Fits a scene to the screen's aspect ratio once: a narrow screen widens the camera's angle, a wide one moves the
/// background, in proportion between 16:9 and 2:1.
class ScenesScaler final : public Component {
public:
    static void Describe(Class<ScenesScaler>& c);

    Ref<Node> BGImg;
    Ref<Camera> scalerCamera;
    float x1 = 16.f / 9, y1 = 0, x2 = 2, y2 = -5.8f;
    /// The aspect ratio, and the background's depth for it.
    float x = 0, y = 0;

private:
    void OnCreate() override;
};

}  // namespace Host
