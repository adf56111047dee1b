#include "app/client.h"

#include "app/register_classes.h"
#include "engine/assets/scenes.h"
#include "engine/base/settings.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "host/foundation/host_context.h"
#include "host/foundation/register_foundation.h"
#include "host/startup/sdk/register_sdk.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/global.h"
#include "plugin/wiring/fish_game.h"
#include "scripting/register_scripting.h"

namespace app {

using namespace engine;

Client::Client(Application::Content content) : application_(content) {
    RegisterClasses();
    Host::HostContext::inst.fishClientId = [] { return Fish::Global::clientId; };
    if (content == Application::Content::Folder) Fish::MountContentMaps();
}

Client::~Client() {
    Host::ShutDownSdk();
    Scene::Shutdown();
    Fish::ShutDownFishGame();
    Scripting::ShutdownScripting();
    Host::ShutdownFoundation();  // Last, since it closes the log file.
}

void Client::Start() { Scenes::Load(Settings::GetString("client.firstScene")); }

void Client::Play() {
    Screen::Resize(Settings::GetInt("client.window.width", Screen::kDesignWidth),
                   Settings::GetInt("client.window.height", Screen::kDesignHeight));
    Start();
    application_.OpenWindow("Fish Hall");
    application_.Run();
}

}  // namespace app
