#include "app/register_classes.h"

#include "app/video_views_wiring.h"
#include "host/foundation/register_foundation.h"
#include "host/resources/audio/audio_manager.h"
#include "host/resources/bundles/asset_bundle_manager.h"
#include "host/resources/patch/game_launcher.h"
#include "host/resources/render/register_host_render.h"
#include "host/resources/ui/register_host_ui.h"
#include "host/resources/video/register_host_video.h"
#include "host/startup/fish_login/register_fish_login.h"
#include "host/startup/register_startup.h"
#include "host/startup/sdk/register_sdk.h"
#include "plugin/wiring/fish_game.h"
#include "scripting/register_scripting.h"

namespace app {

// One line for each layer. The fish game's features are listed in plugin/wiring.
void RegisterClasses() {
    Host::RegisterFoundation();
    Host::RegisterBundles();
    Host::RegisterPatchFlow();
    Host::RegisterHostRender();
    Host::RegisterHostUI();
    Host::RegisterHostAudio();
    Host::RegisterHostVideo();
    Host::RegisterStartup();
    Host::RegisterFishLogin();
    Host::RegisterSdk();
    Fish::RegisterFishGame();
    WireVideoViews();
    Scripting::RegisterScripting();
}

}  // namespace app
