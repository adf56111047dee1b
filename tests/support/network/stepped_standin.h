#pragma once

#include "standin/client_connection.h"
#include "standin/standin.h"

/// A stand-in on free ports that keeps in step with this process's client, whose frames may run far faster than real
/// time. With `Advance` after each frame, whatever a frame sends is answered by the next, however loaded the machine.
class SteppedStandIn : public standin::StandIn {
public:
    SteppedStandIn();
    /// One that keeps its accounts in that folder, on those ports.
    SteppedStandIn(const std::filesystem::path& dataFolder, const standin::Ports& ports);

    /// Lets the servers' time pass and sets their date to the wall clock's, with the network settled before and after.
    void Advance(double seconds);

    /// Waits until nothing is under way: the servers have handled what the client has sent, the client has queued
    /// what they have sent, each side has seen the other's close, and no web request is in flight.
    void Settle();

    /// Connects this process's fish game as the sample account's player, and waits until the login is through.
    void ConnectTheSamplePlayer();

private:
    bool AreSocketsSettled();

    standin::ClientConnection hall_, fish_;
};
