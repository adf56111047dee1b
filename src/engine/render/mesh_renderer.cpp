/*
 * Builds flat grids of triangles and draws them with a tiled, scrolling texture or in plain
 * colour. SetShape rebuilds the mesh, while Draw leaves it alone: it maps the uvs into the
 * texture's region in a scratch copy and hands that to the draw list with the mesh's indices.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr int kPlaneCells = 10;

/// A square of `cells` by `cells` unit cells around the origin, spanned by x and `up`.
Mesh Grid(int cells, Vec3 up) {
    Mesh mesh;
    const int row = cells + 1;
    const auto side = static_cast<float>(cells);
    for (int y = 0; y <= cells; ++y) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 uv = Vec2{static_cast<float>(x), static_cast<float>(y)} / side;
            mesh.vertices.push_back({(Vec3{uv.x - 0.5f, 0, 0} + up * (uv.y - 0.5f)) * side, uv});
            // The last row and column only close the cells before them: 10 cells give 121 vertices
            // and 600 indices. The 16-bit indices reach up to 255 cells a side.
            if (x == cells || y == cells) continue;
            for (const int corner : {0, 1, row + 1, 0, row + 1, row})
                mesh.indices.push_back(static_cast<uint16_t>(y * row + x + corner));
        }
    }
    return mesh;
}

float ScrolledBy(float tilesPerSecond) { return static_cast<float>(std::fmod(FrameClock::Now() * tilesPerSecond, 1)); }

}  // namespace

Mesh Mesh::Of(Shape shape) { return shape == Shape::Plane ? Grid(kPlaneCells, {0, 0, 1}) : Grid(1, {0, 1, 0}); }

void MeshRenderer::Describe(Class<MeshRenderer>& c) {
    c.Base<Renderer>()
        .Property("shape", &MeshRenderer::GetShape, &MeshRenderer::SetShape)
        .OptionalField("texture", &MeshRenderer::texture)
        .Field("color", &MeshRenderer::color)
        .Field("additive", &MeshRenderer::additive)
        .Field("tiling", &MeshRenderer::tiling)
        .Field("scroll", &MeshRenderer::scroll);
}

void MeshRenderer::SetShape(Mesh::Shape shape) {
    shape_ = shape;
    mesh = Mesh::Of(shape);
}

void MeshRenderer::Draw(DrawList& list) {
    // Tiles beyond the first need wrapping. The mode is set on the texture itself, so it holds for
    // others who draw with it.
    if (texture && (tiling != Vec2{1, 1} || scroll != Vec2{})) texture->SetRepeating(true);
    const TextureRegion region =
        texture ? TextureRegion{texture, {ScrolledBy(scroll.x), ScrolledBy(scroll.y), tiling.x, tiling.y}}
                : Atlas::White();
    // Assigning to a member reuses its storage from frame to frame.
    mapped_ = mesh.vertices;
    for (Vertex& vertex : mapped_) vertex.uv = region.At(vertex.uv);
    list.AddTriangles(mapped_, mesh.indices, *region.texture, {color, SharedMaterial().get(), additive});
}

}  // namespace engine
