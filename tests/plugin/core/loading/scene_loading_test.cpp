/*
 * Checks which resource groups a scene needs before it opens, and how the switch to a scene runs.
 * The first fixture replaces the room and cannon lookups of GameContext with its own fields, so a
 * test sets a field and asks GroupsOf again. The second fixture runs real switches on the stage
 * and watches the current scene, the time taken and the lifetime of a loaded template.
 */
#include "plugin/core/loading/scene_loading.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/frame_clock.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/game_context.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

using Groups = std::vector<std::string>;

const Groups kAll{"lobby", "activity", "game", "game2", "game3", "game4", "game5"};

// The groups are ordered by tier, so a prefix stands for a tier with all below it: First(4) ends
// with game2. The count must not exceed the seven entries of kAll.
Groups First(int count) { return {kAll.begin(), kAll.begin() + count}; }

class SceneLoadingGroups : public testing::Test {
protected:
    // The members are initialised before this body runs, so context is built from
    // GameContext::inst as it was before the hooks went in. The hooks read the fields at each
    // call, which lets a test change roomId or minWeapons at any time, and they point into this
    // fixture, so they must not outlive it.
    SceneLoadingGroups() {
        GameContext::inst.enterRoomId = [this] { return roomId; };
        GameContext::inst.roomMinWeapon = [this](int room) -> std::optional<int> {
            const auto found = minWeapons.find(room);
            return found != minWeapons.end() ? std::optional(found->second) : std::nullopt;
        };
    }
    /// The player's experience and cannon decide what the lobby and a quick start need.
    const Restoring<int, int> player{Me::exp, Me::weaponId};
    /// What the game's start put in place, if it ran.
    const Restoring<GameContext> context{GameContext::inst};

    int roomId = 0;
    std::map<int, int> minWeapons{{28002, 2105}, {28003, 2110}, {28005, 2120}, {28006, 2130}, {28007, 2140}};
};

TEST_F(SceneLoadingGroups, ARoomNeedsTheTiersUpToItsOwn) {
    const std::pair<int, Groups> cases[] = {{1, {"game"}},     {28001, {"game"}}, {28002, First(4)}, {28003, First(5)},
                                            {28004, First(6)}, {28005, First(6)}, {28006, kAll},     {28010, kAll}};
    for (const auto& [room, groups] : cases) {
        roomId = room;
        EXPECT_EQ(SceneLoading::GroupsOf("game"), groups) << room;
    }
}

TEST_F(SceneLoadingGroups, AQuickStartGoesByTheCannon) {
    // With roomId left at 0 the cannon decides. A weapon of 2110 meets the minimum of room 28003
    // and needs the groups up to game3. 2139 is past the 2130 of room 28006 but still stops at
    // game4, because the top room 28007 asks for 2140.
    const std::pair<int, Groups> cases[] = {{2101, {"game"}}, {2105, First(4)}, {2110, First(5)},
                                            {2120, First(6)}, {2139, First(6)}, {2140, kAll}};
    for (const auto& [weaponId, groups] : cases) {
        Me::weaponId = weaponId;
        EXPECT_EQ(SceneLoading::GroupsOf("game"), groups) << weaponId;
    }
    minWeapons.erase(28007);
    Me::weaponId = 2130;
    EXPECT_EQ(SceneLoading::GroupsOf("game"), kAll) << "without the top room the one below it decides";
}

TEST_F(SceneLoadingGroups, TheLobbyNeedsEveryTierOnceThePlayerHasPlayed) {
    Me::exp = 0;
    EXPECT_EQ(SceneLoading::GroupsOf("lobby"), Groups{"lobby"});
    Me::exp = 5;
    EXPECT_EQ(SceneLoading::GroupsOf("lobby"), kAll);
    EXPECT_EQ(SceneLoading::GroupsOf("idle"), Groups{"idle"});
    EXPECT_FALSE(SceneLoading::GroupsOf(""));
}

class SceneSwitch : public FishStage {
protected:
    /// The game seconds that the switch took.
    float SwitchTo(const std::string& scene) {
        const double start = FrameClock::Now();
        SceneLoading::LoadScene(scene, "");
        WaitUntil("the scene " + scene, [&] { return Scenes::Current() == scene; });
        return static_cast<float>(FrameClock::Now() - start);
    }
};

// The battle's templates are held for the stay at a table, and let go when the player leaves it.
TEST_F(SceneSwitch, WithNothingToFetchGoesOnAtOnceAndTheTableKeepsItsTemplatesForItsStay) {
    Global::currentScene = "lobby";
    EXPECT_NEAR(SwitchTo("game"), 0.1f, 0.05f);
    EXPECT_EQ(SceneLoading::LastSceneName, "lobby");
    EXPECT_FALSE(SceneLoading::syncGroupName);

    EXPECT_TRUE(Asset::LoadPrefab({}, "effect", "scene_bg_1"));
    // A weak pointer watches the template without keeping it alive. An empty one would count as
    // expired from the start, so the next line makes sure that there is something to lose.
    const std::weak_ptr recorded = Assets::Find<const Template>("fish/effect/scene_bg_1");
    ASSERT_FALSE(recorded.expired());
    SwitchTo("game");
    EXPECT_FALSE(recorded.expired()) << "from one table to the next";
    SwitchTo("login");
    EXPECT_TRUE(recorded.expired());
}

// The login's end is heard by two parts of the game, and each asks for the lobby: the player sees one loading screen.
TEST_F(SceneSwitch, TwoAsksForOneSceneAtOnceMakeOneSwitch) {
    Global::currentScene = "lobby";
    SceneLoading::LoadScene("login", "");
    SceneLoading::LoadScene("login", "");
    int loadings = 0;
    std::string shown = Scenes::Current();
    WaitUntil("the scene login", [&] {
        // The condition is polled, so only a change into the loading scene counts, not every poll
        // that finds it still showing.
        if (Scenes::Current() != shown && (shown = Scenes::Current()) == SceneLoading::SCENE_LOADING) ++loadings;
        return Scenes::Current() == "login";
    });
    EXPECT_EQ(loadings, 1);
    // The counting ended when login came up, so this pause gives a late second switch time to
    // begin.
    Wait(0.3f);
    EXPECT_EQ(Scenes::Current(), "login") << "no second loading screen follows";
}

}  // namespace
}  // namespace Fish
