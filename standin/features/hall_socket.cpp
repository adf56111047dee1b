// The hall socket's login and heartbeat.

#include "standin/features/fish_login.h"
#include "standin/server.h"

namespace standin {
namespace {

// A refusal must not mention the answer's name, which the client would take for the answer.
void BindUser(Request& request) {
    Account* account = request.server.accounts.Find(request.params.GetInt64("userId"));
    if (!account || account->authorCode != request.params.GetString("authorCode")) {
        request.session.Send(Data("login/refusal"));
        request.session.Close();
        return;
    }
    request.session.Bind(*account);
    SendUserInfo(request.session);
    request.session.Welcome();
}

const Feature hallSocket("hall_socket", [](Server& server) {
    server.hall.OnUnbound("bind_user", BindUser);
    server.hall.On("heart_beat", [](Request& request) { request.Reply(); });
    server.hall.On("user_info", [](Request& request) { SendUserInfo(request.session); });
});

}  // namespace
}  // namespace standin
