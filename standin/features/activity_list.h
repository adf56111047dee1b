#pragma once

#include <string>
#include <vector>

#include "standin/server.h"

namespace standin {

/// The activities that the lobby is told of: those of the calendar's events that have joined the list and are open.
class ActivityList {
public:
    /// `name` is both the calendar's event and the activity's name in the lobby's list.
    static void Join(Server& server, std::string name);
    /// An event that the lobby knows under other names, such as one for the lobby and one for the table.
    static void Join(Server& server, const std::string& name, std::vector<std::string> listedAs);
    static Json Open(Server& server);
    /// Sends the list to every client, as when an event opens or closes.
    static void Tell(Server& server);
};

}  // namespace standin
