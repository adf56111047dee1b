#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/assets/bundle.h"

namespace packer {

using Contents = engine::Bundle::Contents;

/// Where the packed files go.
struct Output {
    std::filesystem::path package;  ///< Installed with the client.
    std::filesystem::path cdn;      ///< Served to it.
};

/// Files that are packed together, and the other such sets that their templates name.
struct BundlePlan {
    Contents files;
    std::set<std::string> dependencies;
};

/// Sorts the files below `folder` into bundles by `bundleOf(path)`, and finds what each depends on.
std::map<std::string, BundlePlan> PlanBundles(const Contents& content, std::string_view folder,
                                              const std::function<std::string(const std::string&)>& bundleOf);

/// The hall's bundles with "dep.all" and the version files.
void PackHall(const Contents& content, const Output& output);
/// The fish game's bundles with their manifests, and the pack that the hall fetches ahead of time.
void PackFish(Contents content, const Output& output);

}  // namespace packer
