/*
 * Fills the audio hooks of the start-up and SDK contexts with calls to the AudioManager.
 */
#include "app/host_audio_wiring.h"

#include "host/resources/audio/audio_manager.h"
#include "host/startup/sdk/sdk_context.h"
#include "host/startup/startup_context.h"

namespace app {

void WireHostAudio() {
    using Host::AudioManager;
    Host::StartupContext& startup = Host::StartupContext::inst;
    // Each hook asks for the manager when it is called, not when it is wired, so wiring the hooks
    // touches no sound.
    startup.initAudio = {engine::kNoOwner, [] { AudioManager::Instance()->init(); }};
    startup.stopBgAudio = {engine::kNoOwner, [] { AudioManager::Instance()->StopBgAudio(); }};
    startup.destroyAudioAssets = {engine::kNoOwner, [] { AudioManager::Instance()->DestroyAudioAssets(); }};
    Host::SdkContext& sdk = Host::SdkContext::inst;
    sdk.pauseBgAudio = {engine::kNoOwner, [] { AudioManager::Instance()->PauseBgAudio(); }};
    sdk.startBgAudio = {engine::kNoOwner, [] { AudioManager::Instance()->StartBgAudio(); }};
}

}  // namespace app
