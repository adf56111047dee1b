#include "host/resources/ui/ui_base.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "host/foundation/util/util.h"
#include "host/resources/ui/ui_layers.h"
#include "host/resources/ui/ui_manager.h"

namespace Host {

void PreloadedAsset::Describe(Class<PreloadedAsset>& c) {
    c.OptionalField("prefab", &PreloadedAsset::prefab)
        .OptionalField("sprite", &PreloadedAsset::sprite)
        .OptionalField("audio", &PreloadedAsset::audio);
}

void UIBase::Describe(Class<UIBase>& c) {
    c.OptionalField("uiType", &UIBase::uiType)
        .OptionalField("ui_effect", &UIBase::ui_effect)
        .OptionalField("effect_color", &UIBase::effect_color)
        .OptionalField("uiCountProperty", &UIBase::uiCountProperty)
        .OptionalField("hideOther", &UIBase::hideOther)
        .OptionalField("executeUpdate", &UIBase::executeUpdate)
        .OptionalField("isLiuHaiFit", &UIBase::isLiuHaiFit)
        .RuntimeProperty("_uIName", &UIBase::UIName, &UIBase::SetUIName)
        .OptionalField("preload", &UIBase::preload)
        .RuntimeField("uidepth", &UIBase::uidepth)
        .RuntimeField("preloadDic", &UIBase::preloadDic)
        .RuntimeField("isDestroy", &UIBase::isDestroy)
        .ReadOnlyProperty("UIName", &UIBase::UIName)
        .ReadOnlyProperty("UniqueId", &UIBase::UniqueId)
        .Method("SetParam", &UIBase::SetParam)
        .Method("Show", &UIBase::Show)
        .Method("Hide", &UIBase::Hide)
        .Method("IsShow", &UIBase::IsShow)
        .Method("CloseOtherUI", &UIBase::CloseOtherUI)
        .Method("DestroyUI", &UIBase::DestroyUI)
        .Method("RemoveFromUIManager", &UIBase::RemoveFromUIManager)
        .Method("GetDependObj", &UIBase::GetDependObj)
        .Method("InstantiateUI", &UIBase::InstantiateUI)
        .Method("GetDepthOrder", &UIBase::GetDepthOrder)
        .Method("RefreshUIDepth", &UIBase::RefreshUIDepth);
}

UIBase::UIBase() {
    Always(Hook::Create, &UIBase::CreatedStep);
    Always(Hook::Destroy, &UIBase::DestroyedStep);
}

std::string UIBase::UIName() {
    if (uIName_.empty()) uIName_ = GetNode()->Name();
    return Replace(uIName_, "(Clone)", "");
}

std::string UIBase::UniqueId() { return UIName() + "@" + std::to_string(InstanceId()); }

void UIBase::OnWindowCreated() {
    if (uiCountProperty == UICounts::Default)
        uiCountProperty = uiType == UIType::ItemUI ? UICounts::Duplicate : UICounts::Unique;
    if (isLiuHaiFit) Util::liuhaiScaler(Ref<Component>(this));
    for (const PreloadedAsset& asset : preload) {
        if (asset.prefab) preloadDic[asset.prefab->Name()] = Value(asset.prefab);
        if (asset.sprite) preloadDic[asset.sprite->name] = Value(asset.sprite);
        if (asset.audio) preloadDic[asset.audio->Name()] = Value(asset.audio);
    }
}

void UIBase::Show() {
    GetNode()->SetActive(true);
    if (hideOther) CloseOtherUI();
}

void UIBase::Hide() { GetNode()->SetActive(false); }

bool UIBase::IsShow() const { return GetNode()->IsActiveInHierarchy(); }

void UIBase::CloseOtherUI() {
    UILayers& stacks = UIStackManager::GetUIStack();
    auto stack = stacks.find(uiType);
    if (stack == stacks.end() || stack->second.empty()) return;
    const UIList snapshot = stack->second;
    for (auto each = snapshot.rbegin(); each != snapshot.rend(); ++each)
        if (*each && *each != this && (*each)->hideOther) UIManager::CloseUI(*each);
}

void UIBase::DestroyUI() {
    RemoveFromUIManager();
    Destroy(GetNode());
}

void UIBase::RemoveFromUIManager() {
    if (isDestroy) return;
    isDestroy = true;
    UIManager::RemoveUI(this);
}

Value UIBase::GetDependObj(const std::string& name) const {
    auto found = preloadDic.find(name);
    return found == preloadDic.end() ? Value() : found->second;
}

Ref<UIBase> UIBase::InstantiateUI(const std::string& name, const Value& objs, bool dontDestroy) {
    const Value pattern = GetDependObj(name);
    if (pattern.IsNil()) return {};
    return UIManager::InstantiateUI(pattern, objs, dontDestroy);
}

int UIBase::GetDepthOrder() {
    Ref<UIDepth> depth = Get<UIDepth>();
    if (!depth) depth = GetNode()->Add<UIDepth>();
    return depth->Order;
}

void UIBase::RefreshUIDepth() {
    Ref<UIDepth> depth = GetNode()->GetInParent<UIDepth>();
    if (!depth) return;
    depth->ChildObj = GetNode();
    depth->SetOrder();
}

}  // namespace Host
