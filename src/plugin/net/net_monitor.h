#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct MsgLogout;

/// Keeps the connection alive as the player sees it: heartbeats, the weak-network tip, reconnecting through the
/// lobby, maintenance and the server's logout. Its node is made on first use and lives for the whole run.
class NetMonitor : public Component {
public:
    enum NetworkState { NETWORK_STATE_DEFAULT, NETWORK_STATE_CONNECTING, NETWORK_STATE_CONNECTED };

    static void Describe(Class<NetMonitor>& c);
    static Ref<NetMonitor> Inst();

    /// Every reconnect goes to the same address.
    void Connect(const std::string& host, int port);
    /// Also calls off a recovery that is under way.
    void Close();
    bool CheckState() const { return networkState == NETWORK_STATE_CONNECTED; }

    // The steps of a recovery; `tips` tells the player what happened.
    void CheckNetwork(const std::string& tips);
    void StartReconnect(const std::string& tips);

    static inline std::string serverHost;
    static inline int serverPort = 0;
    NetworkState networkState = NETWORK_STATE_DEFAULT;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnSocketConnnectFinish();
    void OnEvtConnectSuccess();
    void OnEvtConnectFailed();
    void OnSocketConnnectError();
    void OnRecvHeartbeat();
    void OnEvtLoginFinish();
    void OnMessageSocketClosed();
    void OnMessageLogout(const MsgLogout& msg);

    bool MarkConnected();
    void Recover(const std::string& tipsKey);
    void WatchHeartbeat();
    void RecheckIdentity();
    void AnnounceMaintenance();
    Routine SendHeartbeats();
    Routine Reconnect(int delay, int connection);

    static inline Ref<NetMonitor> inst;

    double lastHeartbeatTime = 0;
    double nextTipsTime = 0;
    RoutineHandle heartbeat;
    /// Counts the calls of Connect and Close. A recovery goes on only while it stays the same.
    int connection_ = 0;
};

}  // namespace Fish
