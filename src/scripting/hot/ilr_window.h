#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "scripting/hot/ilr_register.h"

namespace Fish {

/// The window base for windows whose behaviour is a class of the hot-update module. Its life goes to the module's
/// object: "OnCreate", "OnRefresh", "OnUpdate" and "OnDestroy", which the class must have, and "OnSortDepth" and
/// "OnSetVisible", where the window sorts and shows itself unless the class does.
class ILRWindow : public Component {
public:
    static void Describe(Class<ILRWindow>& c);

    /// Opens a window template of the module on the popup canvas; its root names the class.
    static Ref<ILRWindow> Open(const std::string& bundleName, const std::string& prefabName);

    void Refresh();
    /// Smaller depths draw behind larger ones.
    void SortDepth(int depth);
    void SetVisible(bool visible);

    /// The module class, set in the template.
    std::string ClassName;
    /// The window's place among the windows when it opens.
    int depth = kFirstDepth;
    /// The module's object; it finds the window in its field "window".
    LuaTable instance;

    static constexpr int kFirstDepth = 100;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The window's own sorting: a canvas of its own at that order.
    void BaseSortDepth(int sortDepth);

    std::unique_ptr<AdaptMethod> onCreate_, onDestroy_, onRefresh_, onUpdate_, onSortDepth_, onSetVisible_;
};

}  // namespace Fish
