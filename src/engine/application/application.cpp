#include "engine/application/application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/anim/anim_classes.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/frame_clock.h"
#include "engine/net/http.h"
#include "engine/physics/collider.h"
#include "engine/platform/raw_events.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/display.h"
#include "engine/render/register_render.h"
#include "engine/render/shader.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "engine/ui/register_ui.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall, game time moves on by no more than this many seconds.
constexpr float kLongestFrame = 1.f / 3;

void RegisterEngine() {
    RegisterSceneClasses();
    RegisterTemplates();
    RegisterRender();
    RegisterPhysics();
    RegisterAudio();
    RegisterUi();
    RegisterAnimClasses();
    RegisterVideo();
}

Clock::duration FramePeriod() {
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : Application::kDefaultFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

Application::Application(Content content) {
    quitting_ = false;
    // A run starts at game time 0 and normal speed on a screen of the design's size, taking touches: what an earlier
    // run changed ended with it.
    Frame::Restart();
    FrameClock::SetTimeScale(1);
    Pointer::SetEnabled(true);
    Screen::Resize(Screen::kDesignWidth, Screen::kDesignHeight);
    Screen::SetOrientation(DeviceOrientation::LandscapeLeft);
    RegisterEngine();
    if (content == Content::Package)
        Package::MountBuiltin();
    else
        Assets::MountFolder(Files::ProjectDir() / "content");
}

Application::~Application() {
    Frame::Off(Frame::Stage::Draw, &Display::Present);
    Scene::Shutdown();
    Scenes::Shutdown();
    Http::Shutdown();
    Sound::Shutdown();
    Assets::Shutdown();
    Shader::Globals() = {};  // Their textures, screen copies among them, were this run's.
    if (Window::IsShown()) Window::Close();
}

void Application::OpenWindow(const std::string& title) {
    Window::Open(title);
    Frame::On(Frame::Stage::Draw, &Display::Present);
}

void Application::Step(float seconds) {
    Window::PumpEvents();
    RawEvents::BeginFrame();
    HandleWindowEvents();
    Frame::Step(seconds);
}

void Application::HandleWindowEvents() {
    for (const RawEvent& event : RawEvents::ThisFrame()) {
        if (std::holds_alternative<RawQuit>(event)) Quit();
        const auto* focus = std::get_if<RawFocus>(&event);
        if (focus && std::exchange(focused_, focus->focused) != focus->focused) Scene::NotifyFocus(focused_);
    }
}

void Application::Run() {
    Clock::time_point last = Clock::now(), due = last;
    while (!quitting_) {
        const Clock::time_point now = Clock::now();
        Step(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrame));
        due = std::max(due + FramePeriod(), Clock::now());  // A slow frame is not made up for by hurrying.
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
