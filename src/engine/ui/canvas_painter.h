#pragma once

namespace engine {

class DrawList;
class Node;

/// Draws a canvas's node and all below it that does not stand apart. A world unit covers `pixelsPerUnit` pixels.
void PaintCanvas(DrawList& list, const Node& canvas, float pixelsPerUnit);

}  // namespace engine
