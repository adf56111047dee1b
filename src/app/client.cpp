#include "app/client.h"

#include "app/register_classes.h"
#include "engine/assets/scenes.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"

namespace app {

using namespace engine;

Client::Client() { RegisterClasses(); }

Client::~Client() { Scene::Shutdown(); }

void Client::Start() { Scenes::Load(Settings::GetString("client.firstScene")); }

void Client::Play() {
    Start();
    application_.OpenWindow("Fish Hall");
    application_.Run();
}

}  // namespace app
