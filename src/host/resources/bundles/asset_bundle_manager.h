#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/component.h"
#include "host/resources/bundles/asset_bundle_loader.h"

namespace Host {

/// Where the hall's bundle files lie. A downloaded copy wins over the packaged one.
class AssetBundlePathResolver {
public:
    static constexpr const char* BundleSaveDirName = "AssetBundles";
    static constexpr const char* DependFileName = "dep.all";

    /// The downloaded copy, if there is one; for an empty name, the folder.
    static std::optional<std::filesystem::path> GetDownLSourceFile(const std::string& name);
    static std::filesystem::path GetBundleSourceFile(const std::string& name);
};

/// How far the present batch of loads has come. `percent` is left to whoever reads it.
struct AssetBundleLoadProgress {
    static void Describe(Class<AssetBundleLoadProgress>& c);

    float percent = 0;
    int total = 0;                  ///< Loaders in the batch when it began.
    int complete = 0;               ///< Of those, the ones that have finished.
    Ref<AssetBundleLoader> loader;  ///< The one that finished last.
};
using LoadProgressHandler = Callback<AssetBundleLoadProgress>;

/// Loads the hall's assets from their bundles, by asset path, and unloads the bundles that nobody holds.
class AssetBundleManager final : public Component {
public:
    static void Describe(Class<AssetBundleManager>& c);
    AssetBundleManager() { Instance = this; }

    static inline Ref<AssetBundleManager> Instance;
    static inline bool enableLog = false;
    static inline bool depLoadOver = false;
    /// While it is set, loads are refused.
    bool isDestroyed = false;
    /// Told as each loader of a batch finishes.
    LoadProgressHandler onProgress;

    /// Reads the dependency file; `callback` runs once that has succeeded or failed.
    void Init(Callback<> callback);
    const std::shared_ptr<AssetBundleDataReader>& depInfoReader() const { return depInfoReader_; }
    bool isCurrentLoading() const { return isCurrentLoading_; }

    /// Gives the loader that will call `handler`; none when the request was answered at once, or was refused: before
    /// `Init` has ended, and after `RemoveAll`. `bundleName` is needed for a bundle that several assets share.
    Ref<AssetBundleLoader> Load(const std::string& path, int priority, LoadAssetCompleteHandler handler,
                                std::string bundleName = "");
    Ref<AssetBundleLoader> Load(const std::string& path, LoadAssetCompleteHandler handler, std::string bundleName = "");
    /// Loads the bundle and holds it until somebody releases it.
    void PreLoad(const std::string& path, LoadAssetCompleteHandler handler);
    std::shared_ptr<AssetBundleInfo> GetBundleInfo(const std::string& path) const;

    void RemoveBundle(const std::string& path);
    void RemoveAll();
    /// Sweeps over the next frames, then frees what is left unused.
    void CheckUnusedBundle();
    void UnloadUnusedBundle(bool force);
    void print() const;
    /// Ends `CheckUnusedBundle`; the script state collects its garbage then.
    static inline Callback<> onFreeMemory;

    // For the loaders.
    Ref<AssetBundleLoader> CreateLoader(const std::string& bundleFileName, const std::string& originalName);
    void Enqueue(const Ref<AssetBundleLoader>& loader);
    void LoadComplete(const Ref<AssetBundleLoader>& loader);
    void LoadError(const Ref<AssetBundleLoader>& loader);
    std::shared_ptr<AssetBundleInfo> CreateBundleInfo(const AssetBundleLoader& loader, std::shared_ptr<Bundle> bundle);
    void RemoveBundleInfo(std::shared_ptr<AssetBundleInfo> info);

private:
    static constexpr int MAX_REQUEST = 100;
    using Loaders = std::set<Ref<AssetBundleLoader>>;

    void OnUpdate() override;
    void OnDestroy() override { RemoveAll(); }
    Routine LoadDepInfo(Callback<> callback);
    Routine ReleaseUnusedBundles();
    void StartRequested();
    void RunQueue();

    std::shared_ptr<AssetBundleDataReader> depInfoReader_;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>> loadedAssetBundle_;
    std::map<std::string, std::unique_ptr<AssetBundleLoader>> loaderCache_;
    std::vector<std::unique_ptr<AssetBundleLoader>> retiredLoaders_;  // Dropped, but perhaps still on the stack.

    int requestRemain_ = MAX_REQUEST;  // How many more files may start loading.
    std::vector<Ref<AssetBundleLoader>> requestQueue_;
    Loaders nonCompleteLoaderSet_;  // Requested, not yet started.
    Loaders currentLoadQueue_;      // Started, not yet finished.
    Loaders thisTimeLoaderSet_;     // Requested during this batch.
    bool isCurrentLoading_ = false;
    AssetBundleLoadProgress progress_;
};

void RegisterBundles();

}  // namespace Host
