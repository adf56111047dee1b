/*
 * Keeps the game connected to its server and takes the player back to the lobby or the login when
 * the connection is lost. Socket events and messages move networkState between default, connecting
 * and connected, while OnUpdate measures the server's silence. A loss goes through CheckNetwork,
 * which probes the service and then either announces maintenance or starts a reconnect behind a
 * message box. Those steps end much later than they begin, so the probe's answer and the reconnect
 * carry the value of connection_ they started with and do nothing once Connect or Close has raised
 * it.
 */
#include "plugin/net/net_monitor.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/table_state.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/messages/account_records.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/service_probe.h"

namespace Fish {
namespace {

// In seconds.
constexpr double kHeartbeatInterval = 5;
// Heartbeats go out every 5 seconds, so the tip comes 2 seconds after one answer is overdue, and
// the close once a second is due as well.
constexpr double kSilenceBeforeTip = 7;
constexpr double kSilenceBeforeClose = 10;
constexpr double kTipInterval = 5;
constexpr float kTipDuration = 2;
constexpr int kSceneChangeDelay = 1;

constexpr int kAdultAge = 18;

// Keys of display texts.
constexpr const char* kConnectFailed = "网络连接失败，正在重试";
constexpr const char* kConnectionLost = "网络连接已断开，正在重试";
constexpr const char* kServerSilent = "网络连接已断开,正在玩命重连";
constexpr const char* kWeakNetwork = "网络不给力，正在玩命重连";
constexpr const char* kMaintenance = "服务器正在更新维护，请稍后再试";

bool InLobby() { return Global::currentScene == "lobby"; }

// Callers put their next step into onGone, so a reconnect or a change to the login waits for the
// box.
void ShowBox(const std::string& text, const Callback<>& onGone) {
    MessageBox::Inst()->ShowWithDestroy({}, text, onGone);
}

}  // namespace

MonitorContext MonitorContext::inst;

void NetMonitor::Describe(Class<NetMonitor>& c) {
    c.StaticProperty("Inst", &NetMonitor::Inst)
        .StaticProperty(
            "serverHost", +[] { return serverHost; })
        .StaticProperty(
            "serverPort", +[] { return serverPort; })
        .ReadOnlyField("networkState", &NetMonitor::networkState)
        .Method("Connect", &NetMonitor::Connect)
        .Method("Close", &NetMonitor::Close)
        .Method("CheckState", &NetMonitor::CheckState)
        .Method("CheckNetwork", &NetMonitor::CheckNetwork)
        .Method("StartReconnect", &NetMonitor::StartReconnect);
}

// The first call creates the monitor on a node of its own, and OnCreate records it in inst for
// later calls.
Ref<NetMonitor> NetMonitor::Inst() { return inst ? inst : Node::Create("NetMonitor")->Add<NetMonitor>(); }

void NetMonitor::OnCreate() {
    // A second monitor would handle each event twice, so it disables and destroys itself, leaving
    // inst with the first.
    if (inst) {
        Log::Warning("NetworkMonitor singleton error!");
        SetEnabled(false);
        DestroyComponent(this);
        return;
    }
    inst = this;
    GetNode()->MakePersistent();
}

void NetMonitor::OnEnable() {
    EventCenter::Listen(Events::SOCKET_CONNECT_FINISH, {this, &NetMonitor::OnSocketConnnectFinish});
    EventCenter::Listen(Events::SOCKET_CONNECT_SUCCESS, {this, &NetMonitor::OnEvtConnectSuccess});
    EventCenter::Listen(Events::SOCKET_CONNECT_FAILED, {this, &NetMonitor::OnEvtConnectFailed});
    EventCenter::Listen(Events::SOCKET_CONNECT_ERROR, {this, &NetMonitor::OnSocketConnnectError});
    EventCenter::Listen(Events::SOCKET_RECV_HEARTBEAT, {this, &NetMonitor::OnRecvHeartbeat});
    EventCenter::Listen(Events::LOGIN_FINISH, {this, &NetMonitor::OnEvtLoginFinish});
    NetCenter::Listen(Messages::socket_closed, {this, &NetMonitor::OnMessageSocketClosed});
    NetCenter::Listen(Messages::logout, {this, &NetMonitor::OnMessageLogout});
}

// Has to mirror OnEnable pair by pair: NetCenter finds a listener by comparing it, so another key
// or method would remove nothing.
void NetMonitor::OnDisable() {
    EventCenter::Ignore(Events::SOCKET_CONNECT_FINISH, {this, &NetMonitor::OnSocketConnnectFinish});
    EventCenter::Ignore(Events::SOCKET_CONNECT_SUCCESS, {this, &NetMonitor::OnEvtConnectSuccess});
    EventCenter::Ignore(Events::SOCKET_CONNECT_FAILED, {this, &NetMonitor::OnEvtConnectFailed});
    EventCenter::Ignore(Events::SOCKET_CONNECT_ERROR, {this, &NetMonitor::OnSocketConnnectError});
    EventCenter::Ignore(Events::SOCKET_RECV_HEARTBEAT, {this, &NetMonitor::OnRecvHeartbeat});
    EventCenter::Ignore(Events::LOGIN_FINISH, {this, &NetMonitor::OnEvtLoginFinish});
    NetCenter::Ignore(Messages::socket_closed, {this, &NetMonitor::OnMessageSocketClosed});
    NetCenter::Ignore(Messages::logout, {this, &NetMonitor::OnMessageLogout});
}

void NetMonitor::OnUpdate() {
    if (!CheckState()) return;
    WatchHeartbeat();
    RecheckIdentity();
}

void NetMonitor::Connect(const std::string& host, int port) {
    serverHost = host;
    serverPort = port;
    Log::Info("NetMonitor Connect to {0}:{1}", host, port);
    Log::Info("NetMonitor Connect networkState=1");
    // Makes any pending probe answer or delayed reconnect stale, so that it cannot replace this
    // connection.
    ++connection_;
    networkState = NETWORK_STATE_CONNECTING;
    NetCenter::Connect(host, port);
}

void NetMonitor::Close() {
    ++connection_;
    // With the default state, a loss reported after this starts no recovery, since Recover returns
    // at once.
    networkState = NETWORK_STATE_DEFAULT;
    NetCenter::Close();
    StopRoutine(heartbeat);
}

// Events take a frame longer than messages, so the news of a connection can come after that of its end.
bool NetMonitor::MarkConnected() {
    if (!NetCenter::HasSocket()) return false;
    networkState = NETWORK_STATE_CONNECTED;
    // The silence is counted afresh; with the time left from an earlier connection, WatchHeartbeat
    // could close this one at once.
    lastHeartbeatTime = FrameClock::Now();
    return true;
}

void NetMonitor::OnSocketConnnectFinish() {
    if (MarkConnected()) Log::Info("NetMonitor OnSocketConnnectFinish networkState=2");
}

// Comes after the TCP connection, once the bind request is sent and NetCenter lets other messages
// out, so the heartbeats start here.
void NetMonitor::OnEvtConnectSuccess() {
    if (!MarkConnected()) return;
    Log::Info("NetMonitor OnEvtConnectSuccess networkState=2");
    BI::ReportBi(BIEvents::SEND_BIND_USER);
    // Recover leaves the routine running, so after a reconnect the old one may still serve and no
    // second is started.
    if (!heartbeat) heartbeat = StartRoutine(SendHeartbeats());
    // A player who owes the tutorial is sent back to it; one who may skip it is not sent to a table unasked.
    if (Me::exp == 0 && !MonitorContext::inst.isSkipForceGuide()) MonitorContext::inst.resumeForcedGuide();
}

Routine NetMonitor::SendHeartbeats() {
    for (;;) {
        // Waiting first puts the first heartbeat 5 seconds after the start; the loop runs until
        // Close stops it.
        co_await Seconds(kHeartbeatInterval);
        NetSender::SendFishMsg("heart_beat", NetSender::kNoAction);
    }
}

void NetMonitor::OnRecvHeartbeat() { lastHeartbeatTime = FrameClock::Now(); }

// A heartbeat that waits in the connection behind messages that the game has not yet handled is no silence of the
// server's, so a socket that the game holds back counts as alive.
void NetMonitor::WatchHeartbeat() {
    const double now = FrameClock::Now();
    if (NetCenter::TakeHeldBack()) lastHeartbeatTime = now;
    const double silence = now - lastHeartbeatTime;
    if (silence > kSilenceBeforeClose) {
        // Close must come first: it raises connection_, and a probe begun before it would have its
        // answer dropped.
        Close();
        CheckNetwork(Config::Str(kServerSilent));
    } else if (silence > kSilenceBeforeTip && now > nextTipsTime) {
        // With the last heartbeat at 100, the tip shows just after 107 and the next could come
        // after 112, but the close after 110 precedes it.
        nextTipsTime = now + kTipInterval;
        MessageTip::Inst()->Show(Config::Str(kWeakNetwork), kTipDuration);
    }
}

// On the clock that the deadline was set by: real seconds since the start, which no pace of the game's clock changes.
void NetMonitor::RecheckIdentity() {
    const auto now = static_cast<int>(FrameClock::UnscaledNow());
    // Only a verified adult is left alone; a verified minor is checked again at every interval.
    // With an interval of 300, a check at 125.9 counts as 125 and the next is due at 425.
    if (now < Global::nextCheckTime || (Global::verified && Me::authenAge >= kAdultAge)) return;
    MonitorContext::inst.checkUserIdentify(Global::token, true, Global::checkInterval);
    Global::nextCheckTime = now + Global::checkInterval;
}

void NetMonitor::OnEvtConnectFailed() {
    Log::Warning("NetMonitor OnEvtConnectFailed networkState=0");
    Recover(kConnectFailed);
}

void NetMonitor::OnSocketConnnectError() {
    Log::Warning("OnSocketConnnectError");
    Recover(kConnectionLost);
}

void NetMonitor::OnMessageSocketClosed() {
    Log::Warning("OnMessageSocketClosed");
    Recover(kConnectionLost);
}

void NetMonitor::Recover(const std::string& tipsKey) {
    if (networkState == NETWORK_STATE_DEFAULT) return;  // One loss leads to one recovery.
    // A failed attempt arrives here as connecting, and StartReconnect would return at once if the
    // state stayed so.
    networkState = NETWORK_STATE_DEFAULT;
    CheckNetwork(Config::Str(tipsKey));
}

void NetMonitor::CheckNetwork(const std::string& tips) {
    Log::Warning("xoxoxo CheckNetwork networkState={0}", static_cast<int>(networkState));
    ProbeGameService({this, [this, tips, connection = connection_](int status) {
                          // If the probe began with connection_ at 4 and a Connect made it 5, the
                          // answer is dropped.
                          if (connection != connection_) return;
                          // Only the HTTP error status means maintenance; any other outcome leads
                          // to a reconnect.
                          status == Utils::kHttpErrorStatus ? AnnounceMaintenance() : StartReconnect(tips);
                      }});
}

void NetMonitor::AnnounceMaintenance() {
    ShowBox(Config::Str(kMaintenance), {this, [this] {
                                            Close();
                                            MonitorContext::inst.loadScene("login", "lobby");
                                        }});
}

void NetMonitor::StartReconnect(const std::string& tips) {
    // The state is already connecting while the box is open, so further calls open no second box.
    if (networkState == NETWORK_STATE_CONNECTING) return;
    networkState = NETWORK_STATE_CONNECTING;
    if (TableState::playing || Global::currentScene == "game") MonitorContext::inst.releaseTable();
    if (!InLobby()) MonitorContext::inst.loadScene("lobby", "lobby");
    ShowBox(tips, {this, [this, connection = connection_] {
                       // The scene is looked at when the box goes, not when it opens: no delay in
                       // the lobby, 1 second elsewhere.
                       StartRoutine(Reconnect(InLobby() ? 0 : kSceneChangeDelay, connection));
                   }});
}

Routine NetMonitor::Reconnect(int delay, int connection) {
    Log::Warning("reconnect after {0} seconds", delay);
    co_await Seconds(delay);
    // Calls NetCenter directly, since the state is already connecting and the address is kept;
    // connection_ stays as it is.
    if (connection == connection_) NetCenter::Connect(serverHost, serverPort);
}

void NetMonitor::OnEvtLoginFinish() {
    Log::Info("NetMonitor OnEvtLoginFinish");
    if (!InLobby()) MonitorContext::inst.releaseTable();
    // A player with no experience gets the empty group, so the lobby loads without a resource
    // update.
    MonitorContext::inst.loadScene("lobby", Me::exp != 0 ? "lobby" : "");
}

void NetMonitor::OnMessageLogout(const MsgLogout& msg) {
    Log::Warning("OnMsgLogout reason={0}", msg.reason);
    Close();
    // Drops what waits behind the logout. The message in hand has left the queue and its lock is
    // released, so clearing here neither deadlocks nor invalidates msg.
    NetCenter::Clear();
    Me::ForceLogout();
    ShowBox(msg.info, {this, [] { MonitorContext::inst.loadScene("login", ""); }});
}

}  // namespace Fish
