#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

/// The requests that the client makes of the fish game server, and the envelope that each travels in. None waits for
/// an answer: replies reach the listeners of NetCenter. A request made while the connection is not ready is dropped.
///
/// Each feature's requests are declared in a header of their own beside this one (`mail_requests.h` and so on), so that
/// adding one rebuilds only that feature's callers. Points are fractions of the UI canvas. Where a request takes a
/// seat, a negative one stands for the local seat. What the requests need to know of the features above them, they ask
/// RequestContext.
namespace Fish::NetSender {

/// An empty action is still sent; kNoAction leaves the member out.
using Action = std::optional<std::string_view>;
inline constexpr Action kNoAction{};
inline constexpr int kLocalSeat = -1;

/// A request under construction: {"cmd": ..., "params": {...}}. Adding a key twice, or a null, throws.
class JObjectWrapper {
public:
    JObjectWrapper(std::string_view cmd, Action action);

    JObjectWrapper& SetParam(std::string_view key, engine::Json value);
    JObjectWrapper& SetParamInt(std::string_view key, int value);
    /// The members of an object or, from scripts, an array of alternating keys and values (of odd length: none).
    JObjectWrapper& SetParam(const engine::Json& args);

    const engine::Json& param() const { return param_; }
    engine::Json jobj() const;

private:
    std::string cmd_;
    engine::Json param_;
};

// The envelope. Hall and fish requests differ in their game id; table requests add room, table and seat.
JObjectWrapper WrapHallMsg(std::string_view cmd, Action action);
JObjectWrapper WrapFishMsg(std::string_view cmd, Action action);
JObjectWrapper WrapTableMsg(std::string_view cmd, Action action, int seatId = kLocalSeat);
/// Writes `seatId` as it is, also when negative.
JObjectWrapper WrapTableMsgWithSeat(std::string_view cmd, Action action, int seatId);
void Send(const JObjectWrapper& wrapper);
/// For example `SendFishMsg("game", "use_wing_box", {{"itemId", 3530}})`.
void SendHallMsg(std::string_view cmd, Action action, const engine::Json& args = {});
void SendFishMsg(std::string_view cmd, Action action, const engine::Json& args = {});
void SendTableMsg(std::string_view cmd, Action action, const engine::Json& args = {});

/// The first request of every connection. NetCenter sends it by itself.
JObjectWrapper WrapBindUser();
void BindUser();

/// "table_call2" while a table is being played, "game" otherwise; for the requests that go either way.
void SendTableOrFishMsg(std::string_view action, const engine::Json& args = {});

}  // namespace Fish::NetSender
