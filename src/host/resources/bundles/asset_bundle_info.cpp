/*
 * Gives access to the contents of one loaded bundle and counts its holders. The first read of
 * mainObject turns the bundle's files into a typed value through LoadAsset, which looks assets up
 * by address among the mounted ones. AddDependency retains other bundles and Dispose releases them
 * again, so the counts stay paired. Dispose ends by calling onUnloaded, where the loader learns
 * that the bundle has to be loaded anew.
 */
#include "host/resources/bundles/asset_bundle_info.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "host/resources/bundles/asset_paths.h"

namespace Host {

namespace {

constexpr double kRootUnloadDelay = 0.05;

// Each sprite is keyed by its file's stem, so Atlas/Common/btn.png is found as "btn", and of two
// files with one stem the later wins. Files without a Sprite at their address are left out.
Value LoadAtlas(const std::vector<std::string>& files) {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const std::string& file : files)
        if (auto sprite = Assets::Find<Sprite>(AddressOf(file)))
            atlas->sprites[std::filesystem::path(file).stem()] = sprite;
    return atlas;
}

}  // namespace

void SpriteAtlas::Describe(Class<SpriteAtlas>& c) { c.Method("GetSprite", &SpriteAtlas::GetSprite); }

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto found = sprites.find(name);
    return found != sprites.end() ? found->second : nullptr;
}

void AssetBundleInfo::Describe(Class<AssetBundleInfo>& c) {
    c.ReadOnlyField("bundleName", &AssetBundleInfo::bundleName)
        .ReadOnlyField("resName", &AssetBundleInfo::resName)
        .ReadOnlyField("refCount", &AssetBundleInfo::refCount)
        .ReadOnlyField("isReady", &AssetBundleInfo::isReady)
        .RuntimeField("minLifeTime", &AssetBundleInfo::minLifeTime)
        .RuntimeField("forceLoad", &AssetBundleInfo::forceLoad)
        .RuntimeField("onUnloaded", &AssetBundleInfo::onUnloaded)
        .ReadOnlyProperty("mainObject", &AssetBundleInfo::mainObject)
        .ReadOnlyProperty("isUnused", &AssetBundleInfo::isUnused)
        .Method("LoadAsset", &AssetBundleInfo::LoadAsset)
        .Method("Instantiate", &AssetBundleInfo::Instantiate)
        .Method("ResetShader", &AssetBundleInfo::ResetShader)
        .Method("ResetLifeTime", &AssetBundleInfo::ResetLifeTime)
        .Method("Retain", &AssetBundleInfo::Retain)
        .Method("Release", &AssetBundleInfo::Release)
        .Method("AddDependency", &AssetBundleInfo::AddDependency)
        .Method("Dispose", &AssetBundleInfo::Dispose)
        .Method("ToString", &AssetBundleInfo::ToString);
}

const Value& AssetBundleInfo::mainObject() {
    // A failed load leaves nil, so the next read tries again. forceLoad passes over both the kept
    // value and the isReady check.
    if (!forceLoad && (HasMainObject() || !isReady)) return mainObject_;
    mainObject_ = {};
    Guarded(resName, [&] { mainObject_ = LoadAsset(resName); });
    // Nothing depends on a root bundle, so it has served once its asset is out. Sound may still stream from it.
    if (data && data->compositeType == AssetBundleExportType::Root && !mainObject_.Unbox(typeid(AudioClip)))
        Schedule::After(kRootUnloadDelay, {this, &AssetBundleInfo::UnloadBundle});
    return mainObject_;
}

Value AssetBundleInfo::LoadAsset(const std::string& assetPath) const {
    std::vector<std::string> files = bundle ? bundle->Paths() : std::vector<std::string>();
    // All files of an atlas folder map to one .spriteatlas path, so several may remain here. Case
    // is ignored because resName comes from the table's lower-case short name.
    std::erase_if(files, [&](const std::string& file) { return !EqualsIgnoreCase(AssetPathOf(file), assetPath); });
    if (files.empty()) return {};

    std::string kind = ToLower(std::filesystem::path(assetPath).extension().string()),
                address = AddressOf(files.front());
    if (kind == ".spriteatlas") return LoadAtlas(files);
    if (kind == ".prefab") return Assets::Find<const Template>(address);
    if (kind == ".png" || kind == ".jpg") return Assets::Find<Sprite>(address);
    if (kind == ".mp3" || kind == ".ogg" || kind == ".wav") return Assets::Find<AudioClip>(address);
    return bundle->Read(files.front());
}

Ref<Node> AssetBundleInfo::Instantiate(bool enable) {
    auto source = MainObjectAs<const Template>();
    if (!source) return {};
    Ref<Node> copy = source->InstantiateInactive();
    copy->SetActive(enable);
    return copy;
}

bool AssetBundleInfo::isUnused() const {
    // The age must exceed minLifeTime: at the default of 5, a bundle aged exactly 5 still counts
    // as used.
    return isReady && refCount <= 0 && FrameClock::Now() - readyTime_ > minLifeTime;
}

void AssetBundleInfo::ResetLifeTime() {
    if (isReady) readyTime_ = FrameClock::Now();
}

void AssetBundleInfo::AddDependency(const std::shared_ptr<AssetBundleInfo>& target) {
    // Null stands for a dependency that failed to load. A repeated target is skipped, so each
    // entry of deps_ stands for one Retain, which Dispose gives back.
    if (!target || std::ranges::find(deps_, target) != deps_.end()) return;
    deps_.push_back(target);
    target->Retain();
    target->depChildren.push_back(bundleName);
}

void AssetBundleInfo::UnloadBundle() {
    // Clearing the pointer makes a second call do nothing, as when Dispose follows the delayed
    // unload of a root bundle.
    if (bundle) Assets::Unmount(std::exchange(bundle, nullptr));
}

void AssetBundleInfo::Dispose() {
    UnloadBundle();
    // Release only lowers the count; a dependency that reaches 0 stays loaded until the manager's
    // sweep finds it.
    for (const auto& dependency : std::exchange(deps_, {})) {
        std::erase(dependency->depChildren, bundleName);
        dependency->Release();
    }
    depChildren.clear();
    mainObject_ = {};
    std::exchange(onUnloaded, nullptr)();
}

std::string AssetBundleInfo::ToString() const {
    std::string line = Format("{0}  refCount: {1} depinfo:", resName, refCount);
    for (const auto& dependency : deps_) line += " " + dependency->resName;
    return line;
}

}  // namespace Host
