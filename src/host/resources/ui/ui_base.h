#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/value.h"
#include "host/foundation/prelude.h"

namespace engine {
class AudioClip;
class Sprite;
class Template;
}  // namespace engine

namespace Host {

class UIDepth;

/// A window's layer; a higher one is drawn above a lower one. An `ItemUI` has no layer, and its opener places it.
enum class UIType { ItemUI, NormalUI, MiddleUI, PopUpUI, GuideUI, LoadingUI, Click };
/// How many windows of one name there may be. The default is one, but any number for an `ItemUI`.
enum class UICounts { Default = -1, Unique, Duplicate };
/// The shared background that a window wants behind it.
enum class UIEffect { None, GaussianBlur, BlackBg, OpacityBg };

/// An asset that a window's template brings along for the scripts: `{prefab: row}`, `{sprite: coin}` or `{audio:
/// ding}`.
struct PreloadedAsset {
    static void Describe(Class<PreloadedAsset>& c);

    std::shared_ptr<const Template> prefab;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<AudioClip> audio;
};

/// The root of one of the hall's windows. Closing only hides it; the next opening of its name shows it again.
class UIBase : public Component {
public:
    static void Describe(Class<UIBase>& c);
    UIBase();

    /// The name it was opened by; until then, its node's.
    std::string UIName();
    void SetUIName(std::string name) { uIName_ = std::move(name); }
    std::string UniqueId();
    bool IsLayered() const { return uiType != UIType::ItemUI; }

    /// Receives the opener's parameters, on every opening that has any.
    virtual void SetParam(const Value& /*objs*/) {}

    void Show();
    void Hide();
    bool IsShow() const;
    /// Closes the other `hideOther` windows of its layer.
    void CloseOtherUI();
    void DestroyUI();
    void RemoveFromUIManager();

    /// A preloaded asset; nil when there is none of that name.
    Value GetDependObj(const std::string& name) const;
    /// Opens a window from a preloaded template.
    Ref<UIBase> InstantiateUI(const std::string& name, const Value& objs, bool dontDestroy);

    int GetDepthOrder();
    /// Gives a window that was put inside another one the order of that one.
    void RefreshUIDepth();

    UIType uiType = UIType::ItemUI;
    UIEffect ui_effect = UIEffect::None;
    UICounts uiCountProperty = UICounts::Default;
    bool hideOther = false;
    /// Whether its edge-anchored children keep clear of the screen's notch.
    bool isLiuHaiFit = false;
    std::vector<PreloadedAsset> preload;
    std::map<std::string, Value> preloadDic;
    bool isDestroy = false;

    // Only the scripts use these.
    Color effect_color{0.52f, 0.52f, 0.52f, 1};
    bool executeUpdate = false;
    Ref<UIDepth> uidepth;

protected:
    // An override calls these too, unless it means the window to stay out of the framework.
    virtual void OnWindowCreated();
    virtual void OnWindowDestroyed() { RemoveFromUIManager(); }

private:
    void CreatedStep() { OnWindowCreated(); }
    void DestroyedStep() { OnWindowDestroyed(); }

    std::string uIName_;
};

/// Windows in the order they were shown: the last is on top.
using UIList = std::vector<Ref<UIBase>>;

}  // namespace Host
