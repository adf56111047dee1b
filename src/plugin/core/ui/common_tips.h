#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "plugin/core/events/subscriptions.h"
#include "plugin/core/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Fish {

/// A tooltip panel that an event opens: it shows while the finger stays down and goes with the hide event, or, when
/// it is to stay, shows from the next frame until the next press anywhere.
class TipsPanel : public Component {
public:
    Ref<Node> view;
    Ref<Text> title, desc;
    /// When off, the panel stays until the next press anywhere.
    bool autoHide = true;

protected:
    /// Fills the texts; a panel that stays is shown by the update, so that the press that opened it doesn't close it.
    void Open(const std::string& titleText, const std::string& descText, bool hideOnRelease);
    void OnHide();
    void OnDisable() override;

    Subscriptions events_;

private:
    void OnUpdate() override;
};

/// The tooltip panel of a screen. It opens next to whichever CommonTipsPointer is pressed.
class CommonTips : public TipsPanel {
public:
    static void Describe(Class<CommonTips>& c);

private:
    void OnEnable() override;

    void OnShow(Vec3 worldPosition, const std::string& titleText, const std::string& descText, bool hideOnRelease);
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
