/*
 * Checks the functions that the hall's scripts call on the host: text filtering, network and
 * battery queries, plugin handling and image loading. The first tests need no stage and swap
 * values in Device::Current. The rest run on StageTest, and HallBundles writes its own small
 * package of bundles to disk, starts the bundle manager on it and loads images through the public
 * call.
 */
#include "scripting/hall/common_interface_to_lua.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/stored_settings.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "host/foundation/configs.h"
#include "host/foundation/util/util.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/bundles/asset_paths.h"
#include "host/startup/plugins_manager.h"
#include "tests/support/stage.h"

using namespace Host;

namespace {

// The third case marks both ends of a dropped range: U+2702 and U+27B0 go, while their outer
// neighbours U+2701 and U+27B1 stay. U+E000 is a private-use character and U+0378 is unassigned.
TEST(CommonInterfaceToLua, KeepsTextButDropsEmojiPrivateAndUnassignedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"鱼乐无穷 fish 123!", "鱼乐无穷 fish 123!"},
        {"a\U0001F41Fb", "ab"},
        {"\u2701\u2702\u27B0\u27B1", "\u2701\u27B1"},
        {"x\uE000y", "xy"},
        {"x\u0378y", "xy"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(CommonInterfaceToLua::RegularReplace(text), kept) << text;
}

TEST(CommonInterfaceToLua, NamesTheNetworkAsTheDeviceHasIt) {
    const std::pair<Device::Network, std::string> cases[] = {
        {Device::Network::None, "0"}, {Device::Network::Local, "1"}, {Device::Network::Carrier, "4"}};
    for (const auto& [network, kind] : cases) {
        Device::Current().network = network;
        EXPECT_EQ(CommonInterfaceToLua::GetNetType(), kind);
    }
}

TEST(CommonInterfaceToLua, TellsTheBatteryLevelThatTheDeviceReports) {
    // The -1 must come through as it is, neither clamped to 0 nor replaced. The value is passed on
    // unchanged, so comparing floats exactly is fine.
    for (const float level : {0.42f, 1.f, -1.f}) {
        Device::Current().batteryLevel = [level] { return level; };
        EXPECT_EQ(CommonInterfaceToLua::getSystemInfo_batteryLevel(), level);
    }
}

// A fixture of its own under another name, because GoogleTest does not allow TEST and TEST_F in
// the same suite.
class CommonInterfaceToLuaStage : public StageTest {};

// Entering or downloading an unknown plugin must do nothing, and above all must not bring up the
// fish plugin instead.
TEST_F(CommonInterfaceToLuaStage, KnowsOnlyTheFishPlugin) {
    EXPECT_FALSE(CommonInterfaceToLua::CheckPlugins("Poker"));
    CommonInterfaceToLua::EnterPlugins("Poker");
    CommonInterfaceToLua::DnPlugins("Poker");
    EXPECT_FALSE(PluginsFish::Existing());
}

TEST_F(CommonInterfaceToLuaStage, CleaningTheFishDataForgetsItsDownloads) {
    // Writing the file also makes the directory, so its absence afterwards is the work of the
    // cleaning.
    Files::Write(Files::Path(Util::DownTempPath()) / "lobby.zip", "zip");
    StoredSettings::SetInt("LobbyLoaded", 1);
    CommonInterfaceToLua::CleanFishData();
    EXPECT_FALSE(Files::Exists(Util::DownTempPath()));
    EXPECT_EQ(StoredSettings::GetInt("LobbyLoaded"), 0);
    EXPECT_FALSE(CommonInterfaceToLua::CheckPlugins("Fish"));
}

/// Hall bundles in a package of the test's own.
class HallBundles : public StageTest {
protected:
    // Members are initialised before this body runs, so the path is ready, and the bundle manager
    // already exists too. It gets to work only in Start, after the setting is in place.
    HallBundles() { Settings::Set("content.package", package.string()); }

    // Writes one bundle file, with a lead-in of filler before the packed content, and appends its
    // entry of seven lines to the table. It has to be called before Start, which writes the table
    // to disk.
    void AddBundle(const std::string& content, const std::string& text) {
        const std::string path = AssetPathOf(content);
        Files::Write(package / Configs::osDir / "AssetBundles" / BundleFileOf(path),
                     std::string(kBundleLeadIn, 'x') + Bundle::Pack({{content, text}}));
        table += Format("{0}\n{1}\n{2}\nhash\n3\n0\n-\n", path, BundleFileOf(path), ToLower(path));
    }
    void Start() {
        Files::Write(package / Configs::osDir / "AssetBundles/dep.all", table);
        bundles->Init({});
        Run(0.1f);
    }
    /// What LoadImageRes hands over, once each call.
    std::vector<std::shared_ptr<Sprite>> LoadImage(const std::string& content) {
        // Shared with the callback, so the list stays alive even if the callback runs after this
        // function has returned.
        auto got = std::make_shared<std::vector<std::shared_ptr<Sprite>>>();
        CommonInterfaceToLua::LoadImageRes(
            AssetPathOf(content), {kNoOwner, [got](const std::shared_ptr<Sprite>& sprite) { got->push_back(sprite); }});
        Run(0.2f);
        // An empty sprite is recorded like any other, so the size of the list tells how often the
        // callback ran, and the entry what it got.
        return *got;
    }

    std::filesystem::path package = Files::DataDir() / "package";
    std::string table = "ABDT\r\n";
    Ref<AssetBundleManager> bundles = Node::Create("entry")->Add<AssetBundleManager>();
};

TEST_F(HallBundles, AnImageComesAsACentredSpriteAndAnythingElseAsNone) {
    // The picture sets its own pivot to 0 0, so the centre found below can only come from the
    // loading and not from the file.
    AddBundle(
        "hall/Pictures/shell.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" data-pivot="0 0"><rect width="64" height="32"/></svg>)");
    AddBundle("hall/UI/Plain.yaml", "{}");
    Start();
    const std::vector<std::shared_ptr<Sprite>> picture = LoadImage("hall/Pictures/shell.svg");
    ASSERT_EQ(picture.size(), 1u);
    ASSERT_TRUE(picture[0]);
    EXPECT_EQ(picture[0]->size, (Vec2{64, 32}));
    EXPECT_EQ(picture[0]->pivot, (Vec2{0.5f, 0.5f}));
    const std::vector<std::shared_ptr<Sprite>> plain = LoadImage("hall/UI/Plain.yaml");
    // The callback still runs once for something that is no image, and hands over an empty
    // pointer, so a caller is not left waiting.
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_FALSE(plain[0]);
}

}  // namespace
