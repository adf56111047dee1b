#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/resources/bundles/asset_bundle_info.h"

namespace Host {

class AssetBundleManager;

enum class LoadState { State_None, State_Loading, State_Error, State_Complete };

/// Brings one bundle into memory, after those that it depends on. The manager owns it.
class AssetBundleLoader : public Object {
public:
    explicit AssetBundleLoader(Ref<AssetBundleManager> manager);

    /// Higher priorities first, then the older loader.
    bool ComesBefore(const AssetBundleLoader& other) const;
    int prority() const { return prority_; }
    /// Raises its dependencies to at least the same.
    void SetPrority(int prority);
    bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }

    /// Serves the waiting handlers, now or once the bundle is loaded.
    virtual void Start() = 0;
    /// Its turn in the manager's queue has come.
    virtual void LoadBundle() {}

    std::vector<LoadAssetCompleteHandler> onComplete;
    std::string bundleName;
    std::shared_ptr<AssetBundleData> bundleData;
    std::shared_ptr<AssetBundleInfo> bundleInfo;
    LoadState state = LoadState::State_None;

protected:
    void Complete();
    void Error();
    void RefreshPrority();

    Ref<AssetBundleManager> bundleManager;
    std::vector<Ref<AssetBundleLoader>> depLoaders;

private:
    void FireHandlers();

    int prority_ = 0;
};

/// The loader of a bundle that the dependency table lists.
class MobileAssetBundleLoader final : public AssetBundleLoader {
public:
    using AssetBundleLoader::AssetBundleLoader;

private:
    void Start() override;
    void LoadBundle() override;
    void LoadDependencies();
    void OnDependencyDone();
    Routine LoadFromPackage();
    void Fail();
    void OnUnloaded();

    int currentLoadingDepCount_ = 0;
    bool startingDependencies_ = false;
    std::string assetBundleSourceFile_;
};

/// The loader of a bundle that the table doesn't list: it fails whenever it is started.
class MissAssetBundleLoader final : public AssetBundleLoader {
public:
    using AssetBundleLoader::AssetBundleLoader;

private:
    void Start() override { Error(); }
};

}  // namespace Host
