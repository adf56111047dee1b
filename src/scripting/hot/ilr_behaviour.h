#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/hud/docks/dock.h"

namespace Fish {

/// A scene object driven by a class of the hot-update module, which makes and drops its own object for it.
class ILRBehaviour : public Component {
public:
    static void Describe(Class<ILRBehaviour>& c);

    /// For a behaviour that was made without a class name; a second call is refused.
    void AwakeBehaviour(const std::string& className);
    /// Empty, with a warning, when there is none.
    Ref<Node> GetCacheObject(const std::string& name) const;
    Ref<Node> GetCacheObjectAt(int index) const;

    std::string ClassName;
    std::vector<Ref<Node>> CacheObjects;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool _isInit = false;
};

/// A side dock of the game driven by a class of the hot-update module; the dock system places and shows it.
class ILRDock : public Dock {
public:
    static void Describe(Class<ILRDock>& c);
    ILRDock() : Dock("", "", Position::Left, 1, false) {}

    /// Once; a second call is refused.
    void InitDock(const std::string& className, const std::string& bundle, const std::string& prefab, Position where,
                  int dockOrder, bool isVisible);

    std::string ClassName;

private:
    void OnDestroy() override;

    bool _isInit = false;
};

/// The device services that the module may use.
class ILRUtility {
public:
    using SaveCallback = Callback<bool, std::string>;

    static void Describe(Class<ILRUtility>& c);

    /// Copies a video into an album of the device's gallery. Returns 0 when the gallery may not be written, 1 when
    /// it may, 2 when the player must be asked; `callback` gets the outcome and the saved path in a later frame.
    static int SaveVideoToGallery(const std::string& filePath, const std::string& album, const std::string& fileName,
                                  SaveCallback callback);
    /// Copies a file of the application's package out, unless the destination exists.
    static bool CopyStreammingFileToSandbox(const std::string& streammingFileName, const std::string& destFilePath);
};

}  // namespace Fish
