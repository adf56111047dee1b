#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/socket_traffic.h"
#include "host/foundation/core/singleton.h"

namespace Host {

class HallConnection;

enum class SCOKETSTATE {
    STATE_NONE,
    STATE_CONNECTING,
    STATE_CONNECTSUCCESS,
    STATE_CONNECTFAILED,  ///< A reconnect follows.
    STATE_DISCONNECT,     ///< Closed on request; stays so.
};

/// The hall's connection to its server. It only moves texts: in each fixed step at most one message to the scripts
/// (`HostContext::receiveDate`) and one request to the server. It reconnects after a failed attempt; that an
/// established connection has died is for `HeartBeat` to notice.
class SocketConnect : public MonoSingleton<SocketConnect> {
public:
    SocketConnect();
    ~SocketConnect() override;

    void Connect(std::string serverIp, int serverPort);
    /// To the last address. Does nothing without one, or while an attempt is running.
    void reConnect();
    /// For good.
    void DisConnect() { Closed(); }
    /// Ends the connection, forgets all that was queued, and tells the scripts.
    void Closed() { Close(true); }
    /// Closes, and reconnects after the usual pause.
    void SocketFailed();
    /// Announces a new connection.
    void SocketConnectSuc();

    /// Only what is handed over after the connection's announcement is ever sent.
    void Send(std::string req);
    /// While locked, received messages wait.
    void setLockState(bool state) { lockState_ = state; }
    /// Gives the server its time for a first answer anew.
    void StartCheckHeart();

    SCOKETSTATE State() const { return scoketState_; }
    bool isConnectSuccess() const { return scoketState_ == SCOKETSTATE::STATE_CONNECTSUCCESS; }
    /// What the socket itself reports.
    bool IsConnect() const;
    /// 0 without a connection.
    int Seed() const { return seed_; }
    /// None when no connection is being made or read.
    std::optional<SocketTraffic> Traffic() const;

    /// From any thread: runs the action in the next fixed step.
    static void AddDelegate(std::function<void()> action);

    /// Seconds for an attempt.
    float connectTimeout = 6;

private:
    void OnFixedUpdate() override;
    /// At the end of the run the scripts have gone before the socket, and hear nothing.
    void OnDestroy() override { Close(false); }
    void Close(bool tellScripts);

    static void RunDelegates();
    void ReadNews();
    void OnConnected(int seed);
    void OnConnectWatchdog();
    void StepFailed();
    void Announce();
    void DispatchMessage();
    void CheckFirstAnswer();
    void SendRequest();

    SCOKETSTATE scoketState_ = SCOKETSTATE::STATE_NONE;
    std::string serverIp_;
    int serverPort_ = 0;
    int seed_ = 0;
    std::unique_ptr<HallConnection> connection_;
    std::vector<std::unique_ptr<HallConnection>> closing_;  // Their threads have yet to end.
    RoutineHandle watchdog_;

    std::deque<std::string> dataQueue_, sendDataQueue_;
    bool lockState_ = false;
    bool isFirstConnectError_ = false;  // An attempt has timed out, and the player has not been told yet.
    bool isFirstConnectSuc_ = false;    // The connection has not been announced yet.
    bool isHeartChecker_ = false;       // The server's first answer is awaited.
    float reconnectDelay_ = 0, heartDelay_ = 0;
};

}  // namespace Host
