#include "host/foundation/util/screen_shot.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "host/foundation/core/q_debug.h"

namespace Host {

namespace {

constexpr const char* kFolder = "/ScreenShot";

std::string RectText(Rect rect) {
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", rect.x, rect.y, rect.width, rect.height);
}

/// Takes the picture, writes it and hands it on. One that cannot be taken or saved is handed on as none, so that the
/// caller can show again what it hid.
std::shared_ptr<Texture> Deliver(const std::function<Bitmap()>& take, Rect rect, const std::string& fileName,
                                 const ScreenTool::ScreenCall& callBack) {
    std::shared_ptr<Texture> texture;
    Guarded("The screenshot", [&] {
        Bitmap bitmap = take();
        Files::Write(fileName, bitmap.EncodePng());
        Log::Info("截取了一张图片: {0}", fileName);
        texture = std::make_shared<Texture>(std::move(bitmap));
    });
    callBack(texture, rect);
    return texture;
}

}  // namespace

Vec2 ScreenTool::Reference() const {
    return canvasScaler ? canvasScaler->referenceResolution
                        : Vec2{static_cast<float>(Screen::kDesignWidth), static_cast<float>(Screen::kDesignHeight)};
}

Rect ScreenTool::DesignToScreen(Rect rect, Vec2 screen, Vec2 reference) {
    const float k = reference.x / reference.y > screen.x / screen.y ? screen.x / reference.x : screen.y / reference.y;
    const float width = std::min(std::floor(k * rect.width), screen.x);
    const float height = std::min(std::floor(k * rect.height), screen.y);
    return {std::floor((screen.x - width) / 2), std::floor((screen.y - height) / 2), width, height};
}

std::shared_ptr<Texture> ScreenTool::CameraCapture(const Ref<Camera>& camera, Rect rect, const std::string& fileName,
                                                   ScreenCall callBack) {
    const Rect area{0, 0, rect.width, rect.height};
    auto take = [&] {
        if (!camera) throw Error("there is no camera to capture");
        RenderTargetPtr target = RenderTarget::Temporary(std::max(1, static_cast<int>(area.width)),
                                                         std::max(1, static_cast<int>(area.height)));
        camera->GetNode()->SetActive(true);
        RenderTargetPtr previous = std::exchange(camera->targetTexture, target);
        struct Reset {
            Camera& camera;
            RenderTargetPtr previous;
            ~Reset() { camera.targetTexture = previous; }
        } reset{*camera, previous};
        Display::Render(*camera);
        return target->Read();
    };
    return Deliver(take, area, fileName, callBack);
}

Routine ScreenTool::ScreenCapture(Rect rect, Vec3, std::string fileName, ScreenCall callBack) {
    co_await EndOfFrame();
    const Rect area = DesignToScreen(rect, Screen::Size(), Reference());
    Log::Info("ScreenCapture rect = {0}", RectText(area));
    Deliver([area] { return Display::Capture().Cropped(area); }, area, fileName, callBack);
}

Routine ScreenTool::ScreenShotTex(std::string fileName, ScreenCall callBack) {
    co_await EndOfFrame();
    Deliver(&Display::Capture, {0, 0, Screen::Size().x, Screen::Size().y}, fileName, callBack);
}

void ScreenShotComponet::Describe(Class<ScreenShotComponet>& c) {
    c.OptionalField("canvasScaler", &ScreenShotComponet::canvasScaler)
        .OptionalField("renderCamera", &ScreenShotComponet::renderCamera)
        .OptionalField("uiCanvas", &ScreenShotComponet::uiCanvas)
        .RuntimeField("shotcall", &ScreenShotComponet::shotcall)
        .RuntimeField("rect", &ScreenShotComponet::rect)
        .RuntimeField("position", &ScreenShotComponet::position)
        .Field("shotType", &ScreenShotComponet::shotType)
        .RuntimeField("isStart", &ScreenShotComponet::isStart)
        .Method("StratScreenShot", &ScreenShotComponet::StratScreenShot)
        .Method("Callback", &ScreenShotComponet::Callback)
        .Static("GetFilePath", &ScreenShotComponet::GetFilePath);
}

std::string ScreenShotComponet::GetFilePath() { return Files::DataDir().string() + kFolder + "/ScreenShot.png"; }

void ScreenShotComponet::OnCreate() {
    if (Ref<Node> camera = Scene::Find("UICamera")) renderCamera = camera->Get<Camera>();
    if (!renderCamera) Log::Info("{0} renderCamera为空", GetNode()->Path());
}

void ScreenShotComponet::OnStart() { std::filesystem::create_directories(Files::DataDir().string() + kFolder); }

void ScreenShotComponet::StratScreenShot(Rect shotRect, Vec3 shotPosition, UIScreenShotCall call) {
    position = renderCamera ? renderCamera->WorldToScreen(shotPosition) : shotPosition;
    rect = shotRect;
    shotcall = std::move(call);
    isStart = true;
    screenShot();
    Log::Info("-------------------StratScreenShot position = ({0}, {1}, {2}) rect ={3}", position.x, position.y,
              position.z, RectText(rect));
}

void ScreenShotComponet::screenShot() {
    if (!isStart) return;
    if (!canvasScaler) canvasScaler = GetNode()->GetInParent<CanvasScaler>();
    ScreenTool::Instance()->canvasScaler = canvasScaler;
    ScreenTool::ScreenCall done{this, &ScreenShotComponet::Callback};
    const std::string file = GetFilePath();
    switch (shotType) {
        case screenShotType::Camera:
            Log::Info("相机截图");
            ScreenTool::Instance()->CameraCapture(renderCamera, rect, file, done);
            break;
        case screenShotType::Normal:
            Log::Info("普通截图");
            if (uiCanvas) uiCanvas->SetActive(false);
            isStart = false;
            StartRoutine(ScreenTool::Instance()->ScreenCapture(rect, position, file, done));
            break;
        case screenShotType::Sys2:
            Log::Info("自带截图2");
            if (uiCanvas) uiCanvas->SetActive(false);
            StartRoutine(ScreenTool::Instance()->ScreenShotTex(file, done));
            break;
    }
}

void ScreenShotComponet::Callback(const std::shared_ptr<Texture>& tex, Rect) {
    Log::Info("-------------------Callback position rect ={0}", RectText(rect));
    isStart = false;
    if (uiCanvas) uiCanvas->SetActive(true);
    if (!shotcall || !tex) return;
    std::shared_ptr<Sprite> sprite = Sprite::FromTexture("ScreenShot", tex);
    sprite->pivot = {0, 0};
    shotcall(sprite);
}

void ScenesScaler::Describe(Class<ScenesScaler>& c) {
    c.OptionalField("BGImg", &ScenesScaler::BGImg)
        .OptionalField("scalerCamera", &ScenesScaler::scalerCamera)
        .Field("x1", &ScenesScaler::x1)
        .Field("y1", &ScenesScaler::y1)
        .Field("x2", &ScenesScaler::x2)
        .Field("y2", &ScenesScaler::y2)
        .RuntimeField("x", &ScenesScaler::x)
        .RuntimeField("y", &ScenesScaler::y);
}

void ScenesScaler::OnCreate() {
    const Vec2 screen = Screen::Size();
    const float r = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    x = r;
    y = y1 + (y2 - y1) * (r - x1) / (x2 - x1);
    constexpr float kNarrowest = 1.6f, kNarrowAngle = 35;
    if (r < kNarrowest) {
        if (scalerCamera) scalerCamera->fieldOfView = kNarrowAngle;
    } else if (BGImg) {
        BGImg->SetWorldPosition({0, 0, y});
    }
}

}  // namespace Host
