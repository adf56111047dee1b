#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/application/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

/// A running engine with the content mounted and a main camera over black. One world unit is 100 pixels.
class StageTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;

    StageTest();

    /// Instantiates a template that is written in the test. It finds assets as a file in kit/ would.
    static engine::Ref<engine::Node> Build(const std::string& yaml, const engine::Ref<engine::Node>& parent = {});
    void Run(float seconds);
    /// Draws the screen. With a name, also saves it to the build folder's screenshots/.
    static engine::Bitmap Shoot(const std::string& name = "");
    /// The pixel that shows a point of the world.
    engine::Pixel PixelAt(const engine::Bitmap& screen, engine::Vec3 worldPoint) const;

    engine::Application application;
    engine::Ref<engine::Camera> camera;
};

namespace engine {
void PrintTo(Pixel pixel, std::ostream* out);
}

/// For EXPECT_PRED2: equal but for rounding and filtering.
bool LooksLike(engine::Pixel actual, engine::Pixel expected);
