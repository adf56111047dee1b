/*
 * Turns content paths into asset paths, and asset paths into the names of the bundle files that
 * hold them.
 */
#include "host/resources/bundles/asset_paths.h"

#include "engine/assets/assets.h"
#include "engine/base/crypto.h"
#include "engine/base/text.h"
#include "host/foundation/prelude.h"

namespace Host {

namespace {
const std::string kAssetRoot = "Assets/DirazoZO/ABRes/";
constexpr std::string_view kContentRoot = "hall/";
constexpr std::string_view kAtlasFolder = "Atlas/";
}  // namespace

std::string AssetPathOf(std::string_view contentPath) {
    std::string path(contentPath.substr(contentPath.starts_with(kContentRoot) ? kContentRoot.size() : 0));
    // hall/Atlas/Common/btn.png ends as Atlas/Common.spriteatlas below the asset root, as do the
    // other files of that folder.
    if (path.starts_with(kAtlasFolder))
        return kAssetRoot + path.substr(0, path.find('/', kAtlasFolder.size())) + ".spriteatlas";
    std::string address = AddressOf(path);
    if (AddressOf(address) != address) return kAssetRoot + address;
    if (path.ends_with(".yaml")) return kAssetRoot + address + ".prefab";
    if (path.ends_with(".svg")) return kAssetRoot + address + ".png";
    return kAssetRoot + path;
}

// "Assets/UI/Main Panel.prefab" becomes "assets.ui.main_panel.prefab", so neither case nor the
// kind of slash alters the hash in BundleFileOf.
std::string ConvertToABName(std::string_view assetPath) {
    return ToLower(Replace(Replace(Replace(assetPath, "\\", "."), "/", "."), " ", "_"));
}

std::string BundleFileOf(std::string_view assetPath) { return Sha1Hex(ConvertToABName(assetPath)) + ".ab"; }

std::string VoiceBundleOf(std::string_view assetPath) {
    // Given an empty name, Load derives one from the path. A clip in Audio/Human/Anna/ gives
    // anna.ab, which the whole folder shares.
    if (!Contains(assetPath, kAssetRoot + "Audio/Human/")) return "";
    return ToLower(std::filesystem::path(assetPath).parent_path().filename().string()) + ".ab";
}

}  // namespace Host
