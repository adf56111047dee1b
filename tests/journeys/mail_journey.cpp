#include "plugin/net/requests/mail_requests.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

// The example journey of docs/adding.md: the mail window collects an attachment, and the server pays it.
JOURNEY(FishJourney, Mail) {
    const int64_t gold = standIn->accounts.Sample().gold;  // The server's state, read or set before logging in.
    LogInToQuietLobby();                                   // The lobby, with no greeting, sign-in or notice over it.
    NetSender::RequestMailInfo();    // As the lobby menu's mail button does: the answer opens the window.
    WaitForRequest("message/read");  // The window reads the first mail.
    Press("mail/receive");
    WaitUntilStill("reward_5");  // Until it has popped in.
    Screenshot("mail_reward");
    Press("reward_5/close");
    EXPECT_GT(standIn->accounts.Sample().gold, gold);
}

}  // namespace
}  // namespace Fish
