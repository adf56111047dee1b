#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"

namespace engine {

class Camera;

/// Draws the scene as it stands: every camera in turn, then the overlay. Nothing is drawn unless one of these is
/// called, so frames can be stepped with no GL at all.
class Display {
public:
    /// What the last drawing of the screen took.
    struct Cost {
        int batches = 0, vertices = 0;
    };

    /// The whole screen, in a temporary target.
    static RenderTargetPtr Draw();
    /// Draws the screen and shows it in the window.
    static void Present();
    /// Draws the screen and reads it back.
    static Bitmap Capture();
    /// Draws one camera into its target texture now, even a disabled one.
    static void Render(Camera& camera);

    static const Cost& LastCost();
};

}  // namespace engine
