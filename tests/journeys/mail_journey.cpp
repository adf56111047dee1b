#include "engine/ui/image.h"
#include "plugin/lobby/mail/mail_view.h"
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

// Deleting the mail shown leaves the next one selected, and read as a press on it would read it.
JOURNEY(FishJourney, TheMailAfterADeletedOneIsRead) {
    LogInToQuietLobby();
    NetSender::RequestMailInfo();
    const int first = WaitForRequest("message/read").GetInt("msgid");
    Press("mail/receive");
    WaitUntilStill("reward_5");
    Press("reward_5/close");
    WaitUntil("the collected mail may go", [] { return IsShown("mail/delete"); });
    Press("mail/delete");
    const int next = WaitForRequest("message/read", 2).GetInt("msgid");
    EXPECT_NE(next, first);
    EXPECT_EQ(Find<MailView>("mail")->curSelectMailId, next);
    WaitUntil("the mail shows as read", [&] {
        const std::vector<Ref<Node>> rows = FindAll("mail_item");
        return !rows.empty() && rows.front()->Get<MailItem>()->icon->sprite->name == "mail_icon_open";
    });
    EXPECT_EQ(standIn->fish.Received("message/read").size(), 2u);
}

}  // namespace
}  // namespace Fish
