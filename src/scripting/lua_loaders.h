#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/foundation/prelude.h"

namespace engine {
class Bundle;
}

namespace Host {

/// Where a loader finds scripts. Loose files are never read: both loaders work from packs only.
class LuaFileUtils {
public:
    virtual ~LuaFileUtils() = default;

    virtual void Dispose() {}
    /// Stores or replaces the pack of that name.
    virtual void AddSearchBundle(const std::string& name, std::shared_ptr<Bundle> bundle);
    virtual void SetLuaBundle() {}
    /// A script's text by name; none when this loader does not serve it.
    virtual std::optional<std::string> ReadFile(const std::string& fileName) = 0;
    virtual std::string FindFileError(const std::string& fileName) { return "cannot open " + fileName; }

    bool beZip = false;
    std::map<std::string, std::shared_ptr<Bundle>> zipMap;
    std::vector<std::string> searchPaths;
};

/// The hall's loader: every script of the pack "lua" by its file name alone, in any letter case.
class LuaLoader : public LuaFileUtils {
public:
    LuaLoader() { beZip = true; }

    void SetLuaBundle() override;
    /// Opens a hall pack and indexes it; none when it does not open.
    std::shared_ptr<Bundle> loadBundle(const std::string& bundleName);
    std::optional<std::string> ReadFile(const std::string& fileName) override { return ReadZipFile(fileName); }
    std::optional<std::string> ReadZipFile(const std::string& fileName);

    /// The index key ("gamedata.lua") to the script's full name in the pack.
    std::map<std::string, std::string> assetsKey;

private:
    std::shared_ptr<Bundle> luaBundle_;
};

/// The fish game's loader: only names below "app/", from the game's script bundle.
class LuaFishFileUtils : public LuaFileUtils {
public:
    /// Where the game's script bundle lies, for the patch framework.
    static constexpr const char* kScriptLocation = "Assets/Temp/lua_app";

    LuaFishFileUtils() { beZip = true; }

    void AddSearchBundle(const std::string& name, std::shared_ptr<Bundle> bundle) override;
    std::optional<std::string> ReadFile(const std::string& fileName) override { return ReadFileNew(fileName); }
    std::optional<std::string> ReadFileNew(const std::string& fileName);
    /// The same from the registered packs; nothing uses it while the patch framework serves the scripts.
    std::optional<std::string> ReadZipFile(const std::string& fileName);
};

}  // namespace Host
