/*
 * Exercises how Asset turns a folder or bundle name and an asset name into a loaded asset, with
 * the names looked up in a map read from config/build.bytes. Tests that need other data put a file
 * over the fish folder and then parse again with Asset::InitAsset or BuildMap::Parse. A name that
 * can't be found gives an empty result and, for an unknown folder, a logged warning; a malformed
 * map makes the parse throw an Error.
 */
#include "plugin/core/assets/asset.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/assets/location_map.h"
#include "plugin/core/game_context.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class FishAssets : public FishStage {
protected:
    // Each call mounts a fresh numbered folder at the same address, so a later file with the same
    // path takes the place of the earlier one. Tests that rewrite build.bytes rely on this, and
    // parse again after each write.
    void AddFile(const std::string& path, const std::string& text) {
        const auto folder = Files::DataDir() / ToText(++mounts_);
        Files::Write(folder / path, text);
        Assets::MountFolder(folder, "fish/");
    }

private:
    int mounts_ = 0;
};

TEST_F(FishAssets, LoadByBundleAndName) {
    EXPECT_TRUE(Asset::LoadText("ct_item", "config"));
    EXPECT_TRUE(Asset::LoadText("cj_public", "config"));
    EXPECT_TRUE(Asset::LoadText("path", "config"));
    EXPECT_TRUE(Asset::LoadText("0", "config"));
    // A name that climbs out of the config folder loads nothing.
    EXPECT_FALSE(Asset::LoadText("../../../../settings.yaml", "config"));
    EXPECT_TRUE(Asset::LoadFnt("fnt01", "fnt"));
    EXPECT_TRUE(Asset::LoadAudio("effects/lock", "audio_fmod"));
    EXPECT_EQ(Asset::LoadSprite("atlas_icon", "icon_gold")->name, "icon_gold");

    // Here the atlas is found and the sprite in it isn't, so the warning names both. Its spelling
    // has to match the logged text letter for letter.
    EXPECT_FALSE(Asset::LoadSprite("atlas_icon", "nothing"));
    EXPECT_TRUE(WasLogged("Not found sprite nothing in altas atlas_icon"));
    EXPECT_FALSE(Asset::LoadPrefab({}, "ui_nowhere", "x"));
    EXPECT_TRUE(WasLogged("Not found general prefab bundle name in build map : ui_nowhere"));
}

TEST_F(FishAssets, AFolderThatTheMapLacksIsNamedInTheWarning) {
    EXPECT_FALSE(Asset::LoadText("ct_item", "nowhere"));
    EXPECT_FALSE(Asset::LoadAudio("lock", "nowhere"));
    EXPECT_FALSE(Asset::LoadFnt("no_font", "nowhere"));
    EXPECT_FALSE(Asset::LoadSprite("atlas_nowhere", "icon_gold"));
    EXPECT_FALSE(Asset::LoadText("ct_nothing", "config")) << "a missing file gives nothing";
    // The new map holds ui_lobby alone. After InitAsset the folders config and audio_fmod are
    // unknown too, although ct_item could be loaded from config in the test above.
    AddFile("config/build.bytes", "ui_lobby\tAssets/UI/Prefab/ui_lobby\n");
    Asset::InitAsset();
    EXPECT_TRUE(Asset::LoadFmodObject("bank").IsNil());
    // LoadByte takes no folder name; the last warning in the list below shows that it looks in
    // config.
    EXPECT_FALSE(Asset::LoadByte("ct_item"));
    for (const char* warning :
         {"Not found config folder name in build map : nowhere", "Not found audio folder name in build map : nowhere",
          "Not found font folder name in build map : nowhere", "Not found atlas name in build map : atlas_nowhere",
          "Not found fomd folder name in build map : audio_fmod", "Not found config folder name in build map : config"})
        EXPECT_TRUE(WasLogged(warning)) << warning;
}

TEST_F(FishAssets, AReplacedFileRefreshesWhatWasBuiltFromIt) {
    std::vector<std::string> reloaded;
    // GameContext::inst is shared by the whole program, and the hooks set here refer to a local
    // vector. The saved copy goes back at the end so that no later reload calls them.
    const GameContext saved = GameContext::inst;
    GameContext::inst.reloadConfig = [&] { reloaded.push_back("config"); };
    GameContext::inst.reloadLua = [&] { reloaded.push_back("lua"); };
    // An ordinary bundle is just logged; config and lua_app are the names that run a hook.
    Asset::Reload("ui_lobby");
    EXPECT_TRUE(reloaded.empty());
    EXPECT_TRUE(WasLogged("Reload AssetBundle ui_lobby"));
    Asset::Reload("config");
    Asset::Reload("lua_app");
    EXPECT_EQ(reloaded, (std::vector<std::string>{"config", "lua"}));
    GameContext::inst = saved;
}

TEST_F(FishAssets, NewEffectsAreFoundInAnyEffectFolderAndUnloadedWithTheRecording) {
    // This file lies one folder deeper than the next, yet both are loaded below by their bare
    // names.
    AddFile("effect_test/deep/splash.yaml", "position: [1, 2]");
    AddFile("effect_test/kept.yaml", "position: [1, 2]");
    MountContentMaps();
    Asset::InitAsset();

    // Loaded before the recording starts, so EndRecording must leave it in memory.
    ASSERT_TRUE(Asset::LoadPrefab({}, "effect", "kept"));
    Asset::BeginRecording();
    const Ref<Node> copy = Asset::LoadPrefab({}, "effect", "splash");
    // Beginning again while a recording is open must not forget what it holds: splash, loaded
    // between the two calls, is still unloaded at the end.
    Asset::BeginRecording();
    // Weak pointers let the test watch the templates without keeping them alive; a shared one
    // would stop splash from expiring.
    const std::weak_ptr splash = Assets::Find<const Template>("fish/effect_test/deep/splash");
    const std::weak_ptr kept = Assets::Find<const Template>("fish/effect_test/kept");
    Asset::EndRecording();
    EXPECT_TRUE(splash.expired());
    EXPECT_FALSE(kept.expired());
    // The node made from the template outlives it.
    EXPECT_EQ(copy->Name(), "splash");
}

TEST_F(FishAssets, TheBuildMapSkipsCommentsAndRefusesRepeats) {
    BuildMap map;
    // One text covers the odd lines: a comment, Windows line ends, blanks before a name, a third
    // column and a name with no folder.
    AddFile("config/build.bytes",
            "// lua_old\tx\r\n  lua_app\tAssets/lua_app\textra "
            "\r\nlonely\nui_a\tAssets/UI/Prefab/ui_a\nfish1\tAssets/fish1");
    map.Parse();
    // Just lua_app counts, as the lua_old line is a comment.
    ASSERT_EQ(map.GetLuaFolderList().size(), 1u);
    EXPECT_EQ(map.TryGetValue("lua_app"), "Assets/lua_app");
    EXPECT_FALSE(map.TryGetValue("lonely"));
    EXPECT_EQ(map.GetUIPrefabFolderList(), std::vector<std::string>{"Assets/UI/Prefab/ui_a"});
    EXPECT_EQ(map.GetEffectAndFishFolderList(), std::vector<std::string>{"Assets/fish1"});

    // A repeated name is refused even though the two folders differ.
    AddFile("config/build.bytes", "a\tx\na\ty");
    EXPECT_THAT(Asset::InitAsset, testing::ThrowsMessage<Error>("Found same bundle name : a"));
    AddFile("config/build.bytes", "");
    EXPECT_THAT(Asset::InitAsset, testing::ThrowsMessage<Error>("Failed Parse Assets/Config/build.bytes"));

    // The build map must be valid again before the manifest is tested, since the empty one above
    // makes InitAsset throw over build.bytes.
    AddFile("config/build.bytes", "a\tx");
    AddFile("config/PrefabManifest.bytes", "orca\tAssets/fish/orca\r\norca\tAssets/fish2/orca");
    EXPECT_THAT(Asset::InitAsset, testing::ThrowsMessage<Error>("Found same prefab name : orca"));
    AddFile("config/PrefabManifest.bytes", "");
    EXPECT_THAT(Asset::InitAsset, testing::ThrowsMessage<Error>("Failed Parse Assets/Config/PrefabManifest.bytes"));
}

}  // namespace
}  // namespace Fish
