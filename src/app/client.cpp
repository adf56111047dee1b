#include "app/client.h"

#include "app/register_classes.h"
#include "engine/assets/scenes.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/wiring/fish_game.h"

namespace app {

using namespace engine;

Client::Client() {
    RegisterClasses();
    Fish::MountContentMaps();
}

Client::~Client() {
    Scene::Shutdown();
    Fish::ShutDownFishGame();
}

void Client::Start() { Scenes::Load(Settings::GetString("client.firstScene")); }

void Client::Play() {
    Start();
    application_.OpenWindow("Fish Hall");
    application_.Run();
}

}  // namespace app
