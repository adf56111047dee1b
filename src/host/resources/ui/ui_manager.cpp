/*
 * Takes windows from loading through showing and hiding to destruction. Open and hidden windows
 * are filed by name in two static maps, and a third map holds the nodes that outlast scene
 * changes. `OpenUIAsyn` reuses a hidden window, creates a new one or passes parameters to the open
 * one; a finished load ends in `Created`. Windows are shown through `ShowUI` and hidden through
 * `CloseUI`, which keep the maps, layers, stacks and backgrounds in step. A count of pending loads
 * per name lets a close cancel a window that has not arrived yet. `Init` must run before layers
 * and backgrounds take part.
 */
#include "host/resources/ui/ui_manager.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/press_guard.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/host_context.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/ui/ui_bg_manager.h"
#include "host/resources/ui/ui_layers.h"

namespace Host {

namespace {

constexpr std::string_view kTemplateExtension = ".prefab";
constexpr std::string_view kNoPath = "<color=red>[{0}] 不存在该界面路径</color>";
constexpr std::string_view kBadPath = "<color=red>[{0}] 界面路径配置错误</color>";
constexpr std::string_view kNotCreated = "<color=red>[{0}] 界面创建失败</color>";

bool Has(const UIList& list, const Ref<UIBase>& ui) { return std::find(list.begin(), list.end(), ui) != list.end(); }

/// The first live window of a name's list.
Ref<UIBase> First(std::map<std::string, UIList>& lists, const std::string& name) {
    // The lookup also removes dead entries, so it must not run while the same list is being
    // iterated. The front is the window filed first, whereas the stacks give the one opened last.
    auto found = lists.find(name);
    if (found == lists.end()) return {};
    std::erase_if(found->second, [](const Ref<UIBase>& each) { return !each; });
    return found->second.empty() ? Ref<UIBase>() : found->second.front();
}

void Add(std::map<std::string, UIList>& lists, const Ref<UIBase>& ui) {
    if (!ui) return;
    // The name is the key, so it must be set before a window is filed and stay the same while it
    // is; otherwise `Remove` looks in the wrong list.
    UIList& list = lists[ui->UIName()];
    if (!Has(list, ui)) list.push_back(ui);
}

void Remove(std::map<std::string, UIList>& lists, const Ref<UIBase>& ui) {
    if (!ui) return;
    auto found = lists.find(ui->UIName());
    if (found != lists.end()) std::erase(found->second, ui);
}

/// Windows of every list, each list from its last to its first.
std::vector<Ref<UIBase>> LastToFirst(const std::map<std::string, UIList>& lists) {
    // A copy, so that callers can close or destroy windows while they walk it. Lists follow one
    // another by name, not by time of opening: a: [1, 2] and b: [3] give 2, 1, 3.
    std::vector<Ref<UIBase>> all;
    for (const auto& [name, list] : lists) all.insert(all.end(), list.rbegin(), list.rend());
    return all;
}

/// Only a root lasts across scene changes, so the window leaves the manager; a layered one has a canvas of its own,
/// which then covers the screen by itself.
void KeepAcrossScenes(const Ref<UIBase>& ui) {
    ui->GetNode()->SetParent({});
    ui->GetNode()->MakePersistent();
}

void DestroyEach(const std::vector<Ref<UIBase>>& windows) {
    for (const Ref<UIBase>& ui : windows)
        if (ui) ui->DestroyUI();
}

}  // namespace

void UIManager::Describe(Class<UIManager>& c) {
    c.StaticProperty("Instance", &UIManager::Instance)
        .Method("Init", &UIManager::Init)
        .Static("RegisterUIPath", &UIManager::RegisterUIPath)
        .Static("Destroy", &UIManager::Destroy)
        .Static("ReleaseAllZQUIs", &UIManager::ReleaseAllZQUIs)
        .Static("OpenUIAsyn", &UIManager::OpenUIAsyn)
        .Static("CreateUIAsyn", &UIManager::CreateUIAsyn)
        .Static("createDontDestroyUI", &UIManager::createDontDestroyUI)
        .Static("InstantiateUI", &UIManager::InstantiateUI)
        .Static("ShowUI", &UIManager::ShowUI)
        .Static(
            "CloseUI",
            +[](const Value& ui, bool isAll) {
                // Scripts pass either a name or a window. `isAll` counts only for a name.
                if (ui.GetKind() == Value::Kind::Text)
                    CloseUI(ui.AsText(), isAll);
                else
                    CloseUI(ui.As<Ref<UIBase>>());
            })
        .Static(
            "DestroyUI",
            +[](const Value& ui, bool isAll) {
                if (ui.GetKind() == Value::Kind::Text)
                    DestroyUI(ui.AsText(), isAll);
                else
                    DestroyUI(ui.As<Ref<UIBase>>());
            })
        .Static("CloseLastUI", &UIManager::CloseLastUI)
        .Static("CloseAllUI", &UIManager::CloseAllUI)
        .Static("DestroyAllUI", &UIManager::DestroyAllUI)
        .Static("DestroyAllOpenUI", &UIManager::DestroyAllOpenUI)
        .Static("DestroyAllHideUI", &UIManager::DestroyAllHideUI)
        .Static("DestroyUIByType", &UIManager::DestroyUIByType)
        .Static("RemoveDontDestroyUI", &UIManager::RemoveDontDestroyUI)
        .Static("DestroyDDstryUI", &UIManager::DestroyDDstryUI)
        .Static("RemoveUI", &UIManager::RemoveUI)
        .Static("GetOpenUI", &UIManager::GetOpenUI)
        .Static("GetHideUI", &UIManager::GetHideUI)
        .Static("GetLastUI", &UIManager::GetLastUI)
        .Static("GetFromScene", &UIManager::GetFromScene)
        .Static("NeedCreate", &UIManager::NeedCreate)
        .Static("GetOpenAsyncTagCount", &UIManager::GetOpenAsyncTagCount)
        .Static("AddToAsyncTags", &UIManager::AddToAsyncTags)
        .Static("RemoveAsyncTags", &UIManager::RemoveAsyncTags)
        .Static("AddUIList", &UIManager::AddUIList)
        .Static("RemoveUIFromOpenList", &UIManager::RemoveUIFromOpenList)
        .Static("AddHideUIList", &UIManager::AddHideUIList)
        .Static("RemoveHideUIList", &UIManager::RemoveHideUIList)
        .Static("CreateModel", &UIManager::CreateModel)
        .Static("CreateZQMesh", &UIManager::CreateZQMesh)
        .StaticField("UIConfig", &UIManager::UIConfig)
        .StaticField("LuaScriptConfigs", &UIManager::LuaScriptConfigs);
}

// The companions come with the manager, as the first thing on its node.
void UIManager::OnCreate() {
    GetNode()->GetOrAdd<UIStackManager>();
    GetNode()->GetOrAdd<UILayerManager>();
    GetNode()->GetOrAdd<UIBgManager>();
}

Ref<UIManager> UIManager::Instance() {
    // Only this call makes a manager. `OpenUIAsyn`, for one, does nothing until it exists.
    if (!instance_) instance_ = Node::Create("UIManager")->Add<UIManager>();
    return instance_;
}

void UIManager::Init() {
    // `OnCreate` has already added these three. Until they are fetched here, `LayerManager` and
    // `BgManager` are null and `ShowUI` passes them over.
    StackManager = Get<UIStackManager>();
    LayerManager = Get<UILayerManager>();
    BgManager = Get<UIBgManager>();
    uiCanvas_ = Scene::Find("UIRoot");
    if (uiCanvas_) GetNode()->SetParent(uiCanvas_);
    // Placement is relative to the parent, so it is reset after the manager has moved under
    // "UIRoot". The anchors and zero offsets then make it fill that node.
    GetNode()->SetLocalPosition({0, 0, 0});
    GetNode()->SetLocalScale({1, 1, 1});
    GetNode()->SetAnchors({0, 0}, {1, 1});
    GetNode()->SetOffsets({0, 0}, {0, 0});
}

void UIManager::RegisterUIPath() {
    // Filled paths mean that the table has been read, so later calls return here.
    if (!LuaScriptConfigs.empty() || !HostContext::inst.luaUIConfig) return;
    const Value table = HostContext::inst.luaUIConfig();
    if (table.GetKind() != Value::Kind::Map) return;
    for (const auto& [key, entry] : table.AsMap()) {
        if (entry.GetKind() != Value::Kind::List) continue;
        const ValueList& paths = entry.AsList();
        // A missing or non-text element becomes empty text, which `CreateUIAsyn` then treats as no
        // path.
        auto textAt = [&](size_t i) {
            return i < paths.size() && paths[i].GetKind() == Value::Kind::Text ? paths[i].AsText() : "";
        };
        const std::string name = key.AsText();
        // An entry lists the path first and the script second: Shop: ["ui/shop.prefab",
        // "ShopView"] puts "ui/shop.prefab" into `UIConfig` and "ShopView" here.
        LuaScriptConfigs[name] = textAt(1);
        UIConfig[name] = textAt(0);
    }
}

void UIManager::Destroy() {
    // Hidden windows go even when there is no manager. Open and kept ones are not dealt with here;
    // `ReleaseAllZQUIs` destroys those before it calls this.
    DestroyAllHideUI();
    if (!instance_) return;
    instance_->uiCanvas_ = nullptr;
    DestroyComponent(instance_);
    instance_ = nullptr;
}

void UIManager::ReleaseAllZQUIs() {
    DestroyAllUI();
    DestroyDDstryUI();
    Destroy();
}

void UIManager::OpenUIAsyn(const std::string& name, UILoadDelegate uidelegate, const Value& objs) {
    if (name.empty() || !instance_) return;
    const Ref<UIBase> hidden = GetHideUI(name);
    // A hidden window is preferred to a new one, even for a name that allows duplicates, unless it
    // is already being destroyed.
    if (hidden && !hidden->isDestroy) {
        ShowUI(hidden);
        // Parameters come after `Show` on this path and in `Created`, so a window cannot count on
        // having them while it is being shown.
        if (!objs.IsNil()) hidden->SetParam(objs);
        if (uidelegate) uidelegate(hidden);
    } else if (NeedCreate(name)) {
        CreateUIAsyn(name, std::move(uidelegate), objs);
    } else if (const Ref<UIBase> open = GetOpenUI(name); open && !objs.IsNil()) {
        // The open window gets only the new parameters: it does not move to the front, and
        // `uidelegate` is not called.
        open->SetParam(objs);
    }
}

void UIManager::CreateUIAsyn(const std::string& name, UILoadDelegate uidelegate, const Value& objs) {
    std::string path = name;
    // A name that ends in the template extension is itself the path. Other names are looked up in
    // `UIConfig`.
    if (!name.ends_with(kTemplateExtension)) {
        auto configured = UIConfig.find(name);
        path = configured == UIConfig.end() ? "" : configured->second;
    }
    if (path.empty()) {
        QDebug::Error(Format(kNoPath, name));
        QDebug::Error(Format(kBadPath, name));
        return;
    }
    // Counted before the load starts, because `arrived` creates nothing when it finds a count of
    // 0.
    AddToAsyncTags(name);
    // A kept node serves as the pattern for further windows of its name, so nothing is loaded. The
    // node may have been destroyed meanwhile, hence the second test.
    if (auto kept = dotDestroyOnLoadUIs_.find(name); kept != dotDestroyOnLoadUIs_.end() && kept->second) {
        Created(name, kept->second->Clone(), uidelegate, objs);
        return;
    }
    // Captured by value, since the load can finish after this call has returned and its arguments
    // are gone.
    auto arrived = [name, uidelegate, objs](const std::shared_ptr<AssetBundleInfo>& info) {
        Ref<Node> window;
        // Asked again on arrival, because the window may have been closed or created meanwhile.
        // Two quick opens of a single window make the count 2: the first arrival creates it and
        // leaves 1, the second finds `NeedCreate` false and only lowers the count to 0.
        if (info && GetOpenAsyncTagCount(name) > 0 && NeedCreate(name)) window = info->Instantiate(true);
        if (window) {
            Created(name, window, uidelegate, objs);
        } else {
            RemoveAsyncTags(name);
            QDebug::Error(Format(kNotCreated, name));
        }
    };
    // Without a bundle manager the failure branch runs at once, which also takes back the tag
    // added above.
    if (!AssetBundleManager::Instance) return arrived(nullptr);
    AssetBundleManager::Instance->Load(path, 0, {kNoOwner, arrived});
}

void UIManager::Created(const std::string& name, Ref<Node> window, const UILoadDelegate& uidelegate,
                        const Value& objs) {
    // The load is over, so its tag goes before any window code or `uidelegate` can ask for the
    // count.
    RemoveAsyncTags(name);
    Ref<UIBase> ui = window->Get<UIBase>();
    if (!ui) ui = window->Add<UIBase>();
    // The name has to be set before `ShowUI`, which files the window under it.
    ui->SetUIName(name);
    // Has to come before `ShowUI`: it gives the window its parent and its `UIDepth`, which the
    // numbering needs.
    if (LayerManager) LayerManager->CreateUI(ui);
    ShowUI(ui);
    if (!objs.IsNil()) ui->SetParam(objs);
    if (uidelegate) uidelegate(ui);
}

void UIManager::createDontDestroyUI(const std::string& name, UILoadDelegate uidelegate, const Value& objs) {
    if (auto kept = dotDestroyOnLoadUIs_.find(name); kept != dotDestroyOnLoadUIs_.end() && kept->second) return;
    OpenUIAsyn(name,
               {kNoOwner,
                [name, uidelegate](const Ref<UIBase>& ui) {
                    KeepAcrossScenes(ui);
                    // Off the open list, the window is passed over by `CloseAllUI` and
                    // `DestroyAllUI`. It stays in its layer and its stack, so `CloseLastUI` can
                    // still reach it.
                    RemoveUIFromOpenList(ui);
                    dotDestroyOnLoadUIs_[name] = ui->GetNode();
                    if (uidelegate) uidelegate(ui);
                }},
               objs);
}

Ref<UIBase> UIManager::InstantiateUI(const Value& source, const Value& objs, bool dontDestroy) {
    std::string name;
    std::shared_ptr<const Template> pattern;
    Ref<UIBase> patternWindow;
    // The source is either a template, which gives its own name, or a live window to clone.
    // Anything else yields null.
    if (auto shared = source.Unbox(typeid(const Template))) {
        pattern = std::static_pointer_cast<const Template>(shared);
        name = pattern->Name();
    } else if (source.GetKind() == Value::Kind::Object) {
        patternWindow = source.As<Ref<UIBase>>();
        if (!patternWindow) return {};
        name = patternWindow->UIName();
    } else {
        return {};
    }
    // A hidden window of that name is shown again in place of a new copy.
    Ref<UIBase> ui = GetHideUI(name);
    if (!ui) {
        // This path does not go through `CreateUI`, so a copy without a `UIDepth` of its own is
        // listed in its layer but not numbered.
        Ref<Node> copy = pattern ? pattern->Instantiate() : patternWindow->GetNode()->Clone();
        ui = copy->Get<UIBase>();
        if (!ui) ui = copy->Add<UIBase>();
        ui->SetUIName(name);
    }
    ShowUI(ui);
    if (dontDestroy) {
        KeepAcrossScenes(ui);
        RemoveUIFromOpenList(ui);
        dotDestroyOnLoadUIs_[name] = ui->GetNode();
    }
    if (!objs.IsNil()) ui->SetParam(objs);
    ui->GetNode()->SetName(name);
    return ui;
}

Ref<UIBase> UIManager::ShowUI(Ref<UIBase> ui) {
    if (!ui) return ui;
    // Leaving the hidden list and joining the open one keeps a window in one of the two at a time.
    // Lists and sorting order are settled before `Show`, so code that runs in it already finds the
    // window through `GetOpenUI` and `GetLastUI`.
    RemoveHideUIList(ui);
    if (LayerManager) LayerManager->OnUIOpen(ui);
    AddUIList(ui);
    UIStackManager::OnUIOpen(ui);
    ui->Show();
    PressGuard::Cover(ui->GetNode());
    if (BgManager) BgManager->OnUIOpen(ui);
    return ui;
}

void UIManager::CloseUI(Ref<UIBase> ui) {
    // A window that is being destroyed must not enter the hidden list, from which `OpenUIAsyn`
    // would pick it. `ui` is taken by value, so it stays valid when the lists drop their entries.
    if (!ui || ui->isDestroy) return;
    RemoveUIFromOpenList(ui);
    AddHideUIList(ui);
    if (LayerManager) LayerManager->OnUIClose(ui);
    UIStackManager::OnUIClose(ui);
    ui->Hide();
    if (BgManager) BgManager->OnUIClose(ui);
}

void UIManager::CloseUI(const std::string& name, bool isAll) {
    if (!isAll) {
        const Ref<UIBase> ui = GetOpenUI(name);
        // Also cancels one load under way: with a single open pending the count falls from 1 to 0,
        // and the bundle creates no window when it arrives.
        RemoveAsyncTags(name);
        CloseUI(ui);
        return;
    }
    if (auto open = openUIs_.find(name); open != openUIs_.end()) {
        // A copy, because `CloseUI` erases each window from the list being walked.
        const UIList snapshot = open->second;
        for (auto each = snapshot.rbegin(); each != snapshot.rend(); ++each) CloseUI(*each);
    }
    if (auto pending = openAsynUITag_.find(name); pending != openAsynUITag_.end()) pending->second = 0;
}

void UIManager::DestroyUI(const Ref<UIBase>& ui) {
    if (ui) ui->DestroyUI();
}

void UIManager::DestroyUI(const std::string& name, bool isAll) {
    if (!isAll) {
        // An open window is taken before a hidden one, and one at most is destroyed.
        Ref<UIBase> ui = GetOpenUI(name);
        if (!ui) ui = GetHideUI(name);
        RemoveAsyncTags(name);
        DestroyUI(ui);
        return;
    }
    // Each list is copied in reverse before its windows are destroyed, so the original may change
    // meanwhile.
    for (auto* lists : {&openUIs_, &hideUIs_})
        if (auto found = lists->find(name); found != lists->end())
            DestroyEach(UIList(found->second.rbegin(), found->second.rend()));
    if (auto pending = openAsynUITag_.find(name); pending != openAsynUITag_.end()) pending->second = 0;
}

void UIManager::CloseLastUI(UIType uiType) { UIStackManager::CloseLastUIWindow(uiType); }

void UIManager::CloseAllUI(const std::string& keptNames) {
    // "Main|Chat" keeps the windows of both names.
    const std::vector<std::string> kept = Split(keptNames, '|');
    auto isKept = [&](const Ref<UIBase>& ui) {
        return std::find(kept.begin(), kept.end(), ui->UIName()) != kept.end();
    };
    // Cancels the pending loads of all names, the kept ones included.
    openAsynUITag_.clear();
    // `ItemUI` windows close before the others. The second loop reads the open lists afresh, so it
    // does not see what this one has closed.
    for (const Ref<UIBase>& ui : LastToFirst(openUIs_))
        if (ui && ui->uiType == UIType::ItemUI && !isKept(ui)) CloseUI(ui);
    for (const Ref<UIBase>& ui : LastToFirst(openUIs_))
        if (ui && !isKept(ui)) CloseUI(ui);
}

void UIManager::DestroyAllUI() {
    // Cleared first, so that a bundle still loading creates no window after everything is gone.
    openAsynUITag_.clear();
    DestroyAllOpenUI();
    DestroyAllHideUI();
}

void UIManager::DestroyAllOpenUI() {
    DestroyEach(LastToFirst(openUIs_));
    openUIs_.clear();
}

void UIManager::DestroyAllHideUI() {
    DestroyEach(LastToFirst(hideUIs_));
    hideUIs_.clear();
}

void UIManager::DestroyUIByType(UIType uiType) {
    // Works from the layer lists, so it finds only open windows, and none of type `ItemUI`, which
    // has no list.
    if (!LayerManager) return;
    auto found = LayerManager->GetUIs().find(uiType);
    if (found == LayerManager->GetUIs().end()) return;
    DestroyEach(UIList(found->second.rbegin(), found->second.rend()));
}

void UIManager::RemoveDontDestroyUI(const std::string& name) {
    auto kept = dotDestroyOnLoadUIs_.find(name);
    if (kept == dotDestroyOnLoadUIs_.end()) return;
    // The qualifier is needed: plain `Destroy` would name the manager's own static method here.
    engine::Destroy(kept->second);
    dotDestroyOnLoadUIs_.erase(kept);
}

void UIManager::DestroyDDstryUI() {
    for (const auto& [name, node] : dotDestroyOnLoadUIs_) engine::Destroy(node);
    dotDestroyOnLoadUIs_.clear();
}

void UIManager::RemoveUI(const Ref<UIBase>& ui) {
    if (!ui) return;
    // Takes the window out of all lists without hiding or destroying it. Lists that do not hold it
    // are unaffected, so the caller need not know its state.
    RemoveHideUIList(ui);
    RemoveUIFromOpenList(ui);
    UIStackManager::OnUIClose(ui);
    if (LayerManager) LayerManager->OnUIClose(ui);
    if (BgManager) BgManager->OnUIClose(ui);
}

Ref<UIBase> UIManager::GetOpenUI(const std::string& name) { return First(openUIs_, name); }

Ref<UIBase> UIManager::GetHideUI(const std::string& name) { return First(hideUIs_, name); }

Ref<UIBase> UIManager::GetLastUI(UIType uiType) { return UIStackManager::GetLastUI(uiType); }

std::optional<std::string> UIManager::GetFromScene() {
    // The top popup goes before the top normal window. Other layers are not looked at, and with
    // neither open the result is empty.
    Ref<UIBase> top = GetLastUI(UIType::PopUpUI);
    if (!top) top = GetLastUI(UIType::NormalUI);
    if (!top) return std::nullopt;
    return top->UIName();
}

bool UIManager::NeedCreate(const std::string& name) {
    // An existing window decides by its own property, a hidden one before an open one. With no
    // window of that name the answer is yes.
    if (const Ref<UIBase> hidden = GetHideUI(name)) return hidden->uiCountProperty == UICounts::Duplicate;
    if (const Ref<UIBase> open = GetOpenUI(name)) return open->uiCountProperty == UICounts::Duplicate;
    return true;
}

int UIManager::GetOpenAsyncTagCount(const std::string& name) {
    auto found = openAsynUITag_.find(name);
    return found == openAsynUITag_.end() ? 0 : found->second;
}

void UIManager::AddToAsyncTags(const std::string& name) { ++openAsynUITag_[name]; }

void UIManager::RemoveAsyncTags(const std::string& name) {
    // Stops at 0, because closing a window by name calls this even when nothing is loading. At -1
    // the next load would only bring the count to 0, and its window would be dropped on arrival.
    if (auto found = openAsynUITag_.find(name); found != openAsynUITag_.end() && found->second > 0) --found->second;
}

void UIManager::AddUIList(const Ref<UIBase>& ui) { Add(openUIs_, ui); }
void UIManager::RemoveUIFromOpenList(const Ref<UIBase>& ui) { Remove(openUIs_, ui); }
void UIManager::AddHideUIList(const Ref<UIBase>& ui) { Add(hideUIs_, ui); }
void UIManager::RemoveHideUIList(const Ref<UIBase>& ui) { Remove(hideUIs_, ui); }

bool UIManager::CreateModel(const std::string& uipath, RoleDelegate uidelegate) {
    if (!AssetBundleManager::Instance) return false;
    // Shared flags, because the callback can run after this call has returned and its locals are
    // gone.
    auto done = std::make_shared<bool>(false), returned = std::make_shared<bool>(false);
    AssetBundleManager::Instance->Load(
        uipath, 0, {kNoOwner, [uidelegate, done, returned](const std::shared_ptr<AssetBundleInfo>& info) {
                        // A failed load does not call `uidelegate`.
                        if (!info) return;
                        const Ref<Node> model = info->Instantiate(true);
                        if (!model) return;
                        // Only a model that arrives before `Load` returns counts for the result.
                        if (!*returned) *done = true;
                        if (uidelegate) uidelegate(model);
                    }});
    *returned = true;
    // False can mean a failure or a load still under way; in the second case `uidelegate` gets the
    // model later.
    return *done;
}

void UIManager::CreateZQMesh(const std::string& uipath, UILoadMeshDelegate uidelegate) {
    if (!AssetBundleManager::Instance) return;
    AssetBundleManager::Instance->PreLoad(
        uipath, {kNoOwner, [uidelegate](const std::shared_ptr<AssetBundleInfo>& info) {
                     if (!info) return;
                     const Ref<Node> model = info->Instantiate(true);
                     if (!model || !uidelegate) return;
                     Ref<MeshRenderer> renderer;
                     // Only the first child is searched for a renderer. Without one, `uidelegate`
                     // gets null.
                     if (model->ChildCount() > 0) renderer = model->Child(0)->Get<MeshRenderer>();
                     // The mesh is copied into an object of its own, so the receiver can keep it
                     // after the model is destroyed below.
                     uidelegate(renderer ? std::make_shared<const Mesh>(renderer->mesh) : nullptr);
                     engine::Destroy(model);
                 }});
}

}  // namespace Host
