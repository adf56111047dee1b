#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/core/prelude.h"

namespace Fish {

/// Where the game's maps lie, and the folders that their locations name.
namespace AssetDefine {
inline constexpr char BuildFileAssetPath[] = "Assets/Config/build.bytes";
inline constexpr char PrefabManifestAssetPath[] = "Assets/Config/PrefabManifest.bytes";
inline constexpr std::string_view kRoot = "Assets/";
inline constexpr std::string_view kConfigFolder = "Assets/Config";
inline constexpr std::string_view kUIPrefabRoot = "Assets/UI/Prefab/";
}  // namespace AssetDefine

/// Whether the templates of a bundle are found through the template manifest instead of the build map.
inline bool IsFishOrEffectBundle(std::string_view name) {
    return name.starts_with("fish") || name.starts_with("effect");
}

/// Locations by name, read from lines of "name TAB location". A line that begins with "//" is a comment.
class LocationMap {
public:
    std::optional<std::string> TryGetValue(std::string_view name) const;

protected:
    /// Replaces the map. Throws for a missing or empty file, and at a name that comes twice (`repeated` and the name).
    void Read(std::string_view location, std::string_view repeated);

    std::map<std::string, std::string, std::less<>> locations_;
};

/// The location of every bundle.
class BuildMap : public LocationMap {
public:
    struct BundleInfo {
        std::string BundleName;
        std::string BundlePath;
    };

    void Parse() { Read(AssetDefine::BuildFileAssetPath, "Found same bundle name : "); }

    std::vector<BundleInfo> GetLuaFolderList() const;
    std::vector<std::string> GetEffectAndFishFolderList() const;
    std::vector<std::string> GetUIPrefabFolderList() const;
};

/// The location of every fish and effect template.
class PrefabManifest : public LocationMap {
public:
    void Parse() { Read(AssetDefine::PrefabManifestAssetPath, "Found same prefab name : "); }
};

}  // namespace Fish
