#include "plugin/core/ui/ui_popup.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/press_guard.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/ui/window_base.h"

namespace Fish {
namespace {

Ref<UIPopup> layer;

/// Copies of one window that may be open at once when it is opened without the duplicate check. A server can send what
/// opens one as often as it likes, and each copy holds its rows.
constexpr size_t kMostCopies = 4;
/// The windows refused since one of their copies last closed, each told of once.
std::set<std::string, std::less<>> refused;

struct PopWinInfo {
    std::string bundleName, prefabName;
};

std::multimap<int, PopWinInfo> popWinList;  // By priority.

// Whether so many copies of a window are open that no more may be, in which case Load gives nothing. Toasts and
// effects, which go by themselves, and windows that wait their turn, which are seen one by one in the order they came
// and keep their own bound (MessageBox), are never refused. A refused copy is never made, so that a flood of them
// within one frame holds no more than the copies that stay. A copy that has hidden itself is closed to the player (the
// identity check closes so) and leaves its place to a new one.
bool IsFull(const std::vector<Ref<UIPopupProperty>>& open, std::string_view nodeName) {
    const auto copies = std::ranges::count_if(open, [&](const Ref<UIPopupProperty>& popup) {
        return popup && popup->nodeName == nodeName && !popup->waitsItsTurn && popup->GetNode()->IsActiveSelf() &&
               popup->GetNode()->Get<WindowBase>();
    });
    if (static_cast<size_t>(copies) < kMostCopies) return false;
    if (refused.emplace(nodeName).second) Log::Warning("{0} is open {1} times: no more copies open", nodeName, copies);
    return true;
}

int PriorityOf(std::string_view prefabName) {
    if (prefabName == "3day_gift") return 1;
    if (prefabName == "sign_in") return 2;
    throw Error("the popup queue has no priority for \"{0}\"", prefabName);
}

}  // namespace

void UIPopupProperty::Describe(Class<UIPopupProperty>& c) {
    c.Field("order", &UIPopupProperty::order)
        .Field("depth", &UIPopupProperty::depth)
        .OptionalField("waitsItsTurn", &UIPopupProperty::waitsItsTurn)
        .OptionalField("keepsAbove", &UIPopupProperty::keepsAbove)
        .ReadOnlyField("nodeName", &UIPopupProperty::nodeName);
}

void UIPopupProperty::OnDestroy() {
    if (layer) std::erase(layer->nodes_, Ref(this));
    if (const auto found = refused.find(nodeName); found != refused.end()) refused.erase(found);
}

void UIPopup::Describe(Class<UIPopup>& c) {
    c.ReadOnlyField("canvas", &UIPopup::canvas)
        .StaticProperty("inst", &inst)
        .Static(
            "Load", +[](std::string bundle, std::string name, bool check) { return Load(bundle, name, check); })
        .Static("CheckViewExist", &CheckViewExist)
        .Static(
            "CheckReduplicate", +[](std::string nodeName, bool check) { return check && CheckViewExist(nodeName); })
        .Static("Clear", &Clear);
}

Ref<UIPopup> UIPopup::inst() {
    if (layer) return layer;
    Global::inst();  // It sorts and animates the popups.
    layer = Asset::LoadPrefab<UIPopup>(nullptr, "ui_base", "ui_popup");
    return layer;
}

void UIPopup::OnCreate() { canvas = GetNode()->Child(0); }

Ref<Node> UIPopup::Load(std::string_view bundleName, std::string_view prefabName, bool checkReduplicate) {
    const std::string nodeName = Format("{0}_{1}", bundleName, prefabName);
    if ((checkReduplicate && CheckViewExist(nodeName)) || !inst() || IsFull(layer->nodes_, nodeName)) return {};
    const auto popup = Asset::LoadPrefab<UIPopupProperty>(layer->canvas, bundleName, prefabName);
    if (!popup) return {};
    popup->nodeName = nodeName;
    layer->Add(popup);
    return popup->GetNode();
}

void UIPopup::KeepAbove(const Ref<Node>& popup) {
    if (const Ref<UIPopupProperty> property = popup ? popup->Get<UIPopupProperty>() : nullptr)
        property->keepsAbove = true;
}

bool UIPopup::CheckViewExist(std::string_view nodeName) {
    return layer &&
           std::ranges::any_of(layer->nodes_, [&](const auto& popup) { return popup && popup->nodeName == nodeName; });
}

void UIPopup::Clear() {
    if (!layer) return;
    DestroyChildren(layer->canvas);
    layer->nodes_.clear();
}

void UIPopup::Withdraw(const Ref<UIPopupProperty>& popup) {
    if (layer) std::erase(layer->nodes_, popup);
}

// Its sorting node is not new, so the layer asks for the renumbering that a new one would.
void UIPopup::Restore(const Ref<UIPopupProperty>& popup) {
    if (!layer || std::ranges::find(layer->nodes_, popup) != layer->nodes_.end()) return;
    layer->Add(popup);
    SortingNodeManager::needSorting = true;
}

void UIPopup::Add(const Ref<UIPopupProperty>& popup) {
    std::erase_if(nodes_, [](const auto& other) { return !other; });
    const auto before = [&](const Ref<UIPopupProperty>& other) {
        return other->nodeName == popup->nodeName || other->keepsAbove;
    };
    const auto earlier = std::ranges::find_if(nodes_, [&](const auto& other) {
        return popup->waitsItsTurn && before(other) && other->GetNode()->IsActiveInHierarchy();
    });
    // One that keeps above the boxes that wait their turn also opens above those that came before it: it closes by
    // itself, and beneath them it would go unseen.
    const auto above = earlier != nodes_.end() ? earlier : std::ranges::find_if(nodes_, [&](const auto& other) {
        return other->order > popup->order && !(popup->keepsAbove && other->waitsItsTurn);
    });
    const Ref<Node>& node = popup->GetNode();
    node->SetAsLastSibling();
    if (above != nodes_.end()) node->SetSiblingIndex((*above)->GetNode()->SiblingIndex());
    // The windows that stay above it, those that it waits for and those of a higher order, answer the back key before
    // it, from the top down; a window that has left the back key stays out of it.
    for (auto over = above; over != nodes_.end(); ++over)
        if (const Ref<WindowBase> window = *over ? (*over)->GetNode()->Get<WindowBase>() : nullptr)
            BackKey::Raise({window, &WindowBase::CloseWindow});
    nodes_.insert(above, popup);

    // Windows sort themselves, so any other popup must too, or it would lie beneath them all.
    if (!node->Get<SortingNode>()) node->Add<SortingNode>()->needTouch = true;
    SpreadInDepth();
    PressGuard::Cover(node);
}

void UIPopup::SpreadInDepth() const {
    float z = 0;
    for (const Ref<Node>& child : canvas->ChildrenView()) {
        child->SetLocalPosition({child->LocalPosition().xy(), z});
        if (const auto popup = child->Get<UIPopupProperty>())
            z -= popup->depth;
        else
            Log::Warning("Popup child error {0}", child->Name());
    }
}

void PopUpQueue::Describe(Class<PopUpQueue>& c) {
    c.Static("Show", &Show).Static("StartPopTask", &StartPopTask).Static("ContinuePopTask", &ContinuePopTask);
}

void PopUpQueue::Show(std::string bundleName, std::string prefabName) {
    const int priority = PriorityOf(prefabName);
    popWinList.insert({priority, {std::move(bundleName), std::move(prefabName)}});
}

void PopUpQueue::StartPopTask() {
    if (popWinList.empty()) return;
    const PopWinInfo next = popWinList.extract(popWinList.begin()).mapped();
    UIPopup::Load(next.bundleName, next.prefabName, false);
}

}  // namespace Fish
