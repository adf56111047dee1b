#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Where a popup stands among the others. One that has none in its template gets these defaults.
class UIPopupProperty : public Component {
public:
    static void Describe(Class<UIPopupProperty>& c);

    /// Higher ones lie above lower ones; of equals, the later does.
    float order = 0;
    /// How much nearer the popups above it are put.
    float depth = 1;
    /// One of its kind opened while another shows waits beneath it, so that they are seen in the order they came.
    bool waitsItsTurn = false;
    /// While it shows, one that waits its turn opens beneath it too: rewards that close by themselves are seen before
    /// the box that came after them.
    bool keepsAbove = false;
    /// "bundle_template"; set by the layer.
    std::string nodeName;

private:
    void OnDestroy() override;
};

/// The layer above the scene's canvas that holds every window, dialog and toast. It is made on first use and goes with
/// the scene.
class UIPopup : public Component {
public:
    static void Describe(Class<UIPopup>& c);
    static Ref<UIPopup> inst();

    /// Opens a template as a popup. Empty when it doesn't load, or when `checkReduplicate` finds it open already.
    static Ref<Node> Load(std::string_view bundleName, std::string_view prefabName, bool checkReduplicate = true);
    template <class T>
    static Ref<T> Load(std::string_view bundleName, std::string_view prefabName, bool checkReduplicate = true) {
        const Ref<Node> popup = Load(bundleName, prefabName, checkReduplicate);
        return popup ? popup->Get<T>() : nullptr;
    }
    /// From now on the boxes that wait their turn open beneath `popup`, as beneath rewards: a wheel that turns stays in
    /// sight.
    static void KeepAbove(const Ref<Node>& popup);
    /// By node name: "ui_base_message_box".
    static bool CheckViewExist(std::string_view nodeName);
    /// Closes every popup.
    static void Clear();
    /// Takes an open popup out of the stack while its owner keeps it hidden, to bring it back with `Restore`.
    static void Withdraw(const Ref<UIPopupProperty>& popup);
    /// Stacks a withdrawn popup again, as though it had just been loaded.
    static void Restore(const Ref<UIPopupProperty>& popup);

    /// The parent of every popup.
    Ref<Node> canvas;

private:
    friend class UIPopupProperty;

    void OnCreate() override;
    void Add(const Ref<UIPopupProperty>& popup);
    void SpreadInDepth() const;

    std::vector<Ref<UIPopupProperty>> nodes_;  // From the bottom up.
};

/// Opens the popups that wait in it one at a time, the most urgent first.
class PopUpQueue {
public:
    static void Describe(Class<PopUpQueue>& c);

    /// Throws for a template that has no priority.
    static void Show(std::string bundleName, std::string prefabName);
    static void StartPopTask();
    static void ContinuePopTask() { StartPopTask(); }
};

}  // namespace Fish
