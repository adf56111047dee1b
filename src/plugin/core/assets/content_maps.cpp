/*
 * Derives the build map and the template manifest from the list of content paths and serves them
 * as files held in memory. Both texts have one tab-separated name and location per line, the form
 * that LocationMap::Read takes. The locations start with the AssetDefine roots, and
 * AddContentLocations leads those back to the content folder. For content in a plain folder,
 * MountContentMaps has to run before the maps are parsed.
 */
#include "plugin/core/assets/content_maps.h"

#include <set>

#include "engine/assets/resource_manager.h"
#include "engine/base/format.h"
#include "plugin/core/assets/location_map.h"

namespace Fish {
namespace {

constexpr std::string_view kContentFolder = "fish/";
constexpr std::string_view kConfigBundle = "config";
constexpr char kBuildMapPath[] = "fish/config/build.bytes";
constexpr char kManifestPath[] = "fish/config/PrefabManifest.bytes";
// LocationMap::Read skips this line as a comment. It also keeps a manifest without templates from
// being empty, which Read would refuse.
constexpr char kHeading[] = "// Generated from the content tree.\n";

// "config" has a folder of its own, "ui_a" goes below the UI root and "fish_a" below the general
// one.
std::string BundleLocation(const std::string& bundle) {
    if (bundle == kConfigBundle) return std::string(AssetDefine::kConfigFolder);
    return std::string(bundle.starts_with("ui_") ? AssetDefine::kUIPrefabRoot : AssetDefine::kRoot) + bundle;
}

/// Clips, fonts and the like are YAML too, but say so with an extension of their own.
bool IsTemplate(std::string_view path) { return path.ends_with(".yaml"); }

/// Files that exist only in memory.
class GeneratedFiles : public AssetSource {
public:
    explicit GeneratedFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        for (const auto& [path, text] : files_) paths.push_back(path);
        return paths;
    }
    std::string Read(const std::string& path) const override { return files_.at(path); }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace

std::map<std::string, std::string> GenerateContentMaps(const std::vector<std::string>& contentPaths) {
    // "config" is listed even when no content file lies in it, since the generated maps have their
    // place there.
    std::set<std::string> bundles{std::string(kConfigBundle)};
    std::string manifest = kHeading;
    for (const std::string& path : contentPaths) {
        if (!path.starts_with(kContentFolder)) continue;
        const std::string inside = path.substr(kContentFolder.size());
        const size_t slash = inside.find('/');
        // A file directly in the content folder belongs to no bundle.
        if (slash == std::string::npos) continue;

        // For "fish/fish_a/b.yaml" this is "fish_a". Inserting a known name returns the entry
        // already there, so each bundle gets one line.
        const std::string& bundle = *bundles.insert(inside.substr(0, slash)).first;
        if (!IsFishOrEffectBundle(bundle) || !IsTemplate(path)) continue;
        const std::string address = AddressOf(inside);
        // The name is the part after the address's last slash. Two templates that share it give
        // two lines, and LocationMap::Read throws on the second.
        manifest += Format("{0}\t{1}{2}\n", address.substr(address.rfind('/') + 1), AssetDefine::kRoot, address);
    }

    std::string buildMap = kHeading;
    for (const std::string& bundle : bundles) buildMap += Format("{0}\t{1}\n", bundle, BundleLocation(bundle));
    return {{kBuildMapPath, buildMap}, {kManifestPath, manifest}};
}

// The content is listed before the new source is mounted, so this call's own files aren't among
// its input.
void MountContentMaps() { Assets::Mount(std::make_shared<GeneratedFiles>(GenerateContentMaps(Assets::List("")))); }

void AddContentLocations() {
    const std::string content(kContentFolder);
    ResourceManager::AddLocation(std::string(AssetDefine::kRoot), content);
    ResourceManager::AddLocation(std::string(AssetDefine::kUIPrefabRoot), content);
    // Leads to "fish/config/", while both roots above lead to "fish/".
    ResourceManager::AddLocation(Format("{0}/", AssetDefine::kConfigFolder), Format("{0}{1}/", content, kConfigBundle));
}

}  // namespace Fish
