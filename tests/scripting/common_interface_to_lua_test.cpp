#include "scripting/hall/common_interface_to_lua.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/stored_settings.h"
#include "engine/platform/device.h"
#include "host/foundation/util/util.h"
#include "host/startup/plugins_manager.h"
#include "tests/support/stage.h"

using namespace Host;

namespace {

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

class CommonInterfaceToLuaStage : public StageTest {};

TEST_F(CommonInterfaceToLuaStage, KnowsOnlyTheFishPlugin) {
    EXPECT_FALSE(CommonInterfaceToLua::CheckPlugins("Poker"));
    CommonInterfaceToLua::EnterPlugins("Poker");
    CommonInterfaceToLua::DnPlugins("Poker");
    EXPECT_FALSE(PluginsFish::Existing());
}

TEST_F(CommonInterfaceToLuaStage, CleaningTheFishDataForgetsItsDownloads) {
    Files::Write(Files::Path(Util::DownTempPath()) / "lobby.zip", "zip");
    StoredSettings::SetInt("LobbyLoaded", 1);
    CommonInterfaceToLua::CleanFishData();
    EXPECT_FALSE(Files::Exists(Util::DownTempPath()));
    EXPECT_EQ(StoredSettings::GetInt("LobbyLoaded"), 0);
    EXPECT_FALSE(CommonInterfaceToLua::CheckPlugins("Fish"));
}

}  // namespace
