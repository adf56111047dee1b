#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/value.h"

namespace engine {

/// A set of content files: a folder or an opened bundle.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// Every file, as a path below the content root: "fish/ui_lobby/mail.yaml".
    virtual std::vector<std::string> Paths() const = 0;
    virtual std::string Read(const std::string& path) const = 0;
};

/// What a loader is given.
struct AssetFile {
    std::string path;     // "fish/atlas_common/coin.svg"
    std::string address;  // "fish/atlas_common/coin"
    std::string bytes;

    /// "coin"
    std::string Name() const;
};

/// The content that is mounted, and the assets loaded from it. An asset's address is its path without the
/// extension. Each is loaded once and then shared. Main thread only.
class Assets {
public:
    /// Its files hide those of earlier mounts.
    static void Mount(std::shared_ptr<AssetSource> source);
    /// Mounts a folder's files below `prefix` ("" or "fish/").
    static std::shared_ptr<AssetSource> MountFolder(const std::filesystem::path& folder, std::string prefix = "");
    /// What has been loaded from it lives on for those who hold it.
    static void Unmount(const std::shared_ptr<AssetSource>& source);

    /// Teaches it a kind of asset. Template fields of type `shared_ptr<T>` then take such an asset's name.
    template <class T>
    static void AddLoader(std::vector<std::string> extensions, std::shared_ptr<T> (*load)(const AssetFile&)) {
        AddLoader(typeid(T), std::move(extensions), [load](const AssetFile& file) { return Value(load(file)); });
    }

    /// Null when there is no such asset. A broken one throws.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view address) {
        return Find(typeid(T), address).template As<std::shared_ptr<T>>();
    }
    /// Throws when there is no such asset.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view address) {
        return LoadNear<T>(address, "");
    }
    /// Loads an asset that the file at `from` names: it is looked for in each folder around that file, innermost
    /// first, and then in "kit". Throws when there is none.
    template <class T>
    static std::shared_ptr<T> LoadNear(std::string_view name, std::string_view from) {
        return LoadNear(typeid(T), name, from).template As<std::shared_ptr<T>>();
    }

    static bool HasLoader(const std::type_info& type);
    static Value Find(const std::type_info& type, std::string_view address);
    static Value LoadNear(const std::type_info& type, std::string_view name, std::string_view from);

    /// A file by its path, or by its address when it has an extension. Not cached.
    static std::optional<AssetFile> Read(std::string_view pathOrAddress);
    /// The paths of all files below a folder ("" for all), sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// Forgets the assets that nobody else holds.
    static void UnloadUnused();
    /// Forgets all mounts and assets.
    static void Shutdown();

private:
    static void AddLoader(const std::type_info& type, std::vector<std::string> extensions,
                          std::function<Value(const AssetFile&)> load);
};

/// A path without its extension.
std::string AddressOf(std::string_view path);

}  // namespace engine
