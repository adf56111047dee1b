#include "engine/assets/resource_manager.h"

#include <map>

namespace engine {
namespace {

// Descending, so that of two prefixes that both match the longer comes first.
std::map<std::string, std::string, std::greater<>> folders;

std::optional<std::string> AddressOfLocation(std::string_view location) {
    for (const auto& [prefix, folder] : folders)
        if (location.starts_with(prefix)) return folder + std::string(location.substr(prefix.size()));
    return std::nullopt;
}

}  // namespace

void ResourceManager::AddLocation(std::string prefix, std::string folder) {
    folders[std::move(prefix)] = std::move(folder);
}

Value ResourceManager::Load(const std::type_info& type, std::string_view location) {
    const std::optional<std::string> address = AddressOfLocation(location);
    if (!address) return {};
    Value asset = Assets::Find(type, *address);
    // A location may end in an extension that says what it is, whichever kind of file holds it.
    return asset.IsNil() ? Assets::Find(type, AddressOf(*address)) : asset;
}

ValueList ResourceManager::LoadSubAssets(const std::type_info& type, std::string_view location) {
    ValueList assets;
    const std::optional<std::string> folder = AddressOfLocation(location);
    if (!folder) return assets;
    for (const std::string& path : Assets::List(*folder))
        if (Value asset = Assets::Find(type, AddressOf(path)); !asset.IsNil()) assets.push_back(std::move(asset));
    return assets;
}

std::optional<std::string> ResourceManager::Read(std::string_view location) {
    const std::optional<std::string> address = AddressOfLocation(location);
    std::optional<AssetFile> file = address ? Assets::Read(*address) : std::nullopt;
    if (!file) return std::nullopt;
    return std::move(file->bytes);
}

}  // namespace engine
