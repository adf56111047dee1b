/*
 * Starts the game on the stage scene without a server and lets tests put their own templates on
 * its canvas.
 */
#include "tests/support/fish/fish_stage.h"

#include "app/client.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/ui.h"
#include "tests/support/fish/restored_program.h"

namespace Fish {

struct FishStage::Restored : RestoredProgram {};

// Taken before Boot changes anything, so that the state put back later is the one from before the
// start.
FishStage::FishStage() : restored_(std::make_unique<Restored>()) {}

FishStage::~FishStage() = default;

void FishStage::Boot() {
    Launch<app::Client>();
    Scenes::LoadNow("stage");
    // The canvas belongs to the scene, so the scene must be loaded first; Build needs it too.
    UI::canvas = Scene::Find("/Canvas");

    Asset::InitAsset();
    Global::StartGame();
    Audio::InitAudio();
    Step();
}

Ref<Node> FishStage::Build(const std::string& yaml) {
    return Template::Parse({"fish/built.yaml", "fish/built", yaml})->Instantiate(UI::canvas);
}

void FishStage::AddTemplates(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    const auto root = Files::DataDir() / folder;
    for (const auto& [path, text] : files) Files::Write(root / path, text);
    Assets::MountFolder(root, "fish/");
    MountContentMaps();
    // Repeated after the mount, so that the new files are taken in as well.
    Asset::InitAsset();
}

}  // namespace Fish
