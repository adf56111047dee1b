#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Fish {

/// The current scene's main handles, and how far the display's notch cuts into the left or right edge. It announces
/// each turn of the device with DEVICE_ORIENTATION.
class UI : public Component {
public:
    static void Describe(Class<UI>& c);

    static inline Ref<Node> canvas;
    /// Only the table has these two.
    static inline Ref<Node> view;
    static inline Ref<Camera> perspectiveCamera;
    /// In UI units.
    static inline float leftSpace = 0, rightSpace = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    DeviceOrientation orientation_ = DeviceOrientation::Unknown;
};

}  // namespace Fish
