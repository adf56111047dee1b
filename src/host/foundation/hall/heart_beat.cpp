/*
 * Sends a heart-beat request every kBeatSeconds and counts the beats since the last sign of life.
 * Frames and new connections reset the count through Notification; once it exceeds
 * kToleratedBeats, each further beat asks SocketConnect to reconnect instead of sending.
 */
#include "host/foundation/hall/heart_beat.h"

#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/hall/hall_events.h"
#include "host/foundation/hall/socket_connect.h"

namespace Host {

namespace {
constexpr int kToleratedBeats = 2;
constexpr float kBeatSeconds = 3;
}  // namespace

void HeartBeat::Init() {
    for (const char* signOfLife : {HallEvents::MSG_HEART_BEAT, HallEvents::EVENT_TYPE_SOCKET_SUCCESS})
        Notification::Instance()->RegisterEvent(signOfLife, {this, &HeartBeat::onHeartbeatBack}, this);
}

void HeartBeat::startHeartBeat() {
    StopHeartBeat();
    heartRequest_.emplace(kCommand);
    beat_ = StartRoutine(Beat());
}

void HeartBeat::StopHeartBeat() {
    StopRoutine(beat_);
    heartRequest_.reset();
}

// The connection may have died while the application was away, so it gets only one more beat to answer.
void HeartBeat::OnFocus(bool focused) {
    if (!focused || !heartRequest_) return;
    heartRequest_->Send();
    timeoutNum_ = kToleratedBeats;
}

Routine HeartBeat::Beat() {
    for (;;) {
        // With no answer from a count of 0, beats go out at 0, 3 and 6 seconds, and the count of 3
        // asks for a reconnect at 9.
        if (timeoutNum_ > kToleratedBeats) {
            QDebug::Log("HeartBeat重连");
            SocketConnect::Instance()->reConnect();
        } else {
            heartRequest_->Send();
        }
        ++timeoutNum_;
        co_await Seconds(kBeatSeconds);
    }
}

}  // namespace Host
