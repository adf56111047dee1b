/*
 * Builds nodes from YAML, steps the engine by fixed frames and reads the screen back, so that a
 * test can compare single pixels. A test usually builds, runs, shoots and then looks up world
 * points in the shot.
 */
#include "tests/support/stage.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/render/display.h"

using namespace engine;

// The application is declared before the camera, so the engine is already running when this node
// is built.
StageTest::StageTest()
    : camera(Build("{tag: MainCamera, position: [0, 0, -10], Camera: {clear: true}}")->Get<Camera>()) {}

Ref<Node> StageTest::Build(const std::string& yaml, const Ref<Node>& parent) {
    return Template::Parse({"kit/test.yaml", "kit/test", yaml})->Instantiate(parent);
}

void StageTest::Run(float seconds) {
    // Whole frames only: 0.1 seconds are 4 steps of 0.025.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) application.Step(kFrame);
}

Bitmap StageTest::Shoot(const std::string& name) {
    Bitmap screen = Display::Capture();
    if (!name.empty()) screen.SavePng(Files::ProgramDir().parent_path() / "screenshots" / (name + ".png"));
    return screen;
}

Pixel StageTest::PixelAt(const Bitmap& screen, Vec3 worldPoint) const {
    const Vec3 point = camera->WorldToScreen(worldPoint);
    // Flooring picks the pixel that contains the point: x = 12.7 reads column 12.
    return screen.Cropped({std::floor(point.x), std::floor(point.y), 1, 1}).pixels.at(0);
}

void engine::PrintTo(Pixel pixel, std::ostream* out) {
    *out << Format("({0}, {1}, {2}, {3})", pixel.r, pixel.g, pixel.b, pixel.a);
}

bool LooksLike(Pixel actual, Pixel expected) {
    // Applies to each channel by itself, alpha included: 100 against 104 passes, 100 against 105
    // does not.
    constexpr int kTolerance = 4;
    return std::ranges::all_of(std::array{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}, [&](auto channel) {
        return std::abs(actual.*channel - expected.*channel) <= kTolerance;
    });
}
