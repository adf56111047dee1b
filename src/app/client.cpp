#include "app/client.h"

#include <malloc.h>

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

namespace {

/// Blocks of this size and more have mappings of their own, which go back whole when they are freed.
constexpr int kSmallestMappedBlock = 1 << 20;

// Set before main(), while no thread has an arena of its own yet.
//
// Every thread but the main one allocates from one shared malloc arena. Otherwise each of the software renderer's
// threads, the picture rasteriser and the sockets' threads has one, and each keeps what was freed in it for itself:
// the pictures rasterised ahead are freed by the main thread into the rasteriser's arena, where nothing else can use
// the room.
//
// And large blocks are mapped from a fixed size on. By default malloc raises that size to the largest block freed so
// far, so that after the first large picture has gone the next ones, and the pictures downloaded for a window, come
// from the heap: they leave holes there, and its top grows and shrinks with them from one window to the next.
[[maybe_unused]] const bool kMallocTuned = [] {
    const bool shared = mallopt(M_ARENA_MAX, 2) == 1;
    const bool mapped = mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock) == 1;
    return shared && mapped;
}();

}  // namespace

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
