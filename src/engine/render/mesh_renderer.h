#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// Triangles in a node's space.
struct Mesh {
    enum class Shape {
        Quad,   ///< One unit square in x and y.
        Plane,  ///< Ten units square in x and z, finely divided so that a shader can bend it.
    };

    static Mesh Of(Shape shape);

    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

/// Draws a mesh with a texture, or in plain colour without one.
class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& c);

    void Draw(DrawList& list) override;

    Mesh::Shape GetShape() const { return shape_; }
    /// Replaces the mesh.
    void SetShape(Mesh::Shape shape);

    Mesh mesh = Mesh::Of(Mesh::Shape::Quad);
    TexturePtr texture;
    Color color = kWhite;
    bool additive = false;
    Vec2 tiling{1, 1};
    Vec2 scroll;  ///< In tiles a second.

private:
    Mesh::Shape shape_ = Mesh::Shape::Quad;
    std::vector<Vertex> mapped_;
};

}  // namespace engine
