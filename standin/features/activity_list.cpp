// The list of open activities, by the event calendar.
#include "standin/features/activity_list.h"

#include "standin/features/event_calendar.h"

namespace standin {

Json ActivityList::OpenKeys(Server& server) const {
    Json keys = Json::Array();
    for (const auto& [event, eventKeys] : keysOf)
        if (EventCalendar::IsOpen(server, event))
            for (const std::string& key : eventKeys) keys.Add(key);
    return keys;
}

void ActivityList::Push(Server& server) const {
    server.fish.Push("game", {{"action", "new_activity"}, {"code", 0}, {"openNewAct", OpenKeys(server)}});
}

namespace {

void NewActivity(Request& request) {
    request.Reply({{"code", 0}, {"openNewAct", ActivityList::Of(request.server).OpenKeys(request.server)}});
}

const Feature activityList("activity_list", [](Server& server) { server.fish.On("game/new_activity", NewActivity); });

}  // namespace
}  // namespace standin
