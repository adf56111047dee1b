#pragma once

#include "standin/standin.h"

/// A stand-in on free ports that keeps in step with this process's client, whose frames may run far faster than real
/// time. With `Advance` after each frame, whatever a frame sends is answered by the next, however loaded the machine.
class SteppedStandIn : public standin::StandIn {
public:
    SteppedStandIn();

    /// Lets the servers' time pass and sets their date to the wall clock's, with the network settled before and after.
    void Advance(double seconds);

    /// Waits until nothing is under way: the servers have handled what the client has sent, the client has queued
    /// what they have sent, each side has seen the other's close, and no web request is in flight.
    void Settle();

private:
    bool AreSocketsSettled();

    /// The seed of the client's latest connection to each socket, by which the stand-in's end of it is found.
    uint16_t hallSeed_ = 0, fishSeed_ = 0;
};
