/*
 * Draws a text in the world by passing its cached layout to its painter, scaled from layout units
 * to world units.
 */
#include "engine/ui/text_mesh.h"

#include "engine/platform/screen.h"
#include "engine/ui/text.h"

namespace engine {

void TextMesh::Describe(Class<TextMesh>& c) {
    c.Base<Renderer>()
        .Property(
            "text", +[](TextMesh& self) { return self.text; },
            +[](TextMesh& self, const std::string& authored) { self.text = Text::Translated(authored); })
        .OptionalField("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("color", &TextMesh::color)
        .Field("alignment", &TextMesh::alignment);
}

// The box is left at its default without size, so the text is aligned around the origin.
const TextLayout& TextMesh::Layout() { return layout_.Get(text, font, {.fontSize = fontSize, .alignment = alignment}); }

void TextMesh::Draw(DrawList& list) {
    const Node& node = *GetNode();
    list.SetTransform(node.LocalToWorld() * Mat4::Pose({}, {}, Vec3::All(1 / kPixelsPerUnit)));
    // A mirrored node has a negative scale, hence the absolute value. A scale of 2 on a screen
    // twice the design height gives 4.
    const float magnification = std::abs(node.WorldScale().y) * Screen::Size().y / Screen::kDesignHeight;
    painter_.Draw(list, Layout(), {color, SharedMaterial().get()}, magnification);
}

}  // namespace engine
