#include <gtest/gtest.h>

#include "app/client.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace {

/// Runs `check` on the address of every content file with that extension, and reports each failure apart.
template <class Check>
void CheckEvery(std::string_view extension, Check check) {
    int count = 0;
    for (const std::string& path : Assets::List("")) {
        if (!path.ends_with(extension)) continue;
        ++count;
        try {
            check(AddressOf(path));
        } catch (const std::exception& failure) {
            ADD_FAILURE() << path << ": " << failure.what();
        }
    }
    EXPECT_GT(count, 0);
}

// The copies stay inactive, so no game code runs.
TEST(Content, EveryTemplateLoads) {
    app::Client client;
    CheckEvery(".yaml", [](const std::string& address) {
        DestroyImmediate(Assets::Load<const Template>(address)->InstantiateInactive());
    });
}

TEST(Content, EverySpriteHasASize) {
    app::Client client;
    CheckEvery(".svg", [](const std::string& address) { Assets::Load<Sprite>(address); });
}

TEST(Content, EveryShaderCompilesAndIsFoundByItsName) {
    app::Client client;
    CheckEvery(".shader", [](const std::string& address) {
        const ShaderPtr shader = Assets::Load<Shader>(address);
        EXPECT_EQ(Shader::Find(shader->Name()), shader) << address;
        for (int pass = 0; pass < shader->PassCount(); ++pass) EXPECT_TRUE(shader->ProgramFor(pass, false)) << address;
    });
}

}  // namespace
