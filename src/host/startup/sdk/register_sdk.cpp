#include "host/startup/sdk/register_sdk.h"

#include "engine/scene/registry.h"
#include "host/foundation/host_context.h"
#include "host/startup/sdk/hall/game_interface.h"

namespace Host {

void RegisterSdk() {
    Register<GameInterface>();

    HostContext& host = HostContext::inst;
    host.receiveDate = [](const std::string& text) { GameInterface::Instance()->ReceiveDate(text); };
    host.createTip = [](const std::string& tip, double seconds) { GameInterface::Instance()->createTip(tip, seconds); };
    host.socketClose = [] { GameInterface::Instance()->SocketClose(); };
    host.dispatchEvent = [](const std::string& name, const ValueList& args) {
        GameInterface::Instance()->DispatchEvent(name, args);
    };
}

void ShutDownSdk() {}

}  // namespace Host
