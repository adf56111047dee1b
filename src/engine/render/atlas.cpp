#include <algorithm>
#include <optional>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kWidestShared = 1000, kTallestShared = 500;
/// Each picture's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;
/// Shelves come in multiples of this height, so that similar pictures share one.
constexpr int kShelfStep = 8;

struct Corner {
    int x, y;
};

/// A texture that is filled shelf by shelf, from the bottom.
class Page {
public:
    std::optional<Corner> Place(int width, int height) {
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves_) {
            const bool fits = shelf.height >= shelfHeight && shelf.used + width <= kPageSize;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const bool wasteful = !best || best->height > shelfHeight * 3 / 2;
        if (wasteful && top_ + shelfHeight <= kPageSize) {
            best = &shelves_.emplace_back(Shelf{top_, shelfHeight});
            top_ += shelfHeight;
        }
        if (!best) return std::nullopt;
        return Corner{std::exchange(best->used, best->used + width), best->y};
    }

    TexturePtr texture = std::make_shared<Texture>(kPageSize, kPageSize);

private:
    struct Shelf {
        int y, height, used = 0;
    };

    std::vector<Shelf> shelves_;
    int top_ = 0;
};

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap framed(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    if (picture.pixels.empty()) return framed;
    for (int y = 0; y < framed.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        for (int x = 0; x < framed.width; ++x)
            framed.At(x, y) = picture.At(std::clamp(x - kMargin, 0, picture.width - 1), row);
    }
    return framed;
}

float Fraction(int pixels) { return static_cast<float>(pixels) / kPageSize; }

}  // namespace

bool Atlas::SharesPage(int width, int height) { return width <= kWidestShared && height <= kTallestShared; }

TextureRegion Atlas::Add(Bitmap bitmap) {
    if (!SharesPage(bitmap.width, bitmap.height)) return {std::make_shared<Texture>(std::move(bitmap))};

    // Only the newest page takes pictures: what is first shown together then lies together.
    static Page page;
    Bitmap framed = WithMargin(bitmap);
    std::optional<Corner> corner = page.Place(framed.width, framed.height);
    if (!corner) corner = (page = Page()).Place(framed.width, framed.height);
    page.texture->Write(corner->x, corner->y, std::move(framed));
    return {page.texture,
            {Fraction(corner->x + kMargin), Fraction(corner->y + kMargin), Fraction(bitmap.width),
             Fraction(bitmap.height)}};
}

const TextureRegion& Atlas::White() {
    static const TextureRegion white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return white;
}

}  // namespace engine
