/*
 * Maps content paths to the sources that hold them and caches what the loaders make of their
 * bytes. Mounting fills `files`, where a later mount replaces an earlier one's entry; Find turns
 * an address into a path by trying the loader's extensions, then returns the cached asset or reads
 * and loads it. LoadNear builds on Find to search outwards from a file. The state is global to
 * this file, and the loaders outlast Shutdown while mounts and cached assets do not.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace engine {

namespace {

constexpr std::string_view kKitFolder = "kit/";

class FolderSource final : public AssetSource {
public:
    FolderSource(std::filesystem::path folder, std::string prefix)
        : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            if (entry.is_regular_file())
                paths.push_back(prefix_ + entry.path().lexically_relative(folder_).generic_string());
        return paths;
    }

    std::string Read(const std::string& path) const override {
        // Undoes the prefix that Paths added: with the prefix "fish/", "fish/a/b.yaml" is read
        // from a/b.yaml in the folder.
        return Files::Read(folder_ / path.substr(prefix_.size()));
    }

private:
    std::filesystem::path folder_;
    std::string prefix_;
};

struct Loader {
    std::vector<std::string> extensions;
    std::function<Value(const AssetFile&)> load;
    std::map<std::string, Value, std::less<>> loaded;  // By path.
};

// Keeps the paths as they were at mounting, so Unmount can rebuild `files` without asking the
// source again.
struct Mounted {
    std::shared_ptr<AssetSource> source;
    std::vector<std::string> paths;
};

std::vector<Mounted> mounts;
// Plain pointers into the sources that `mounts` owns, so an entry must go before its source does.
std::map<std::string, const AssetSource*, std::less<>> files;
std::map<std::type_index, Loader> loaders;

// One path may be cached under several types, so every loader is asked to drop it.
void Forget(const std::string& path) {
    for (auto& [type, loader] : loaders) loader.loaded.erase(path);
}

}  // namespace

std::string AddressOf(std::string_view path) {
    // Searching for both characters keeps a dot in a folder's name from counting: "a.b/c" stays
    // whole, "a.b/c.svg" becomes "a.b/c".
    size_t dot = path.find_last_of("./");
    return std::string(dot != path.npos && path[dot] == '.' ? path.substr(0, dot) : path);
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole address.
std::string AssetFile::Name() const { return address.substr(address.rfind('/') + 1); }

void Assets::Mount(std::shared_ptr<AssetSource> source) {
    std::vector<std::string> paths = source->Paths();
    for (const std::string& path : paths) {
        files[path] = source.get();
        // A cached asset from a file that is now hidden would otherwise still be found.
        Forget(path);
    }
    mounts.push_back({std::move(source), std::move(paths)});
}

std::shared_ptr<AssetSource> Assets::MountFolder(const std::filesystem::path& folder, std::string prefix) {
    auto source = std::make_shared<FolderSource>(folder, std::move(prefix));
    Mount(source);
    return source;
}

void Assets::Unmount(const std::shared_ptr<AssetSource>& source) {
    // Must run before `files` is cleared, as it tells which paths this source was serving.
    // Replaying the remaining mounts in order then brings back the files it had hidden.
    for (const auto& [path, from] : files)
        if (from == source.get()) Forget(path);
    files.clear();
    std::erase_if(mounts, [gone = source.get()](const Mounted& mount) { return mount.source.get() == gone; });
    for (const Mounted& mount : mounts)
        for (const std::string& path : mount.paths) files[path] = mount.source.get();
}

void Assets::AddLoader(const std::type_info& type, std::vector<std::string> extensions,
                       std::function<Value(const AssetFile&)> load) {
    // The first loader for a type stays: registering again, as each new Application does, changes
    // nothing.
    loaders.try_emplace(type, Loader{std::move(extensions), std::move(load)});
}

bool Assets::HasLoader(const std::type_info& type) { return loaders.contains(type); }

Value Assets::Find(const std::type_info& type, std::string_view address) {
    if (!HasLoader(type)) throw Error("Nothing loads a {0}", TypeName(type));
    Loader& loader = loaders.at(type);
    for (const std::string& extension : loader.extensions) {
        std::string path = std::string(address) + extension;
        if (auto cached = loader.loaded.find(path); cached != loader.loaded.end()) return cached->second;
        auto file = files.find(path);
        if (file == files.end()) continue;
        Value asset = loader.load({path, std::string(address), file->second->Read(path)});
        // A nil result is not cached, and the next extension gets its turn. The loader may itself
        // call Find, since map references stay valid while others are added.
        if (!asset.IsNil()) return loader.loaded[path] = asset;
    }
    return {};
}

Value Assets::LoadNear(const std::type_info& type, std::string_view name, std::string_view from) {
    // For "coin" from "fish/ui/mail" this tries "fish/ui/coin", "fish/coin" and "coin", then
    // "kit/coin" after the loop. At the last step slash is npos, so slash + 1 is 0 and the folder
    // is empty.
    for (std::string_view rest = from;;) {
        size_t slash = rest.rfind('/');
        std::string address = std::string(rest.substr(0, slash + 1)).append(name);
        // A template may build on a kit template of its own name.
        if (Value asset = address == from ? Value() : Find(type, address); !asset.IsNil()) return asset;
        if (slash == rest.npos) break;
        rest = rest.substr(0, slash);
    }
    Value asset = Find(type, std::string(kKitFolder).append(name));
    if (asset.IsNil()) throw Error("there is no {0}{1}", name, loaders.at(type).extensions.at(0));
    return asset;
}

std::optional<AssetFile> Assets::Read(std::string_view pathOrAddress) {
    auto file = files.find(pathOrAddress);
    if (file == files.end()) {
        // The first path at or after "fish/coin." is "fish/coin.svg" if that is the only such
        // file; the address check turns down an unrelated neighbour.
        file = files.lower_bound(std::string(pathOrAddress) + ".");
        if (file == files.end() || AddressOf(file->first) != pathOrAddress) return std::nullopt;
    }
    return AssetFile{file->first, AddressOf(file->first), file->second->Read(file->first)};
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "fish" from also listing "fishing/".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

void Assets::UnloadUnused() {
    // Forgetting one asset can leave those that it held unused too.
    for (size_t forgotten = 1; forgotten > 0;) {
        forgotten = 0;
        for (auto& [type, loader] : loaders)
            forgotten += std::erase_if(loader.loaded,
                                       [](const auto& entry) { return entry.second.AsBox().pointer.use_count() == 1; });
    }
}

void Assets::Shutdown() {
    for (auto& [type, loader] : loaders) loader.loaded.clear();
    files.clear();
    mounts.clear();
}

}  // namespace engine
