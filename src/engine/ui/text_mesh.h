#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_painter.h"

namespace engine {

/// Text in the world, such as a number on a fish. It is aligned around its node's origin and never wraps.
class TextMesh : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    static void Describe(Class<TextMesh>& c);

    /// In world units, before the node's scale.
    Vec2 Size() { return Layout().size / kPixelsPerUnit; }
    void Draw(DrawList& list) override;

    std::string text;
    FontPtr font;
    /// In UI units, so that it matches a label of the same size.
    float fontSize = 28;
    Color color = kWhite;
    Alignment alignment = Alignment::Center;

private:
    const TextLayout& Layout();

    TextLayoutCache layout_;
    TextPainter painter_;
};

}  // namespace engine
