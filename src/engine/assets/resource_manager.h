#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

/// Loads assets by *location*: the name under which a game's own maps know them, such as "Assets/UI/Prefab/ui_base/x".
///
/// The pointer that a load returns is the asset's handle. Dropping it releases the asset, and UnloadUnused then frees
/// it. An asset that isn't there is null; a broken one throws.
class ResourceManager {
public:
    /// Locations that begin with `prefix` lie in the content folder `folder`. The longest prefix decides.
    static void AddLocation(std::string prefix, std::string folder);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view location) {
        return Load(typeid(T), location).template As<std::shared_ptr<T>>();
    }
    static Value Load(const std::type_info& type, std::string_view location);

    /// The assets of that type in a folder, such as the sprites of an atlas, in the order of their paths.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadSubAssets(std::string_view location) {
        return Value(LoadSubAssets(typeid(T), location)).As<std::vector<std::shared_ptr<T>>>();
    }

    /// A file's bytes as they are now; nothing is kept.
    static std::optional<std::string> Read(std::string_view location);

    static void UnloadUnused() { Assets::UnloadUnused(); }

private:
    static ValueList LoadSubAssets(const std::type_info& type, std::string_view location);
};

}  // namespace engine
