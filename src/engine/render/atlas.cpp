#include <algorithm>
#include <array>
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
/// The side of a page that shows pictures until their own page has them. It is a power of two, as the pages' side is,
/// so that the software rasteriser draws from it with the shaders that it has made for them.
constexpr int kInterimSize = 512;
constexpr size_t kInterims = 2;
/// How many drawings a small page rests before it serves again.
constexpr uint64_t kInterimRest = 1;

struct Corner {
    int x, y;
};

/// A texture that is filled shelf by shelf, from the bottom.
class Page {
public:
    Page() : Page(std::make_shared<Texture>(kPageSize, kPageSize)) {}
    explicit Page(TexturePtr texture) : texture(std::move(texture)), size_(this->texture->Width()) {}

    std::optional<Corner> Place(int width, int height) {
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves_) {
            const bool fits = shelf.height >= shelfHeight && shelf.used + width <= size_;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const bool wasteful = !best || best->height > shelfHeight * 3 / 2;
        if (wasteful && top_ + shelfHeight <= size_ && width <= size_) {
            best = &shelves_.emplace_back(Shelf{top_, shelfHeight});
            top_ += shelfHeight;
        }
        if (!best) return std::nullopt;
        return Corner{std::exchange(best->used, best->used + width), best->y};
    }

    /// Its texture's region that the picture placed at `corner` covers.
    TextureRegion Region(Corner corner, const Bitmap& picture) const {
        const auto fraction = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(size_); };
        return {texture,
                {fraction(corner.x + kMargin), fraction(corner.y + kMargin), fraction(picture.width),
                 fraction(picture.height)}};
    }

    TexturePtr texture;
    /// The drawing under way when it was made.
    uint64_t madeIn = Texture::Drawing();

private:
    struct Shelf {
        int y, height, used = 0;
    };

    int size_;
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

/// Where a picture shows while its page waits for GL: one of two small pages. None when the one that may serve is
/// full: a drawing that meets many new pictures waits for GL once instead.
///
/// A small page serves again only after a drawing's rest, since the software rasteriser waits for GL before it takes
/// a picture on a texture that it has drawn from lately; for that reason too it is never cleared on GL's side. Only
/// what is placed on it, with its margin, is ever read from it.
TextureRegion PlaceInterim(const Bitmap& framed, const Bitmap& picture) {
    struct Interim {
        std::optional<Page> page;
        uint64_t servedIn = 0;
    };
    static std::array<Interim, kInterims> interims;
    static Interim* serving = nullptr;
    const uint64_t drawing = Texture::Drawing();
    if (serving && serving->servedIn != drawing) serving = nullptr;

    std::optional<Corner> corner;
    if (serving && !serving->page->texture->IsBeingDrawn()) corner = serving->page->Place(framed.width, framed.height);
    if (!corner) {
        serving = nullptr;
        for (Interim& each : interims) {
            if (each.servedIn + kInterimRest < drawing && (!serving || each.servedIn < serving->servedIn))
                serving = &each;
        }
        if (!serving) return {};
        TexturePtr texture =
            serving->page ? serving->page->texture : std::make_shared<Texture>(kInterimSize, kInterimSize, false);
        serving->page.emplace(std::move(texture));
        serving->servedIn = drawing;
        corner = serving->page->Place(framed.width, framed.height);
    }
    if (!corner) return {};
    serving->page->texture->Write(corner->x, corner->y, Bitmap(framed));
    return serving->page->Region(*corner, picture);
}

}  // namespace

bool Atlas::SharesPage(int width, int height) { return width <= kWidestShared && height <= kTallestShared; }

TextureRegion Atlas::Add(Bitmap bitmap) { return Place(std::move(bitmap), false).region; }

Atlas::Placed Atlas::AddWithoutWaiting(Bitmap bitmap) { return Place(std::move(bitmap), true); }

Atlas::Placed Atlas::Place(Bitmap bitmap, bool withoutWaiting) {
    if (!SharesPage(bitmap.width, bitmap.height)) return {{std::make_shared<Texture>(std::move(bitmap))}};

    // Only the newest page takes pictures: what is first shown together then lies together.
    static Page page;
    Bitmap framed = WithMargin(bitmap);
    std::optional<Corner> corner = page.Place(framed.width, framed.height);
    if (!corner) corner = (page = Page()).Place(framed.width, framed.height);
    Placed placed{page.Region(*corner, bitmap)};
    // A page's first drawing meets all that is on show, which the small pages would not hold.
    const bool pageIsNew = Texture::Drawing() == page.madeIn;
    if (withoutWaiting && !pageIsNew && page.texture->IsBeingDrawn()) placed.meanwhile = PlaceInterim(framed, bitmap);
    if (withoutWaiting && placed.meanwhile.texture) {
        page.texture->WriteWithoutWaiting(corner->x, corner->y, std::move(framed));
    } else {
        page.texture->Write(corner->x, corner->y, std::move(framed));
    }
    return placed;
}

const TextureRegion& Atlas::White() {
    static const TextureRegion white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return white;
}

}  // namespace engine
