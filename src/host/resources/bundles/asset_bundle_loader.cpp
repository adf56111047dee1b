#include "host/resources/bundles/asset_bundle_loader.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"

namespace Host {

AssetBundleLoader::AssetBundleLoader(Ref<AssetBundleManager> manager) : bundleManager(manager) {}

bool AssetBundleLoader::ComesBefore(const AssetBundleLoader& other) const {
    return prority_ != other.prority_ ? prority_ > other.prority_ : InstanceId() < other.InstanceId();
}

void AssetBundleLoader::SetPrority(int prority) {
    if (std::exchange(prority_, prority) != prority) RefreshPrority();
}

void AssetBundleLoader::RefreshPrority() {
    for (const Ref<AssetBundleLoader>& dependency : depLoaders)
        if (dependency->prority_ < prority_) dependency->SetPrority(prority_);
}

void AssetBundleLoader::FireHandlers() {
    std::shared_ptr<AssetBundleInfo> info = bundleInfo;
    for (const LoadAssetCompleteHandler& handler : std::exchange(onComplete, {}))
        Guarded("Bundle handler", [&] { handler(info); });
}

void AssetBundleLoader::Complete() {
    if (bundleInfo->resName.ends_with(".spriteatlas")) bundleInfo->mainObject();
    FireHandlers();
    bundleManager->LoadComplete(this);
}

void AssetBundleLoader::Error() {
    FireHandlers();
    bundleManager->LoadError(this);
}

void MobileAssetBundleLoader::Start() {
    if (state == LoadState::State_Complete)
        Complete();
    else if (state == LoadState::State_Error)
        Fail();
    else if (state == LoadState::State_None)
        LoadDependencies();
}

void MobileAssetBundleLoader::LoadDependencies() {
    state = LoadState::State_Loading;
    if (depLoaders.empty()) {
        // No fallback name: a dependency missing from the table would otherwise fall back on this bundle's own short
        // name, and so on this loader, and the bundle would hold itself for ever. It fails as a missing bundle does.
        for (const std::string& name : bundleData->dependencies)
            depLoaders.push_back(bundleManager->CreateLoader(name, ""));
        RefreshPrority();
    }
    currentLoadingDepCount_ = 1;  // Holds the count up until every dependency has been started.
    startingDependencies_ = true;
    for (const Ref<AssetBundleLoader>& dependency : depLoaders) {
        // One that is itself starting its dependencies is waiting for this loader: a cycle. It counts as failed.
        auto listed = dependency.As<MobileAssetBundleLoader>();
        if (dependency->isComplete() || (listed && listed->startingDependencies_)) continue;
        ++currentLoadingDepCount_;
        dependency->onComplete.push_back({this, &MobileAssetBundleLoader::OnDependencyDone});
        dependency->Start();
    }
    startingDependencies_ = false;
    OnDependencyDone();
}

void MobileAssetBundleLoader::OnDependencyDone() {
    if (--currentLoadingDepCount_ == 0) bundleManager->Enqueue(this);
}

void MobileAssetBundleLoader::LoadBundle() { bundleManager->StartRoutine(LoadFromPackage()); }

Routine MobileAssetBundleLoader::LoadFromPackage() {
    co_await NextFrame();
    std::shared_ptr<Bundle> bundle;
    Guarded("Bundle", [&] {
        assetBundleSourceFile_ = AssetBundlePathResolver::GetBundleSourceFile(bundleName);
        bundle = Bundle::Open(assetBundleSourceFile_, kBundleLeadIn);
    });
    if (!bundle) co_return Fail();

    state = LoadState::State_Complete;
    bundleInfo = bundleManager->CreateBundleInfo(*this, bundle);
    bundleInfo->onUnloaded = {this, &MobileAssetBundleLoader::OnUnloaded};
    for (const Ref<AssetBundleLoader>& dependency : depLoaders) bundleInfo->AddDependency(dependency->bundleInfo);
    Complete();
}

// It stays failed for the rest of the run.
void MobileAssetBundleLoader::Fail() {
    Log::Error("Error: {0}", assetBundleSourceFile_);
    state = LoadState::State_Error;
    Error();
}

void MobileAssetBundleLoader::OnUnloaded() {
    bundleInfo = nullptr;
    state = LoadState::State_None;
    SetPrority(0);
}

}  // namespace Host
