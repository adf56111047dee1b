/*
 * Finds scene templates by name and swaps them in, either at once or at a frame's load stage. A
 * request keeps its loaded template and its callback in the namespace's variables until the stage
 * handler takes both. Either route ends in the same swap, which unloads before it instantiates.
 */
#include "engine/assets/scenes.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

std::string current;
std::shared_ptr<const Template> requested;
Callback<> onLoaded;

/// Empty when there is no such scene.
std::string SceneAddress(std::string_view name) {
    for (const std::string& path : Assets::List("")) {
        std::string address = AddressOf(path);
        // The added slash lets a top-level "scenes/lobby" match "lobby" too, while
        // "scenes/mylobby" does not. Of several matches the first listed wins.
        if (address == name || ("/" + address).ends_with("/scenes/" + std::string(name))) return address;
    }
    return "";
}

std::shared_ptr<const Template> LoadScene(std::string_view name) {
    std::string address = SceneAddress(name);
    if (address.empty()) throw Error("There is no scene \"{0}\"", name);
    return Assets::Load<const Template>(address);
}

void ChangeTo(const Template& scene) {
    Scene::Unload();
    current = scene.Name();
    Scene::AdoptChildrenAsRoots(scene.InstantiateInactive());
}

void ChangeIfRequested() {
    if (!requested) return;
    // Both variables are emptied before the swap, so a `Load` made by the new scene or the
    // callback stays queued.
    Callback<> loaded = std::exchange(onLoaded, nullptr);
    ChangeTo(*std::exchange(requested, nullptr));
    loaded();
}

}  // namespace

void Scenes::Load(std::string_view name, Callback<> loaded) {
    // Loading may throw, so it comes first: a failed request leaves a waiting one and its callback
    // as they were.
    requested = LoadScene(name);
    onLoaded = std::move(loaded);
    Frame::On(Frame::Stage::Load, &ChangeIfRequested);
}

void Scenes::LoadNow(std::string_view name) { ChangeTo(*LoadScene(name)); }

bool Scenes::Exists(std::string_view name) { return !SceneAddress(name).empty(); }

bool Scenes::IsLoading() { return requested != nullptr; }

const std::string& Scenes::Current() { return current; }

void Scenes::Shutdown() {
    Frame::Off(Frame::Stage::Load, &ChangeIfRequested);
    requested = nullptr;
    onLoaded = nullptr;
    current.clear();
}

}  // namespace engine
