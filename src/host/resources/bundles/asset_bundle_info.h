#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/scene/node.h"
#include "host/resources/bundles/asset_bundle_data.h"

namespace engine {
class Sprite;
}

namespace Host {

/// The sprites of one atlas folder.
struct SpriteAtlas {
    static void Describe(Class<SpriteAtlas>& c);
    /// Null when it has none of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

    std::map<std::string, std::shared_ptr<Sprite>> sprites;
};

/// A loaded bundle: its main asset, and how many hold it. It is mounted for as long as `bundle` is set.
class AssetBundleInfo final : public Object {
public:
    static void Describe(Class<AssetBundleInfo>& c);

    /// Loaded on first use. By the asset path's extension it is a `const Template`, a `Sprite`, a `SpriteAtlas`, an
    /// `AudioClip` or a text; nil when it cannot be loaded.
    const Value& mainObject();
    /// Null when the main asset is something else.
    template <class T>
    std::shared_ptr<T> MainObjectAs() {
        return std::static_pointer_cast<T>(mainObject().Unbox(typeid(T)));
    }
    bool HasMainObject() const { return !mainObject_.IsNil(); }
    /// Any asset of the bundle, by its asset path in any case.
    Value LoadAsset(const std::string& assetPath) const;
    /// A copy of the main asset, if that is a template.
    Ref<Node> Instantiate(bool enable);
    /// Loads the main asset. Its materials find their shaders by name as they load.
    void ResetShader() { mainObject(); }

    bool isUnused() const;
    void ResetLifeTime();
    void Retain() { ++refCount; }
    void Release() { --refCount; }
    void AddDependency(const std::shared_ptr<AssetBundleInfo>& target);
    void Dispose();
    std::string ToString() const;

    std::shared_ptr<Bundle> bundle;
    std::string bundleName;
    std::string resName;  ///< The main asset's path.
    std::shared_ptr<AssetBundleData> data;
    float minLifeTime = 5;
    bool isReady = false;
    bool forceLoad = false;  ///< Loads the main asset anew on every use.
    int refCount = 0;
    std::vector<std::string> depChildren;
    Callback<> onUnloaded;

private:
    void UnloadBundle();

    Value mainObject_;
    double readyTime_ = 0;
    std::vector<std::shared_ptr<AssetBundleInfo>> deps_;
};

/// Gets null when the bundle failed to load.
using LoadAssetCompleteHandler = Callback<std::shared_ptr<AssetBundleInfo>>;

}  // namespace Host
