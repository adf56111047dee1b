#pragma once

#include "engine/base/math.h"

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The part of the window that the game is drawn in. Screen points are pixels from its lower left corner.
class Screen {
public:
    static constexpr int kDesignWidth = 1136;
    static constexpr int kDesignHeight = 640;

    /// The orientations that a device may turn the picture to. A desktop window never turns.
    struct AutoRotation {
        bool landscapeLeft = true, landscapeRight = true, portrait = true, portraitUpsideDown = true;
    };

    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// The pixels that no notch or rounded corner covers.
    static Rect SafeArea() { return safeArea_; }
    static DeviceOrientation Orientation() { return orientation_; }

    /// Also makes the whole screen the safe area.
    static void Resize(int width, int height);
    static void SetSafeArea(Rect area) { safeArea_ = area; }
    static void SetOrientation(DeviceOrientation orientation) { orientation_ = orientation; }

    static inline AutoRotation autoRotation{true, true, true, true};

private:
    static inline int width_ = kDesignWidth;
    static inline int height_ = kDesignHeight;
    static inline Rect safeArea_{0, 0, kDesignWidth, kDesignHeight};
    static inline DeviceOrientation orientation_ = DeviceOrientation::LandscapeLeft;
};

}  // namespace engine
