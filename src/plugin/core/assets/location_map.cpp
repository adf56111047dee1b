/*
 * Parses files of tab-separated names and locations, and answers single lookups and filtered
 * folder lists from the result.
 */
#include "plugin/core/assets/location_map.h"

#include "engine/assets/resource_manager.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Fish {

std::optional<std::string> LocationMap::TryGetValue(std::string_view name) const {
    const auto found = locations_.find(name);
    if (found == locations_.end()) return std::nullopt;
    return found->second;
}

void LocationMap::Read(std::string_view location, std::string_view repeated) {
    const std::string text = ResourceManager::Read(location).value_or("");
    // A file that can't be read and an empty one are treated alike, and both throw before the
    // earlier entries are cleared.
    if (text.empty()) throw Error("Failed Parse {0}", location);

    locations_.clear();
    for (const std::string& rawLine : Split(Replace(text, "\r", ""), '\n')) {
        const std::string_view line = TrimView(rawLine);
        const std::vector<std::string> fields = Split(line, '\t');
        // Comments, blank lines and lines without a tab are skipped, and fields after the second
        // are ignored.
        if (line.starts_with("//") || fields.size() < 2) continue;
        // A repeated name throws midway, which leaves the entries read so far in the map.
        if (!locations_.emplace(fields[0], fields[1]).second) throw Error("{0}{1}", repeated, fields[0]);
    }
}

std::vector<BuildMap::BundleInfo> BuildMap::GetLuaFolderList() const {
    std::vector<BundleInfo> bundles;
    for (const auto& [name, path] : locations_)
        if (name.starts_with("lua_")) bundles.push_back({name, path});
    return bundles;
}

std::vector<std::string> BuildMap::GetEffectAndFishFolderList() const {
    std::vector<std::string> paths;
    for (const auto& [name, path] : locations_)
        if (IsFishOrEffectBundle(name)) paths.push_back(path);
    return paths;
}

// Goes by the start of the path, while the two lists above go by the bundle's name.
std::vector<std::string> BuildMap::GetUIPrefabFolderList() const {
    std::vector<std::string> paths;
    for (const auto& [name, path] : locations_)
        if (path.starts_with(AssetDefine::kUIPrefabRoot)) paths.push_back(path);
    return paths;
}

}  // namespace Fish
