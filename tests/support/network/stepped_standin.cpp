#include "tests/support/network/stepped_standin.h"

#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/resources/update/pack_transfer.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/net/net_center.h"
#include "standin/features/event_calendar.h"
#include "tests/support/wait.h"

namespace {

double UnixNow() { return static_cast<double>(engine::WallClock::UnixMillis()) / 1000; }

}  // namespace

// The servers' events keep no hours in a test: each stays closed, whatever the time of day, unless the test opens it
// with `EventCalendar::Set` or `EventCalendar::HoldAll`.
SteppedStandIn::SteppedStandIn() : StandIn({.unixNow = UnixNow()}) { standin::EventCalendar::HoldAll(*Lock(), false); }

SteppedStandIn::SteppedStandIn(const std::filesystem::path& dataFolder, const standin::Ports& ports)
    : StandIn({.ports = ports, .unixNow = UnixNow(), .dataFolder = dataFolder}) {
    standin::EventCalendar::HoldAll(*Lock(), false);
}

void SteppedStandIn::Advance(double seconds) {
    Settle();
    Lock()->clock.Advance(seconds, UnixNow());
    Settle();
}

void SteppedStandIn::ConnectTheSamplePlayer() {
    Fish::Me::userId = standin::kSampleUserId;
    Fish::Global::authorCode = "sample";
    Fish::Global::clientId = "c";
    Fish::Global::originalDeviceId = "d";
    const auto port = Lock()->ports.fish;
    Fish::NetCenter::Connect("127.0.0.1", port);
    Settle();
}

// Web requests first, since a handler of one may push a message.
void SteppedStandIn::Settle() {
    WaitFor("the network to settle", [this] {
        return engine::Http::InFlight() == 0 && Host::PackTransfer::BusyCount() == 0 && AreSocketsSettled();
    });
}

bool SteppedStandIn::AreSocketsSettled() {
    const auto& hallSocket = Host::SocketConnect::Existing();
    const auto hall = hallSocket ? hallSocket->Traffic() : std::nullopt;
    const auto fish = Fish::NetCenter::Traffic();
    const Locked server = Lock();
    return hall_.IsSettled(server->hall, hall) && fish_.IsSettled(server->fish, fish);
}
