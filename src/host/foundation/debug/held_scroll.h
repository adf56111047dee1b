#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "host/foundation/prelude.h"

namespace engine {
class ScrollView;
}

// What the two debug overlays share: boxes that react to the first finger wherever it is, shown or not, and a text
// that scrolls while one of its two boxes is held.
namespace Host {

/// Where the first finger went down and where it was lifted, in this frame.
struct DebugTouch {
    static DebugTouch OfThisFrame();

    std::optional<Vec2> began, ended;
};

/// Whether a screen point lies on the node's rectangle, edges included.
bool IsOnBox(const Ref<Node>& box, Vec2 screenPoint);

/// Moves a text up or down inside its viewport while the up or down box is held, half the screen's height a second.
/// A box stays held until a touch ends on it.
class HeldScroll {
public:
    /// The viewport's scroll view moves the content.
    void Bind(Ref<ScrollView> view);

    /// Holding one box lets go of the other.
    void Hold(bool up);
    void Release(bool up) { (up ? isUp : isDown) = false; }
    /// One fixed step. True when holding down went past the end and so came to rest on it.
    bool Step(float seconds);
    /// How far the content is scrolled, from its top; 0 shows the start.
    float Position() const;
    /// Also when the content has only just grown.
    void ScrollToEnd();
    void ScrollToStart();
    /// Where the last line shows at the bottom.
    float End() const;

    bool isUp = false, isDown = false;

private:
    void SetPosition(float y);

    Ref<ScrollView> view_;
    Ref<Node> viewport_, content_;
};

}  // namespace Host
