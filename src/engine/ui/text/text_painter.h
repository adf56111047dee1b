#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// Draws laid-out texts: all shadows, then all outlines, then the letters. `paint` tints the letters and fades the
/// rest; `pixelsPerUnit` says how large a unit of the layout is on screen, and so how finely the glyphs are drawn.
///
/// It keeps the quads of the last text it drew, so that a text that stays as it was costs only the move of its
/// corners to the world, and nothing more while it also stays where it was: one painter for each text that is drawn.
class TextPainter {
public:
    void Draw(DrawList& list, const TextLayout& layout, const Paint& paint, float pixelsPerUnit);

private:
    /// What the quads depend on besides the layout.
    struct Look {
        Color painted;
        bool additive = false;
        float pixelsPerUnit = 0;
        FontWeight weight = FontWeight::Normal;
        Color top, bottom, outline, shadow;
        float outlineWidth = 0, slant = 0;
        Vec2 shadowOffset;

        bool operator==(const Look&) const = default;
    };
    /// Neighbouring quads on one texture.
    struct Run {
        TexturePtr texture;
        size_t first = 0, end = 0;
    };

    void Remake(const TextLayout& layout, const Look& look);

    uint64_t layout_ = 0;
    Look look_;
    /// The drawing in which the quads were made with glyphs that were not yet on their pages; 0 when there were none.
    uint64_t provisionalIn_ = 0;
    std::vector<DrawList::PackedVertex> corners_;
    std::vector<Run> runs_;
    /// The corners as they were last taken to the world, and the transform that took them there.
    std::vector<DrawList::PackedVertex> worldCorners_;
    Mat4 worldPose_;
    bool worldKept_ = false;
};

}  // namespace engine
