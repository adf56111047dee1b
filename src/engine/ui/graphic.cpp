/*
 * Registers the fields of Graphic by name and draws its plain form, a rectangle over the node; the
 * unnamed float, the pixels per unit, makes no difference to it.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"

namespace engine {

void Graphic::Describe(Class<Graphic>& c) {
    c.Field("color", &Graphic::color)
        .OptionalField("material", &Graphic::material)
        .Field("additive", &Graphic::additive)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .RuntimeProperty(
            "alpha", +[](Graphic& self) { return self.color.a; }, &Graphic::SetAlpha)
        .Method("SetGray", &Graphic::SetGray);
}

void Graphic::Draw(DrawList& list, const Paint& paint, float) { list.AddRect(GetNode()->LocalRect(), paint); }

}  // namespace engine
