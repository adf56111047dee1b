/*
 * Ties scene objects and docks to classes of the hot-update module, and gives that module two file
 * services. A behaviour or dock announces itself to ILRManager once it has a class name, and its
 * _isInit flag makes sure that this happens once and that only an announced object is withdrawn on
 * destruction. The file services check the paths they are given before they read or write, and
 * report failure through a return value or a callback.
 */
#include "scripting/hot/ilr_behaviour.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/core/global.h"
#include "plugin/sdk/sdk_interface.h"
#include "scripting/hot/ilr_manager.h"

namespace Fish {
namespace {

constexpr int kGalleryGranted = 1;
constexpr const char* kGalleryFolder = "Gallery";

// Without a manager the request is dropped silently, and the caller still counts as initialised.
void TellModule(const Ref<Component>& behaviour, const std::string& className) {
    if (const Ref<ILRManager> manager = ILRManager::Instance()) manager->CreateHotBehaviour(behaviour, className);
}

void ForgetInModule(const Ref<Component>& behaviour) {
    if (const Ref<ILRManager> manager = ILRManager::Instance()) manager->DestroyHotBehaviour(behaviour);
}

// The parameters are taken by value because the routine outlives the call that starts it. The wait
// comes first, so the callback does not run inside SaveVideoToGallery.
Routine Answer(ILRUtility::SaveCallback callback, bool success, std::string path) {
    co_await Seconds(0);
    callback(success, path);
}

}  // namespace

void ILRBehaviour::Describe(Class<ILRBehaviour>& c) {
    c.OptionalField("ClassName", &ILRBehaviour::ClassName)
        .OptionalField("CacheObjects", &ILRBehaviour::CacheObjects)
        .Method("AwakeBehaviour", &ILRBehaviour::AwakeBehaviour)
        .Method("GetCacheObject", &ILRBehaviour::GetCacheObject)
        .Method("GetCacheObjectAt", &ILRBehaviour::GetCacheObjectAt);
}

void ILRBehaviour::OnCreate() {
    // An object without a class name stays uninitialised, which leaves AwakeBehaviour open to name
    // one later.
    if (ClassName.empty()) return;
    // Set before the module is told, so a call to AwakeBehaviour from the module's own creation
    // code is already refused.
    _isInit = true;
    TellModule(this, ClassName);
}

void ILRBehaviour::AwakeBehaviour(const std::string& className) {
    if (_isInit) {
        Log::Error("ILRBehaviour " + ClassName + " is initialized.");
        return;
    }
    ClassName = className;
    _isInit = true;
    TellModule(this, className);
}

void ILRBehaviour::OnDestroy() {
    if (_isInit) ForgetInModule(this);
}

Ref<Node> ILRBehaviour::GetCacheObject(const std::string& name) const {
    // Empty slots are passed over, and of several nodes with one name the first in the list wins.
    for (const Ref<Node>& node : CacheObjects)
        if (node && node->Name() == name) return node;
    Log::Warning("Not found cached game object by name: " + name);
    return nullptr;
}

Ref<Node> ILRBehaviour::GetCacheObjectAt(int index) const {
    // std::ssize is signed, so the comparison with an int holds for an empty list too: index 0
    // fails 0 < 0 and gives the warning. A slot that is itself empty is returned as it is, without
    // one.
    if (index >= 0 && index < std::ssize(CacheObjects)) return CacheObjects[index];
    Log::Warning("Not found cached game object by index: {0}", index);
    return nullptr;
}

void ILRDock::Describe(Class<ILRDock>& c) {
    c.Base<Dock>().OptionalField("ClassName", &ILRDock::ClassName).Method("InitDock", &ILRDock::InitDock);
}

void ILRDock::InitDock(const std::string& className, const std::string& bundle, const std::string& prefab,
                       Position where, int dockOrder, bool isVisible) {
    if (_isInit) {
        Log::Error("ILRDock " + className + " is initialized.");
        return;
    }
    // The dock's settings are all stored before the module is told, since its class may read them
    // while it is being created.
    bundleName = bundle;
    prefabName = prefab;
    pos = where;
    order = dockOrder;
    visible = isVisible;
    ClassName = className;
    _isInit = true;
    TellModule(this, className);
}

void ILRDock::OnDestroy() {
    if (_isInit) ForgetInModule(this);
}

void ILRUtility::Describe(Class<ILRUtility>& c) {
    c.Static("SaveVideoToGallery", &SaveVideoToGallery)
        .Static("CopyStreammingFileToSandbox", &CopyStreammingFileToSandbox);
}

// The module's names come with a downloaded pack: it saves what the game's own folders hold, and writes only where
// content lives.
int ILRUtility::SaveVideoToGallery(const std::string& filePath, const std::string& album, const std::string& fileName,
                                   SaveCallback callback) {
    const std::filesystem::path target = Files::Confine(Files::DataDir() / kGalleryFolder, album + "/" + fileName);
    const std::optional<std::filesystem::path> source = Files::TryScriptPath(filePath, false);
    if (!source) Log::Warning("The hot-update module was refused the video {0}", filePath);
    bool saved = false;
    // A refused source and an unreadable one end alike: nothing is written, and the callback gets
    // false with an empty path.
    if (const std::optional<std::string> bytes = source ? Files::TryRead(*source) : std::nullopt) {
        Files::Write(target, *bytes);
        saved = true;
    }
    Global::inst()->StartRoutine(Answer(std::move(callback), saved, saved ? target.string() : ""));
    // This is the permission answer and not the outcome of the copy; it is 1 even when nothing was
    // saved, so callers must wait for the callback.
    return kGalleryGranted;
}

bool ILRUtility::CopyStreammingFileToSandbox(const std::string& streammingFileName, const std::string& destFilePath) {
    const std::optional<std::filesystem::path> target = Files::TryScriptPath(destFilePath, true);
    if (!target) {
        Log::Warning("The hot-update module was refused a copy to {0}", destFilePath);
        return false;
    }
    // An existing destination counts as success and its content is not compared, so a newer
    // packaged file does not replace it.
    if (Files::Exists(*target)) return true;
    const std::shared_ptr<SDKInterface>& bridge = Global::sdkInterface;
    if (const std::optional<std::string> bytes = bridge ? bridge->readAssetFile(streammingFileName) : std::nullopt) {
        Files::Write(*target, *bytes);
        Log::Info("Succeed copy streamming asset file : " + streammingFileName);
        return true;
    }
    Log::Error("Failed copy streamming asset file : " + streammingFileName);
    return false;
}

}  // namespace Fish
