#pragma once

#include "engine/ui/graphic.h"
#include "host/resources/ui/ui_base.h"

namespace engine {
class Image;
}

namespace Host {

class MCanvasScaler;

/// Puts the two shared backgrounds beneath the topmost windows that ask for them: a dark sheet that swallows
/// touches, and an opaque picture that hides everything below it.
class UIBgManager final : public Component {
public:
    static constexpr const char* kOpacityPicture = "Assets/DirazoZO/ABRes/Nopacks/scene/OpacityBg_{0}.jpg";
    static constexpr int kOpacityPictureId = 8900;
    static constexpr int kAlphaBgAlpha = 247;
    /// A background sits this many orders below its window.
    static constexpr int kBelowWindow = 10;

    static void Describe(Class<UIBgManager>& c);

    void CreateBg();
    void OnUIOpen(const Ref<UIBase>& ui);
    void OnUIClose(const Ref<UIBase>& ui);
    void ShowBg();
    void HideAllMask();
    void ShowAlphaBG(const Ref<UIBase>& ui);
    void ShowOpacityBG(const Ref<UIBase>& ui);
    /// No window is blurred: the blur layer serves the scripts alone.
    void ShowGaussianBlurBG(const Ref<UIBase>&) {}
    /// 0 when the hall keeps its width, 1 when it keeps its height.
    float getCanvasScaler() const;

    Ref<Node> _uiBlurBG, _uiAlphaBG, _uiOpacityBG;
    Ref<UIDepth> _uidepthBlurBG, _uidepthAlphaBG, _uidepthOpacityBG;
    Ref<Image> _imgOpacityBG;
    std::shared_ptr<Sprite> _imgNormallOpacityBg;

private:
    void OnCreate() override;
    void MakeOpacityBg(std::shared_ptr<Sprite> picture);
};

/// Keeps the opaque background covering the screen, whatever its shape.
class UIBgScaler final : public Component {
public:
    static void Describe(Class<UIBgScaler>& c);

    void changeSize();

    int device_width = 0, device_height = 0;
    float scale = 1;
    Ref<MCanvasScaler> scaler;  ///< Whose match to follow; the background manager's when unset.
    bool isLoading = false;
    float lastwidth = 0, lastheight = 0;

private:
    void OnCreate() override { changeSize(); }
    void OnUpdate() override;
    void OnFocus(bool) override { changeSize(); }
};

/// Takes touches where it lies. It draws nothing, unless it has been given a colour.
class Empty4Raycast final : public Graphic {
public:
    static void Describe(Class<Empty4Raycast>& c);

    /// Black, with `alpha` out of 255.
    void SetColor(int alpha);
    void Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) override;

    bool isDraw = false;
};

}  // namespace Host
