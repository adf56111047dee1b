/*
 * Ties a window's named parts, timers and notification listeners to the life of the window. On
 * creation the parts are gathered before OnInit runs, so a derived window can already call Item
 * there. On destruction OnUIDestroy runs before the timers and listeners are removed.
 */
#include "host/resources/ui/cs_ui_base.h"

#include "engine/base/error.h"
#include "engine/scene/registry.h"
#include "host/foundation/core/notification.h"

namespace Host {

void UIObjects::Describe(Class<UIObjects>& c) { c.Field("ObjectList", &UIObjects::ObjectList); }

void CSUIBase::Describe(Class<CSUIBase>& c) {
    c.Base<UIBase>()
        .Method("Item", &CSUIBase::Item)
        .Method("GetOutUI", &CSUIBase::GetOutUI)
        .Method("CreateTimer", &CSUIBase::CreateTimer);
}

Ref<Node> CSUIBase::Item(const std::string& name) const {
    auto found = outUI_.find(name);
    if (found == outUI_.end()) throw Error("The window " + GetNode()->Name() + " has no part " + name);
    return found->second;
}

void CSUIBase::GetOutUI() {
    const Ref<UIObjects> parts = Get<UIObjects>();
    if (!parts) throw Error("The window " + GetNode()->Name() + " lists its parts in no UIObjects");
    outUI_.clear();
    for (const Ref<Node>& part : parts->ObjectList)
        if (part) outUI_[part->Name()] = part;
}

TimerPtr CSUIBase::CreateTimer(float spaceTime, int callBackCount, TimerCallBack callBack, ValueList objs) {
    TimerPtr timer = Timer::AddTimer(spaceTime, false, callBackCount, UIName(), std::move(callBack), std::move(objs));
    // The list is what lets OnWindowDestroyed end a timer whose handle the caller has dropped.
    timeEventList_.push_back(timer);
    return timer;
}

void CSUIBase::OnWindowCreated() {
    UIBase::OnWindowCreated();
    GetOutUI();
    OnInit();
}

void CSUIBase::OnWindowDestroyed() {
    UIBase::OnWindowDestroyed();
    OnUIDestroy();
    for (const TimerPtr& timer : timeEventList_) Timer::DestroyTimer(timer, false);
    timeEventList_.clear();
    // Listeners are found by their owner, so only those added with this window as owner go with
    // it.
    Notification::Instance()->RemoveAllEvent(EventOwner(Ref<Object>(this)));
}

}  // namespace Host
