#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Turns a card over: to its edge, where the face changes, and back. A new flip cuts the running one short.
class FlipCard : public Component {
public:
    static void Describe(Class<FlipCard>& c);

    void FlipToBack();
    void FlipToFront();
    /// Once all the way round; it ends face up.
    void Circle();
    void Kill();

    Ref<Node> bg;  ///< The body that turns.
    Ref<Node> fg;  ///< The face.

private:
    void OnDisable() override { Kill(); }
    void Flip(std::initializer_list<std::pair<float, bool>> edges);

    Tween seq;
};

}  // namespace Fish
