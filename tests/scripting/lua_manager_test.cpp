/*
 * Checks how the Lua manager finds scripts by name, starts the hall and switches between hall and
 * fish game scripts. Most tests first write a small script pack into the data folder, then call
 * InitLuaManager, which runs the start script and picks up the LuaUIManager functions. Reads then
 * go through the active loader, which EnterFish and ExitFish change. The last tests feed it packs
 * that must stop the start.
 */
#include "scripting/lua_manager.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "host/foundation/configs.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

using namespace Host;
using testing::Optional;

namespace {

// SetParam is left out, so the manager logs its name and funcSetParam stays empty.
constexpr const char* kStartScript = R"(
LuaUIManager = {}
for _, name in ipairs({"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"}) do
    LuaUIManager[name] = function() end
end
)";

/// A hall script pack in the data folder, where a downloaded one lies.
void WriteHallPack(const Bundle::Contents& scripts) {
    Bundle::Contents assets;
    // A script named "ui/hallview.lua" is packed as "hall/lua/ui/hallview.lua.bytes".
    for (const auto& [name, text] : scripts) assets["hall/lua/" + name + ".bytes"] = text;
    const Files::Path file = Files::DataDir() / Configs::osDir / AssetBundlePathResolver::BundleSaveDirName / "lua";
    Files::Write(file, std::string(kBundleLeadIn, '\0') + Bundle::Pack(assets));
}

class LuaManagerTest : public Fish::FishStage {
protected:
    void StartHall() {
        WriteHallPack({{"luainit.lua", kStartScript},
                       {"data/gamedata.lua", "return 'gamedata'"},
                       {"ui/hallview.lua", "return 'hall view'"}});
        // The error has to be allowed before the manager starts, since the start itself logs it.
        AllowError("LuaUIManager.SetParam");
        manager.InitLuaManager(nullptr, "/nowhere/");
    }

    std::optional<std::string> Read(const std::string& name) const { return manager.ActiveLoader().ReadFile(name); }

    LuaManager manager;
};

TEST_F(LuaManagerTest, TheHallReadsItsPackByFileNameInAnyCase) {
    StartHall();
    for (const char* name : {"Data/GameData.lua", "GameData.lua", "gamedata", "GAMEDATA", "Other/gamedata.lua"})
        EXPECT_THAT(Read(name), Optional(std::string("return 'gamedata'"))) << name;
    EXPECT_EQ(Read("missing.lua"), std::nullopt);
    // Awake has an empty body here, so calling it gives an empty list of results.
    EXPECT_FALSE(manager.funcAwake.Call().size());
    EXPECT_FALSE(LuaManager::funcSetParam);
    EXPECT_TRUE(WasLogged("LuaUIManager.SetParam"));
}

TEST_F(LuaManagerTest, TheFishGameReadsOnlyItsOwnNames) {
    StartHall();
    manager.EnterFish();
    manager.EnterFish();
    for (const char* name : {"app/Main.lua", "app/Main"}) EXPECT_NE(Read(name), std::nullopt) << name;
    EXPECT_EQ(Read("Data/GameData.lua"), std::nullopt);
    EXPECT_EQ(Read("lua_app/app/Main.lua"), std::nullopt);

    manager.ExitFish();
    manager.ExitFish();
    EXPECT_EQ(Read("app/Main.lua"), std::nullopt);
    // The folder plays no part in the match: "app/UI/HallView" finds "ui/hallview.lua" once the
    // hall's loader is active again.
    EXPECT_THAT(Read("app/UI/HallView"), Optional(std::string("return 'hall view'")));
}

TEST_F(LuaManagerTest, ThePackagedHallScriptsStart) {
    manager.InitLuaManager(nullptr, "/nowhere/");
    EXPECT_TRUE(LuaManager::funcAwake && LuaManager::funcSetParam && LuaManager::funcDestroy);
    EXPECT_EQ(manager.lua->Globals().Get("LuaUIConfig.MainUI").AsList().at(1).AsText(), "UI/MainUI");
}

TEST_F(LuaManagerTest, CallsGlobalFunctionsAndRunsFilesThroughTheActiveLoader) {
    StartHall();
    EXPECT_EQ(manager.DoFile("Data/GameData.lua").at(0).AsText(), "gamedata");
    manager.lua->DoString("Sum = {Of = function(a, b) return a + b, 'done' end}", "test");
    // Both return values come back in order: 2 + 3 gives 5, followed by 'done'.
    const std::optional<ValueList> results = manager.CallFunction("Sum.Of", {2, 3});
    ASSERT_TRUE(results);
    EXPECT_EQ(results->at(0).AsInteger(), 5);
    EXPECT_EQ(results->at(1).AsText(), "done");
    EXPECT_EQ(manager.CallFunction("Sum.Missing", {}), std::nullopt);
    // The hall's loader is active and has no such file, so running it throws, while a missing
    // function above gives nullopt.
    EXPECT_THROW(manager.DoFile("app/Main.lua"), Error);
}

TEST_F(LuaManagerTest, APrecompiledScriptIsRefused) {
    // The length 12 is passed because the text holds a zero byte; without it the string would end
    // after five characters. The escape byte and "Lua" at the front mark a binary chunk.
    WriteHallPack({{"luainit.lua", std::string("\x1bLua\x53\x00\x19\x93\r\n\x1a\n", 12)}});
    EXPECT_THAT([&] { manager.InitLuaManager(nullptr, "/nowhere/"); },
                testing::Throws<Error>(testing::Property(&Error::what, testing::HasSubstr("binary"))));
}

TEST_F(LuaManagerTest, WithADamagedPackTheHallCannotStart) {
    const Files::Path file = Files::DataDir() / Configs::osDir / AssetBundlePathResolver::BundleSaveDirName / "lua";
    Files::Write(file, "not a pack");
    EXPECT_THROW(manager.InitLuaManager(nullptr, "/nowhere/"), Error);
    EXPECT_EQ(Read("LuaInit.lua"), std::nullopt);
}

}  // namespace
