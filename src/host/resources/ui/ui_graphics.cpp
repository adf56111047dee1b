/*
 * Builds the triangles of a radar polygon, and breaks texts so that wrapped lines do not begin
 * with a listed mark. The polygon's `Draw` takes its triangles from `BuildMesh` and falls back to
 * a rectangle when it gets none. The text edits its own `text`: once its text or size differs from
 * the last recorded state, `SetVerticesDirty` lays it out and inserts line breaks until nothing
 * moves or the pass limit is reached.
 */
#include "host/resources/ui/ui_graphics.h"

#include <cmath>

#include "engine/base/regex.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "engine/ui/text/rich_text.h"

namespace Host {

namespace {

constexpr float kDegrees = 0.017453292f;
constexpr float kUp = 90;
constexpr int kLeastSpokes = 3;
/// A re-wrap moves one character; a text that would need more moves than it has lines is left as it is.
constexpr int kMostRewraps = 16;

/// The byte at which the character of that index (tags not counted) begins.
size_t ByteOfCharacter(const std::string& text, int index, bool rich) {
    // Prefixes of growing length are parsed from the start, and the first that holds `index`
    // characters gives the byte. For "，a" and index 1, bytes 1 and 2 are skipped as continuation
    // bytes and the result is 3.
    for (size_t byte = 0; byte < text.size(); ++byte) {
        if ((static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80) continue;  // Inside a character.
        const std::string_view prefix(text.data(), byte);
        const size_t count = rich ? ParseRichText(prefix, 1).size() : ParsePlainText(prefix).size();
        if (static_cast<int>(count) == index) return byte;
    }
    return text.size();
}

// Encodes one code point as UTF-8, because the layout holds code points and the pattern is matched
// against a string. U+FF0C takes the three-byte branch and gives EF BC 8C.
std::string TextOf(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

}  // namespace

void PolygonImageEdge::Describe(Class<PolygonImageEdge>& c) {
    c.OptionalField("m_Weights", &PolygonImageEdge::m_Weights)
        .ReadOnlyProperty("EdgeCount", &PolygonImageEdge::EdgeCount)
        .RuntimeProperty("Weights", &PolygonImageEdge::Weights, &PolygonImageEdge::SetWeights);
}

void PolygonImage::Describe(Class<PolygonImage>& c) {
    c.Base<Graphic>()
        .OptionalField("m_Texture", &PolygonImage::m_Texture)
        .OptionalField("edgeWeights", &PolygonImage::edgeWeights)
        .RuntimeProperty("texture", &PolygonImage::texture, &PolygonImage::SetTexture)
        .ReadOnlyProperty("mainTexture", &PolygonImage::mainTexture)
        .Method("SetPolygonValue", &PolygonImage::SetPolygonValue)
        .Method("SetPolygonList", &PolygonImage::SetPolygonList);
}

// `BuildMesh` tests the same two sources to choose its texture coordinates, so a source added here
// must be added there too.
TexturePtr PolygonImage::mainTexture() const {
    if (m_Texture) return m_Texture;
    if (material)
        if (TexturePtr own = material->GetTexture("_MainTex")) return own;
    return Atlas::White().texture;
}

void PolygonImage::SetPolygonList(std::vector<float> list) {
    // A new object, so that weights handed in earlier through `SetPolygonValue`, which others may
    // share, stay as they are.
    edgeWeights = std::make_shared<PolygonImageEdge>();
    edgeWeights->m_Weights = std::move(list);
}

void PolygonImage::BuildMesh(std::vector<Vertex>& vertices, std::vector<uint16_t>& indices) const {
    vertices.clear();
    indices.clear();
    if (!edgeWeights || edgeWeights->EdgeCount() < kLeastSpokes) return;
    const std::vector<float>& w = edgeWeights->m_Weights;
    const int n = edgeWeights->EdgeCount();
    const float step = 360.f / static_cast<float>(n);
    const Vec2 size = GetNode()->Size();
    const float radius = std::min(size.x, size.y) / 2;
    // Plain white is a small part of a shared page, so its coordinates are taken into that part.
    const bool white = !m_Texture && !(material && material->GetTexture("_MainTex"));
    auto uv = [&](Vec2 fraction) { return white ? Atlas::White().At({0.5f, 0.5f}) : fraction; };
    auto spoke = [&](int i) {
        // The last triangle asks for spoke `n`: the remainder takes weight 0 again and the angle
        // is a full turn on, which closes the polygon. With four weights the step is 90, so spoke
        // 1 points left; in a node of 200 by 100 a weight of 0.5 is 25 long.
        const float angle = (static_cast<float>(i) * step + kUp) * kDegrees, length = radius * w[i % n];
        return Vec3{length * std::cos(angle), length * std::sin(angle), 0};
    };
    for (int i = 0; i < n; ++i) {
        // Triangles share no vertices, since a spoke's end has the coordinates {0, 1} in one
        // triangle and {1, 0} in the next.
        vertices.push_back({{0, 0, 0}, uv({0, 0}), color});
        vertices.push_back({spoke(i + 1), uv({0, 1}), color});
        vertices.push_back({spoke(i), uv({1, 0}), color});
        // The indices fit into 16 bits for up to 21845 spokes.
        for (int k = 0; k < 3; ++k) indices.push_back(static_cast<uint16_t>(3 * i + k));
    }
}

void PolygonImage::Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    BuildMesh(vertices, indices);
    // Only too few weights lead here. Three or more zero weights still give vertices, all of them
    // at the centre.
    if (vertices.empty()) {
        if (m_Texture)
            list.AddQuad(GetNode()->LocalRect(), *m_Texture, kWholeTexture, paint);
        else
            Graphic::Draw(list, paint, pixelsPerUnit);
        return;
    }
    // The vertices carry the colour already.
    Paint plain = paint;
    plain.color = kWhite;
    list.AddTriangles(vertices, indices, *mainTexture(), plain);
}

void CustomText::Describe(Class<CustomText>& c) {
    c.Base<Text>()
        .OptionalField("mArkList", &CustomText::mArkList)
        .Method("SetVerticesDirty", &CustomText::SetVerticesDirty);
}

// Checked once a frame and before drawing, since a text's fields are simply assigned.
void CustomText::RewrapIfChanged() {
    // `wrapped_` includes the breaks that the last re-wrap inserted, so those do not start
    // another. A new `mArkList` alone is not noticed; it needs a call of `SetVerticesDirty`.
    if (text != wrapped_ || GetNode()->Size() != wrappedSize_) SetVerticesDirty();
}

void CustomText::Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) {
    RewrapIfChanged();
    Text::Draw(list, paint, pixelsPerUnit);
}

void CustomText::SetVerticesDirty() {
    const Regex marks(mArkList);
    // Each pass inserts one break at most and then lays out again, because a break shifts the
    // lines after it.
    for (int rewrap = 0; rewrap < kMostRewraps; ++rewrap) {
        const TextLayout& layout = Layout();
        if (layout.lines.size() < 2) {
            alignment = Alignment::Center;
            break;
        }
        alignment = Alignment::Left;
        bool moved = false;
        for (size_t line = 1; line < layout.lines.size(); ++line) {
            const int first = layout.lines[line].first;
            if (first >= std::ssize(layout.characters) || !marks.IsMatch(TextOf(layout.characters[first].code)))
                continue;
            // After an explicit break there is nothing to move down.
            if (first > 0 && layout.characters[first - 1].code != '\n') {
                // The break goes before the last character of the line above: "abcd" over "，ef"
                // has `first` 4, so character 3 moves and the text becomes "abc\nd，ef". `layout`
                // describes the text before the insert, so it must not be read again in this pass.
                text.insert(ByteOfCharacter(text, first - 1, richText), "\n");
                moved = true;
            }
            break;
        }
        if (!moved) break;
    }
    wrapped_ = text;
    wrappedSize_ = GetNode()->Size();
}

}  // namespace Host
