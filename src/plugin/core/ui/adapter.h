#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Fits its node to the screen's shape: a camera so that the design's width and height both fit; a sprite, a plane or a
/// box so that it fills the view. On a canvas, it moves the node to the lower left corner.
class Adapter : public Component {
private:
    void OnUpdate() override;
    void OnStart() override { OnUpdate(); }
    void FitCamera(float screenRatio) const;
    void FillView(float screenRatio) const;

    Vec2 fittedScreen_;
};

/// Scales its node evenly until it covers a canvas.
class FullScreenImage : public Component {
public:
    static void Describe(Class<FullScreenImage>& c);

    /// The root canvas when none is set.
    Ref<Node> canvasRT;

private:
    void OnUpdate() override;

    Vec2 fittedScreen_;
};

/// Scales an animated backdrop, once, until it covers its canvas.
class UISpineAdapt : public Component {
    void OnStart() override;
};

/// Plays the loading animation that was drawn for the screen's shape.
class UISpineAdaptLoading : public Component {
    void OnStart() override;
};

}  // namespace Fish
