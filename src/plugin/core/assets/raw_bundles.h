#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// The older way to assets, which scripts still use through `Asset`: bundle files opened by name, from the writable
/// version folder or else from the package.
class RawBundles {
public:
    static std::optional<std::string> LoadTextAsset(const std::string& fileName, const std::string& bundleName);
    /// `loaded` gets the copy in a later frame; it isn't called when the bundle or the template is missing.
    static void LoadPrefabAsync(Ref<Node> parent, std::string bundleName, std::string prefabName,
                                Callback<Ref<Node>> loaded);
    static std::string GetPrefabBundleName(const std::string& prefabName, const std::string& defaultBundle);

    /// What has been loaded from the bundle stays. False when it wasn't open.
    static bool Release(const std::string& bundleName);
    static void ReleaseAll();
    /// Makes the next use read the template tables again.
    static void ForgetTables();
};

}  // namespace Fish
