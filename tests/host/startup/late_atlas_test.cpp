/*
 * Builds images that name an atlas and a sprite, and checks which sprite they end up with. The
 * request goes through LateAtlasRequests to AtlasManager, which answers from its cache, so a test
 * fills atlascache before it builds the image.
 */
#include "engine/ui/late_atlas.h"

#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "host/foundation/register_foundation.h"
#include "host/resources/bundles/asset_bundle_info.h"
#include "host/resources/bundles/atlas_manager.h"
#include "tests/host/startup/registered_classes.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stage.h"

using namespace Host;

namespace {

class LateAtlases : public StageTest {
protected:
    const RegisteredClasses registered;
    ~LateAtlases() override { ShutdownFoundation(); }

    static constexpr const char* kPath = "Assets/DirazoZO/ABRes/Atlas/Hall.spriteatlas";

    static SpritePtr Pearl() {
        // Made once and shared, so the comparison of pointers in the tests holds: a second call
        // gives the same sprite.
        static const SpritePtr pearl =
            Sprite::FromSvg("pearl", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"/>)");
        return pearl;
    }
    // The image asks for its sprite while it is built, with no frame in between, so the caller can
    // look at it straight away.
    static Ref<Image> Picture(const std::string& sprite) {
        return Build("Image: {}\nLateAtlasImage: {atlas: Hall, spriteName: " + sprite + "}")->Get<Image>();
    }
};

TEST_F(LateAtlases, AnImageGetsItsSpriteFromTheAtlasManagersCache) {
    const Ref<AtlasManager> manager = AtlasManager::Instance();
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->sprites["pearl"] = Pearl();
    manager->atlascache[kPath] = atlas;

    EXPECT_EQ(Picture("pearl")->sprite, Pearl());
    EXPECT_FALSE(Picture("shell")->sprite);
    EXPECT_TRUE(WasLogged("The atlas Hall has no sprite shell"));

    // A bundle that held no atlas is cached as none, and answers none.
    manager->atlascache[kPath] = nullptr;
    EXPECT_FALSE(Picture("pearl")->sprite);
}

TEST_F(LateAtlases, OnlyTheSubscribedServerAnswersAndOnlyWhileItIsEnabled) {
    const Ref<AtlasManager> manager = AtlasManager::Instance();
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->sprites["pearl"] = Pearl();
    manager->atlascache[kPath] = atlas;
    manager->SetEnabled(false);
    EXPECT_FALSE(Picture("pearl")->sprite) << "nobody serves atlases";

    std::vector<std::string> asked;
    Object other;
    // The request made above is not handed on to this later subscriber: exactly one tag arrives,
    // the one from the image built next.
    LateAtlasRequests::Subscribe(
        {&other, [&asked](const std::string& tag, const LateAtlasRequests::Answer&) { asked.push_back(tag); }});
    Picture("pearl");
    EXPECT_EQ(asked, std::vector<std::string>{"Hall"});
}

}  // namespace
