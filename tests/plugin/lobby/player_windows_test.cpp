/*
 * Plays the lobby's player windows: mail, rewards, sign-in, VIP, profile, QR code and rating
 * prompt. Server messages go in through NetCenter, and some frames later the tests read nodes by
 * path, press buttons and wait for windows to come or go. The reward tests also follow the credits
 * queued in HandlerPlayerProperty, because a displayed balance rises when a page pays its line and
 * not when the reward is made. Much of the state is static or held by singletons, so tests set
 * their own values or compare with one read beforehand.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/game_config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/mail/mail.h"
#include "plugin/lobby/mail/mail_view.h"
#include "plugin/lobby/profile/user_info.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/lobby/share/rating.h"
#include "plugin/lobby/share/share_qr_code.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/lobby/signin/sign_in.h"
#include "plugin/lobby/vip/vip_view.h"
#include "plugin/net/net_center.h"
#include "tests/support/expected_errors.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

using testing::Contains;
using testing::Not;

/// The cases are written with single quotes.
Json Parse(std::string_view text) { return Json::Parse(Replace(text, "'", "\"")); }

/// Lets a message arrive as if the server had sent it, and the next frames handle it.
class PlayerWindows : public FishStage {
protected:
    void Receive(const Json& message) {
        NetCenter::OnRecv(message);
        Step(2);
    }

    static Json Mail(int id, const std::vector<std::pair<std::string, int64_t>>& assets = {}) {
        Json mail =
            Parse("{'time': '2020-01-02 03:04:05', 'from': 'System', 'text': 'hello', 'isRead': 0, 'isReceived': 0}");
        mail.Set("id", id);
        // Without assets the mail has no attachment key at all, which is not the same as an
        // attachment with an empty list.
        if (assets.empty()) return mail;
        Json lines = Json::Array();
        for (const auto& [name, count] : assets) lines.Add({{"itemId", name}, {"count", count}});
        return mail.Set("attachment", {{"typeid", "gift"}, {"assets", lines}});
    }

    /// Opens the mailbox as the lobby does when a list finds it closed.
    void OpenMailAsTheLobby() {
        // The count tells whether a later list opens the window again or only refreshes the one
        // that is open.
        EventCenter::Listen(Events::EVT_POPUP_MAIL_VIEW, {UI::canvas, [this] {
                                                              ++mailOpened;
                                                              MailView::Open();
                                                          }});
    }

    void ReceiveMailList(std::vector<Json> mails, std::string_view action = "list") {
        Json result = Parse("{'typeid': 1, 'recvCnt': 1, 'msgCnt': 2, 'readid': 0}");
        // Both actions share one message shape. The tests send the mails again as a read before
        // they look at the page's slots.
        result.Set("action", std::string(action)).Set("msgs", Json::Array(std::move(mails)));
        Receive(Json{{"cmd", "message"}, {"result", result}});
    }

    int mailOpened = 0;
};

// Mail

TEST_F(PlayerWindows, MailTextsTakeTheLanguagesSentenceWithTheMailsNumbers) {
    // A known sentence carries its numbers into the translation, so 30 and 30 come back in the
    // first case. string_item_3101 is a text key and is replaced by the item's name, Lock. A text
    // that matches nothing, such as Welcome aboard, passes unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"购买30点券，获得30张点券", "Bought 30 coupons: 30 coupons received."},
        {"Welcome aboard", "Welcome aboard"},
        {"您购买了有效期7天的string_item_3101，已激活该翅膀技能，有效期结束后，翅膀技能将失效。",
         "You bought Lock for 7 days. Its wing skill is active until then."},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(MailView::TranslateMail(text), shown) << text;

    // Seconds are cut only from a full date and time; shorter texts, the empty one included, come
    // back as they are.
    const std::pair<std::string, std::string> times[] = {
        {"2020-01-02 03:04:05", "2020-01-02 03:04"}, {"12", "12"}, {"", ""}, {"2020-01-02", "2020-01-02"}};
    for (const auto& [time, shown] : times) EXPECT_EQ(MailView::ShortTime(time), shown) << time;
}

TEST_F(PlayerWindows, AListOpensTheMailboxAndShowsAtMostFiveAttachments) {
    std::vector<std::pair<std::string, int64_t>> seven;
    // 999999 and 1000000 lie on the two sides of the point where a count is abbreviated. Seven
    // attachments are two more than the page may show.
    for (const int64_t count : {999999, 1000000, 1, 2, 3, 4, 5}) seven.emplace_back("user:chip", count);
    OpenMailAsTheLobby();
    ReceiveMailList({Mail(7, seven), Mail(8)});
    WaitFor("mail/have_email");
    ASSERT_TRUE(Mail::Inst()->isShowMailView);
    // The first mail of the list is selected without a press.
    EXPECT_EQ(Find<MailView>("mail")->curSelectMailId, 7);
    EXPECT_EQ(FindAll("mail_item").at(0)->At("time")->Get<Text>()->text, "2020-01-02 03:04");

    ReceiveMailList({Mail(7, seven), Mail(8)}, "read");
    EXPECT_EQ(TextOf("mail/slot1/num"), "999999");
    // A comparison with AbbrWan alone would also pass if it abbreviated nothing, so the next line
    // rules out the plain number.
    EXPECT_EQ(TextOf("mail/slot2/num"), Utils::AbbrWan(1000000));
    EXPECT_NE(TextOf("mail/slot2/num"), "1000000");
    EXPECT_TRUE(IsShown("mail/slot5"));
    EXPECT_TRUE(IsShown("mail/receive"));
    EXPECT_EQ(TextOf("mail/page/time"), "2020-01-02 03:04:05");

    // A second list refreshes the open window; one with nothing left shows the empty state.
    ReceiveMailList({Mail(8)});
    EXPECT_EQ(FindAll("mail_item").size(), 1u);
    EXPECT_EQ(mailOpened, 1);
    ReceiveMailList({});
    EXPECT_TRUE(IsShown("mail/no_email"));
    EXPECT_FALSE(IsShown("mail/have_email"));
    EXPECT_TRUE(FindAll("mail_item").empty());
}

TEST_F(PlayerWindows, ACollectedMailShowsItsMarksAndMayBeDeleted) {
    Json mail = Mail(3, {{"item:13101", 2}});
    // A collected mail shows a mark in the slot instead of the count, and offers delete instead of
    // receive.
    mail.Set("isReceived", 1).Set("isRead", 1);
    OpenMailAsTheLobby();
    ReceiveMailList({mail});
    ReceiveMailList({mail}, "read");
    EXPECT_TRUE(IsShown("mail/slot1/Text"));
    EXPECT_FALSE(IsShown("mail/slot1/num"));
    EXPECT_FALSE(IsShown("mail/receive"));
    EXPECT_TRUE(IsShown("mail/delete"));
    EXPECT_TRUE(Find<Image>("mail/slot1/icon")->sprite);

    Press("mail/delete");
    // 0 means that no mail is selected once the open one is deleted.
    EXPECT_EQ(Find<MailView>("mail")->curSelectMailId, 0);
}

// The reward popup

TEST_F(PlayerWindows, TheRewardPageFitsTheCountAndLongListsChain) {
    int finished = 0;
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {UI::canvas, [&finished] { ++finished; }});
    std::vector<MsgGiftItem> items;
    // 23 items split into pages of 10, 10 and 3, so 13 are left in giftItemTmp when the first page
    // is up. kNoCredit keeps the balances out of this test.
    for (int i = 0; i < 23; ++i) items.emplace_back(ItemId::kGold, i + 1, MsgGiftItem::kNoCredit);
    GameReward::Inst().ShowReward(items, MsgArtifactAddition{3555, 20}, true);
    Step();
    EXPECT_EQ(FindAll("reward").size(), 1u);
    EXPECT_EQ(Find<GameRewardView>("reward")->giftItemTmp->size(), 13u);
    EXPECT_TRUE(IsShown("reward/bonus"));
    Wait(0.6f);
    Screenshot("reward_ten_with_bonus");
    // Items 11 to 20 fill another ten-slot page, and the last three a five-slot one.
    for (const char* next : {"reward", "reward_5"}) {
        // The second page has the same name as the first, so the name alone can't tell them apart.
        // Holding the old node and waiting for its reference to turn false makes sure that the
        // page seen next is a new one.
        const Ref<Node> shown = Find("reward");
        Press("reward/close");
        WaitUntil("the next page", [&] { return !shown && IsShown(next); });
        Step();
        EXPECT_EQ(finished, 0);
    }
    EXPECT_FALSE(IsShown("reward_5/bonus"));
    EXPECT_EQ(Find<GameRewardView>("reward_5")->itemList.size(), 3u);
    EXPECT_TRUE(IsShown("reward_5/3"));
    EXPECT_FALSE(IsShown("reward_5/4"));
    // Nobody presses close here: the last page must go by itself. The finish event comes once for
    // the whole chain and not once for each page.
    WaitUntilGone("reward_5", 6);
    EXPECT_EQ(finished, 1);

    GameReward::Inst().ShowReward({MsgGiftItem(ItemId::kGold, 5, MsgGiftItem::kNoCredit)});
    Step();
    EXPECT_EQ(FindAll("reward_5").size(), 1u);
    // The error has to be announced before the call that logs it. An empty reward opens no page,
    // so the one from above stays the only one.
    ExpectError("rewards count err!");
    GameReward::Inst().ShowReward({});
    Step();
    EXPECT_EQ(FindAll("reward_5").size(), 1u);
}

// One page shows at a time. Rewards that come meanwhile wait in the order they came, with their own bonus lines; past
// the most that wait, a reward joins the last one, its lines added to those of their items and its credits to theirs.
TEST_F(PlayerWindows, RewardsThatComeWhileAPageShowsWaitTheirTurnOrJoinTheLast) {
    int finished = 0;
    EventCenter::Listen(Events::LOTTERY_REWARD_ANI_FINISH, {UI::canvas, [&finished] { ++finished; }});
    const Ref<HandlerPlayerProperty> property = HandlerPlayerProperty::inst();
    const int64_t goldBefore = property->gold;
    GameReward& reward = GameReward::Inst();
    reward.ShowReward({MsgGiftItem(ItemId::kDiamond, 1, MsgGiftItem::kNoCredit)});
    reward.ShowReward({MsgGiftItem(ItemId::kDiamond, 2, MsgGiftItem::kNoCredit)}, MsgArtifactAddition{3555, 20});
    // kMostWaiting is 4 here: the 2 diamonds and three rewards of 10 gold fill the queue behind
    // the page on show. The next reward finds it full and joins the last one: 10 + 5 gold make one
    // line of 15, and its 3 diamonds become a second line.
    for (size_t i = 1; i < GameReward::kMostWaiting; ++i) reward.ShowReward({MsgGiftItem(ItemId::kGold, 10)});
    reward.ShowReward({MsgGiftItem(ItemId::kGold, 5), MsgGiftItem(ItemId::kDiamond, 3, MsgGiftItem::kNoCredit)});
    Step();
    EXPECT_EQ(FindAll("reward_5").size(), 1u);
    EXPECT_EQ(reward.WaitingCount(), GameReward::kMostWaiting);
    ASSERT_EQ(property->evtLists.size(), GameReward::kMostWaiting - 1) << "the joined credit pays with its line's";
    // The credits are 10, 10 and 15, which makes the 35 gold at the end. The diamond lines are
    // built with kNoCredit and queue nothing.
    EXPECT_EQ(property->evtLists.back().count, 15);

    std::vector<std::vector<std::string>> pages;
    std::vector<bool> bonuses;
    // Pages are closed one by one until none follows. The kept reference tells the closing page
    // from the next one of the same name.
    while (true) {
        const Ref<Node> page = WaitFor("reward_5");
        Step();
        std::vector<std::string> counts;
        for (int slot = 1; slot <= 2 && IsShown(Format("reward_5/{0}", slot)); ++slot)
            counts.push_back(TextOf(Format("reward_5/{0}/num", slot)));
        pages.push_back(counts);
        bonuses.push_back(IsShown("reward_5/bonus"));
        Press("reward_5/close");
        WaitUntil("the page goes", [&] { return !page; });
        Step();
        if (!IsShown("reward_5")) break;
    }
    const std::vector<std::vector<std::string>> expected{{"1"}, {"2"}, {"10"}, {"10"}, {"15", "3"}};
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(bonuses, (std::vector<bool>{false, true, false, false, false}));
    // Six rewards make five pages, and the one that joined has no finish event of its own.
    EXPECT_EQ(finished, 5);
    EXPECT_TRUE(property->evtLists.empty());
    EXPECT_EQ(property->gold, goldBefore + 35);
}

// A draw's reward that joins a waiting one takes its hold along: the balance that the server reports after the draw
// waits for the joined line, and shows once, when that line's page goes.
TEST_F(PlayerWindows, AJoinedRewardKeepsTheBalancesHeldForIt) {
    const Ref<HandlerPlayerProperty> shown = HandlerPlayerProperty::inst();
    GameReward& reward = GameReward::Inst();
    const int64_t before = shown->gold;
    reward.ShowReward({MsgGiftItem(ItemId::kDiamond, 1, MsgGiftItem::kNoCredit)});
    for (size_t i = 1; i < GameReward::kMostWaiting; ++i)
        reward.ShowReward({MsgGiftItem(ItemId::kDiamond, 1, MsgGiftItem::kNoCredit)});
    reward.ShowReward({MsgGiftItem(ItemId::kGold, 10)});
    ASSERT_EQ(reward.WaitingCount(), GameReward::kMostWaiting);
    const std::vector<MsgGiftItem> prize{MsgGiftItem(ItemId::kGold, 100)};
    // The hold is placed before the reward is shown and before the server's balance arrives, so
    // the 100 gold can't appear early. On joining, the 10 gold that waited and these 100 become
    // one line of 110.
    shown->HoldUntilCredited(prize);
    reward.ShowReward(prize);
    MsgUserInfo report;
    // The report already holds the final balance. The line must not add its 110 to it a second
    // time, so the test ends at before + 110 and not at before + 220.
    report.udata.chip = Me::gold = before + 110;
    report.udata.diamond = Me::diamond = shown->diamond;
    shown->SetPlayerData(report);
    EXPECT_EQ(shown->gold, before) << "the draw's gold showed before its line";

    while (IsShown("reward_5")) {
        EXPECT_EQ(shown->gold, before) << "the gold showed before the page of its line";
        const Ref<Node> page = Find("reward_5");
        Press("reward_5/close");
        WaitUntil("the page goes", [&] { return !page; });
        Step();
    }
    EXPECT_EQ(shown->gold, before + 110);
}

// Once its items fly off, the popup is gone for the player: the back key goes to the window beneath it.
TEST_F(PlayerWindows, ARewardThatIsClosingLeavesTheBackKeyToTheWindowBeneath) {
    bool beneathClosed = false;
    GameReward::Inst().ShowReward({MsgGiftItem(ItemId::kGold, 5, MsgGiftItem::kNoCredit)});
    Step();
    MessageBox::Inst()->ShowWithDestroy({kNoOwner, [] {}}, "Beneath", {kNoOwner, [&] { beneathClosed = true; }});
    Step();
    Press("reward_5/close");
    // If the page had already gone, the back key would reach the message box anyway and the test
    // would prove nothing.
    ASSERT_TRUE(IsShown("reward_5")) << "its items still fly";
    Back();
    EXPECT_TRUE(beneathClosed);
}

TEST_F(PlayerWindows, RewardSlotsCountDaysAndCreditTheirOwnOnce) {
    Game::isQvdAudioOpen = true;
    const Ref<HandlerPlayerProperty> property = HandlerPlayerProperty::inst();
    const auto pending = [&] { return property->evtLists.size(); };
    // A count of 48 is in hours and reads as 2 d, while 999999 reads as Permanent. Only the third
    // line has a credit: kCreditByView queues its 70 when the page shows it, and closing the page
    // pays it out, which leaves the queue empty.
    GameReward::Inst().ShowReward(
        {MsgGiftItem(3905, 48, MsgGiftItem::kNoCredit), MsgGiftItem(3906, 999999, MsgGiftItem::kNoCredit),
         MsgGiftItem(ItemId::kGold, 70, MsgGiftItem::kCreditByView)},
        MsgArtifactAddition{3555, 0}, false);
    Step();
    EXPECT_EQ(TextOf("reward_5/1/num"), "2 d");
    EXPECT_EQ(TextOf("reward_5/2/num"), "Permanent");
    EXPECT_FALSE(IsShown("reward_5/bonus"));
    ASSERT_EQ(pending(), 1u);
    EXPECT_EQ(property->evtLists.front().count, 70);
    EXPECT_THAT(Sound::Played(), Contains("reward"));
    EXPECT_THAT(Sound::Played(), Not(Contains("tessaly_activity_draw")));
    Press("reward_5/close");
    WaitUntilGone("reward_5");
    EXPECT_EQ(pending(), 0u);
}

// Sign-in

TEST_F(PlayerWindows, SignInKindsBecomeItemsAndIcons) {
    // Item kinds above 10000 lose 10000, so 13101 becomes 3101, while 3095 stays. The two
    // currencies become 101 and 103 and get the larger icon scale. An item without a picture has
    // an empty icon name, but an unknown currency throws.
    const std::tuple<std::string, int, std::string, float> cases[] = {
        {"user:chip", 101, "icon_gold", 0.8f},
        {"user:coupon", 103, "icon_medal", 0.8f},
        {"13101", 3101, "icon_lock", 0.5f},
        {"13901", 3901, "icon_wing_01", 0.5f},
        {"3095", 3095, "", 0.5f},
    };
    for (const auto& [kind, itemId, icon, scale] : cases) {
        const SignInItemDate slot = Sign::ReadKind(kind);
        EXPECT_EQ(slot.itemId, itemId) << kind;
        EXPECT_EQ(slot.icon, icon) << kind;
        EXPECT_EQ(slot.scale, scale) << kind;
    }
    EXPECT_THROW(Sign::ReadKind("user:gem"), Error);
}

// Builds a check-in reply of `length` days. Index 3 is day 4, whose item 13901 counts hours: 72 is
// shown as x3. Index 4 is day 5, whose item 13095 has 3 and is shown as x3 d. A length other than
// Sign::kDays makes a reply that must be refused.
Json Calendar(int days, int isCheckined, int length = Sign::kDays) {
    Json items = Json::Array(), counts = Json::Array(), especial = Json::Array();
    for (int i = 0; i < length; ++i) {
        items.Add({{"kindId", i == 3 ? "13901" : i == 4 ? "13095" : "user:chip"}});
        counts.Add(i == 3 ? 72 : i == 4 ? 3 : 100);
        especial.Add(i == 6 ? 1 : 0);
    }
    return {{"cmd", "month_checkin_fish"},
            {"result",
             {{"action", "update_new"},
              {"isCheckined", isCheckined},
              {"days", days},
              {"items", items},
              {"count", counts},
              {"especial", especial},
              {"doubles", {{"3", 2}}}}}};
}

TEST_F(PlayerWindows, TheCalendarMarksTakenDaysAndScrollsToTodaysRow) {
    Receive(Calendar(10, 1));
    WaitFor("sign_in");
    EXPECT_EQ(Sign::days, 10);
    EXPECT_FALSE(Sign::canSign);
    EXPECT_TRUE(IsShown("sign_in/day10/check"));
    EXPECT_FALSE(IsShown("sign_in/day11/check"));
    EXPECT_TRUE(FindAll("sign_in_qiandao_liuguang").empty());
    // With day 10 taken the content is scrolled up by one row; with no day taken it stays at 0.
    EXPECT_EQ(Find("sign_in/calendar/viewport/content")->AnchoredPosition().y, SignIn::kRowHeight);
    EXPECT_EQ(TextOf("sign_in/day4/count"), "x3");
    EXPECT_EQ(TextOf("sign_in/day5/count"), "x3 d");
    EXPECT_TRUE(IsShown("sign_in/day3/ribbon"));
    EXPECT_FALSE(IsShown("sign_in/sign"));
    Press("sign_in/close");
    // The old window has to be gone, so that the second reply is shown in a new one.
    WaitUntilGone("sign_in");

    Receive(Calendar(0, 0));
    EXPECT_EQ(FindAll("sign_in_qiandao_liuguang").size(), 1u);
    EXPECT_EQ(Find("sign_in/calendar/viewport/content")->AnchoredPosition().y, 0);
    EXPECT_TRUE(IsShown("sign_in/sign"));
}

TEST_F(PlayerWindows, AShortCalendarChangesNothing) {
    // 4 and true differ from what the reply carries, 9 days and already checked in, so a reply
    // applied in part would show.
    Sign::days = 4;
    Sign::canSign = true;
    ExpectError("not 30");
    Receive(Calendar(9, 1, 29));
    EXPECT_EQ(Sign::days, 4);
    EXPECT_TRUE(Sign::canSign);
    EXPECT_FALSE(IsShown("sign_in"));
}

// VIP

TEST_F(PlayerWindows, TheVipWindowShowsTheWayToTheNextRankAndPagesThePrivileges) {
    Me::vipLevel = 3, Me::vipExp = 1234, Me::vipExpNext = 5000;
    // Only ranks 2 and 9 have a description here, which is why VIP 1 shows no line further down.
    GameConfig::inst.vipConfig = {{2, "string_vip_desc_2"}, {9, "string_vip_desc_9"}};
    VipView::Open();
    WaitFor("vip");
    Step();
    // 1234 of 5000 is 0.2468. The labels show a tenth of the amounts, rounded down: 1234 gives
    // 123, 5000 gives 500, and the missing 3766 gives 376.
    EXPECT_FLOAT_EQ(Find<Slider>("vip/progress/bar")->GetValue(), 0.2468f);
    EXPECT_EQ(TextOf("vip/progress/more/amount"), "376");
    EXPECT_EQ(TextOf("vip/progress/bar/label"), "123/500");
    EXPECT_EQ(TextOf("vip/progress/current"), "VIP 3");
    EXPECT_EQ(TextOf("vip/progress/next"), "VIP 4");
    EXPECT_EQ(FindAll("vip_cell").size(), 9u);

    // Index 1 is VIP 2. One step left reaches VIP 1, where the left arrow goes, and eight steps
    // right reach VIP 9, where the right one goes.
    Press(FindAll("vip_cell").at(1));
    EXPECT_TRUE(IsShown("vip/detail/lines/line3"));
    EXPECT_FALSE(IsShown("vip/detail/lines/line4"));
    Press("vip/detail/left");
    EXPECT_FALSE(IsShown("vip/detail/left"));
    EXPECT_FALSE(IsShown("vip/detail/lines/line1"));
    for (int i = 0; i < 8; ++i) Press("vip/detail/right");
    EXPECT_EQ(Find<VipView>("vip")->vipId, 9);
    EXPECT_FALSE(IsShown("vip/detail/right"));
    EXPECT_TRUE(IsShown("vip/detail/lines/line5"));
    Press("vip/close");
    WaitUntilGone("vip");

    Me::vipLevel = 9;
    VipView::Open();
    WaitFor("vip");
    Step();
    EXPECT_TRUE(IsShown("vip/top_rank"));
    EXPECT_FALSE(IsShown("vip/progress"));
}

TEST_F(PlayerWindows, ARankWithoutAStepShowsNoProgress) {
    // With a step of 0 the share would be 0 / 0; the bar must stand at 0 and not take a NaN.
    Me::vipLevel = 2, Me::vipExp = 0, Me::vipExpNext = 0;
    VipView::Open();
    WaitFor("vip");
    Step();
    EXPECT_EQ(Find<Slider>("vip/progress/bar")->GetValue(), 0);
    EXPECT_EQ(TextOf("vip/progress/bar/label"), "0/0");
}

// The profile

TEST_F(PlayerWindows, LevelProgressCountsFromTheLevelsStart) {
    // Rows: level 1 needs 100 (total 100); 4 ends at 2000; 5 needs 1500.
    const std::tuple<int, int, int, int> cases[] = {
        {1, 30, 30, 100},
        {5, 2200, 200, 1500},
        {5, 2000, 0, 1500},
        {1, 0, 0, 100},
    };
    for (const auto& [level, exp, gained, needed] : cases) {
        EXPECT_EQ(UserInfo::LevelProgress(level, exp), (std::pair{gained, needed})) << level << " " << exp;
    }
    // A level without a row in the table has no progress, and the answer is empty rather than 0 of
    // 0.
    EXPECT_EQ(UserInfo::LevelProgress(1000, 5), std::nullopt);
}

TEST_F(PlayerWindows, NamesAreMeasuredInIdeographsAndLetters) {
    // An ideograph counts 2 and a letter 1, so seven ideographs make 14. The profile window cuts a
    // name at 14 units too: the 16 letters set below end at n.
    const std::pair<std::string, int> cases[] = {
        {"七个字的名字好", 14}, {"七个字的名字好a", 15}, {"abcdefghijklmn", 14}, {"", 0}};
    for (const auto& [name, units] : cases) EXPECT_EQ(ChangeName::NameUnits(name), units) << name;
    EXPECT_EQ(UserInfoHead::HeadUrl("fish_head_clown"),
              "https://images.fishhall.example/kr2d/avatar/fish_head_clown.png");

    Me::name = "abcdefghijklmnop";
    Me::showChat = false;
    UserInfo::Open();
    WaitFor("user_info");
    Step();
    EXPECT_EQ(TextOf("user_info/name/text"), "abcdefghijklmn");
    EXPECT_FALSE(Find("user_info/window_body/name")->At("icon")->IsActiveSelf());
    EventCenter::Trigger(Events::EVT_USER_FREE_CHG_NAME, 0);
    Step();
    EXPECT_FALSE(IsShown("user_name"));
}

// Sharing

TEST_F(PlayerWindows, AQrCodeFillsItsPictureAndNeedsOne) {
    const std::vector<uint32_t> colours = ShareQRCode::Encode("https://fishhall.example/invite?from=10001", 100, 100);
    ASSERT_EQ(colours.size(), 10000u);
    EXPECT_EQ(colours.front(), 0xffffffffu);  // The margin.
    // A finder square sits in each corner but the lower right one.
    const auto at = [&](int x, int y) { return colours[static_cast<size_t>(y) * 100 + x]; };
    // 33 modules share 100 pixels, about 3 each. A finder square is 7 modules wide and starts
    // after the margin of 2, so its middle lies at 5.5 modules, near pixel 16. 99 - 16 mirrors
    // that on the far side.
    const int inside = 16;  // In version 3 (29 modules and a margin of 2 each side), the middle of the square.
    EXPECT_EQ(at(inside, inside), 0xff000000u);
    EXPECT_EQ(at(99 - inside, inside), 0xff000000u);
    EXPECT_EQ(at(inside, 99 - inside), 0xff000000u);

    const Ref<ShareQRCode> code = Build("ShareQRCode: {}")->Get<ShareQRCode>();
    try {
        code->OnCreateQRCode("invite");
        // ADD_FAILURE doesn't throw, so the catch block below can't swallow it when the call
        // returns normally.
        ADD_FAILURE() << "no picture, no code";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "invite RawImage is Null");
    }
    // The dot names the node itself, whose RawImage takes the code. The texture's 256 pixels are
    // independent of the node's size of 120.
    const Ref<ShareQRCode> shown = Build("RawImage: {}\nShareQRCode: {image: .}")->Get<ShareQRCode>();
    shown->OnCreateQRCode("invite");
    EXPECT_EQ(shown->encoded->Width(), 256);
    EXPECT_EQ(shown->GetNode()->Size(), (Vec2{120, 120}));
    EXPECT_EQ(shown->QrCodeStr, "invite");
}

// Only a moment that the server marks with a type above 0 offers the rating prompt.
TEST_F(PlayerWindows, OnlyAMomentMarkedAbove0OffersTheRating) {
    for (const auto& [popType, offered] : {std::pair{-1, false}, std::pair{0, false}, std::pair{9, true}}) {
        SCOPED_TRACE(popType);
        NetCenter::OnRecv(
            Parse(Format("{{'cmd': 'game', 'result': {{'action': 'pop_tu_cao', 'popType': {0}}}}}", popType)));
        NetCenter::Update();
        const Ref<Rating> prompt = Rating::OpenIfAsked();
        EXPECT_EQ(bool(prompt), offered);
        if (prompt) Destroy(prompt->GetNode());
        // The source is static and outlives the prompt, so it is put back for the next case and
        // for later tests.
        Rating::source = Rating::Source::None;
        Step();
    }
}

}  // namespace
}  // namespace Fish
