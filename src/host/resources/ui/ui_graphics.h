#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "host/foundation/prelude.h"

namespace Host {

/// The spokes of a radar chart, each a fraction of the radius.
struct PolygonImageEdge {
    static void Describe(Class<PolygonImageEdge>& c);

    const std::vector<float>& Weights() const { return m_Weights; }
    void SetWeights(std::vector<float> weights) { m_Weights = std::move(weights); }
    int EdgeCount() const { return static_cast<int>(m_Weights.size()); }

    std::vector<float> m_Weights;
};

/// A filled radar polygon with a spoke for each weight, spoke 0 straight up and the others counter-clockwise. With
/// fewer than three weights it is a plain rectangle.
class PolygonImage final : public Graphic {
public:
    static void Describe(Class<PolygonImage>& c);

    /// The picture, else the material's, else plain white.
    TexturePtr mainTexture() const;
    const TexturePtr& texture() const { return m_Texture; }
    void SetTexture(TexturePtr texture) { m_Texture = std::move(texture); }
    void SetPolygonValue(std::shared_ptr<PolygonImageEdge> weights) { edgeWeights = std::move(weights); }
    void SetPolygonList(std::vector<float> list);

    /// Three vertices a spoke, in the node's space; empty for the plain rectangle.
    void BuildMesh(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices) const;
    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    TexturePtr m_Texture;
    std::shared_ptr<PolygonImageEdge> edgeWeights;
};

/// A text that no wrapped line begins with a Chinese punctuation mark: the character before the mark moves down with
/// it. One line is centred, more are left-aligned.
class CustomText final : public Text {
public:
    static constexpr const char* kDefaultMarks = R"((\！|\？|\，|\。|\《|\》|\）|\：|\“|\‘|\、|\；|\+|\-))";

    static void Describe(Class<CustomText>& c);

    /// Wraps again for the present text and size.
    void SetVerticesDirty();
    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    std::string mArkList = kDefaultMarks;

private:
    void OnLateUpdate() override { RewrapIfChanged(); }
    void RewrapIfChanged();

    std::string wrapped_;  ///< The text as the last re-wrap left it.
    Vec2 wrappedSize_;
};

}  // namespace Host
