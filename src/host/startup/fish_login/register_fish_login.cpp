/*
 * Fills two hooks of StartupContext, so that the hall can start and leave the fish game without
 * naming the chain.
 */
#include "host/startup/fish_login/register_fish_login.h"

#include "host/startup/fish_login/fish_login_chain.h"
#include "host/startup/plugins_manager.h"
#include "host/startup/startup_context.h"

namespace Host {
namespace {

// Reads loginData at entry, not at registration.
void StartChain() { FishLoginChain::InitFish(PluginsManager::Instance()->loginData); }

}  // namespace

void RegisterFishLogin() {
    StartupContext::inst.initFish = &StartChain;
    StartupContext::inst.exitFish = [] { PluginsFish::Instance()->ExistFish(); };
}

}  // namespace Host
