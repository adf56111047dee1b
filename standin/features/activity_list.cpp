// The lobby's list of open activities, asked for on a new day and sent whenever an event opens or closes.
#include "standin/features/activity_list.h"

#include <map>

#include "standin/features/event_calendar.h"

namespace standin {
namespace {

struct Listed {
    /// The names in the lobby's list, by calendar event.
    std::map<std::string, std::vector<std::string>> names;
};

Json Message(Server& server) {
    return {{"cmd", "new_activity_update"}, {"result", {{"openNewAct", ActivityList::Open(server)}}}};
}

const Feature activityList("activity_list", [](Server& server) {
    server.fish.On("game/new_activity", [](Request& request) {
        request.ReplyAs("new_activity_update", {{"openNewAct", ActivityList::Open(request.server)}});
    });
    // A lobby learns of what is open as it logs in; with nothing open it has nothing to learn.
    server.fish.OnLoggedIn([&server](Session& session) {
        if (ActivityList::Open(server).Size() > 0) session.Send(Message(server));
    });
});

}  // namespace

void ActivityList::Join(Server& server, std::string name) { Join(server, name, {name}); }

void ActivityList::Join(Server& server, const std::string& name, std::vector<std::string> listedAs) {
    server.State<Listed>().names[name] = std::move(listedAs);
}

Json ActivityList::Open(Server& server) {
    Json open = Json::Array();
    for (const auto& [name, listedAs] : server.State<Listed>().names) {
        if (!EventCalendar::IsOpen(server, name)) continue;
        for (const std::string& listed : listedAs) open.Add(listed);
    }
    return open;
}

void ActivityList::Tell(Server& server) { server.fish.Push(Message(server)); }

}  // namespace standin
