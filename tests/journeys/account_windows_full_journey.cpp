#include "engine/base/format.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "standin/features/lobby.h"
#include "standin/features/verification.h"
#include "standin/features/vip.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

/// The lobby's account windows as a player far into the game sees them: a long name, balances of ten digits, a high
/// VIP rank, and a mailbox emptied to the last mail.
class FullAccountJourney : public FishJourney {
protected:
    void EnterLobby() {
        standin::Account& account = standIn->accounts.Sample();
        account.name = "Admiral Barnacle Bartholomew the Third";
        account.gold = 9'876'543'210;
        account.diamonds = 1'234'567;
        account.vipLevel = 8;
        account.State<standin::VipProgress>().exp = 123'456;
        account.State<standin::LobbyState>().menus = {"btn_checkin", "btn_mail", "btn_code", "btn_music"};
        account.State<standin::LobbyState>().autoHallNotice = false;
        account.State<standin::Verification>().verified = true;
        LogInToLobby();
        // The list of popups is also empty before the series starts, so its beginning is awaited
        // before its end.
        WaitUntil("the lobby's popups have begun", [] { return !NoticeFlapData::inst()->isInitFlap; });
        WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
        Wait(1);
        if (IsShown("popup_canvas/sign_in")) {
            Press("sign_in/close");
            WaitUntilGone("popup_canvas/sign_in");
        }
    }

    // Buttons count from 1 in the order of the menus list above, so 2 is btn_mail at
    // menu/board/m2. The menu is opened only if that entry is not already shown.
    void PressMenu(int button) {
        const std::string path = Format("menu/board/m{0}", button);
        if (!IsShown(path)) {
            Press("menu_button");
            Wait(0.5f);
        }
        Press(path);
    }
};

TEST_F(FullAccountJourney, ShowsBigBalancesALongNameAHighRankAndAnEmptyMailbox) {
    EnterLobby();
    EXPECT_EQ(TextOf("lobby/top/vip/level"), "8");
    Screenshot("full_account_lobby");

    Press("lobby/top/head");
    WaitFor("user_info");
    Wait(0.5f);
    Screenshot("full_account_profile");
    Press("user_info/close");
    WaitUntilGone("user_info");

    Press("lobby/top/vip");
    WaitFor("vip/strip");
    Wait(0.5f);
    Screenshot("full_account_vip");
    Press("vip/close");
    WaitUntilGone("vip/strip");

    // Collect the one attachment, read the other two, and delete them all.
    PressMenu(2);
    WaitFor("mail/have_email");
    // No mail has been pressed yet: the window reads the first one by itself.
    WaitForRequest("message/read");
    Press("mail/receive");
    WaitFor("reward_5");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    // Mail 0 was read on opening, so the mails at 1 and 2 bring the second and third read
    // requests, hence mail + 1.
    for (size_t mail = 1; mail < 3; ++mail) {
        Press(FindAll("mail_item").at(mail));
        WaitForRequest("message/read", mail + 1);
        Step(2);
    }
    Press("mail/delete_all");
    WaitFor("mail/no_email");
    EXPECT_TRUE(FindAll("mail_item").empty());
    Wait(0.5f);
    Screenshot("full_account_mail_empty");
    Press("mail/close");
    WaitUntilGone("mail");
}

}  // namespace
}  // namespace Fish
