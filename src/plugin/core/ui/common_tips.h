#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// The tooltip panel of a screen. It opens next to whichever CommonTipsPointer is pressed.
class CommonTips : public Component {
public:
    static void Describe(Class<CommonTips>& c);

    Ref<Node> view;
    Ref<Text> title, desc;
    /// When off, the panel stays until the next press anywhere.
    bool autoHide = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnShow(Vec3 worldPosition, const std::string& titleText, const std::string& descText, bool hideOnRelease);
    void OnHide();
    void KeepOnCanvas() const;
};

/// A control that has a tooltip.
class CommonTipsPointer : public Component, public PressHandler {
public:
    static void Describe(Class<CommonTipsPointer>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string title, desc;
    /// The tooltip shows only while the finger is down.
    bool autoHide = true;
};

}  // namespace Fish
