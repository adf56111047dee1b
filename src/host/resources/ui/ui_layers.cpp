/*
 * Keeps the open windows in one list per layer and turns a window's place in its list into a
 * sorting order. `UILayerManager` computes the order and hands it to the window's `UIDepth`, which
 * spreads it over the canvas, renderers and nested canvases below. `UIStackManager` holds static
 * lists of its own, filled in the same opening order, to find or close the top window. The rest
 * fits the canvas to the screen: `EnsureHallCanvas` adds the scaler, which refits itself when the
 * screen's size changes.
 */
#include "host/resources/ui/ui_layers.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "host/resources/ui/ui_manager.h"

namespace Host {

namespace {

// At 100 orders a window, ten windows fit into a layer; an eleventh starts 1000 above the layer's
// base, where the type with the next higher value begins.
constexpr int kLayerStep = 1000;
constexpr float kDepthBase = 10000, kDepthPerOrder = 3;
/// Wider than this, the hall keeps its height and shows more at the sides.
constexpr float kWideRatio = 1.78f;

constexpr UIType kLayered[] = {UIType::NormalUI, UIType::MiddleUI,  UIType::PopUpUI,
                               UIType::GuideUI,  UIType::LoadingUI, UIType::Click};

void FillLayers(UILayers& layers) {
    if (!layers.empty()) return;
    // Indexing alone creates the empty list. Types left out of `kLayered` have none, and `ListOf`
    // returns null for them.
    for (UIType type : kLayered) layers[type];
}

/// A layer's list; null for `ItemUI`.
UIList* ListOf(UILayers& layers, UIType type) {
    auto found = layers.find(type);
    return found == layers.end() ? nullptr : &found->second;
}

bool Contains(const UIList& list, const Ref<UIBase>& ui) {
    return std::find(list.begin(), list.end(), ui) != list.end();
}

void Erase(UIList& list, const Ref<UIBase>& ui) { std::erase(list, ui); }

/// An authored order keeps its place above the window's base: C's remainder, with the sign of the value.
int Renumbered(int order, int current, bool direct) { return direct ? order : order + current % UIDepth::kWindowStep; }

}  // namespace

void UILayerManager::Describe(Class<UILayerManager>& c) {
    c.Method("CreateUI", &UILayerManager::CreateUI)
        .Method("OnUIOpen", &UILayerManager::OnUIOpen)
        .Method("OnUIClose", &UILayerManager::OnUIClose)
        .Method("ResetOrder", &UILayerManager::ResetOrder);
}

void UILayerManager::CreateUI(const Ref<UIBase>& ui) {
    if (!GetNode() || !ui || !ui->IsLayered()) return;
    FillLayers(uIs_);
    const Ref<Node>& window = ui->GetNode();
    // Read before the change of parent and written back after it, so that the window keeps its
    // local values whatever the new parent does to them.
    const Vec3 scale = window->LocalScale(), position = window->LocalPosition();
    window->SetParent(GetNode());
    window->SetLocalScale(scale);
    window->SetLocalPosition(position);
    window->SetAnchors({0, 0}, {1, 1});
    window->SetOffsets({0, 0}, {0, 0});
    // `ResetOrder` skips windows without this component, so it has to be here before `OnUIOpen`
    // numbers the window.
    if (!window->Get<UIDepth>()) window->Add<UIDepth>();
}

void UILayerManager::OnUIOpen(const Ref<UIBase>& ui) {
    FillLayers(uIs_);
    UIList* list = ui ? ListOf(uIs_, ui->uiType) : nullptr;
    // A window that is already listed keeps its place; opening it again does not bring it to the
    // front.
    if (!list || Contains(*list, ui)) return;
    list->push_back(ui);
    ResetOrder(ui);
}

void UILayerManager::OnUIClose(const Ref<UIBase>& ui) {
    if (UIList* list = ui ? ListOf(uIs_, ui->uiType) : nullptr) Erase(*list, ui);
}

void UILayerManager::ResetOrder(const Ref<UIBase>& ui) {
    // `ui` must not be null. Only its type is used, to choose the layer.
    UIList* list = ListOf(uIs_, ui->uiType);
    if (!list) return;
    // Dead windows go first: the loop below calls into each entry, and their places would leave
    // gaps in the numbers.
    std::erase_if(*list, [](const Ref<UIBase>& each) { return !each; });
    // For a type whose value is 3 the base is 2000, and the third window in its list gets 2200.
    const int base = static_cast<int>(ui->uiType) * kLayerStep - kLayerStep;
    for (size_t i = 0; i < list->size(); ++i) {
        const Ref<UIDepth> depth = (*list)[i]->Get<UIDepth>();
        if (!depth) continue;  // An `ItemUI` made layered by a script, or a template that lacks one.
        depth->Order = static_cast<int>(i) * UIDepth::kWindowStep + base;
        // Called directly, because `OnUpdate` acts only on a changed number. Renderers added below
        // the window since the last time are numbered too.
        depth->SetOrder();
    }
}

void UIStackManager::Describe(Class<UIStackManager>& c) {
    c.Static("OnUIOpen", &UIStackManager::OnUIOpen)
        .Static("OnUIClose", &UIStackManager::OnUIClose)
        .Static("GetLastUI", &UIStackManager::GetLastUI)
        .Static("CloseLastUIWindow", &UIStackManager::CloseLastUIWindow);
}

UILayers& UIStackManager::GetUIStack() {
    // Made on first use and shared by the static methods, so the stacks work without any
    // component.
    static UILayers stacks;
    FillLayers(stacks);
    return stacks;
}

void UIStackManager::OnUIOpen(const Ref<UIBase>& ui) {
    UIList* stack = ui ? ListOf(GetUIStack(), ui->uiType) : nullptr;
    if (stack && !Contains(*stack, ui)) stack->push_back(ui);
}

void UIStackManager::OnUIClose(const Ref<UIBase>& ui) {
    if (UIList* stack = ui ? ListOf(GetUIStack(), ui->uiType) : nullptr) Erase(*stack, ui);
}

Ref<UIBase> UIStackManager::GetLastUI(UIType uiType) {
    UIList* stack = ListOf(GetUIStack(), uiType);
    if (!stack) return {};
    std::erase_if(*stack, [](const Ref<UIBase>& each) { return !each; });
    return stack->empty() ? Ref<UIBase>() : stack->back();
}

void UIStackManager::CloseLastUIWindow(UIType uiType) {
    // `CloseUI` takes the window off the stack through `OnUIClose`, so a second call closes the
    // one below it. `top` is a copy and does not depend on the stack's entry.
    if (Ref<UIBase> top = GetLastUI(uiType)) UIManager::CloseUI(top);
}

void UIDepth::Describe(Class<UIDepth>& c) {
    c.OptionalField("Order", &UIDepth::Order)
        .RuntimeField("OldOrder", &UIDepth::OldOrder)
        .RuntimeField("DirectSet", &UIDepth::DirectSet)
        .RuntimeField("ChildObj", &UIDepth::ChildObj)
        .RuntimeField("canvas", &UIDepth::canvas)
        .RuntimeField("Destroyed", &UIDepth::Destroyed)
        .Method("SetOrder", &UIDepth::SetOrder)
        .Method("DirectSetOrder", &UIDepth::DirectSetOrder);
}

// A node that gets a `UIDepth` thereby gets a canvas and a scaler too, if it had none.
void UIDepth::OnCreate() { canvas = EnsureHallCanvas(GetNode()); }

void UIDepth::OnUpdate() {
    if (Order != OldOrder) SetOrder();
}

void UIDepth::DirectSetOrder(int order) {
    DirectSet = true;
    Order = order;
    OldOrder = order - 1;  // So that the next update applies it even when the number is the same.
}

void UIDepth::SetOrder() {
    // `ChildObj` narrows only the two loops below. The canvas and the depth of the whole node are
    // set in either case.
    if (!ChildObj) ChildObj = GetNode();
    if (!canvas) canvas = GetNode()->Get<Canvas>();
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = Order;
    }
    for (const Ref<Renderer>& renderer : ChildObj->GetAllInChildren<Renderer>(Search::All)) {
        if (renderer.As<Canvas>()) continue;  // Canvases are numbered last, and only those that sort themselves.
        // With `Order` 1200 an authored 5 becomes 1205, and a later `Order` of 1300 turns that
        // into 1305. After a direct set the authored part is gone, since all have the same number.
        renderer->sortingOrder = Renumbered(Order, renderer->sortingOrder, DirectSet);
    }
    Vec3 position = GetNode()->LocalPosition();
    // A higher order means a smaller z: order 1200 gives 10000 - 3600 = 6400.
    position.z = kDepthBase - kDepthPerOrder * static_cast<float>(Order);
    GetNode()->SetLocalPosition(position);
    for (const Ref<Canvas>& each : ChildObj->GetAllInChildren<Canvas>(Search::All)) {
        // The node's own canvas already has its number. Renumbering it would count the remainder
        // twice: 1250 would become 1300.
        if (!each->overrideSorting || each == canvas) continue;
        each->sortingOrder = Renumbered(Order, each->sortingOrder, DirectSet);
    }
    // The direct mode and `ChildObj` hold for one call only. `OldOrder` must equal `Order` at the
    // end, or the next update would do all this again.
    DirectSet = false;
    ChildObj = nullptr;
    OldOrder = Order;
}

void MCanvasScaler::Describe(Class<MCanvasScaler>& c) {
    c.Base<CanvasScaler>()
        .RuntimeField("device_width", &MCanvasScaler::device_width)
        .RuntimeField("device_height", &MCanvasScaler::device_height)
        .RuntimeField("scale", &MCanvasScaler::scale)
        .Method("changeSize", &MCanvasScaler::changeSize);
}

void MCanvasScaler::OnUpdate() {
    if (static_cast<float>(Screen::Width()) != lastwidth || static_cast<float>(Screen::Height()) != lastheight)
        changeSize();
}

void MCanvasScaler::changeSize() {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    lastwidth = width;
    lastheight = height;
    // The lower bound of 1 avoids a division by zero while the screen reports no size.
    const float ratio = std::max(width, height) / std::max(1.f, std::min(width, height));
    referenceResolution = {ratio > kWideRatio ? kWideWidth : kNarrowWidth, kHeight};
    device_width = Screen::Width();
    device_height = Screen::Height();
    scale = height > 0 && width / height > 1 ? width / height : (width > 0 ? height / width : 1);
    // A 2400 by 1080 screen has a scale of 2.22, so the height decides. 1920 by 1080 gives 1.778,
    // just below the limit, and the width decides.
    match = scale > kWideRatio ? 1.f : 0.f;
}

Ref<Canvas> EnsureHallCanvas(const Ref<Node>& node) {
    Ref<Canvas> canvas = node->Get<Canvas>();
    if (!canvas) {
        canvas = node->Add<Canvas>();
        canvas->mode = Canvas::Mode::Camera;
        canvas->sortingLayer = SortingLayer::UI;
        if (Ref<Node> camera = Scene::Find("UIRoot/UICamera"))
            if (Ref<Camera> uiCamera = camera->Get<Camera>()) canvas->camera = uiCamera;
    }
    // This is set on an authored canvas too, which otherwise keeps its mode, sorting layer and
    // camera.
    canvas->receivesTouches = true;
    // Asked for by the base type, so that an authored scaler of another kind is not joined by a
    // second one.
    if (!node->Get<CanvasScaler>()) node->Add<MCanvasScaler>();
    return canvas;
}

}  // namespace Host
