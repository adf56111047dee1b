#include "engine/render/display.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Shaders see the time wrap around, so that a float keeps its precision.
constexpr double kShaderTimePeriod = 3600;

/// What a camera sorts by, as two numbers that grow in drawing order: the sorting layer and order first, then the
/// distance from far to near and the place in the tree.
struct Item {
    uint64_t layerAndOrder;
    uint64_t farAndTree;
    Renderer* renderer;

    Item(SortingLayer layer, int order, float distance, size_t treeIndex, Renderer* renderer)
        : layerAndOrder(uint64_t{static_cast<uint32_t>(layer)} << 32 | (static_cast<uint32_t>(order) ^ kSignBit)),
          farAndTree(uint64_t{~Ascending(distance)} << 32 | static_cast<uint32_t>(treeIndex)),
          renderer(renderer) {}

    bool operator<(const Item& other) const {
        return layerAndOrder != other.layerAndOrder ? layerAndOrder < other.layerAndOrder
                                                    : farAndTree < other.farAndTree;
    }

private:
    static constexpr uint32_t kSignBit = 0x8000'0000;

    /// Grows with the float, and takes both zeros for one.
    static uint32_t Ascending(float value) {
        const auto bits = std::bit_cast<uint32_t>(value + 0.f);
        return bits & kSignBit ? ~bits : bits | kSignBit;
    }
};

// These keep their capacity from frame to frame.
std::vector<Ref<Renderer>> candidates;
std::vector<Ref<Camera>> cameras;
std::vector<Item> items;
DrawList list;
Display::Cost cost;

/// Below a group only groups are taken, so the walk enters only the subtrees that hold what it may take.
bool HoldsCandidates(const Node& node, bool inGroup) {
    return node.IsActiveSelf() && (inGroup ? node.CanvasesWithin() : node.RenderersWithin()) > 0;
}

void Collect(const Node& node, bool inGroup) {
    bool isGroup = false;
    if (node.MayHaveRole(ComponentRole::Renderer)) {
        for (const Ref<Component>& component : node.ComponentsView()) {
            Component* each = component.Peek();
            if (!each || !each->HasRole(ComponentRole::Renderer)) continue;
            auto* renderer = static_cast<Renderer*>(each);
            isGroup |= renderer->IsGroup();
            if (renderer->IsActiveAndEnabled() && (!inGroup || renderer->IsGroup())) candidates.emplace_back(renderer);
        }
    }
    inGroup |= isGroup;
    for (const Ref<Node>& child : node.ChildrenView())
        if (HoldsCandidates(*child, inGroup)) Collect(*child, inGroup);
}

void BeginDrawing() {
    Shader::Globals().SetFloat("_Time", static_cast<float>(std::fmod(FrameClock::Now(), kShaderTimePeriod)));
    candidates.clear();
    for (const Ref<Node>& root : Scene::Roots())
        if (HoldsCandidates(*root, false)) Collect(*root, false);
}

void SortItemsOf(const Camera* camera) {
    const Vec3 forward = camera ? camera->GetNode()->WorldRotation() * Vec3{0, 0, 1} : Vec3{};
    items.clear();
    for (const Ref<Renderer>& candidate : candidates) {
        Renderer* renderer = candidate.Peek();
        if (!renderer || !renderer->IsDrawnBy(camera)) continue;
        const float distance = renderer->GetNode()->WorldPosition().Dot(forward);
        items.emplace_back(renderer->sortingLayer, renderer->sortingOrder, std::isnan(distance) ? 0 : distance,
                           items.size(), renderer);
    }
    std::sort(items.begin(), items.end());
}

void Submit(const Mat4& viewProjection, RenderTarget& target) {
    Graphics::Draw(list, viewProjection, target);
    cost.batches += static_cast<int>(list.Batches().size());
    cost.vertices += static_cast<int>(list.Vertices().size());
    list.Clear();
}

// What lies before the first canvas is handed to GL before the canvases are painted, so that GL can fill it in the
// meantime: painting is most of the work that a frame does before GL.
void DrawItemsOf(const Camera* camera, const Mat4& viewProjection, RenderTarget& target) {
    SortItemsOf(camera);
    list.Clear();
    bool submitted = false;
    for (const Item& item : items) {
        if (!submitted && item.renderer->IsGroup() && !list.Batches().empty()) {
            Submit(viewProjection, target);
            Graphics::Flush();
            submitted = true;
        }
        list.SetTransform(item.renderer->GetNode()->LocalToWorld());
        Guarded("drawing", [&] { item.renderer->Draw(list); });
    }
    Submit(viewProjection, target);
}

RenderTargetPtr ApplyImageEffects(const Node& node, RenderTargetPtr image) {
    // By index, since an effect may disable or add components.
    for (size_t i = 0; i < node.ComponentsView().size(); ++i) {
        const Ref<ImageEffect> effect = node.ComponentsView()[i].As<ImageEffect>();
        if (!effect || !effect->IsActiveAndEnabled()) continue;
        RenderTargetPtr result = RenderTarget::Temporary(image->Width(), image->Height());
        if (Guarded("image effect", [&] { effect->OnRenderImage(image, *result); })) image = std::move(result);
    }
    return image;
}

/// Returns the target that holds the result: image effects move it to another.
RenderTargetPtr DrawCamera(const Camera& camera, RenderTargetPtr image) {
    Guarded("before a camera draws", [&] { camera.onPreRender.Emit(); });
    if (camera.clear) Graphics::Clear(*image, camera.backgroundColor);
    camera.RunCommandBuffers(CameraEvent::BeforeScene, image);
    DrawItemsOf(&camera, camera.ViewProjection(), *image);
    camera.RunCommandBuffers(CameraEvent::AfterScene, image);
    image = ApplyImageEffects(*camera.GetNode(), std::move(image));
    camera.RunCommandBuffers(CameraEvent::AfterImageEffects, image);
    return image;
}

void DrawToTexture(const Camera& camera) {
    const RenderTargetPtr target = camera.targetTexture;
    const RenderTargetPtr result = DrawCamera(camera, target);
    if (result != target) Graphics::Blit(*result, *target);
}

}  // namespace

RenderTargetPtr Display::Draw() {
    Texture::BeginDrawing();
    RenderTarget::TrimPool();
    cost = {};
    BeginDrawing();
    RenderTargetPtr image = RenderTarget::Temporary(Screen::Width(), Screen::Height());
    Graphics::Clear(*image, kBlack);

    const std::span<const Ref<Camera>> enabled = Camera::All();
    cameras.assign(enabled.begin(), enabled.end());
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->targetTexture) DrawToTexture(*camera);
    for (const Ref<Camera>& camera : cameras)
        if (camera && !camera->targetTexture) image = DrawCamera(*camera, std::move(image));
    DrawItemsOf(nullptr, Graphics::PixelProjection(Screen::Size()), *image);
    return image;
}

void Display::Present() { Graphics::Present(*Draw()); }

Bitmap Display::Capture() { return Draw()->Read(); }

void Display::Render(Camera& camera) {
    if (!camera.targetTexture) throw Error("{0} has no target texture", camera.GetNode()->Path());
    BeginDrawing();
    DrawToTexture(camera);
}

const Display::Cost& Display::LastCost() { return cost; }

}  // namespace engine
