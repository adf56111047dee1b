#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/open_url.h"
#include "engine/base/settings.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/lobby/lobby_ui.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/share/rating.h"
#include "plugin/lobby/share/share_mgr.h"
#include "standin/features/lobby.h"
#include "standin/features/verification.h"
#include "standin/features/vip.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr int64_t kFirstDayGold = 1000;
constexpr int64_t kMailGold = 5000, kMailDiamonds = 20;
constexpr int64_t kCodeGold = 8888, kCodeDiamonds = 66;

/// The account windows of the lobby, against the stand-in's mailbox, calendar, profile, codes and VIP ranks.
class AccountJourney : public FishJourney {
protected:
    /// Logs in to the lobby with a menu of the account windows, and lets its series of greeting popups run; it may end
    /// with the day's sign-in, which stays open.
    void EnterLobby() {
        auto menu = std::vector<std::string>{"btn_checkin", "btn_mail", "btn_code", "btn_music"};
        standIn->accounts.Sample().State<standin::LobbyState>().menus = menu;
        standIn->accounts.Sample().State<standin::LobbyState>().autoHallNotice = false;
        standIn->accounts.Sample().State<standin::Verification>().verified = true;  // No verification in between.
        LogInToLobby();
        WaitUntil("the lobby's popups have begun", [] { return !NoticeFlapData::inst()->isInitFlap; });
        WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
        Wait(1);
    }

    /// Closes the day's sign-in if the lobby's series has opened it.
    void CloseSignIn() {
        if (!IsShown("popup_canvas/sign_in")) return;
        Press("sign_in/close");
        WaitUntilGone("popup_canvas/sign_in");
    }

    /// The lobby menu's button of that place in the server's list.
    void PressMenu(int button) {
        const std::string path = Format("menu/board/m{0}", button);
        if (!Find<LobbyUI>("lobby")->isShowMenu) {
            Press("menu_button");
            Wait(0.5f);
        }
        Press(path);
    }

    /// What the counters on screen show is what the server holds.
    void ExpectBalancesAsTheServers() {
        const standin::Account account = standIn->accounts.Sample();
        EXPECT_EQ(HandlerPlayerProperty::inst()->gold, account.gold);
        EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, account.diamonds);
        EXPECT_EQ(Me::gold, account.gold);
    }

    void NoteBalances() {
        const standin::Account account = standIn->accounts.Sample();
        serverGold = account.gold, serverDiamonds = account.diamonds;
    }

    int64_t serverGold = 0, serverDiamonds = 0;
};

JOURNEY(AccountJourney, LobbyAccountWindows) {
    standIn->accounts.Sample().vipLevel = 3;
    standIn->accounts.Sample().State<standin::VipProgress>().exp = 1234;
    standIn->accounts.Sample().exp = 2600;  // Level 5 starts at 2000 and takes 1500.
    EnterLobby();
    NoteBalances();
    ExpectBalancesAsTheServers();

    // The lobby's series or its menu's sign-in button asks for the calendar; today's card glows.
    if (!IsShown("popup_canvas/sign_in")) PressMenu(1);
    WaitFor("sign_in/day1/sign_in_qiandao_liuguang");
    EXPECT_EQ(standIn->fish.Received("month_checkin_fish/update_new").size(), 1u);
    Wait(0.5f);
    Screenshot("account_sign_in");
    Press("sign_in/day2");
    Step(2);
    EXPECT_TRUE(standIn->fish.Received("month_checkin_fish/checkin_new").empty());
    Press("sign_in/day1");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("account_sign_in_reward");
    WaitUntilGone("reward_5");
    EXPECT_TRUE(IsShown("sign_in/day1/check"));
    EXPECT_FALSE(IsShown("sign_in/sign"));
    EXPECT_EQ(standIn->accounts.Sample().gold - serverGold, kFirstDayGold);
    ExpectBalancesAsTheServers();
    Press("sign_in/close");
    WaitUntilGone("popup_canvas/sign_in");

    // The menu's sign-in button shows the day as taken.
    PressMenu(1);
    WaitFor("popup_canvas/sign_in");
    WaitUntil("the first day is taken", [] { return IsShown("sign_in/day1/check"); });
    EXPECT_FALSE(IsShown("sign_in/sign"));
    Wait(0.5f);
    Screenshot("account_sign_in_taken");
    Press("sign_in/close");
    WaitUntilGone("popup_canvas/sign_in");

    // The menu's mail button lists the mail; the first is chosen and read.
    NoteBalances();
    PressMenu(2);
    WaitFor("mail/have_email");
    WaitForRequest("message/read");
    WaitUntil("the first mail is shown", [] { return ShowsText("5000"); });
    Wait(0.5f);
    Screenshot("account_mail");
    Press("mail/receive");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("account_mail_reward");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    EXPECT_EQ(standIn->accounts.Sample().gold - serverGold, kMailGold);
    EXPECT_EQ(standIn->accounts.Sample().diamonds - serverDiamonds, kMailDiamonds);
    ExpectBalancesAsTheServers();
    WaitForRequest("message/list", 2);
    WaitUntil("the mail shows as collected", [] { return IsShown("mail/slot1/Text"); });
    EXPECT_FALSE(IsShown("mail/receive"));
    EXPECT_TRUE(IsShown("mail/delete"));
    Screenshot("account_mail_collected");

    // Another mail, then delete it once read.
    Press(FindAll("mail_item").at(1));
    WaitForRequest("message/read", 2);
    Step(2);
    Screenshot("account_mail_second");
    Press("mail/delete");
    WaitUntil("the list has two mails", [] { return FindAll("mail_item").size() == 2; });
    Press("mail/close");
    WaitUntilGone("mail");

    // The lobby's head opens the profile: rename for free.
    Press("lobby/top/head");
    WaitFor("user_info");
    Wait(0.5f);
    EXPECT_EQ(TextOf("user_info/level/bar/label"), "600/1500");
    Screenshot("account_profile");
    Press(Find("user_info/window_body/name")->At("icon"));
    WaitFor("user_name");
    WaitForText("free");
    Fill("user_name/input", "Reef Ranger");
    Screenshot("account_rename");
    Press("user_name/ok");
    WaitUntilGone("user_name");
    EXPECT_EQ(standIn->accounts.Sample().name, "Reef Ranger");
    EXPECT_EQ(TextOf("user_info/name/text"), "Reef Ranger");

    // A new head picture, as the server confirms it.
    Press("user_info/change_head");
    WaitFor("user_info_head/pictures");
    Wait(0.5f);
    Screenshot("account_head_pictures");
    Press("user_info_head/fish_head_clown");
    EXPECT_EQ(WaitForRequest("user/setPurl").GetString("purl"),
              "https://images.fishhall.example/kr2d/avatar/fish_head_clown.png");
    WaitUntilGone("user_info_head");
    EXPECT_EQ(Find<Image>("user_info/head_frame/head")->sprite, Asset::LoadSprite("atlas_head", "fish_head_clown"));
    Screenshot("account_profile_renamed");
    Press("user_info/close");
    WaitUntilGone("user_info");

    // A redemption code pays once.
    NoteBalances();
    PressMenu(3);
    WaitFor("code_view");
    Fill("code_view/input", "FISHHALL2026");
    Screenshot("account_code");
    Press("code_view/exchange");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("account_code_reward");
    WaitUntilGone("reward_5");
    EXPECT_EQ(standIn->accounts.Sample().gold - serverGold, kCodeGold);
    EXPECT_EQ(standIn->accounts.Sample().diamonds - serverDiamonds, kCodeDiamonds);
    ExpectBalancesAsTheServers();
    PressMenu(3);
    Fill("code_view/input", "FISHHALL2026");
    Press("code_view/exchange");
    WaitForText("already used");

    // The lobby's VIP badge: VIP 3 on its way to 4, and the privileges of a rank.
    Press("lobby/top/vip");
    WaitFor("vip/strip");
    Wait(0.5f);
    EXPECT_EQ(TextOf("vip/progress/bar/label"), "123/500");
    EXPECT_EQ(TextOf("vip/progress/more/amount"), "376");
    Screenshot("account_vip");
    ExpectOneSentence("vip/progress/more", {"before", "amount", "middle", "rank"});
    // At either end of the strip, each rank's card is whole in view or out of it, and the bar says where the strip is.
    const auto expectWholeCards = [&](std::string_view end) {
        const Rect view = ScreenRect("vip/strip/viewport");
        for (const Ref<Node>& cell : FindAll("vip_cell")) {
            const Rect card = ScreenRect(cell);
            const bool whole = card.x >= view.x - 0.5f && card.Max().x <= view.Max().x + 0.5f;
            EXPECT_TRUE(whole || !card.Overlaps(view)) << "a card is cut at the strip's edge at its " << end;
        }
        const Rect bar = ScreenRect("vip/strip_bar"), thumb = ScreenRect("vip/strip_bar/thumb");
        EXPECT_TRUE(bar.x >= view.x && bar.Max().x <= view.Max().x) << "the bar stands under the strip";
        EXPECT_NEAR(end == "start" ? thumb.x : thumb.Max().x, end == "start" ? bar.x : bar.Max().x, 1);
        EXPECT_NEAR(thumb.width, bar.width * view.width / ScreenRect("vip/strip/viewport/content").width, 1);
    };
    expectWholeCards("start");
    Drag("vip/strip/viewport", {-2500, 0});
    Wait(1.5f);
    expectWholeCards("end");
    Screenshot("account_vip_strip_end");
    Drag("vip/strip/viewport", {2500, 0});
    Wait(1.5f);
    Press(FindAll("vip_cell").at(2));
    WaitFor("vip/detail");
    Step(2);
    EXPECT_TRUE(IsShown("vip/detail/lines/line3"));
    Screenshot("account_vip_detail");
    Press("vip/detail/right");
    Step();
    EXPECT_EQ(TextOf("vip/detail/name"), "VIP 4 Perks");
    Press("vip/close");
    WaitUntilGone("vip/strip");
    Screenshot("account_lobby_after");
}

// The support conversation is the phone's; where the computer cannot open the support site either, the Help button
// says so in a box rather than doing nothing.
JOURNEY(AccountJourney, HelpSaysWhenItCannotOpen) {
    Settings::Set("support.hall.site", "");
    standIn->accounts.Sample().State<standin::LobbyState>().menus = {"btn_help"};
    standIn->accounts.Sample().State<standin::LobbyState>().autoHallNotice = false;
    standIn->accounts.Sample().State<standin::Verification>().verified = true;
    LogInToLobby();
    WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
    Wait(1);
    CloseSignIn();
    PressMenu(1);
    WaitFor("message_box/ok");
    Wait(0.5f);
    Screenshot("account_help_unavailable");
    EXPECT_TRUE(OpenedUrls().empty());
    EXPECT_EQ(TextOf("message_box/message"),
              "Help cannot be opened here: this machine has no browser for the support site.");
    Press("message_box/ok");
    WaitUntilGone("message_box");
}

JOURNEY(AccountJourney, LobbyRatingAndShare) {
    EnterLobby();
    CloseSignIn();
    NoteBalances();
    WallClock::Freeze(1'798'000'000'000);

    // The server marks a good moment; the next such screen offers the prompt, which leads to the rating window.
    EXPECT_FALSE(Rating::OpenIfAsked());
    standIn->fish.Push("game", {{"action", "pop_tu_cao"}, {"popType", 4}});
    WaitUntil("the moment is marked", [] { return Rating::source == Rating::Source::Lottery; });
    Rating::OpenIfAsked();
    WaitFor("rating");
    Wait(0.5f);
    Screenshot("account_rating_prompt");
    WaitFor("rating_main_android", 5);
    EXPECT_FALSE(IsShown("rating"));
    EXPECT_EQ(Rating::source, Rating::Source::None);
    Wait(0.5f);
    Screenshot("account_rating");

    // Back from the store too soon: no reward yet. Back after long enough: the reward.
    Press("rating_main_android/rate");
    WaitForRequest("game/get_tu_cao_url");
    WaitUntil("the store page opens", [] { return !OpenedUrls().empty(); });
    EXPECT_EQ(OpenedUrls().back(), "https://store.fishhall.example/app/fish-hall?action=write-review");
    Lifecycle::NotifyFocus(false);
    WallClock::Advance(5);
    Lifecycle::NotifyFocus(true);
    WaitForText("Rate the game first to collect the reward.");
    Press("message_box/ok");
    EXPECT_TRUE(standIn->fish.Received("game/reward_tu_cao").empty());
    Press("rating_main_android/rate");
    Lifecycle::NotifyFocus(false);
    WallClock::Advance(10);
    Lifecycle::NotifyFocus(true);
    WaitForRequest("game/reward_tu_cao");
    WaitFor("reward_5");
    EXPECT_FALSE(IsShown("rating_main_android"));
    Wait(0.5f);
    Screenshot("account_rating_reward");
    WaitUntilGone("reward_5");
    EXPECT_EQ(standIn->accounts.Sample().gold - serverGold, 2000);
    ExpectBalancesAsTheServers();

    // The suggestion form keeps 50 characters and sends the ticked reasons.
    standIn->fish.Push("game", {{"action", "pop_tu_cao"}, {"popType", 5}});
    WaitUntil("the moment is marked", [] { return Rating::source == Rating::Source::MiniGame; });
    Rating::OpenIfAsked();
    WaitFor("rating_main_android", 5);
    Press("rating_main_android/suggest");
    WaitFor("rating_suggest");
    Fill("rating_suggest/input", std::string(60, 'a'));
    EXPECT_EQ(TextOf("rating_suggest/count"), "50/50");
    Press("rating_suggest/reason1");
    Press("rating_suggest/reason3");
    Screenshot("account_rating_suggest");
    Press("rating_suggest/submit");
    const Json praise = WaitForRequest("game/five_star_praise");
    EXPECT_EQ(praise.GetInt("type"), 2);
    EXPECT_EQ(praise["index"], Json::Array({0, 2}));
    EXPECT_EQ(praise.GetString("suggestion"), std::string(50, 'a'));
    WaitForText("Thank you for your feedback!");
    Press("message_box/ok");

    // A reported share earns the share reward once.
    NoteBalances();
    ShareMgr::inst()->SendShareInfo("invite");
    EXPECT_EQ(WaitForRequest("get_share_info/get_share_info").GetString("from"), "invite");
    EventCenter::Trigger(Events::MSG_WECHAT_SHARE_SUCCESS);
    EXPECT_EQ(WaitForRequest("get_share_info/share_complete").GetString("from"), "invite");
    WaitFor("reward_5");
    WaitForRequest("daily_quest/update");
    WaitUntilGone("reward_5");
    EXPECT_EQ(standIn->accounts.Sample().gold - serverGold, 1000);
    ExpectBalancesAsTheServers();
}

/// The lobby's account windows as a player far into the game sees them: a long name, balances of ten digits, a high
/// VIP rank, and a mailbox emptied to the last mail.
class FullAccountJourney : public AccountJourney {
protected:
    void EnterLobby() {
        standin::Account& account = standIn->accounts.Sample();
        account.name = "Admiral Barnacle Bartholomew the Third";
        account.gold = 9'876'543'210;
        account.diamonds = 1'234'567;
        account.vipLevel = 8;
        account.State<standin::VipProgress>().exp = 123'456;
        AccountJourney::EnterLobby();
        CloseSignIn();
    }
};

TEST_F(FullAccountJourney, ShowsBigBalancesALongNameAHighRankAndAnEmptyMailbox) {
    EnterLobby();
    EXPECT_EQ(TextOf("lobby/top/vip/level"), "8");
    // The long name shrinks, and what still does not fit ends in an ellipsis inside its box.
    const Ref<Text> name = Find<Text>("lobby/top/name");
    EXPECT_EQ(name->text, "Admiral Barnacle\u2026");
    EXPECT_LE(name->Bounds().width, name->GetNode()->Size().x);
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
    WaitForRequest("message/read");
    Press("mail/receive");
    WaitFor("reward_5");
    Press("reward_5/close");
    WaitUntilGone("reward_5");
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
