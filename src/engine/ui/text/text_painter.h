#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// Draws a laid-out text: all shadows, then all outlines, then the letters. `paint` tints the letters and fades the
/// rest; `pixelsPerUnit` says how large a unit of the layout is on screen, and so how finely the glyphs are drawn.
void PaintText(DrawList& list, const TextLayout& layout, const Paint& paint, float pixelsPerUnit);

}  // namespace engine
