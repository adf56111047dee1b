/*
 * Opens bundles by name, keeps them mounted in one map, and reads texts and templates out of them.
 * The tables in the config bundle are filled on first need, and one of them decides which bundle a
 * template comes from. Texts are read at once, while templates go through a coroutine that waits a
 * frame before it opens the bundle and makes the copy. Releasing a bundle takes it out of the map
 * and unmounts it.
 */
#include "plugin/core/assets/raw_bundles.h"

#include <map>

#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/assets/template.h"
#include "engine/base/crash_reporter.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"

namespace Fish {
namespace {

using Table = std::map<std::string, std::string>;

constexpr char kConfigBundle[] = "config";

std::map<std::string, std::shared_ptr<Bundle>> bundles;
Table prefabBundle;  // Template to bundle.
Table prefabAtlas;   // "bundle_template" to its atlases, joined by ";".

// Bundle names come from scripts and templates too: a downloaded one is content of the resource version's folder.
std::shared_ptr<Bundle> OpenBelow(const std::optional<Files::Path>& folder, const std::string& name) {
    const std::optional<Files::Path> file = folder ? Files::TryConfineContent(*folder, name) : std::nullopt;
    // A file that cannot be opened counts as not found, so that Open can go on to the next folder.
    try {
        return file ? Bundle::Open(*file) : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

/// A failure is not remembered, so the next use tries again.
std::shared_ptr<Bundle> Open(const std::string& name) {
    if (const auto open = bundles.find(name); open != bundles.end()) return open->second;
    // The version folder comes first, so a downloaded bundle takes the place of a packaged one
    // with the same name.
    std::shared_ptr<Bundle> bundle = OpenBelow(Files::TryScriptFolder(Global::cdnVer), name);
    if (!bundle) bundle = OpenBelow(Package::Dir(), name);
    if (!bundle) {
        Log::Warning("Load AssetBundle Failed: {0}", name);
        return nullptr;
    }
    Assets::Mount(bundle);
    return bundles[name] = bundle;
}

// The slash makes the whole last part count: "crab" matches an address that ends in "/crab" but
// not one that ends in "/big_crab". The first match in the bundle's order wins.
std::optional<std::string> PathOf(const Bundle& bundle, const std::string& assetName) {
    for (const std::string& path : bundle.Paths())
        if (AddressOf(path).ends_with("/" + assetName)) return path;
    return std::nullopt;
}

std::shared_ptr<Bundle> LoadAssetBundle(const std::string& name) {
    if (name.empty()) {
        Log::Warning("AssetBundle name is null or empty.");
        return nullptr;
    }
    std::shared_ptr<Bundle> bundle = Open(name);
    if (!bundle) CrashReporter::Report("Load AssetBundle Failed " + name);
    return bundle;
}

// Empty for a bundle that does not open as well as for an asset that the bundle does not hold.
std::optional<std::string> GetAsset(const std::string& bundleName, const std::string& assetName) {
    const std::shared_ptr<Bundle> bundle = LoadAssetBundle(bundleName);
    const std::optional<std::string> path = bundle ? PathOf(*bundle, assetName) : std::nullopt;
    return path ? std::optional(bundle->Read(*path)) : std::nullopt;
}

/// False when the table is empty and its file cannot be read.
bool FillOnce(Table& table, const std::string& fileName) {
    // A table that is still empty, because the read failed or the file had no entries, is read
    // again on the next call.
    if (!table.empty()) return true;
    const std::optional<std::string> text = GetAsset(kConfigBundle, fileName);
    for (const std::string& line : SplitLines(text.value_or(""))) {
        const std::vector<std::string> fields = Split(Trim(line), '\t');
        // A line "a TAB b TAB c" maps a to b and ignores the rest, and a line without a tab is
        // skipped. For a name that comes twice the first entry stays.
        if (fields.size() < 2 || fields[0].starts_with("//")) continue;
        if (!table.emplace(fields[0], fields[1]).second) Log::Warning("duplicated prefab name {0}", fields[0]);
    }
    return text.has_value();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's arguments could dangle.
Routine LoadPrefab(Ref<Node> parent, std::string bundleName, std::string prefabName, Callback<Ref<Node>> loaded) {
    bundleName = RawBundles::GetPrefabBundleName(prefabName, bundleName);
    if (!FillOnce(prefabAtlas, "prefab_atlas"))
        Log::Warning("Load Prefab Atlas Failed:{0} {1}", bundleName, prefabName);
    co_await NextFrame();

    // The bundle is looked up after the wait, so one that was released during that frame is opened
    // again.
    const std::shared_ptr<Bundle> bundle = Open(bundleName);
    const std::optional<std::string> path = bundle ? PathOf(*bundle, prefabName) : std::nullopt;
    if (const auto prefab = path ? Assets::Find<const Template>(AddressOf(*path)) : nullptr)
        loaded(prefab->Instantiate(parent));
}

}  // namespace

std::optional<std::string> RawBundles::LoadTextAsset(const std::string& fileName, const std::string& bundleName) {
    std::optional<std::string> text = GetAsset(bundleName, fileName);
    if (!text) Log::Warning("Load TextAsset Failed: {0}", fileName);
    return text;
}

void RawBundles::LoadPrefabAsync(Ref<Node> parent, std::string bundleName, std::string prefabName,
                                 Callback<Ref<Node>> loaded) {
    Asset::StartCoroutine(LoadPrefab(parent, std::move(bundleName), std::move(prefabName), std::move(loaded)));
}

// A name that the table does not list keeps the caller's bundle, so a table that cannot be read
// costs a warning but does not stop the load.
std::string RawBundles::GetPrefabBundleName(const std::string& prefabName, const std::string& defaultBundle) {
    if (!FillOnce(prefabBundle, "prefab_bundle"))
        Log::Warning("Load Prefab Bundle Failed:{0} {1}", kConfigBundle, "prefab_bundle");
    const auto listed = prefabBundle.find(prefabName);
    return listed != prefabBundle.end() ? listed->second : defaultBundle;
}

bool RawBundles::Release(const std::string& bundleName) {
    // The entry leaves the map before the unmount, so the next use of the name opens the file
    // again.
    const auto open = bundles.extract(bundleName);
    if (open) Assets::Unmount(open.mapped());
    return !open.empty();
}

void RawBundles::ReleaseAll() {
    // exchange empties the map first and the loop runs over the old contents, so a change to the
    // map during an unmount cannot disturb the loop.
    for (const auto& [name, bundle] : std::exchange(bundles, {})) Assets::Unmount(bundle);
}

void RawBundles::ForgetTables() {
    prefabBundle.clear();
    prefabAtlas.clear();
}

}  // namespace Fish
