#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/server.h"

namespace standin {

/// The activities that the client shows entries for ("openNewAct" of "game/new_activity"): each event of the calendar
/// names the keys that stand for it while it is open.
struct ActivityList {
    static ActivityList& Of(Server& server) { return server.State<ActivityList>(); }

    /// The keys of that event of the calendar.
    void Add(const std::string& event, std::vector<std::string> keys) { keysOf[event] = std::move(keys); }
    /// The keys of the events that are open now.
    Json OpenKeys(Server& server) const;
    /// Tells every client that has logged in.
    void Push(Server& server) const;

    std::map<std::string, std::vector<std::string>> keysOf;
};

}  // namespace standin
