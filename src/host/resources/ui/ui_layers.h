#pragma once

#include <map>

#include "engine/ui/canvas.h"
#include "host/resources/ui/ui_base.h"

namespace Host {

using UILayers = std::map<UIType, UIList>;

/// Numbers the open windows: each layer has a thousand sorting orders, and each window in it a hundred.
class UILayerManager final : public Component {
public:
    static void Describe(Class<UILayerManager>& c);

    /// Stretches a new layered window over the manager's canvas.
    void CreateUI(const Ref<UIBase>& ui);
    void OnUIOpen(const Ref<UIBase>& ui);
    /// The others keep their orders until the next window joins their layer.
    void OnUIClose(const Ref<UIBase>& ui);
    /// Renumbers the layer of `ui`.
    void ResetOrder(const Ref<UIBase>& ui);
    UILayers& GetUIs() { return uIs_; }

private:
    UILayers uIs_;
};

/// Knows which window is on top in each layer. The stacks outlive the manager.
class UIStackManager final : public Component {
public:
    static void Describe(Class<UIStackManager>& c);

    static void OnUIOpen(const Ref<UIBase>& ui);
    static void OnUIClose(const Ref<UIBase>& ui);
    static Ref<UIBase> GetLastUI(UIType uiType);
    static void CloseLastUIWindow(UIType uiType);
    static UILayers& GetUIStack();
};

/// Writes a sorting order into its node's canvas and into all that is drawn below it. What is authored there with an
/// order below 100 keeps that on top.
class UIDepth final : public Component {
public:
    static constexpr int kWindowStep = 100;

    static void Describe(Class<UIDepth>& c);

    void SetOrder();
    /// Gives everything exactly this order, in the next update.
    void DirectSetOrder(int order);

    int Order = 0;
    int OldOrder = 0;  ///< The order last applied.
    bool DirectSet = false;
    Ref<Node> ChildObj;  ///< What the next `SetOrder` renumbers; by default, its whole node.
    Ref<Canvas> canvas;
    bool Destroyed = false;

private:
    void OnCreate() override;
    void OnStart() override { SetOrder(); }
    void OnUpdate() override;
    void OnDestroy() override { Destroyed = true; }
};

/// The hall's design size: 1336 wide, or 752 high on a screen that is wider than 16:9.
class MCanvasScaler final : public CanvasScaler {
public:
    static constexpr float kNarrowWidth = 1336, kWideWidth = 1664, kHeight = 752;

    static void Describe(Class<MCanvasScaler>& c);

    void changeSize();

    int device_width = 0, device_height = 0;
    float scale = 0;                      ///< The screen's longer side over its shorter one.
    float lastwidth = 0, lastheight = 0;  ///< The screen's size when it was last fitted.

private:
    void OnCreate() override { changeSize(); }
    void OnUpdate() override;
};

/// Gives the node, unless it has them, the hall's scaler and a canvas that "UIRoot/UICamera" draws.
Ref<Canvas> EnsureHallCanvas(const Ref<Node>& node);

}  // namespace Host
