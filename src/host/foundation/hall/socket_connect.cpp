/*
 * Runs the hall connection as a state machine advanced by fixed steps. Connect replaces the
 * HallConnection, ReadNews turns what its threads report into states, queued messages and events,
 * and OnFixedUpdate then takes one course: waiting to reconnect after a failure, announcing a
 * fresh connection, or moving at most one message in and one request out. A failure sets
 * STATE_CONNECTFAILED, from which StepFailed calls reConnect and so Connect again. Closing empties
 * both queues, so no message or request carries over to the next connection.
 */
#include "host/foundation/hall/socket_connect.h"

#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/core/q_debug.h"
#include "host/foundation/core/timer.h"
#include "host/foundation/hall/hall_connection.h"
#include "host/foundation/hall/hall_events.h"
#include "host/foundation/hall/heart_beat.h"
#include "host/foundation/host_context.h"
#include "host/foundation/util/data_stream.h"
#include "host/foundation/util/util.h"

namespace Host {

using enum SCOKETSTATE;

namespace {

constexpr float kReconnectSeconds = 2;
constexpr float kFirstAnswerSeconds = 3;
constexpr double kTipSeconds = 2;

// Guards updateQueue, which any thread may fill through AddDelegate while the fixed step empties
// it.
std::mutex updateQueueMutex;
std::vector<std::function<void()>> updateQueue;

// What goes wrong in the layers above must not leave the connection half-way between two states.
template <class Listener, class... Args>
void Tell(const Listener& listener, const Args&... args) {
    Guarded("hall socket", [&] { listener(args...); });
}

void Raise(const char* eventName) {
    Guarded(eventName, [&] { Notification::Instance()->TriggerEvent(eventName); });
}

void AddBiLog(const char* name) { Tell(HostContext::inst.addBiLog, name, Util::GetLocalTime()); }

}  // namespace

SocketConnect::SocketConnect() = default;
SocketConnect::~SocketConnect() = default;

void SocketConnect::Connect(std::string serverIp, int serverPort) {
    // Has to come first: it empties the queues and leaves STATE_DISCONNECT, which would overwrite
    // the state set below.
    Closed();
    serverIp_ = std::move(serverIp);
    serverPort_ = serverPort;
    scoketState_ = STATE_CONNECTING;
    connection_ = std::make_unique<HallConnection>(serverIp_, serverPort_, connectTimeout);
    watchdog_ = WaitTimeManager::WaitTime(connectTimeout, {this, &SocketConnect::OnConnectWatchdog});
}

void SocketConnect::reConnect() {
    // HeartBeat may ask again every few seconds while the server is silent; the state check keeps
    // that from cutting off an attempt still under way.
    if (serverIp_.empty() || scoketState_ == STATE_CONNECTING) return;
    Raise(HallEvents::MSG_NET_RECONNECTED);
    Connect(serverIp_, serverPort_);
}

// A closed connection's news is never read, so a failure that it reports late starts no reconnect.
void SocketConnect::Close(bool tellScripts) {
    Log::Info("Closed ---------");
    // Destroying a connection waits for its threads, which could stall the main thread. It is
    // parked in closing_ instead, and OnFixedUpdate destroys it once it has ended.
    if (connection_) closing_.emplace_back(std::move(connection_))->Close();
    dataQueue_.clear();
    sendDataQueue_.clear();
    seed_ = 0;
    isFirstConnectError_ = isFirstConnectSuc_ = isHeartChecker_ = false;
    heartDelay_ = 0;
    scoketState_ = STATE_DISCONNECT;
    WaitTimeManager::CancelWait(watchdog_);
    if (tellScripts) Tell(HostContext::inst.socketClose);
}

void SocketConnect::SocketFailed() {
    // Closed leaves STATE_DISCONNECT, which never leads to a reconnect, so the failed state must
    // be set after it.
    Closed();
    scoketState_ = STATE_CONNECTFAILED;
}

void SocketConnect::SocketConnectSuc() {
    QDebug::Log("socket建立连接成功。TriggerEvent");
    Raise(HallEvents::EVENT_TYPE_SOCKET_SUCCESS);
}

void SocketConnect::Send(std::string req) { sendDataQueue_.push_back(std::move(req)); }

void SocketConnect::StartCheckHeart() {
    isHeartChecker_ = true;
    heartDelay_ = 0;
}

bool SocketConnect::IsConnect() const { return connection_ && connection_->IsConnected(); }

std::optional<SocketTraffic> SocketConnect::Traffic() const {
    return connection_ && !connection_->HasEnded() ? std::optional(connection_->Traffic()) : std::nullopt;
}

void SocketConnect::AddDelegate(std::function<void()> action) {
    std::lock_guard lock(updateQueueMutex);
    if (action) updateQueue.push_back(std::move(action));
}

void SocketConnect::RunDelegates() {
    std::unique_lock lock(updateQueueMutex);
    // The queue is taken over under the lock but run without it, so an action may itself call
    // AddDelegate without a deadlock; what it adds runs in the next step.
    auto actions = std::exchange(updateQueue, {});
    lock.unlock();
    for (const auto& action : actions) Guarded("hall socket", action);
}

void SocketConnect::OnFixedUpdate() {
    std::erase_if(closing_, [](const auto& connection) { return connection->HasEnded(); });
    if (connection_) ReadNews();
    RunDelegates();
    // The failed state is checked before the announcement, so a connection that succeeded and
    // failed within the same news is not announced.
    if (scoketState_ == STATE_CONNECTFAILED) return StepFailed();
    if (isFirstConnectSuc_) return Announce();
    if (!lockState_) DispatchMessage();
    if (isHeartChecker_) CheckFirstAnswer();
    SendRequest();
}

void SocketConnect::ReadNews() {
    HallConnection::News news = connection_->TakeNews();
    if (news.seed) OnConnected(*news.seed);
    if (news.connectTimedOut) isFirstConnectError_ = true;
    if (news.connectError) {
        Log::Info("socket error {0}", *news.connectError);
        reconnectDelay_ = 0;
    }
    if (news.receiveError) QDebug::LogFormat("Failed to clientSocket error. {0}", *news.receiveError);
    if (news.sendError) Log::Info("send erro:{0}", *news.sendError);
    // A receive error is only logged and leaves the state alone; the silence that follows is what
    // HeartBeat reacts to.
    if (news.connectTimedOut || news.connectError || news.sendError) scoketState_ = STATE_CONNECTFAILED;
    std::ranges::move(news.messages, std::back_inserter(dataQueue_));
    for (int frame = 0; frame < news.frames; ++frame) Raise(HallEvents::MSG_HEART_BEAT);
    // Handled last because SocketFailed gives up connection_ and clears dataQueue_, including the
    // messages just moved there.
    if (news.overflow) {
        QDebug::LogFormat("Failed to clientSocket error. {0}", *news.overflow);
        SocketFailed();
    }
}

void SocketConnect::OnConnected(int seed) {
    Log::Info("socket建立连接成功。{0}", seed);
    seed_ = seed;
    scoketState_ = STATE_CONNECTSUCCESS;
    isFirstConnectSuc_ = true;
    StartCheckHeart();
}

// Also catches a server that accepts the connection and then sends no seed.
void SocketConnect::OnConnectWatchdog() {
    // Only a running attempt is failed, so a timer that fires after the seed has come changes
    // nothing.
    if (scoketState_ == STATE_CONNECTING) scoketState_ = STATE_CONNECTFAILED;
}

void SocketConnect::StepFailed() {
    if (std::exchange(isFirstConnectError_, false)) {
        QDebug::Log("socket首次连接失败");
        Tell(HostContext::inst.createTip, Text::InPlayersLanguage("当前网络延迟,正在重连..."), kTipSeconds);
        AddBiLog("BILOG_EVENT_SCOKET_FIXEDUPDATE_FAIL");
    }
    // Adds up fixed steps until they exceed kReconnectSeconds. The state is still
    // STATE_CONNECTFAILED then, so reConnect does not turn the call away.
    reconnectDelay_ += FrameClock::kFixedStep;
    if (reconnectDelay_ <= kReconnectSeconds) return;
    reconnectDelay_ = 0;
    AddBiLog("BILOG_EVENT_SCOKET_FIXEDUPDATE_RECONNECT");
    QDebug::Log("弱网重连  reconnect--");
    reConnect();
}

void SocketConnect::Announce() {
    isFirstConnectSuc_ = false;
    HeartBeat::Instance()->StopHeartBeat();
    AddBiLog("BILOG_EVENT_SCOKET_FIXEDUPDATE_SUCCESS");
    // Cleared before the event is raised, so requests that listeners make in answer to it stay
    // queued. The beat stopped above is not restarted by this class; startHeartBeat has to be
    // called again.
    sendDataQueue_.clear();
    SocketConnectSuc();
}

void SocketConnect::DispatchMessage() {
    if (dataQueue_.empty()) return;
    // The explicit length of 1 is needed, as a view made from the bare literal would be empty and
    // trim nothing.
    std::string text = TrimEnd(dataQueue_.front(), std::string_view("\0", 1));
    // Reports the untrimmed size, as that is what the connection counted, and must do so before
    // the pop removes the text.
    if (connection_) connection_->HandedOn(dataQueue_.front().size());
    dataQueue_.pop_front();
    if (!IsValidUtf8(text)) text = EncodeUtf8(DecodeUtf8(text));
    if (isHeartChecker_ && Contains(text, HallEvents::user_info)) {
        isHeartChecker_ = false;
        Raise(HallEvents::user_info);
    }
    Tell(HostContext::inst.receiveDate, text);
}

void SocketConnect::CheckFirstAnswer() {
    heartDelay_ += FrameClock::kFixedStep;
    // Runs after DispatchMessage, so an answer dispatched in this very step ends the wait before
    // the time is checked.
    if (heartDelay_ > kFirstAnswerSeconds) SocketFailed();
}

// The socket is connected before the seed has come, but nothing can be scrambled until then.
void SocketConnect::SendRequest() {
    if (sendDataQueue_.empty() || !isConnectSuccess() || !IsConnect()) return;
    std::string text = std::move(sendDataQueue_.front());
    sendDataQueue_.pop_front();
    try {
        DataStream packet(true);
        packet.WriteRaw(Serialize(text, FTCode::ForSeed(seed_)));
        connection_->Send(packet.ToByteArray());
        if (!Contains(text, HeartBeat::kCommand)) QDebug::LogFormat("socket send==>{0}", text);
    } catch (const std::exception& failure) {
        // The request has already left the queue and is not retried; the failed state brings a
        // reconnect from the next step on.
        scoketState_ = STATE_CONNECTFAILED;
        QDebug::LogFormat("send error : {0}", failure.what());
    }
}

}  // namespace Host
