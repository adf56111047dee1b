#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/activities/common/activity_btn.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/achievement_records.h"
#include "plugin/tutorial/gifts/growth_fund.h"
#include "plugin/tutorial/gifts/online_gift_model.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"
#include "plugin/tutorial/newbie/newbie_models.h"
#include "plugin/tutorial/newbie/views/newbie_titles.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/features/event_calendar.h"
#include "standin/features/lobby.h"
#include "standin/features/newbie.h"
#include "standin/features/store.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table/table.h"
#include "standin/features/verification.h"
#include "tests/journeys/two_players.h"
#include "tests/support/expected_errors.h"

namespace Fish {
namespace {

constexpr const char* kCouponPack = "VK28K000610301";  // 60 coupons for 6 yuan.

/// A newcomer's first days against the stand-in: the three-day and growth gifts in the lobby, then the newbie tasks,
/// the lucky-packet draw and the online-time gift at a newbie table.
class NewbieJourney : public TableJourney {
protected:
    void Boot() override {
        TableJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // the platform's answers are the fish game's
    }

    NewbieJourney() {
        Rules().catchChance = 1;
        standin::Account& account = standIn->accounts.Sample();
        standin::NewbieState& newcomer = account.State<standin::NewbieState>();
        newcomer.newbie = true;
        newcomer.threeDayOffered = true;
        account.State<standin::StoreAccount>().coupons = 20;
        account.State<standin::LobbyState>().autoHallNotice = false;
        account.State<standin::Verification>().verified = true;
    }

    standin::StoreAccount& Store() { return standIn->accounts.Sample().State<standin::StoreAccount>(); }

    void CloseReward() {
        WaitFor("reward_5");
        Wait(1);
        Press("reward_5/close");
        WaitUntilGone("reward_5");
    }

    // A done task keeps its pane out until its reward is claimed; a broadcast meanwhile runs along the marquee clear of
    // the pane, every letter of it readable, at the window sizes that players use most.
    void ExpectTheMarqueeClearOfTheTaskPane(const std::string& picture) {
        SitDown();
        EXPECT_TRUE(Game::isNewbiePlayer);
        if (IsShown("online_gift")) {
            Press("online_gift/anchor/close");
            WaitUntilGone("online_gift");
        }
        FireUntil(*this, "the first task is done", [] { return NewbieTaskModel::inst()->taskInfo.isFinish; });
        WaitFor("btnFreeNewbieTask/pane/collect");
        Wait(1);
        PushBigCatchElsewhere("Barnacle Bartholomew of the Seven Seas", 1234567);
        const Ref<Node> label = WaitFor("led/bg/mask/label");
        const Rect pane = ScreenRect("btnFreeNewbieTask/pane");
        bool pictured = false;
        while (IsShown("led/bg")) {
            ASSERT_TRUE(IsShown("btnFreeNewbieTask/pane")) << "the done task's pane went";
            EXPECT_FALSE(ScreenRect("led/bg").Overlaps(pane)) << "the marquee's strip runs under the task pane";
            if (!pictured && LettersOf(label).x < ScreenRect("led/bg/mask").Center().x) {
                Screenshot(picture);
                pictured = true;
            }
            Wait(0.25f);
        }
        EXPECT_TRUE(pictured) << "the text never crossed the strip";
    }
};

JOURNEY(NewbieJourney, Newbie) {
    LogInToLobby();

    // The three-day gift greets the player in the lobby, ahead of the day's sign-in.
    WaitFor("3day_gift/get");
    EXPECT_FALSE(IsShown("popup_canvas/sign_in"));
    Wait(1);
    Screenshot("newbie_three_day");
    const int64_t goldBefore = standIn->accounts.Sample().gold;
    Press("3day_gift/get");
    WaitFor("reward_5");
    Screenshot("newbie_three_day_reward");
    CloseReward();
    WaitUntilGone("3day_gift");
    EXPECT_EQ(standIn->accounts.Sample().gold, goldBefore + 5000);
    EXPECT_TRUE(ThreeDayGiftModel::inst()->isRewardGeted);
    EXPECT_TRUE(standIn->accounts.Sample().State<standin::NewbieState>().threeDayTakenToday);
    Press(WaitFor("sign_in/close"));
    WaitUntilGone("popup_canvas/sign_in");

    // The growth gift: short of coupons, the player is offered the coupon pack that covers it, whose delivery buys the
    // package; then its own reward is claimed.
    WaitFor("growth_gift_btn");
    Press("growth_gift_btn");
    WaitFor("growth_gift/head/buy");
    Wait(0.5f);
    Screenshot("newbie_growth_gift");
    EXPECT_THAT(TextOf("growth_gift/head/value_value"), testing::MatchesRegex("[0-9]{1,3}(,[0-9]{3})+"))
        << "the worth is grouped by thousands, as the gold beside it";
    Press("growth_gift/head/buy");
    WaitForText("short of coupons");
    EXPECT_FALSE(IsShown("charge")) << "the first-charge offer, which gives no coupons";
    Press("message_box/ok");
    WaitFor("payment_sheet/sheet/frame/pay");
    EXPECT_EQ(standIn->fish.Received("store_fish/order_transaction").back().GetString("prodId"), kCouponPack);
    EXPECT_TRUE(standIn->fish.Received("growth_gift/buy").empty());
    Press("payment_sheet/sheet/frame/pay");
    WaitUntilGone("payment_sheet");
    WaitUntil("the package is bought", [&] { return Store().coupons == 20; });
    while (IsShown("message_box/ok")) Press("message_box/ok");
    WaitUntilGone("growth_gift/head/buy");
    Press("growth_gift/head/get");
    CloseReward();
    Screenshot("newbie_growth_gift_bought");
    EXPECT_EQ(standIn->accounts.Sample().State<standin::NewbieState>().packages.at(0).states.at(0), 2);
    Press("growth_gift/anchor/close");
    WaitUntilGone("growth_gift");
    WaitForServersBalances();

    // A newbie table: the task pane comes with the first shot.
    Global::currentScene = "lobby";
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); });
    EXPECT_TRUE(Game::isNewbiePlayer);
    // From its first showing to its draw, whatever the lucky packet shows stays whole inside the screen, by a margin.
    std::set<std::string> packetParts;
    beforeEachFrame = [&packetParts] {
        constexpr float kMargin = 4;
        const Rect inside = Rect::Between(Vec2{kMargin, kMargin}, Screen::Size() - Vec2{kMargin, kMargin});
        for (const char* part : {"glow", "packet", "title", "finished", "bar", "tap", "need_fire", "fire_num"})
            for (const Ref<Node>& node : FindAll(Format("btnFreeMoneyGift/{0}", part))) {
                const Rect shown = ScreenRect(node);
                EXPECT_TRUE(inside.Contains(shown.Min()) && inside.Contains(shown.Max()))
                    << "the packet's " << part << " reaches the screen's edge at " << shown.x << ", " << shown.y
                    << " to " << shown.Max().x << ", " << shown.Max().y;
                packetParts.insert(part);
            }
    };

    // The online-time gift opens by itself as its button unlocks; its first stage is claimed once its time has come.
    WaitFor("online_gift/get");
    WaitUntil(
        "the online gift is ready", [] { return OnlineGiftModel::inst()->RemainingSeconds() < 0; }, 30);
    Wait(1.5f);
    Screenshot("newbie_online_gift");
    EXPECT_THAT(TextOf("online_gift/coins/num"), testing::MatchesRegex("x[0-9]{1,3}(,[0-9]{3})+"));
    EXPECT_EQ(TextOf("online_gift/get"), Config::Str("string_lingqu"));
    const int64_t diamondsBefore = standIn->accounts.Sample().diamonds;
    Press("online_gift/get");
    WaitFor("reward_5");
    EXPECT_EQ(standIn->accounts.Sample().diamonds, diamondsBefore + 5);
    EXPECT_EQ(standIn->accounts.Sample().State<standin::NewbieState>().onlineStage, 1);
    EXPECT_EQ(OnlineGiftModel::inst()->RewardItems.size(), 4u);
    Wait(1);
    Press("reward_5/close");
    Wait(0.2f);
    Screenshot("newbie_online_gift_next");
    // The next stage waits: its button does not offer a claim, for it only closes the window.
    EXPECT_GE(OnlineGiftModel::inst()->RemainingSeconds(), 0);
    EXPECT_EQ(TextOf("online_gift/get"), Config::Str("string_btn_ok"));
    // While the reward's items fly to the seat, the gift's close button takes the first press.
    PressAt(ScreenPoint("online_gift/anchor/close"));
    WaitUntilGone("online_gift", 2);
    WaitUntilGone("reward_5");
    EXPECT_EQ(standIn->fish.Received("game/new_user_get_online_gift_reward").size(), 1u);
    WaitFor("btnOnlineGift/countdown");
    Screenshot("newbie_table");
    FireUntil(*this, "the first task is done", [] { return NewbieTaskModel::inst()->taskInfo.isFinish; });
    WaitFor("btnFreeNewbieTask/pane/collect");
    EXPECT_TRUE(Find<Button>("btnFreeNewbieTask/pane/collect")->interactable);
    Wait(1);
    Screenshot("newbie_task_done");
    // Its reward is grouped as the table writes figures, and its words are light on the blue pane.
    EXPECT_EQ(TextOf("btnFreeNewbieTask/pane/reward/count"), "x2,000");
    for (const char* words : {"btnFreeNewbieTask/pane/name", "btnFreeNewbieTask/pane/reward/count"}) {
        const Color ink = Find<Text>(words)->color;
        EXPECT_GT(std::min({ink.r, ink.g, ink.b}), 0.8f) << words << " is dark on the blue pane";
    }
    // An achievement reached meanwhile leaves the pane and its button in view.
    WaitUntilGone("toast1/back");  // The first catches' own achievements.
    WaitUntilGone("toast2/back");
    ASSERT_TRUE(IsShown("btnFreeNewbieTask/pane/collect"));
    auto reached = std::make_shared<MsgAchievementUnlock>();
    reached->title = "First Steps";
    reached->achievement_point = 10;
    reached->icon = "icon_gold2";
    EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, std::move(reached));
    WaitFor("toast1/back");
    Wait(0.5f);
    Screenshot("newbie_task_done_toast");
    // The reward's hint lights the button: the pane says "Claim" once, and its tick stands inside it, clear of the
    // button and of the task's name.
    WaitFor("btnFreeNewbieTask/pane/collect_tip", 8);
    Wait(1);
    Screenshot("newbie_task_claim_hint");
    const std::vector<std::string> paneTexts = ShownTexts("btnFreeNewbieTask/pane");
    EXPECT_EQ(std::ranges::count(paneTexts, Config::Str("string_lingqu")), 1);
    const Rect pane = ScreenRect("btnFreeNewbieTask/pane"), tick = ScreenRect("btnFreeNewbieTask/pane/stamp/mark");
    EXPECT_TRUE(tick.x >= pane.x && tick.y >= pane.y && tick.Max().x <= pane.Max().x && tick.Max().y <= pane.Max().y);
    for (const char* beside : {"btnFreeNewbieTask/pane/collect", "btnFreeNewbieTask/pane/name"})
        EXPECT_FALSE(tick.Overlaps(ScreenRect(beside))) << beside;
    for (const char* beside : {"btnFreeNewbieTask/pane", "game_ui_weapon_upgrade/card"})
        EXPECT_FALSE(Overlap(Find("toast1/back"), Find(beside))) << beside;
    EXPECT_LE(ScreenPoint("btnFreeNewbieTask/pane/goal", {1, 0.5f}).x,
              ScreenPoint("btnFreeNewbieTask/pane/name", {0, 0.5f}).x)
        << "the task's picture stays beside its name";
    // The achievements open meanwhile: their banner leaves the pane and its button in view.
    standIn->fish.Push("game", {{"action", "achievement_open"}});
    WaitFor("achievement_unlock/go/title");
    Wait(0.5f);
    Screenshot("newbie_task_done_achievements_open");
    for (const char* covered : {"btnFreeNewbieTask/pane", "game_ui_weapon_upgrade/card"})
        if (IsShown(covered)) EXPECT_FALSE(Overlap(Find("achievement_unlock/go"), Find(covered))) << covered;
    // The fire hint, back after a while without a shot, leaves the pane and its Claim in view, and a touch on its
    // caption is one on the sea.
    const Ref<PlayerGuide> guide = Scene::FindComponent<PlayerGuide>();
    guide->ShowFireTips();
    Step();
    Screenshot("newbie_task_done_fire_hint");
    for (const char* hint : {"ui_yindao_kaipao_tishi/back", "ui_yindao_click/hand", "ui_yindao_click/ring"})
        for (const char* control : {"btnFreeNewbieTask/pane", "skill_bar/column"})
            EXPECT_FALSE(Overlap(Find(hint), Find(control))) << hint << " covers " << control;
    PressAt(ScreenPoint("ui_yindao_kaipao_tishi/back"));
    EXPECT_FALSE(guide->IsFireHintShown());
    const int64_t goldBeforeTask = standIn->accounts.Sample().gold;
    Press("btnFreeNewbieTask/pane/collect");
    WaitUntil("the next task comes", [] { return NewbieTaskModel::inst()->taskInfo.taskId == 1002; });
    EXPECT_FALSE(WaitFor("btnFreeNewbieTask/pane/collect")->Get<Button>()->interactable)
        << "the next task is not done yet";
    EXPECT_EQ(standIn->accounts.Sample().State<standin::NewbieState>().task, 1);
    EXPECT_GE(standIn->accounts.Sample().gold, goldBeforeTask + 2000 - 5000);  // Shots cost gold meanwhile.
    // Its target, a drill crab, is marked on the field when one comes.
    standin::Tables::Of(*standIn.Lock()).open.at(0)->Spawn("special_drill");
    WaitFor("1401/target_mark", 10);
    Wait(2);
    Screenshot("newbie_task_next");
    // Left alone, the pane slides back to its icon and goes: the icon need not stand at the screen's edge, so a
    // pane left at its hidden place would lie beside it on a wide screen.
    WaitUntilGone("btnFreeNewbieTask/pane", 8);
    EXPECT_TRUE(IsShown("btnFreeNewbieTask/icon"));

    // The lucky-packet draw, once enough chips have been shot.
    FireUntil(*this, "a draw is ready", [] {
        const auto draw = NewbieReward::inst();
        return NewbieReward::isShowNewbieTask && draw->hasCostConfig && draw->needCostChip <= 0;
    });
    WaitFor("btnFreeMoneyGift/tap");
    // A big catch elsewhere runs across the marquee under the packet, clear of its bar and words.
    PushBigCatchElsewhere("Barnacle", 123456);
    WaitFor("led/bg/mask/label");
    Wait(0.5f);
    Screenshot("newbie_draw_ready");
    for (const char* part :
         {"btnFreeMoneyGift/title", "btnFreeMoneyGift/packet", "btnFreeMoneyGift/bar", "btnFreeMoneyGift/tap"})
        EXPECT_FALSE(Overlap(Find(part), Find("led/bg"))) << part << " hangs into the marquee";
    beforeEachFrame = nullptr;
    EXPECT_THAT(packetParts, testing::IsSupersetOf({"glow", "packet", "title", "bar", "tap", "need_fire"}));
    Press("btnFreeMoneyGift/packet");
    WaitFor("newbie_reward_view/foot/draw");
    Wait(0.5f);
    Screenshot("newbie_draw_window");

    // The server counts too few shots: the tip says so, nothing is drawn, and the draw may be pressed again.
    const float shownBefore = NewbieReward::rewardNum;
    standIn->fish.Intercept("table_call2/new_user_fowfmpqft_lottery", [](standin::Request& request) {
        request.ReplyAs("game", {{"action", "new_user_fowfmpqft_lottery"}, {"code", 3}});
    });
    WaitForReply(Messages::new_user_fowfmpqft_lottery, [this] { Press("newbie_reward_view/foot/draw"); });
    WaitForText(Config::Str("开火数不足"));
    Wait(0.5f);
    Screenshot("newbie_draw_refused");
    EXPECT_FALSE(IsShown("newbie_reward_pop2")) << "a refused draw wins nothing";
    EXPECT_EQ(standIn->accounts.Sample().State<standin::NewbieState>().draws[28001].drawn, 0);
    EXPECT_FLOAT_EQ(NewbieReward::rewardNum, shownBefore);

    Press("newbie_reward_view/foot/draw");
    WaitFor("newbie_reward_pop2", 20);
    Screenshot("newbie_draw_won");
    WaitForRequest("table_call2/new_user_fowfmpqft_info", 1, 15);
    WaitUntilGone("newbie_reward_pop2", 10);
    const standin::NewbieState drawn = standIn->accounts.Sample().State<standin::NewbieState>();
    EXPECT_EQ(drawn.draws.at(28001).drawn, 1);
    EXPECT_FLOAT_EQ(NewbieReward::rewardNum, static_cast<float>(drawn.drawSum));
    EXPECT_THAT(LoggedLines(engine::LogLevel::Warning),
                testing::Not(testing::Contains(testing::HasSubstr("OnBtnEffectEnd"))))
        << "the end of a won draw is a normal run";
    Screenshot("newbie_draw_after");
    Press("newbie_reward_view/anchor/close");
    WaitUntilGone("newbie_reward_view");

    // Closed while its light runs, the window still says what the next draw won.
    FireUntil(*this, "the next draw is ready", [] { return NewbieReward::inst()->needCostChip <= 0; });
    Press(WaitFor("btnFreeMoneyGift/packet"));
    Press(WaitFor("newbie_reward_view/foot/draw"));
    WaitUntil("the light runs", [] { return Find<NewbieRewardMain>("newbie_reward_view")->isLottery; });
    Press("newbie_reward_view/anchor/close");
    WaitFor("newbie_reward_pop2");
    EXPECT_EQ(TextOf("newbie_reward_pop2/card/amount"), NewbieRewardMain::Yuan(NewbieReward::rwd));
    WaitForRequest("table_call2/new_user_fowfmpqft_info", 2, 15);
    WaitUntilGone("newbie_reward_pop2", 10);

    WaitForServersBalances();
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// The growth fund, from the lobby's button: a level's free reward, the fund bought with coupons that the payment sheet
/// buys first, and a level's reward of the fund.
JOURNEY(NewbieJourney, NewbieTaskPaneLeavesTheMarqueeReadable) {
    ExpectTheMarqueeClearOfTheTaskPane("newbie_task_pane_and_marquee");
}

JOURNEY(NewbieJourney, NewbieTaskPaneLeavesTheMarqueeReadableAt1440) {
    const ScreenOfSize screen(1440, 810);
    ExpectTheMarqueeClearOfTheTaskPane("newbie_task_pane_and_marquee_1440");
}

// A finger that comes down on the sea while the online gift's window shrinks away fires for as long as it is held.
JOURNEY(NewbieJourney, AHoldBegunAsTheOnlineGiftClosesFires) {
    SitDown();
    ASSERT_TRUE(Game::isNewbiePlayer);
    WaitFor("online_gift/anchor/close");
    Wait(1);
    Press("online_gift/anchor/close");
    ASSERT_TRUE(IsShown("online_gift")) << "the window shrinks away before it goes";
    FingerDown(ScreenPoint("Canvas/touch", {0.5f, 0.55f}));
    WaitUntilGone("online_gift", 2);
    const size_t shotsAtClose = standIn->fish.Received("fire_verify").size();
    Wait(3);
    const size_t held = standIn->fish.Received("fire_verify").size() - shotsAtClose;
    FingerUp();
    EXPECT_GE(held, 5u) << "the held finger fired " << held << " shots in three seconds";
}

JOURNEY(NewbieJourney, GrowthFund) {
    standin::EventCalendar::Set(*standIn.Lock(), "grow_up_fund", true);
    standIn->accounts.Sample().State<standin::NewbieState>().threeDayOffered = false;
    LogInToQuietLobby();
    WaitUntil("the activity pages are on the device", [] { return !Find<ActivityBtn>("activity_entry")->syncing; });
    WaitFor("btnGrowth");
    Wait(0.5f);
    Screenshot("growth_fund_lobby");
    Press("btnGrowth");
    WaitForRequest("game/grow_up_fund_list");
    WaitFor("activity/anchor/window_body/page/growth_big_gift/levels/viewport/content/level/up/claim");
    EXPECT_EQ(TextOf("activity/anchor/window_body/tabs/column/tab_12/label"), "Growth fund");
    EXPECT_TRUE(Find<engine::Toggle>("activity/anchor/window_body/tabs/column/tab_12")->IsOn());
    Wait(1);
    Screenshot("growth_fund_page");
    // The chosen tab is scrolled into sight.
    const engine::Rect tabs = ScreenRect("activity/anchor/window_body/tabs"),
                       tab = ScreenRect("activity/anchor/window_body/tabs/column/tab_12");
    EXPECT_TRUE(tabs.Contains(tab.Min()) && tabs.Contains(tab.Max() - engine::Vec2{1, 1}));

    // A free reward of a level that the cannon has reached.
    const int64_t diamonds = standIn->accounts.Sample().diamonds;
    Press(FindAll("growth_big_gift/levels/viewport/content/level/up/claim").front());
    CloseReward();
    EXPECT_EQ(standIn->accounts.Sample().diamonds, diamonds + 10);

    // Before the fund is bought, each of its cards carries a padlock.
    const size_t levels = FindAll("growth_big_gift/levels/viewport/content/level").size();
    ASSERT_GT(levels, 1u);
    EXPECT_EQ(FindAll("growth_big_gift/levels/viewport/content/level/fund/locked/lock").size(), levels);

    // 20 coupons are too few: the store offers the coupons that are missing, the payment sheet buys them, and the fund
    // is then ordered with them by itself.
    Press("growth_big_gift/buy");
    WaitFor("buy/purchase");
    Wait(0.5f);
    Screenshot("growth_fund_buy");
    {
        // The window promises what the fund's levels pay, good by good.
        std::map<std::string, int> paid, promised;
        for (const MsgGrowUpItemData& level : ActivityGrowthBigGift::inst()->growUpFundReward)
            if (level.valid) paid[level.itemIcon] += ParseInt(level.itemCount.substr(1));
        for (const Ref<engine::Node>& slot : Find("buy/anchor/window_body/rewards")->ChildrenView()) {
            std::string count = slot->Find("num")->Get<engine::Text>()->text;
            std::erase(count, ',');
            promised[slot->Find("icon")->Get<engine::Image>()->sprite->name] += ParseInt(count.substr(1));
        }
        EXPECT_EQ(promised, paid);
    }
    Press("buy/purchase");
    Press(WaitFor("message_box/ok"));
    Press(WaitFor("payment_sheet/sheet/frame/pay"));
    WaitUntilGone("payment_sheet");
    WaitUntil("the fund is bought", [] { return ActivityGrowthBigGift::inst()->isUnlock; });
    EXPECT_TRUE(standIn->accounts.Sample().State<standin::StoreAccount>().bought["VK28TEXGUF0198001"] > 0);
    EXPECT_EQ(Store().coupons, 20) << "the fund took the coupons that the payment bought";
    // The coupons' delivery and the fund's each say so in a box of their own.
    EXPECT_TRUE(ShowsText("You received 1,980 coupons."));
    for (size_t boxes = FindAll("message_box/ok").size(); boxes > 0; boxes = FindAll("message_box/ok").size()) {
        Press(FindAll("message_box/ok").back());
        WaitUntil("the box has closed", [boxes] { return FindAll("message_box/ok").size() < boxes; });
    }
    WaitUntilGone("buy/purchase");
    Press("buy/anchor/close");
    WaitFor("growth_big_gift/levels/viewport/content/level/fund/claim");
    Wait(1);
    Screenshot("growth_fund_unlocked");
    EXPECT_TRUE(FindAll("growth_big_gift/levels/viewport/content/level/fund/locked/lock").empty());
    Press(FindAll("growth_big_gift/levels/viewport/content/level/fund/claim").front());
    CloseReward();
    EXPECT_EQ(standIn->accounts.Sample().Count(3101), 10 + 5);

    // The rest at once: every good on each page of the reward shows its picture, the crystals' too.
    const int64_t blueCrystals = standIn->accounts.Sample().Count(3112);
    Press("growth_big_gift/get_all");
    std::set<std::string> pictures;
    WaitUntil("the reward", [] { return IsShown("reward") || IsShown("reward_5"); });
    while (IsShown("reward") || IsShown("reward_5")) {
        const std::string name = IsShown("reward") ? "reward" : "reward_5";
        const Ref<engine::Node> page = Find(name);
        Wait(0.5f);
        Screenshot(Format("growth_fund_get_all_{0}", pictures.size()));
        for (const Ref<GameRewardItem>& good : page->GetAllInChildren<GameRewardItem>()) {
            const Ref<engine::Image> icon = good->icon;
            EXPECT_TRUE(icon->sprite) << good->GetNode()->Path() << " shows no picture";
            if (icon->sprite) pictures.insert(icon->sprite->name);
        }
        Press(name + "/close");
        WaitUntil("the page has closed", [&page] { return !page; });
    }
    for (const char* crystal : {"icon_crytal_purple", "icon_crystal_blue", "icon_crytal_yellow", "icon_crytal_red"})
        EXPECT_TRUE(pictures.contains(crystal)) << crystal;
    EXPECT_EQ(standIn->accounts.Sample().Count(3112), blueCrystals + 2) << "a quarter of the x80 level's crystals";
    WaitForServersBalances();
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// Past the newbie tables, in the first ordinary room: the newbie task and the lucky packet show in the table's title
/// bar, a new task announces itself with its lettering, and a finished task is collected from its title.
JOURNEY(NewbieJourney, NewbieTitles) {
    constexpr int kOrdinaryRoom = 28003;
    standIn->accounts.Sample().State<standin::NewbieState>().threeDayOffered = false;
    standIn->accounts.Sample().gold = 500'000;
    standIn->accounts.Sample().weaponId = 2127;  // the room's least cannon
    SitDown(kOrdinaryRoom);
    EXPECT_FALSE(Game::isNewbiePlayer);

    // The lettering of a new task comes first, and hands over to the task's title.
    WaitFor("eff_rwks_ziti");
    Screenshot("newbie_title_lettering");
    WaitFor("task_title/titles/newbie_task_title/panel/name", 10);
    WaitUntilGone("eff_rwks_ziti");
    Wait(0.5f);
    Screenshot("newbie_task_title");
    EXPECT_EQ(Find("task_title/titles/newbie_task_title/panel/bar/label")->Get<Text>()->text, "0/5");
    EXPECT_EQ(TextOf("task_title/titles/newbie_task_title/panel/reward/count"), "x2,000");

    FireUntil(*this, "the first task is done", [] { return NewbieTaskModel::inst()->taskInfo.isFinish; });
    // With the packet's draw ready too, the bar stays on it; its switch turns to the task.
    if (IsShown("level_up/card/get")) {
        Press("level_up/card/get");
        WaitUntilGone("level_up/card/get");
    }
    if (!IsShown("task_title/titles/newbie_task_title")) Press("task_title/switch");
    WaitFor("task_title/titles/newbie_task_title/panel/collect/button");
    Wait(1);
    Screenshot("newbie_task_title_done");
    const int64_t goldBefore = standIn->accounts.Sample().gold;
    Press("task_title/titles/newbie_task_title/panel/collect/button");
    WaitUntil("the next task comes", [] { return NewbieTaskModel::inst()->taskInfo.taskId == 1002; });
    EXPECT_EQ(standIn->accounts.Sample().State<standin::NewbieState>().task, 1);
    EXPECT_GT(standIn->accounts.Sample().gold + 20'000, goldBefore + 2000);  // Shots cost gold meanwhile.

    // The next task is announced the same way; its target, a drill crab, is marked on the field when one comes, and
    // only such a catch counts.
    WaitFor("eff_rwks_ziti", 10);
    WaitUntilGone("eff_rwks_ziti", 10);
    Wait(0.5f);
    if (!IsShown("task_title/titles/newbie_task_title")) Press("task_title/switch");
    WaitFor("task_title/titles/newbie_task_title/panel/goal/fish", 5);
    EXPECT_EQ(Find("task_title/titles/newbie_task_title/panel/name")->Get<Text>()->text, "Catch a Drill Crab");
    EXPECT_EQ(Find("task_title/titles/newbie_task_title/panel/bar/label")->Get<Text>()->text, "0/1");
    standin::Tables::Of(*standIn.Lock()).open.at(0)->Spawn("special_drill");
    WaitFor("1401/target_mark", 10);
    Wait(0.5f);
    Screenshot("newbie_task_title_next");

    // The lucky packet's title: shots still needed, then a draw ready, which opens the draw window.
    WaitUntil("the packet is on offer", [] { return NewbieReward::isShowNewbieTask; });
    FireUntil(*this, "a draw is ready", [] {
        const auto draw = NewbieReward::inst();
        return draw->hasCostConfig && draw->needCostChip <= 0;
    });
    if (!IsShown("task_title/titles/newbie_reward_title")) Press("task_title/switch");
    WaitFor("task_title/titles/newbie_reward_title/panel/tap", 10);
    Wait(0.5f);
    Screenshot("newbie_reward_title_ready");
    Press("task_title/titles/newbie_reward_title/panel/packet");
    WaitFor("newbie_reward_view/foot/draw");
    Press("newbie_reward_view/anchor/close");
    WaitUntilGone("newbie_reward_view");
    WaitForServersBalances();
}

}  // namespace
}  // namespace Fish
