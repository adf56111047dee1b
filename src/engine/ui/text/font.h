#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/ui/text/typeface.h"

namespace engine {

struct AssetFile;
template <class T>
class Class;

struct Font;
using FontPtr = std::shared_ptr<Font>;

/// A look for letters and digits, loaded from a ".font" asset: YAML with these fields. Lengths are in ems.
struct Font {
    std::string name;
    FontWeight weight = FontWeight::Normal;
    /// The fill runs from `top` at the height of a capital to `bottom` at the baseline.
    Color top = kWhite, bottom = kWhite;
    Color outline = kBlack;
    float outlineWidth = 0;
    Color shadow = kClear;
    Vec2 shadowOffset{0, -0.07f};
    /// Added between letters.
    float spacing = 0;
    /// How far a letter leans to the right per unit of height.
    float slant = 0;

    /// Plain white letters, for a text that names no font.
    static const Font& Plain();
    static FontPtr Parse(const AssetFile& file);
    static void Describe(Class<Font>& c);
};

}  // namespace engine
