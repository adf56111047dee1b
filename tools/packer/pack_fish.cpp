/*
 * Packs the files below "fish/" into bundles and decides by groups.json which are installed with
 * the client and which are only served. Generated maps join the content first, so that they are
 * bundled like other files. Each bundle is then written under its hash to the served folder, and
 * the packaged ones also under their names to both places. The loop gathers the manifest, the list
 * of packaged files and the zip of the remaining bundles, which are written once it is done.
 */
#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/zip.h"
#include "engine/patch/patch_manifest.h"
#include "host/resources/patch/patch_steps.h"
#include "packer.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/global.h"

namespace packer {

using namespace Fish;

namespace {

constexpr std::string_view kFolder = "fish/";

// The bundle is the second path segment: "fish/atlas_fish/a.yaml" belongs to "atlas_fish". A path
// without a slash throws.
std::string BundleOf(const std::string& path) { return Split(path, '/').at(1); }

/// The group of groups.json with the longest pattern that fits; a pattern may end with "*".
std::string GroupOf(const std::string& bundle, const Json& groups) {
    // Of "atlas_*" and "atlas_fish", the bundle "atlas_fish" takes the group of the second, with
    // 10 characters against 7. The star counts towards the length, so a lone "*" works as a
    // fallback for the rest. Between equal lengths the first one read wins, and if nothing fits
    // the group is empty.
    std::string best, bestPattern;
    for (const auto& [group, patterns] : groups.Members()) {
        for (const Json& item : patterns.Items()) {
            std::string pattern = item.AsString();
            bool fits = pattern.ends_with('*') ? bundle.starts_with(TrimEnd(pattern, "*")) : bundle == pattern;
            if (fits && pattern.size() > bestPattern.size()) best = group, bestPattern = pattern;
        }
    }
    return best;
}

void AddGeneratedMaps(Contents& content) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : content) paths.push_back(path);
    // A merge does not replace existing entries, so a file already in the content wins over a
    // generated one with the same path.
    content.merge(GenerateContentMaps(paths));
}

}  // namespace

void PackFish(Contents content, const Output& output) {
    AddGeneratedMaps(content);
    Json rules = Json::Parse(content.at("groups.json"));
    const std::vector<Json>& packaged = rules.At("packaged").Items();
    std::filesystem::path served = output.cdn / "kr3d/release" / Global::cdnVer / Global::platform;

    PatchManifest manifest;
    std::string fileList;
    std::vector<ZipItem> ahead;
    for (const auto& [name, plan] : PlanBundles(content, kFolder, &BundleOf)) {
        std::string group = GroupOf(name, rules.At("groups"));
        bool inPackage = std::ranges::find(packaged, Json(group)) != packaged.end();
        // Packaged bundles are also opened by name, from their first byte.
        std::string bytes = std::string(inPackage ? 0 : Host::kPatchBundleLeadIn, '\0') + Bundle::Pack(plan.files),
                    hash = Md5Hex(bytes);
        // Hash, checksum and size cover the lead-in too, so they describe the file exactly as it
        // is served.
        manifest.bundles.push_back({name,
                                    hash,
                                    Crc32(bytes),
                                    std::ssize(bytes),
                                    !inPackage,
                                    {group},
                                    {plan.dependencies.begin(), plan.dependencies.end()}});
        Files::Write(served / hash, bytes);
        if (inPackage) {
            for (const auto& folder : {output.package, served}) Files::Write(folder / name, bytes);
            fileList += Format("{0}\n{1} {2} {3}\n", group, name, bytes.size(), hash);
        } else {
            // The zip names its entries by hash, just as the served folder does. Packaged bundles
            // are left out because the client has them from the start.
            ahead.push_back({hash, bytes});
        }
    }
    for (const auto& folder : {output.package, served})
        Files::Write(folder / PatchManifest::kFileName, manifest.Dump());
    Files::Write(output.package / "manifest.txt", fileList);
    WriteZip(output.cdn / "FISHZIP" / Global::cdnVer / Global::platform / "FISH_AB.zip", ahead);
}

}  // namespace packer
