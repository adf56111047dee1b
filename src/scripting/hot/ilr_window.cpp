/*
 * Runs a window whose behaviour lives in a module object. OnCreate makes that object from
 * ClassName and wraps its functions in AdaptMethods, through which the later callbacks and public
 * calls go. Refresh, SortDepth and SetVisible use these wrappers unchecked, so OnCreate must have
 * succeeded first.
 */
#include "scripting/hot/ilr_window.h"

#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "plugin/core/ui/ui_popup.h"
#include "scripting/hot/ilr_manager.h"

namespace Fish {

void ILRWindow::Describe(Class<ILRWindow>& c) {
    c.Field("ClassName", &ILRWindow::ClassName)
        .OptionalField("depth", &ILRWindow::depth)
        .RuntimeField("instance", &ILRWindow::instance)
        .Static("Open", &ILRWindow::Open)
        .Method("Refresh", &ILRWindow::Refresh)
        .Method("SortDepth", &ILRWindow::SortDepth)
        .Method("SetVisible", &ILRWindow::SetVisible);
}

Ref<ILRWindow> ILRWindow::Open(const std::string& bundleName, const std::string& prefabName) {
    return UIPopup::Load<ILRWindow>(bundleName, prefabName, false);
}

// The module's object is made through the module host's instance service, as the window framework makes any type.
void ILRWindow::OnCreate() {
    const Ref<ILRManager> manager = ILRManager::Instance();
    if (!manager || !manager->ILRDomain_) throw Error("The window {0} needs the hot-update module", ClassName);
    instance = manager->CreateInstance(ClassName).As<LuaTable>();
    // Set before the module's OnCreate runs, so that function can already reach its window.
    instance.Set("window", Value::OfObject(Ref<ILRWindow>(this)));
    const ILRDomain& domain = *manager->ILRDomain_;
    const auto adapt = [&](const char* name, int paramCount, bool checkInvokeBase) {
        return std::make_unique<AdaptMethod>(domain, instance, name, paramCount, checkInvokeBase);
    };
    onCreate_ = adapt("OnCreate", 0, false);
    onDestroy_ = adapt("OnDestroy", 0, false);
    onRefresh_ = adapt("OnRefresh", 0, false);
    onUpdate_ = adapt("OnUpdate", 0, false);
    // The last argument, true, makes the function optional: a missing one leaves the call to the
    // host's behaviour, where false makes Invoke throw.
    onSortDepth_ = adapt("OnSortDepth", 1, true);
    onSetVisible_ = adapt("OnSetVisible", 1, true);
    onCreate_->Invoke({});
}

void ILRWindow::OnStart() {
    SortDepth(depth);
    SetVisible(true);
    Refresh();
}

void ILRWindow::OnUpdate() { onUpdate_->Invoke({}); }

void ILRWindow::OnDestroy() {
    // Still null when OnCreate threw before making the wrappers, for instance without a domain.
    if (onDestroy_) onDestroy_->Invoke({});
}

void ILRWindow::Refresh() { onRefresh_->Invoke({}); }

void ILRWindow::SortDepth(int sortDepth) {
    depth = sortDepth;
    onSortDepth_->Invoke({sortDepth});
    // Must follow Invoke: until the lookup has run, ShouldInvokeBase is true even where the class
    // has the function.
    if (onSortDepth_->ShouldInvokeBase()) BaseSortDepth(sortDepth);
}

void ILRWindow::SetVisible(bool visible) {
    onSetVisible_->Invoke({visible});
    if (onSetVisible_->ShouldInvokeBase()) GetNode()->SetActive(visible);
}

void ILRWindow::BaseSortDepth(int sortDepth) {
    // A canvas already on the node is reused, so repeated sorting does not add another.
    Ref<Canvas> canvas = GetNode()->Get<Canvas>();
    if (!canvas) canvas = GetNode()->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortDepth;
}

}  // namespace Fish
