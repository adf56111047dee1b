/*
 * Packs the hall's files into bundles and writes the table and version files that describe them.
 * The scripts are taken out first and go into a pack of their own, and the rest is planned into
 * bundles. Each bundle is written behind a lead-in of zero bytes and gets a record in the table
 * with its name, hash, type and dependencies. A digest of the finished table goes into both
 * version files, so these come last.
 */
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "host/foundation/configs.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "packer.h"

namespace packer {

using namespace Host;

namespace {

// Shaders share one bundle and voices go where VoiceBundleOf puts them; any other asset gets the
// bundle named after itself. The order matters, since the last case would accept everything.
std::string BundleOf(const std::string& contentPath) {
    std::string asset = AssetPathOf(contentPath);
    if (asset.ends_with(".shadervariants") || asset.ends_with(".shader")) return std::string(kShaderBundle);
    std::string voices = VoiceBundleOf(asset);
    return voices.empty() ? BundleFileOf(asset) : voices;
}

// A bundle not named after its first asset is a shared one, such as the shaders, and counts as
// Standalone. Otherwise it is a RootAsset if another bundle depends on it, and a Root if none
// does. That takes a look at every plan, so all must be complete before the first call. A plan
// holds at least one file, which makes begin() valid here.
AssetBundleExportType ExportType(const std::string& name, const std::map<std::string, BundlePlan>& plans) {
    const Contents& files = plans.at(name).files;
    if (name != BundleFileOf(AssetPathOf(files.begin()->first))) return AssetBundleExportType::Standalone;
    bool needed =
        std::ranges::any_of(plans, [&](const auto& other) { return other.second.dependencies.contains(name); });
    return needed ? AssetBundleExportType::RootAsset : AssetBundleExportType::Root;
}

/// The hall's scripts travel in one pack, "lua", as text assets named in lower case:
/// "hall/lua/data/gamedata.lua.bytes".
constexpr std::string_view kScriptFolder = "hall/Lua/";
constexpr const char* kScriptBundle = "lua";

// Moves the scripts out of `content`, so that they do not also end up in the ordinary bundles.
// Paths that differ only in case become one entry, and the later one wins.
Contents TakeScripts(Contents& content) {
    Contents scripts;
    for (auto file = content.begin(); file != content.end();) {
        if (!file->first.starts_with(kScriptFolder)) {
            ++file;
            continue;
        }
        scripts[ToLower(file->first) + ".bytes"] = file->second;
        // Erasing returns the next entry; the old iterator is no longer valid after it.
        file = content.erase(file);
    }
    return scripts;
}

}  // namespace

void PackHall(const Contents& allContent, const Output& output) {
    std::filesystem::path root = output.package / Configs::osDir,
                          folder = root / AssetBundlePathResolver::BundleSaveDirName;
    // TakeScripts removes entries, so it works on a copy and the caller's content stays whole.
    Contents content = allContent;
    const Contents scripts = TakeScripts(content);
    if (!scripts.empty())
        Files::Write(folder / kScriptBundle, std::string(kBundleLeadIn, '\0') + Bundle::Pack(scripts));
    std::map<std::string, BundlePlan> plans = PlanBundles(content, "hall/", &BundleOf);
    std::string table = "ABDT\r\n";
    for (const auto& [name, plan] : plans) {
        // The hash in the table is taken over the lead-in as well, that is, over the whole file as
        // written.
        std::string bytes = std::string(kBundleLeadIn, '\0') + Bundle::Pack(plan.files),
                    asset = AssetPathOf(plan.files.begin()->first);
        Files::Write(folder / name, bytes);
        table += Format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}\n", ConvertToABName(asset), name, ToLower(asset), Md5Hex(bytes),
                        ExportType(name, plans), plan.dependencies.size());
        // The record gives the number of dependencies before their names, so a reader knows how
        // many lines follow. Both bundles and dependencies come out of sorted containers, which
        // keeps the order of the table, and with it the digest, from varying between runs.
        for (const std::string& dependency : plan.dependencies) table += dependency + "\n";
        table += "<------------->\n";
    }
    Files::Write(folder / AssetBundlePathResolver::DependFileName, table);

    // The table holds every bundle's hash, so its own digest identifies this build of the content.
    std::string digest = Md5Hex(table);
    Files::Write(root / "version.json", Json{{"apk_uuid", digest}, {"md5", digest}}.Dump());
    Files::Write(folder / "version.json", Json{{"version", Configs::bundleVersion}, {"md5", digest}}.Dump());
}

}  // namespace packer
