#include "engine/assets/document.h"
#include "packer.h"

namespace packer {

using namespace engine;

namespace {

/// Looks names up as the template loader does. It takes every scalar for a name, so it may find too much, never too
/// little.
class DependencyFinder {
public:
    explicit DependencyFinder(const Contents& content) {
        for (const auto& [path, bytes] : content) pathsByAddress_.emplace(AddressOf(path), path);
    }

    void Collect(const Document& document, std::string_view from, std::set<std::string>& paths) const {
        for (const Document& part : document.parts) Collect(part, from, paths);
        if (document.text.empty()) return;
        // A name with a parameter in it, such as "atlas_fish/$art", may be anything that starts like it.
        std::string start = document.text.substr(0, document.text.find('$'));
        bool open = start.size() < document.text.size();
        if (open && start.find('/') == start.npos) return;

        for (size_t slash; (slash = from.rfind('/')) != from.npos; from = from.substr(0, slash)) {
            std::string address = std::string(from.substr(0, slash + 1)) + start;
            for (auto entry = pathsByAddress_.lower_bound(address); entry != pathsByAddress_.end(); ++entry) {
                if (open ? !entry->first.starts_with(address) : entry->first != address) break;
                paths.insert(entry->second);
            }
        }
    }

private:
    std::multimap<std::string, std::string> pathsByAddress_;
};

}  // namespace

std::map<std::string, BundlePlan> PlanBundles(const Contents& content, std::string_view folder,
                                              const std::function<std::string(const std::string&)>& bundleOf) {
    DependencyFinder finder(content);
    std::map<std::string, BundlePlan> plans;
    for (const auto& [path, bytes] : content) {
        if (!path.starts_with(folder)) continue;
        std::string name = bundleOf(path);
        BundlePlan& plan = plans[name];
        plan.files[path] = bytes;

        std::set<std::string> named;
        if (path.ends_with(".yaml")) finder.Collect(Document::Parse({path, AddressOf(path), bytes}), path, named);
        for (const std::string& other : named) plan.dependencies.insert(bundleOf(other));
        plan.dependencies.erase(name);
    }
    return plans;
}

}  // namespace packer
