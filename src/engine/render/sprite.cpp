#include "engine/render/sprite.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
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
/// The most pixels that pictures rasterised ahead may hold until they are first drawn: 4 MB, a sea's background and
/// the pictures of a window or two. The oldest give way to newer ones, which are likelier to be shown soon: a template
/// loads its pictures just before it shows them.
constexpr int64_t kAheadPixels = 1'000'000;

/// Runs one piece of work at a time on a thread of its own, in the order given.
class Worker {
public:
    static Worker& Get() {
        static Worker worker;
        return worker;
    }

    std::future<Bitmap> Run(std::function<Bitmap()> work) {
        std::packaged_task<Bitmap()> task(std::move(work));
        std::future<Bitmap> result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return result;
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

private:
    Worker() : thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            thread_.request_stop();
        }
        wake_.notify_one();
    }

    void Serve(const std::stop_token& stop) {
        for (;;) {
            std::packaged_task<Bitmap()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop.stop_requested() || !queue_.empty(); });
                if (stop.stop_requested()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Bitmap()>> queue_;
    std::jthread thread_;  // Last, so that it stops before the rest goes.
};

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

/// A picture in the atlas, and how finely it was rasterised there. One placed while GL read its page shows from
/// `meanwhile` until that drawing is over.
struct Placed {
    TextureRegion region;
    float scale = 0;
    TextureRegion meanwhile;
    uint64_t placedIn = 0;
};

/// How many pixels a picture of `size` gets at `scale`.
std::pair<int, int> RasterSize(Vec2 size, float scale) {
    const Vec2 pixels = size * std::clamp(std::sqrt(kPixelBudget / (size.x * size.y)), 1.f, scale);
    return {CeilToInt(pixels.x), CeilToInt(pixels.y)};
}

// Pages never give room back, so a sprite that is unloaded and loaded again must find its old place. A finer picture
// takes the place of a coarser one, whose page goes once no sprite shows it any more.
std::unordered_map<size_t, Placed>& PlacedPictures() {
    static std::unordered_map<size_t, Placed> placed;
    return placed;
}

/// The place of the picture when it has been rasterised at `scale` or finer.
const Placed* FindPlaced(size_t key, float scale) {
    const auto found = PlacedPictures().find(key);
    return found != PlacedPictures().end() && found->second.scale >= scale ? &found->second : nullptr;
}

/// Keeps the place, and lets the textures of those placed in an earlier drawing go: their pages show them by now.
void KeepPlaced(size_t key, const Placed& picture) {
    static std::vector<size_t> interim;
    if (!interim.empty() && PlacedPictures().at(interim.front()).placedIn != Texture::Drawing()) {
        for (const size_t each : interim) PlacedPictures().at(each).meanwhile = {};
        interim.clear();
    }
    PlacedPictures().insert_or_assign(key, picture);
    if (picture.meanwhile.texture) interim.push_back(key);
}

/// `ahead` is taken when it was rasterised at `scale`.
Placed Rasterise(const std::string& source, float scale, std::future<Bitmap> ahead, float aheadScale) {
    const size_t key = std::hash<std::string>()(source);
    if (const Placed* found = FindPlaced(key, scale)) return *found;

    const auto [width, height] = RasterSize(DeclaredSize(svg::RootTag(source)), scale);
    Bitmap bitmap = ahead.valid() && aheadScale == scale ? ahead.get() : Bitmap::FromSvg(source, width, height);
    const bool sharesPage = Atlas::SharesPage(bitmap.width, bitmap.height);
    Atlas::Placed placed = Atlas::AddWithoutWaiting(std::move(bitmap));
    const Placed picture{std::move(placed.region), scale, std::move(placed.meanwhile), Texture::Drawing()};
    if (sharesPage) KeepPlaced(key, picture);
    return picture;
}

}  // namespace

struct Sprite::Ahead {
    Ahead(std::future<Bitmap> bitmap, float scale, int64_t pixels);
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;
    ~Ahead() { Release(); }
    /// Gives its pixels back, when the picture is taken or given up.
    void Release();

    std::future<Bitmap> bitmap;
    float scale;
    int64_t pixels;
};

namespace {

/// The pictures rasterised ahead that wait for their first drawing, oldest first, and the pixels that they hold.
struct Waiting {
    std::deque<std::weak_ptr<Sprite::Ahead>> pictures;
    size_t prunedTo = 0;
    int64_t pixels = 0;

    /// Gives up the oldest until `more` pixels fit.
    void MakeRoom(int64_t more) {
        while (!pictures.empty() && pixels + more > kAheadPixels) {
            if (const std::shared_ptr<Sprite::Ahead> oldest = pictures.front().lock()) {
                oldest->Release();
                oldest->bitmap = {};
            }
            pictures.pop_front();
        }
    }

    /// The picture has counted its pixels already.
    void Add(const std::shared_ptr<Sprite::Ahead>& ahead) {
        pictures.push_back(ahead);
        // Those taken or gone are dropped now and then, so that the list stays about as long as what waits.
        if (pictures.size() <= 2 * prunedTo + 64) return;
        std::erase_if(pictures, [](const std::weak_ptr<Sprite::Ahead>& each) {
            const std::shared_ptr<Sprite::Ahead> picture = each.lock();
            return !picture || picture->pixels == 0;
        });
        prunedTo = pictures.size();
    }
};

// Never destroyed, since sprites may outlive it at the program's end.
Waiting& WaitingPictures() {
    static auto& waiting = *new Waiting;
    return waiting;
}

}  // namespace

Sprite::Ahead::Ahead(std::future<Bitmap> bitmap, float scale, int64_t pixels)
    : bitmap(std::move(bitmap)), scale(scale), pixels(pixels) {
    WaitingPictures().pixels += pixels;
}

void Sprite::Ahead::Release() { WaitingPictures().pixels -= std::exchange(pixels, 0); }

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
    if (meanwhile_.texture && placedIn_ != Texture::Drawing()) meanwhile_ = {};
    if (region_.texture && rasterScale_ >= scale) return meanwhile_.texture ? meanwhile_ : region_;
    rasterScale_ = scale;
    const std::shared_ptr<Ahead> ahead = std::exchange(ahead_, nullptr);
    if (ahead) ahead->Release();
    Guarded(name, [&] {
        const Placed picture =
            ahead ? Rasterise(svg_, scale, std::move(ahead->bitmap), ahead->scale) : Rasterise(svg_, scale, {}, 0);
        region_ = picture.region;
        rasterScale_ = picture.scale;
        if (picture.placedIn == Texture::Drawing()) meanwhile_ = picture.meanwhile;
        placedIn_ = picture.placedIn;
    });
    if (!region_.texture) {  // What a picture that fails shows from then on.
        region_ = Atlas::White();
        svg_.clear();
    }
    return meanwhile_.texture ? meanwhile_ : region_;
}

int64_t Sprite::PixelsWaiting() { return WaitingPictures().pixels; }

void Sprite::RasteriseAhead() {
    const float scale = RasterScale();
    if (svg_.empty() || ahead_ || region_.texture || FindPlaced(std::hash<std::string>()(svg_), scale)) return;
    const auto [width, height] = RasterSize(size, scale);
    const int64_t pixels = int64_t{width} * height;
    if (pixels > kAheadPixels) return;
    WaitingPictures().MakeRoom(pixels);
    ahead_ = std::make_shared<Ahead>(
        Worker::Get().Run([source = svg_, w = width, h = height] { return Bitmap::FromSvg(source, w, h); }), scale,
        pixels);
    WaitingPictures().Add(ahead_);
}

}  // namespace engine
