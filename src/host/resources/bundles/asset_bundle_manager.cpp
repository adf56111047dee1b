/*
 * Finds bundle files, loads them on request and unloads those that are no longer held. Init reads
 * the dependency table, which Load needs. Load answers from the loaded bundles or records a
 * request; OnUpdate starts the recorded loaders, which start their dependencies and then come back
 * through Enqueue, so that RunQueue can give them their turn. A finished loader reports to
 * LoadComplete, which ends the batch once nothing is left. CheckUnusedBundle sweeps out bundles
 * without holders, and RemoveAll drops everything at once.
 */
#include "host/resources/bundles/asset_bundle_manager.h"

#include "engine/assets/package.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/q_debug.h"
#include "host/resources/bundles/asset_paths.h"
#include "host/resources/bundles/game_object_pool.h"

namespace Host {

namespace {

constexpr int kRemovalsPerSweep = 20;

std::filesystem::path BundleFileBelow(const std::filesystem::path& root, const std::string& name) {
    std::filesystem::path folder = root / Configs::osDir / AssetBundlePathResolver::BundleSaveDirName;
    return name.empty() ? folder : Files::Confine(folder, name);
}

}  // namespace

// Downloaded bundles are content: what is read is never one of the player's own files, nor where a link leads out.
std::optional<std::filesystem::path> AssetBundlePathResolver::GetDownLSourceFile(const std::string& name) {
    const std::filesystem::path folder = BundleFileBelow(Files::DataDir(), "");
    const std::optional<std::filesystem::path> file =
        name.empty() ? Files::TryScriptFolder(folder.string()) : Files::TryConfineContent(folder, name);
    return file && Files::Exists(*file) ? file : std::nullopt;
}

std::filesystem::path AssetBundlePathResolver::GetBundleSourceFile(const std::string& name) {
    // The packaged path isn't checked for existence, so a bundle that lies in neither place shows
    // only when its file is opened.
    return GetDownLSourceFile(name).value_or(BundleFileBelow(Package::Dir(), name));
}

void RegisterBundles() {
    Register<AssetBundleLoadProgress, AssetBundleManager, AssetBundleInfo, SpriteAtlas, GameObjectPool>();
}

void AssetBundleLoadProgress::Describe(Class<AssetBundleLoadProgress>& c) {
    c.RuntimeField("percent", &AssetBundleLoadProgress::percent)
        .RuntimeField("total", &AssetBundleLoadProgress::total)
        .RuntimeField("complete", &AssetBundleLoadProgress::complete)
        .RuntimeField("loader", &AssetBundleLoadProgress::loader);
}

// Load is overloaded, so the lambda picks the form without a priority; bundleName keeps its
// default and the returned loader is dropped.
void AssetBundleManager::Describe(Class<AssetBundleManager>& c) {
    c.StaticField("Instance", &Instance)
        .RuntimeField("onProgress", &AssetBundleManager::onProgress)
        .Method(
            "Load", +[](AssetBundleManager& self, const std::string& path,
                        LoadAssetCompleteHandler handler) { self.Load(path, handler); })
        .Method("PreLoad", &AssetBundleManager::PreLoad)
        .Method("GetBundleInfo", &AssetBundleManager::GetBundleInfo)
        .Method("RemoveBundle", &AssetBundleManager::RemoveBundle)
        .Method("CheckUnusedBundle", &AssetBundleManager::CheckUnusedBundle);
}

void AssetBundleManager::Init(Callback<> callback) {
    isDestroyed = false;
    StartRoutine(LoadDepInfo(std::move(callback)));
}

Routine AssetBundleManager::LoadDepInfo(Callback<> callback) {
    bool downloaded = AssetBundlePathResolver::GetDownLSourceFile(AssetBundlePathResolver::DependFileName).has_value();
    std::filesystem::path file = AssetBundlePathResolver::GetBundleSourceFile(AssetBundlePathResolver::DependFileName);
    Log::Info(
        downloaded ? "LoadDepInfo ----存在-------------------{0}" : "LoadDepInfo ----不存在-------------------{0}",
        file);

    std::optional<std::string> bytes = Files::TryRead(file);
    if (!bytes) Log::Error("{0} not exist!", file);
    if (auto reader = AssetBundleDataReader::For(bytes.value_or(""))) {
        depInfoReader_ = reader;
        co_await reader->Read(std::move(*bytes));
    }
    if (downloaded) QDebug::Log("asset bundle init Init!");
    // Set on failure too. With no reader, Load then gives up at its depInfoReader_ check, without
    // calling the handler.
    depLoadOver = true;
    callback();
}

Ref<AssetBundleLoader> AssetBundleManager::Load(const std::string& path, LoadAssetCompleteHandler handler,
                                                std::string bundleName) {
    return Load(path, 0, std::move(handler), std::move(bundleName));
}

Ref<AssetBundleLoader> AssetBundleManager::Load(const std::string& path, int priority, LoadAssetCompleteHandler handler,
                                                std::string bundleName) {
    if (enableLog) Log::Info(path);
    if (isDestroyed || !depLoadOver) return {};
    if (bundleName.empty()) bundleName = BundleFileOf(path);

    if (auto cached = loadedAssetBundle_.find(bundleName); cached != loadedAssetBundle_.end()) {
        // The copied pointer keeps info alive while the handler runs, even if the handler removes
        // the bundle. When the main object is nil, the request goes on to the loader, which hands
        // out the same info once it is started.
        if (std::shared_ptr<AssetBundleInfo> info = cached->second; !info->mainObject().IsNil()) {
            handler(info);
            return {};
        }
    }
    if (!depInfoReader_) return {};

    Ref<AssetBundleLoader> loader = CreateLoader(bundleName, path);
    loader->SetPrority(priority);
    // Nothing starts before the next OnUpdate. Two requests for one bundle share the loader: the
    // sets hold it once, and onComplete holds both handlers.
    loader->onComplete.push_back(std::move(handler));
    isCurrentLoading_ = true;
    nonCompleteLoaderSet_.insert(loader);
    thisTimeLoaderSet_.insert(loader);
    return loader;
}

void AssetBundleManager::PreLoad(const std::string& path, LoadAssetCompleteHandler handler) {
    Load(path, {kNoOwner, [handler](const std::shared_ptr<AssetBundleInfo>& info) {
                    // The hold is taken before the handler runs. Each successful call takes one
                    // more, so every PreLoad needs its own Release.
                    if (info) info->Retain();
                    handler(info);
                }});
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::GetBundleInfo(const std::string& path) const {
    auto found = loadedAssetBundle_.find(BundleFileOf(path));
    return found != loadedAssetBundle_.end() ? found->second : nullptr;
}

// One loader serves a bundle by whichever name it was asked for, so that no bundle is ever open twice.
Ref<AssetBundleLoader> AssetBundleManager::CreateLoader(const std::string& bundleFileName,
                                                        const std::string& originalName) {
    AssetBundleDataReader::Record record = depInfoReader_->GetAssetBundleInfo(bundleFileName);
    if (!record && !originalName.empty()) record = depInfoReader_->GetAssetBundleInfoByShortName(ToLower(originalName));

    // Keying by the record's full name makes both lookups end at one entry. A name new to the
    // cache inserts a null pointer, which is filled below.
    std::unique_ptr<AssetBundleLoader>& loader = loaderCache_[record ? record->fullName : bundleFileName];
    if (!loader && !record) loader = std::make_unique<MissAssetBundleLoader>(this);
    if (!loader) {
        loader = std::make_unique<MobileAssetBundleLoader>(this);
        loader->bundleData = record;
        loader->bundleName = record->fullName;
    }
    return loader.get();
}

void AssetBundleManager::OnUpdate() {
    retiredLoaders_.clear();
    if (!isCurrentLoading_) return;
    StartRequested();
    RunQueue();
}

void AssetBundleManager::StartRequested() {
    // Taking the set first leaves the requests that handlers make during Start for the next
    // update.
    Loaders requested = std::exchange(nonCompleteLoaderSet_, {});
    if (requested.empty()) return;
    // All are listed before the first Start, because Start can finish at once and call
    // LoadComplete, which would end the batch early if it found the set empty.
    currentLoadQueue_.insert(requested.begin(), requested.end());
    // Loaders left over from earlier requests count too: with 3 unfinished and 2 new ones, total
    // is 5 and complete starts again from 0.
    progress_ = {.total = static_cast<int>(currentLoadQueue_.size())};
    // A handler run by Start may call RemoveAll, after which the rest must not start.
    for (const Ref<AssetBundleLoader>& loader : requested)
        if (!isDestroyed) loader->Start();
}

void AssetBundleManager::RunQueue() {
    // Sorted on each update, since priorities can change while loaders wait.
    std::ranges::sort(requestQueue_, [](const auto& a, const auto& b) { return a->ComesBefore(*b); });
    while (requestRemain_ > 0 && !requestQueue_.empty()) {
        Ref<AssetBundleLoader> loader = requestQueue_.front();
        requestQueue_.erase(requestQueue_.begin());
        // A finished loader is dropped before it takes a slot. With 100 slots free and 130
        // unfinished loaders waiting, 100 start and 30 stay queued.
        if (loader->isComplete()) continue;
        --requestRemain_;
        loader->LoadBundle();
    }
}

void AssetBundleManager::Enqueue(const Ref<AssetBundleLoader>& loader) {
    if (!isDestroyed) requestQueue_.push_back(loader);
}

void AssetBundleManager::LoadComplete(const Ref<AssetBundleLoader>& loader) {
    ++requestRemain_;
    // A loader started only as a dependency isn't in this set: the erase changes nothing, and
    // onProgress is told an unchanged count.
    currentLoadQueue_.erase(loader);
    if (onProgress) {
        progress_.loader = loader;
        progress_.complete = progress_.total - static_cast<int>(currentLoadQueue_.size());
        onProgress(progress_);
    }
    if (!currentLoadQueue_.empty() || !nonCompleteLoaderSet_.empty()) return;
    isCurrentLoading_ = false;
    // Lifetimes count from the end of the batch, so a requested bundle that loaded early isn't
    // aged by waiting for the others. Failed loaders have no bundleInfo.
    for (const Ref<AssetBundleLoader>& served : std::exchange(thisTimeLoaderSet_, {}))
        if (served->bundleInfo) served->bundleInfo->ResetLifeTime();
}

void AssetBundleManager::LoadError(const Ref<AssetBundleLoader>& loader) {
    Log::Warning("Cant load AB : {0}", loader->bundleName);
    // A failure counts as finished; otherwise a failed request would keep its batch open.
    LoadComplete(loader);
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::CreateBundleInfo(const AssetBundleLoader& loader,
                                                                      std::shared_ptr<Bundle> bundle) {
    // LoadAsset finds templates, sprites and sounds among the mounted assets, so this must come
    // before mainObject is read.
    Assets::Mount(bundle);
    auto info = std::make_shared<AssetBundleInfo>();
    info->bundleName = ToLower(loader.bundleName);
    info->bundle = std::move(bundle);
    info->data = loader.bundleData;
    info->resName = loader.bundleData->shortName;
    info->isReady = true;
    // This hold has no matching Release here, so it keeps the sweep from unloading shaders.
    if (info->resName.ends_with(".shader")) info->Retain();
    return loadedAssetBundle_[info->bundleName] = info;
}

// Taken by value: Dispose makes the loader drop its pointer and erase drops the map's, while
// bundleName, the key for the erase, must stay alive.
void AssetBundleManager::RemoveBundleInfo(std::shared_ptr<AssetBundleInfo> info) {
    info->Dispose();
    loadedAssetBundle_.erase(info->bundleName);
}

void AssetBundleManager::RemoveBundle(const std::string& path) {
    if (auto info = GetBundleInfo(path)) RemoveBundleInfo(info);
}

void AssetBundleManager::RemoveAll() {
    // Set first, so that a callback run by Dispose can't request anything new.
    isDestroyed = true;
    isCurrentLoading_ = false;
    StopAllRoutines();
    requestRemain_ = MAX_REQUEST;  // The abandoned loads will never return theirs.
    requestQueue_.clear();
    for (Loaders* loaders : {&nonCompleteLoaderSet_, &currentLoadQueue_, &thisTimeLoaderSet_}) loaders->clear();
    for (const auto& [name, info] : loadedAssetBundle_) info->Dispose();
    print();
    loadedAssetBundle_.clear();
    for (auto& [name, loader] : std::exchange(loaderCache_, {})) retiredLoaders_.push_back(std::move(loader));
}

void AssetBundleManager::CheckUnusedBundle() { StartRoutine(ReleaseUnusedBundles()); }

Routine AssetBundleManager::ReleaseUnusedBundles() {
    // Rounds up: 41 bundles give (41 + 19) / 20 = 3 sweeps, 40 give 2 and none give 0. Spreading
    // them over frames limits the removals in each.
    for (size_t sweeps = (loadedAssetBundle_.size() + kRemovalsPerSweep - 1) / kRemovalsPerSweep; sweeps > 0;
         --sweeps) {
        co_await NextFrame();
        UnloadUnusedBundle(false);
    }
    co_await NextFrame();
    Assets::UnloadUnused();
    onFreeMemory();
}

// Searching anew after each removal also finds the dependencies that it has set free.
void AssetBundleManager::UnloadUnusedBundle(bool force) {
    // force lifts only the check for running loads; isUnused still has to hold.
    for (int removed = 0; removed < kRemovalsPerSweep && (force || !isCurrentLoading_); ++removed) {
        auto unused =
            std::ranges::find_if(loadedAssetBundle_, [](const auto& entry) { return entry.second->isUnused(); });
        if (unused == loadedAssetBundle_.end()) break;
        if (enableLog) Log::Info(unused->second->resName);
        RemoveBundleInfo(unused->second);
    }
    if (enableLog) print();
}

void AssetBundleManager::print() const {
    Log::Debug("Loaded bundles begin: {0}", loadedAssetBundle_.size());
    for (const auto& [name, info] : loadedAssetBundle_) Log::Debug(info->ToString());
    Log::Debug("Loaded bundles end");
}

}  // namespace Host
