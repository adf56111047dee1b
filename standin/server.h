#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "standin/accounts.h"
#include "standin/clock.h"
#include "standin/data.h"
#include "standin/dice.h"
#include "standin/socket_service.h"
#include "standin/web_service.h"

// The one header that a feature's file needs; see docs/standin.md.
namespace standin {

inline constexpr int kHallGameId = 9999;
inline constexpr int kFishGameId = 28;

struct Ports {
    int http = 0;
    int hall = 0;
    int fish = 0;
};

/// Everything that the servers know. Handlers, hooks and timers run one at a time, so features need no locks.
class Server : public Stateful {
public:
    Server(double unixNow, uint64_t randomSeed);

    Ports ports;
    Clock clock;
    Dice dice;
    Accounts accounts;
    WebService web;
    SocketService hall;
    SocketService fish;

    /// "http://127.0.0.1:port/", for replies that point back at the stand-in.
    std::string BaseUrl() const;

private:
    friend class SocketService;
    friend class StandIn;
    friend class WebService;

    std::recursive_mutex mutex_;
};

/// Declare one in a file of features/, and every server calls `install` as it starts, in the order of the names:
///
///     const Feature mail("mail", [](Server& server) { server.fish.On("message/list", ListMail); });
class Feature {
public:
    Feature(std::string name, void (*install)(Server&));
};

}  // namespace standin
