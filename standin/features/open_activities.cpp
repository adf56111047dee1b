// The list of the activities that run now, which the client asks for when its docks start and on a new day.
#include "standin/features/event_calendar.h"

namespace standin {
namespace {

void ListActivities(Request& request) {
    Json names = Json::Array();
    for (const std::string& name : EventCalendar::OpenEvents(request.server)) names.Add(name);
    request.ReplyAs("new_activity_update", {{"openNewAct", names}});
}

const Feature openActivities("open_activities",
                             [](Server& server) { server.fish.On("game/new_activity", ListActivities); });

}  // namespace
}  // namespace standin
