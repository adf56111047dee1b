#include "engine/render/sprite.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/svg.h"

namespace engine {
namespace {

/// Pictures are rasterised as finely as the window shows them, up to twice their size in a large window.
constexpr float kFinestScale = 2;
/// Large pictures are rasterised less finely, to stay near this many pixels.
constexpr float kPixelBudget = 1'000'000;

/// Empty when the attribute is absent. Throws unless it holds one of the `counts` of numbers.
std::vector<float> Numbers(std::string_view tag, std::string_view name, std::initializer_list<size_t> counts) {
    const std::optional<std::string_view> text = svg::Attribute(tag, name);
    if (!text) return {};
    std::vector<float> numbers;
    for (const std::string& word : SplitAny(*text, " ,", EmptyPieces::Drop))
        numbers.push_back(ParseFloat(TrimEnd(word, "px")));
    if (std::ranges::count(counts, numbers.size()) == 0)
        throw Error("expected {0} numbers in {1}=\"{2}\"", Join(counts, " or "), name, *text);
    return numbers;
}

Vec2 DeclaredSize(std::string_view tag) {
    const auto width = Numbers(tag, "width", {1}), height = Numbers(tag, "height", {1}),
               box = Numbers(tag, "viewBox", {4});
    Vec2 size;
    if (!box.empty()) size = {box[2], box[3]};
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (size.x <= 0 || size.y <= 0) throw Error("expected a width and a height on the <svg> element");
    return size;
}

/// A picture in the atlas, and how finely it was rasterised there.
struct Placed {
    TextureRegion region;
    float scale = 0;
};

Placed Rasterise(const std::string& source, float scale) {
    // Pages never give room back, so a sprite that is unloaded and loaded again must find its old place. A finer
    // picture takes the place of a coarser one, whose page goes once no sprite shows it any more.
    static std::unordered_map<size_t, Placed> placed;
    const size_t key = std::hash<std::string>()(source);
    if (const auto found = placed.find(key); found != placed.end() && found->second.scale >= scale)
        return found->second;

    const Vec2 size = DeclaredSize(svg::RootTag(source));
    const Vec2 pixels = size * std::clamp(std::sqrt(kPixelBudget / (size.x * size.y)), 1.f, scale);
    Bitmap bitmap = Bitmap::FromSvg(source, CeilToInt(pixels.x), CeilToInt(pixels.y));
    const bool sharesPage = Atlas::SharesPage(bitmap.width, bitmap.height);
    const Placed picture{Atlas::Add(std::move(bitmap)), scale};
    if (sharesPage) placed.insert_or_assign(key, picture);
    return picture;
}

}  // namespace

SpritePtr Sprite::FromSvg(std::string name, std::string source) {
    auto sprite = std::make_shared<Sprite>();
    const std::string_view tag = svg::RootTag(source);
    sprite->size = DeclaredSize(tag);
    if (const auto n = Numbers(tag, "data-pivot", {2}); !n.empty()) sprite->pivot = {n[0], n[1]};
    if (const auto n = Numbers(tag, "data-border", {1, 4}); !n.empty())
        sprite->border = n.size() == 1 ? Border{n[0], n[0], n[0], n[0]} : Border{n[0], n[1], n[2], n[3]};
    if (const auto n = Numbers(tag, "data-pixels-per-unit", {1}); !n.empty()) sprite->pixelsPerUnit = n[0];
    if (sprite->pixelsPerUnit <= 0) throw Error("expected data-pixels-per-unit above 0");
    sprite->name = std::move(name);
    sprite->svg_ = std::move(source);
    return sprite;
}

SpritePtr Sprite::FromTexture(std::string name, TexturePtr texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->size = texture->Size();
    sprite->region_.texture = std::move(texture);
    return sprite;
}

Rect Sprite::Bounds() const {
    const Vec2 extent = size / pixelsPerUnit;
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

float Sprite::RasterScale() {
    const float density = std::max(static_cast<float>(Screen::Width()) / Screen::kDesignWidth,
                                   static_cast<float>(Screen::Height()) / Screen::kDesignHeight);
    return std::clamp(density, 1.f, kFinestScale);
}

const TextureRegion& Sprite::Region() const {
    if (svg_.empty()) {
        if (!region_.texture) region_ = Atlas::White();
        return region_;
    }
    const float scale = RasterScale();
    if (region_.texture && rasterScale_ >= scale) return region_;
    rasterScale_ = scale;
    Guarded(name, [&] {
        const Placed picture = Rasterise(svg_, scale);
        region_ = picture.region;
        rasterScale_ = picture.scale;
    });
    if (!region_.texture) {  // What a picture that fails shows from then on.
        region_ = Atlas::White();
        svg_.clear();
    }
    return region_;
}

}  // namespace engine
