#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/resources/ui/ui_base.h"

namespace engine {
struct Mesh;
}

namespace Host {

class UIBgManager;
class UILayerManager;
class UIStackManager;

/// Opens, hides, reuses and destroys the hall's windows by name (docs/hall-windows.md). The manager's node is their
/// canvas and goes with its scene; the tables last for the whole run.
class UIManager final : public Component {
public:
    using UILoadDelegate = Callback<Ref<UIBase>>;
    using UILoadMeshDelegate = Callback<std::shared_ptr<const Mesh>>;
    using RoleDelegate = Callback<Ref<Node>>;

    static void Describe(Class<UIManager>& c);

    /// Made on first use.
    static Ref<UIManager> Instance();
    /// Moves under the scene's "UIRoot". Once for each scene that shows windows.
    void Init();
    /// Reads the scripts' window table, the first time.
    static void RegisterUIPath();
    /// Before a scene change: destroys the hidden windows and the manager. The open ones go with the scene.
    static void Destroy();
    /// The same for all windows, even those kept across scenes.
    static void ReleaseAllZQUIs();

    // A name is a key of `UIConfig` or a template's asset path. `objs`, unless nil, goes to the window's `SetParam`.
    /// `uidelegate` isn't called when a unique window is open already, or when the name is closed before it has loaded.
    static void OpenUIAsyn(const std::string& name, UILoadDelegate uidelegate = {}, const Value& objs = {});
    /// Never reuses a hidden window.
    static void CreateUIAsyn(const std::string& name, UILoadDelegate uidelegate = {}, const Value& objs = {});
    /// Opens a window that survives scene changes, unless one of that name is kept already.
    static void createDontDestroyUI(const std::string& name, UILoadDelegate uidelegate = {}, const Value& objs = {});
    /// Opens at once from a `Template`, or from a window that serves as the pattern.
    static Ref<UIBase> InstantiateUI(const Value& source, const Value& objs, bool dontDestroy);
    static Ref<UIBase> ShowUI(Ref<UIBase> ui);

    // By name, these also cancel one opening that is still loading, or with `isAll` every one.
    static void CloseUI(Ref<UIBase> ui);
    static void CloseUI(const std::string& name, bool isAll = false);
    static void DestroyUI(const Ref<UIBase>& ui);
    static void DestroyUI(const std::string& name, bool isAll = false);
    static void CloseLastUI(UIType uiType);
    /// `keptNames` lists the windows that stay open, separated by '|'.
    static void CloseAllUI(const std::string& keptNames);
    static void DestroyAllUI();
    static void DestroyAllOpenUI();
    static void DestroyAllHideUI();
    static void DestroyUIByType(UIType uiType);
    static void RemoveDontDestroyUI(const std::string& name);
    static void DestroyDDstryUI();
    /// Forgets a window that is being destroyed.
    static void RemoveUI(const Ref<UIBase>& ui);

    static Ref<UIBase> GetOpenUI(const std::string& name);
    static Ref<UIBase> GetHideUI(const std::string& name);
    static Ref<UIBase> GetLastUI(UIType uiType);
    /// The name of the top pop-up, or else of the top normal window.
    static std::optional<std::string> GetFromScene();
    static bool NeedCreate(const std::string& name);

    // How many openings of a name are still loading.
    static int GetOpenAsyncTagCount(const std::string& name);
    static void AddToAsyncTags(const std::string& name);
    static void RemoveAsyncTags(const std::string& name);

    static void AddUIList(const Ref<UIBase>& ui);
    static void RemoveUIFromOpenList(const Ref<UIBase>& ui);
    static void AddHideUIList(const Ref<UIBase>& ui);
    static void RemoveHideUIList(const Ref<UIBase>& ui);

    /// Hands over an active copy of a template. True when it has done so already.
    static bool CreateModel(const std::string& uipath, RoleDelegate uidelegate);
    /// Hands over the mesh of a template's first child.
    static void CreateZQMesh(const std::string& uipath, UILoadMeshDelegate uidelegate);

    static inline Ref<UIStackManager> StackManager;
    static inline Ref<UILayerManager> LayerManager;
    static inline Ref<UIBgManager> BgManager;
    /// The asset path of each window's template.
    static inline std::map<std::string, std::string> UIConfig;
    static inline std::map<std::string, std::string> LuaScriptConfigs;

private:
    void OnCreate() override;
    static void Created(const std::string& name, Ref<Node> window, const UILoadDelegate& uidelegate, const Value& objs);

    static inline Ref<UIManager> instance_;
    static inline std::map<std::string, UIList> openUIs_, hideUIs_;
    static inline std::map<std::string, int> openAsynUITag_;  ///< How many openings of each name are loading.
    static inline std::map<std::string, Ref<Node>> dotDestroyOnLoadUIs_;
    Ref<Node> uiCanvas_;  ///< The scene's "UIRoot".
};

}  // namespace Host
