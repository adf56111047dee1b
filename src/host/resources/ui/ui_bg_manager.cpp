#include "host/resources/ui/ui_bg_manager.h"

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/ui/ui_layers.h"
#include "host/resources/ui/ui_manager.h"

namespace Host {

namespace {

constexpr Vec2 kOpacityBgSize{MCanvasScaler::kWideWidth, MCanvasScaler::kHeight};
constexpr float kNarrowRatio = 1.778f;

Ref<Node> NewBackground(const char* name, const Ref<Node>& parent) {
    Ref<Node> node = Node::Create(name, parent);
    node->SetLayer(kLayerUI);
    node->SetLocalScale({1, 1, 1});
    node->SetLocalPosition({0, 0, 0});
    return node;
}

}  // namespace

void UIBgManager::Describe(Class<UIBgManager>& c) {
    c.RuntimeField("_uiAlphaBG", &UIBgManager::_uiAlphaBG)
        .RuntimeField("_uiOpacityBG", &UIBgManager::_uiOpacityBG)
        .Method("CreateBg", &UIBgManager::CreateBg)
        .Method("ShowBg", &UIBgManager::ShowBg)
        .Method("HideAllMask", &UIBgManager::HideAllMask)
        .Method("ShowAlphaBG", &UIBgManager::ShowAlphaBG)
        .Method("ShowOpacityBG", &UIBgManager::ShowOpacityBG)
        .Method("ShowGaussianBlurBG", &UIBgManager::ShowGaussianBlurBG)
        .Method("getCanvasScaler", &UIBgManager::getCanvasScaler);
}

void UIBgManager::OnCreate() {
    EnsureHallCanvas(GetNode())->overrideSorting = true;
    CreateBg();
}

void UIBgManager::CreateBg() {
    if (!GetNode()) return;
    _uiAlphaBG = NewBackground("AlphaBG", GetNode());
    _uiAlphaBG->SetAnchors({0, 0}, {1, 1});
    _uiAlphaBG->SetOffsets({0, 0}, {0, 0});
    _uidepthAlphaBG = _uiAlphaBG->Add<UIDepth>();
    _uiAlphaBG->Add<Empty4Raycast>()->SetColor(kAlphaBgAlpha);
    _uiAlphaBG->SetActive(false);

    if (!AssetBundleManager::Instance) return;  // Without bundles there is no picture, and no opaque background.
    AssetBundleManager::Instance->Load(Format(kOpacityPicture, kOpacityPictureId), 0,
                                       {this, [this](const std::shared_ptr<AssetBundleInfo>& info) {
                                            if (info) MakeOpacityBg(info->MainObjectAs<Sprite>());
                                        }});
}

void UIBgManager::MakeOpacityBg(std::shared_ptr<Sprite> picture) {
    if (!picture || !GetNode()) return;
    _imgNormallOpacityBg = std::move(picture);
    _uiOpacityBG = NewBackground("OpacityBG", GetNode());
    _imgOpacityBG = _uiOpacityBG->Add<Image>();
    _imgOpacityBG->sprite = _imgNormallOpacityBg;
    _imgOpacityBG->SetNativeSize();
    _uidepthOpacityBG = _uiOpacityBG->Add<UIDepth>();
    _uiOpacityBG->SetSize(kOpacityBgSize);
    _uiOpacityBG->SetActive(false);
    _uiOpacityBG->Add<UIBgScaler>();
}

void UIBgManager::OnUIOpen(const Ref<UIBase>& ui) {
    if (ui && ui->IsLayered()) ShowBg();
}

void UIBgManager::OnUIClose(const Ref<UIBase>& ui) {
    if (ui && ui->IsLayered()) ShowBg();
}

void UIBgManager::ShowBg() {
    HideAllMask();
    bool covered = false, alphaPlaced = false, opacityPlaced = false;
    UILayers& stacks = UIStackManager::GetUIStack();
    for (int type = static_cast<int>(UIType::Click); type >= static_cast<int>(UIType::NormalUI); --type) {
        auto stack = stacks.find(static_cast<UIType>(type));
        if (stack == stacks.end()) continue;
        for (auto each = stack->second.rbegin(); each != stack->second.rend(); ++each) {
            const Ref<UIBase>& window = *each;
            if (!window) continue;
            window->GetNode()->SetLayer(covered ? kLayerOutUI : kLayerUI);
            if (covered) continue;
            if (window->ui_effect == UIEffect::BlackBg && !alphaPlaced) {
                ShowAlphaBG(window);
                alphaPlaced = true;
            } else if (window->ui_effect == UIEffect::OpacityBg && !opacityPlaced) {
                ShowOpacityBG(window);
                opacityPlaced = covered = true;
            }
        }
    }
}

void UIBgManager::HideAllMask() {
    for (const Ref<Node>& background : {_uiBlurBG, _uiAlphaBG, _uiOpacityBG})
        if (background) background->SetActive(false);
}

void UIBgManager::ShowAlphaBG(const Ref<UIBase>& ui) {
    if (!_uiAlphaBG || !_uidepthAlphaBG || _uidepthAlphaBG->Destroyed) return;
    // A layered window has its depth from its layer; one that is being torn down may have lost it already.
    const Ref<UIDepth> window = ui->Get<UIDepth>();
    if (!window) return;
    _uiAlphaBG->SetActive(true);
    _uidepthAlphaBG->DirectSetOrder(window->Order - kBelowWindow);
}

void UIBgManager::ShowOpacityBG(const Ref<UIBase>& ui) {
    if (!_uiOpacityBG || !_uidepthOpacityBG || _uidepthOpacityBG->Destroyed) return;
    // A layered window has its depth from its layer; one that is being torn down may have lost it already.
    const Ref<UIDepth> window = ui->Get<UIDepth>();
    if (!window) return;
    _uiOpacityBG->SetActive(true);
    _uidepthOpacityBG->DirectSetOrder(window->Order - kBelowWindow);
}

float UIBgManager::getCanvasScaler() const {
    const Ref<MCanvasScaler> scaler = Get<MCanvasScaler>();
    return scaler ? scaler->match.value_or(1) : 1;
}

void UIBgScaler::Describe(Class<UIBgScaler>& c) {
    c.OptionalField("scaler", &UIBgScaler::scaler)
        .OptionalField("isLoading", &UIBgScaler::isLoading)
        .RuntimeField("device_width", &UIBgScaler::device_width)
        .RuntimeField("device_height", &UIBgScaler::device_height)
        .RuntimeField("scale", &UIBgScaler::scale)
        .Method("changeSize", &UIBgScaler::changeSize);
}

void UIBgScaler::OnUpdate() {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (width == lastwidth && height == lastheight) return;
    lastwidth = width;
    lastheight = height;
    changeSize();
}

void UIBgScaler::changeSize() {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    if (width <= 0 || height <= 0) return;
    const float ratio = std::max(width, height) / std::min(width, height);
    const float designWidth = ratio < kNarrowRatio ? MCanvasScaler::kNarrowWidth : MCanvasScaler::kWideWidth;
    float match = 1;
    if (scaler)
        match = scaler->match.value_or(1);
    else if (UIManager::BgManager)
        match = UIManager::BgManager->getCanvasScaler();
    if (isLoading) {
        lastwidth = width;
        lastheight = height;
    }
    device_width = Screen::Width();
    device_height = Screen::Height();
    if (width < height) return;
    const Vec2 reference = match == 1 ? Vec2{designWidth * height / MCanvasScaler::kHeight, height}
                                      : Vec2{width, width * MCanvasScaler::kHeight / designWidth};
    scale = std::max(width / reference.x, height / reference.y);
    GetNode()->SetLocalScale({scale, scale, 1});
}

void Empty4Raycast::Describe(Class<Empty4Raycast>& c) {
    c.Base<Graphic>().OptionalField("isDraw", &Empty4Raycast::isDraw).Method("SetColor", &Empty4Raycast::SetColor);
}

void Empty4Raycast::SetColor(int alpha) {
    isDraw = true;
    color = {0, 0, 0, static_cast<float>(alpha) / 255.f};
}

void Empty4Raycast::Draw(DrawList& list, const Paint& paint, float pixelsPerUnit) {
    if (isDraw) Graphic::Draw(list, paint, pixelsPerUnit);
}

}  // namespace Host
