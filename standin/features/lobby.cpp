// The lobby: its menu, its red dots, its notice page and the start of its greeting popups.

#include "standin/features/lobby.h"

#include "standin/features/fish_login.h"
#include "standin/features/table_hud.h"

namespace standin {
namespace {

constexpr char kNoticePath[] = "/notice/hall.html";

Json Modules(const LobbyState& lobby, const std::vector<std::string>& names) {
    Json modules = Json::Array();
    for (const std::string& name : names) {
        const auto found = lobby.notices.find(name);
        const Notice notice = found == lobby.notices.end() ? Notice{} : found->second;
        modules.Add({{"name", name}, {"type", 0}, {"count", notice.count}, {"needReport", notice.needReport ? 1 : 0}});
    }
    return modules;
}

void ListNotices(Request& request) {
    const LobbyState& lobby = request.GetAccount().State<LobbyState>();
    std::vector<std::string> names;
    for (const auto& [name, notice] : lobby.notices) names.push_back(name);
    request.Reply({{"modules", Modules(lobby, names)}});
}

// Looking at a notice that asks to be reported clears it.
void ReportNotice(Request& request) {
    LobbyState& lobby = request.GetAccount().State<LobbyState>();
    std::vector<std::string> names;
    for (const Json& name : request.params["modules"].Items()) {
        const auto found = lobby.notices.find(name.AsString());
        if (found == lobby.notices.end() || !found->second.needReport) continue;
        found->second.count = 0;
        names.push_back(found->first);
    }
    request.Reply({{"modules", Modules(lobby, names)}});
}

void ListMenu(Request& request) {
    request.ReplyAs("menu_list", {{"menus", request.GetAccount().State<LobbyState>().menus}});
}

// The lobby asks for its login benefit when it starts. The client has no answer of that name: the poster's news is
// what follows, and it starts the popups.
void LoginBenefit(Request& request) {
    const LobbyState& lobby = request.GetAccount().State<LobbyState>();
    Json posters = Json::Array();
    for (int i = 0; i < lobby.posters; ++i) posters.Add({{"id", i + 1}});
    request.session.Send("game", {{"action", "flap_your_face"}, {"state", lobby.flapFace}, {"notice_list", posters}});
    SendReliefState(request.session);
}

void HallNotice(Request& request) { request.Reply({{"notice", request.server.BaseUrl() + (kNoticePath + 1)}}); }

WebResponse NoticePage() {
    return WebResponse(200,
                       "<html><body><h1>Welcome to Fish Hall!</h1><p>The golden shark is back in the Starlit Abyss "
                       "this week.</p><p>Every catch of a golden fish pays double until Sunday.</p></body></html>",
                       "text/html");
}

const Feature lobby("lobby", [](Server& server) {
    server.fish.On("menu_list", ListMenu);
    server.fish.On("module_tip/update", ListNotices);
    server.fish.On("module_tip/report", ReportNotice);
    server.fish.On("fish_benefits/login", LoginBenefit);
    server.fish.On("user/hallNotice", HallNotice);
    server.web.On(kNoticePath, [](Server&, const WebRequest&) { return NoticePage(); });
    OnGameData(server, [](Account& account, int gameId, Json& gdata) {
        if (gameId != kHallGameId) return;
        gdata.Set("fishFirst", 1).Set("autoHallNotice", account.State<LobbyState>().autoHallNotice ? 1 : 0);
    });
});

}  // namespace
}  // namespace standin
