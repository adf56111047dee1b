/*
 * Finds script text in packs for two loaders. The hall's loader opens one pack, indexes its
 * entries by bare file name and answers from that index, so SetLuaBundle must come before reads.
 * The game's loader turns names below "app/" into a path for the resource manager, or searches
 * packs registered under fixed names.
 */
#include "scripting/lua_loaders.h"

#include "engine/assets/bundle.h"
#include "engine/assets/resource_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "host/foundation/core/q_debug.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"

namespace Host {
namespace {

constexpr std::string_view kLuaExtension = ".lua";
constexpr std::string_view kTextAsset = ".bytes";
constexpr const char* kHallBundle = "lua";
constexpr const char* kAppPrefix = "app/";
constexpr const char* kAppBundle = "lua_app";
constexpr const char* kBindingBundle = "lua_binding";

std::string WithLuaExtension(std::string name) {
    if (!name.ends_with(kLuaExtension)) name += kLuaExtension;
    return name;
}

std::string AfterLastSlash(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void LuaFileUtils::AddSearchBundle(const std::string& name, std::shared_ptr<Bundle> bundle) {
    zipMap[name] = std::move(bundle);
}

void LuaLoader::SetLuaBundle() { luaBundle_ = loadBundle(kHallBundle); }

std::shared_ptr<Bundle> LuaLoader::loadBundle(const std::string& bundleName) {
    std::shared_ptr<Bundle> bundle;
    // A failed open is logged rather than thrown on, so the caller sees a null bundle and the
    // index stays as it was.
    try {
        bundle = Bundle::Open(AssetBundlePathResolver::GetBundleSourceFile(bundleName), kBundleLeadIn);
    } catch (const std::exception& failure) {
        Log::Warning("{0}", failure.what());
    }
    if (!bundle) {
        QDebug::LogErrorFormat("{0} load error!!!!", bundleName);
        return nullptr;
    }
    for (const std::string& asset : bundle->Paths()) {
        const std::string file = AfterLastSlash(asset);
        // For example, "ui/gamedata.lua.bytes" is indexed as "gamedata.lua"; a name without
        // ".bytes" is kept whole. Entries with the same file name share a key, and the later one
        // wins.
        assetsKey[file.substr(0, file.find(kTextAsset))] = asset;
    }
    return bundle;
}

std::optional<std::string> LuaLoader::ReadZipFile(const std::string& fileName) {
    // "UI/GameData" becomes "gamedata.lua". The index keeps the pack's own spelling, so an entry
    // is reachable when its file name is lower case.
    const std::string key = ToLower(WithLuaExtension(AfterLastSlash(fileName)));
    const auto found = assetsKey.find(key);
    if (found == assetsKey.end() || !luaBundle_) return std::nullopt;
    try {
        return luaBundle_->Read(found->second);
    } catch (const std::exception&) {
        QDebug::LogErrorFormat("load textasset error!!! {0}", found->second);
        return std::nullopt;
    }
}

void LuaFishFileUtils::AddSearchBundle(const std::string& name, std::shared_ptr<Bundle> bundle) {
    zipMap[name] = std::move(bundle);
}

std::optional<std::string> LuaFishFileUtils::ReadFileNew(const std::string& fileName) {
    if (!fileName.starts_with(kAppPrefix)) return std::nullopt;
    // "app/Main" and "app/Main.lua" both lead to "Assets/Temp/lua_app/app/Main.lua.bytes".
    const std::string name = WithLuaExtension(fileName) + std::string(kTextAsset);
    const std::string location = Format("{0}/{1}", kScriptLocation, name);
    Log::Info("Load lua {0} {1}", name, location);
    // Text assets are named by their own files here, without the ending that marks them as text.
    return ResourceManager::Read(location.substr(0, location.size() - kTextAsset.size()));
}

std::optional<std::string> LuaFishFileUtils::ReadZipFile(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    const std::string name =
        WithLuaExtension(slash != std::string::npos && slash != 0 ? fileName.substr(slash + 1) : fileName) +
        std::string(kTextAsset);
    // The full request picks the pack, as name has lost its folder: "app/ui/Shop" looks for
    // "Shop.lua.bytes" in "lua_app".
    const auto pack = zipMap.find(fileName.starts_with(kAppPrefix) ? kAppBundle : kBindingBundle);
    // A pack may be registered as null, so a known name can still have nothing behind it.
    if (pack == zipMap.end() || !pack->second) return std::nullopt;
    // The added slash keeps "MyShop.lua.bytes" from matching "Shop.lua.bytes"; the first match in
    // pack order wins.
    for (const std::string& asset : pack->second->Paths())
        if (asset == name || asset.ends_with("/" + name)) return pack->second->Read(asset);
    return std::nullopt;
}

}  // namespace Host
