#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "host/foundation/core/timer.h"
#include "host/resources/ui/ui_base.h"

namespace Host {

/// Lists the parts of a window that its code finds by name.
class UIObjects : public Component {
public:
    static void Describe(Class<UIObjects>& c);

    std::vector<Ref<Node>> ObjectList;
};

/// The base of a hall window that is written in C++. Its timers and its notification listeners end with it.
class CSUIBase : public UIBase {
public:
    static void Describe(Class<CSUIBase>& c);

    /// Throws when `UIObjects` lists no such part.
    Ref<Node> Item(const std::string& name) const;
    /// Looks once; that there is none is remembered too.
    template <class T>
    Ref<T> GetUIComponent(const std::string& name) {
        Ref<Node> part = Item(name);
        auto [cached, isNew] = uiCmpCache_.try_emplace({name, typeid(T)});
        if (isNew) cached->second = part->Get<T>();
        return cached->second.template As<T>();
    }
    void GetOutUI();
    TimerPtr CreateTimer(float spaceTime, int callBackCount, TimerCallBack callBack, ValueList objs = {});

protected:
    virtual void OnInit() {}
    virtual void OnUIDestroy() {}

private:
    void OnWindowCreated() final;
    void OnWindowDestroyed() final;

    std::map<std::string, Ref<Node>> outUI_;
    std::vector<TimerPtr> timeEventList_;
    std::map<std::pair<std::string, std::type_index>, Ref<Component>> uiCmpCache_;
};

}  // namespace Host
