#include <regex>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "host/startup/sdk/sdk_context.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/activities/gifts/magic_box/activity_magic_box.h"
#include "plugin/activities/gifts/magic_box/all_magic_data.h"
#include "plugin/activities/gifts/pearl/pearl_gift_data.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/players.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/shop_data.h"
#include "plugin/shop/windows/shop.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/free_coins.h"
#include "standin/features/magic_box.h"
#include "standin/features/pearl_gift.h"
#include "standin/features/store.h"
#include "standin/features/table/game_tables.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

// 30 yuan, 330,000 gold and 33,000 of bonus; the lucky wheel may raise the 330,000.
constexpr const char* kGoldPack = "VK28C003010103";
constexpr float kSpinSeconds = 30;
constexpr const char* kLobbyGold = "lobby/top/gold/num";

/// The gifts and draws: the lucky wheel after a purchase of gold, the magic box, and at a table the pearl gift's
/// tasks and the relic gift that a bankruptcy offers. Each has a refusal first, which changes nothing shown.
class GiftsJourney : public TableJourney {
protected:
    void Boot() override {
        TableJourney::Boot();
        Host::SdkContext::inst.isInFish = [] { return true; };  // the platform's answers are the fish game's
    }

    standin::StoreAccount& Store() { return standIn->accounts.Sample().State<standin::StoreAccount>(); }

    void WaitForServersBalances() {
        WaitUntil(
            "the server's balances",
            [this] {
                const standin::Account account = standIn->accounts.Sample();
                const HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
                return shown.gold == account.gold && shown.diamond == account.diamonds &&
                       shown.conch == Store().coupons && shown.locking == account.Count(3101) &&
                       shown.fury == account.Count(3104);
            },
            60);
    }

    void PressOk() {
        Press("message_box/ok");
        WaitUntilGone("message_box");
    }

    void PayOnTheSheet() {
        WaitFor("payment_sheet/sheet/frame/pay");
        Press("payment_sheet/sheet/frame/pay");
        WaitUntilGone("payment_sheet");
    }

    void WaitOutTheReward() { WaitUntilGone("reward_5", 30); }

    /// How far the centre of a node lies beside the vertical through another's, in screen points.
    static float Beside(const Ref<Node>& node, const Ref<Node>& centre) {
        const auto middle = [](const Ref<Node>& of) {
            const Rect rect = of->LocalRect();
            return Canvas::LocalToScreen(of, rect.Min() + rect.Size() * 0.5f);
        };
        return std::abs(middle(node).x - middle(centre).x);
    }

    static std::optional<Vec2> AimPoint() {
        const Vec2 screen = Screen::Size();
        for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
            const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
            // Clear of the docks on both sides and of the seats' panels below.
            if (point.x > screen.x * 0.2f && point.y > screen.y * 0.25f && point.x < screen.x * 0.6f &&
                point.y < screen.y * 0.75f)
                return Vec2{point.x, point.y};
        }
        return std::nullopt;
    }

    /// Fires at the fish until `done`.
    void FireUntil(std::string_view what, const std::function<bool()>& done) {
        WaitUntil(
            "a fish swims where it can be aimed at", [] { return AimPoint().has_value(); }, 60);
        FingerDown(*AimPoint());
        for (int frame = 1; !done(); ++frame) {
            if (frame > 40 * 120) FAIL() << "not " << what << " in two minutes of firing";
            Step();
            if (frame % 20 == 0) {
                FingerUp();
                Step();
                FingerDown(AimPoint().value_or(Screen::Size() / 2));
            }
        }
        FingerUp();
    }

    void LuckyWheel();
    void MagicBox();
    void PearlTasks();
    void RelicGift();
};

void GiftsJourney::LuckyWheel() {
    WaitUntil("the catalogue", [] { return ShopData::inst.CheckIsProductExist(kGoldPack); });
    // The lobby's title says the wheel runs and leads to the gold, whose packs that offer a spin are marked.
    EXPECT_TRUE(IsShown("lobby/lucky_wheel_title"));
    Press("lobby/lucky_wheel_title");
    Press(WaitFor("charge/anchor/close"));  // The first-charge offer comes before the shop.
    Press(WaitFor("shop/tabs/gold"));
    WaitFor("shop_item");
    Wait(0.5f);
    Screenshot("draws_wheel_shop");
    const std::vector<Ref<Node>> rows = FindAll("shop_item");
    const auto pack = std::ranges::find(rows, kGoldPack, [](const Ref<Node>& row) { return row->Get<ShopItem>()->id; });
    ASSERT_NE(pack, rows.end());
    EXPECT_TRUE((*pack)->Find("lucky_wheel")->IsActiveInHierarchy()) << "the pack offers a spin";
    // The mark is named, inside its card and beside the bonus ribbon.
    const Rect card = ScreenRect(*pack), mark = ScreenRect((*pack)->FindDescendant("caption"));
    EXPECT_TRUE(mark.x >= card.x && mark.Max().x <= card.Max().x) << "the mark's name runs off its card";
    EXPECT_FALSE(mark.Overlaps(ScreenRect((*pack)->Find("addition"))));
    Press(Format("shop_item[{0}]/buy", pack - rows.begin()));
    PayOnTheSheet();
    WaitFor("lucky_wheel_message_box");
    // The pack's gold with the bonus of a tenth that its card shows.
    EXPECT_TRUE(ShowsText("363,000")) << testing::PrintToString(ShownTexts("lucky_wheel_message_box"));
    Wait(0.5f);
    Screenshot("draws_wheel_box");
    Press("lucky_wheel_message_box/ok");
    WaitFor("lucky_wheel_start/right/buy");
    Wait(1);
    EXPECT_EQ(TextOf("lucky_wheel_start/right/gold/num"), Utils::AbbrWanGreatThan10000(330000));
    EXPECT_EQ(TextOf("lucky_wheel_start/right/buy/price"), "50");
    EXPECT_EQ(TextOf("wheel/centre/num"), "300%");
    Wait(0.5f);
    Screenshot("draws_wheel_offer");

    // 45 coupons of 50: the top-up first, asked at once, whose delivery buys the spin by itself; the server refuses it.
    Press("lucky_wheel_start/right/buy");
    WaitForText("Top up now, and the spin of the lucky wheel is bought");
    EXPECT_FALSE(ShowsText("Spend 50 coupons")) << "the player is asked to spend coupons that he lacks";
    standIn->fish.Refuse("game/luck_roulette_buy");
    PressOk();
    PayOnTheSheet();
    WaitForRequest("game/luck_roulette_buy");
    Wait(1);
    Wait(0.5f);
    Screenshot("draws_wheel_refused");
    PressOk();  // the delivery of the coupons
    EXPECT_EQ(ActivityLuckyWheelModel::activityStep, ActivityLuckyWheelModel::kOffered);
    EXPECT_TRUE(IsShown("lucky_wheel_start/right/buy")) << "a refused spin leaves the offer as it was";
    EXPECT_FALSE(IsShown("lucky_wheel_start/result/card"));
    WaitForServersBalances();

    // Now the coupons are there: the spin, and its result under the needle. The server pays the raise with the
    // purchase of the spin, and the lobby shows it with the reward, not before.
    const int64_t gold = HandlerPlayerProperty::inst()->gold;
    const std::string lobbyGold = TextOf(kLobbyGold);
    Press("lucky_wheel_start/right/buy");
    PressOk();
    WaitUntil("the spin is bought", [] { return ActivityLuckyWheelModel::activityStep == 2; });
    Wait(70);  // a player who takes their time before the spin
    EXPECT_GT(standIn->accounts.Sample().gold, gold);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold) << "the raise showed before the wheel turned";
    Press("lucky_wheel_start/bottom/start");
    // A word that comes while the wheel turns waits beneath it.
    Wait(1);
    MessageBox::Inst()->Show("You received 60 coupons.");
    Step();
    EXPECT_LT(Find("message_box")->SiblingIndex(), Find("lucky_wheel_start")->SiblingIndex())
        << "a box over the turning wheel";
    Wait(5);
    Wait(0.5f);
    Screenshot("draws_wheel_spinning");
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold) << "the raise showed while the wheel turned";
    EXPECT_EQ(TextOf(kLobbyGold), lobbyGold);
    WaitFor("lucky_wheel_start/result/card", kSpinSeconds);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold) << "the raise showed before the reward";
    const int ring = ActivityLuckyWheelModel::resultRound;
    const char* rings[] = {"outer", "middle", "inner"};
    if (ring < 3) {
        const Ref<Node> sector =
            Find(Format("wheel/{0}/s{1}/label", rings[ring], ActivityLuckyWheelModel::resultIndex));
        const Ref<Node> best = sector->Parent()->Find("best");
        EXPECT_LT(Beside(sector->IsActiveSelf() ? sector : best, Find("wheel/centre")), 6)
            << "the result's sector stops under the needle";
    }
    EXPECT_EQ(TextOf("lucky_wheel_start/result/card/gold"), "330,000");
    Wait(0.5f);
    Screenshot("draws_wheel_result");
    WaitFor("reward_5", 20);
    Wait(0.5f);
    Screenshot("draws_wheel_reward");
    EXPECT_FALSE(IsShown("lucky_wheel_start"));
    // The reward tells the purchase, its raise and the spin's extra; the lobby rises by what the server paid.
    const int64_t paid = standIn->accounts.Sample().gold - gold;
    const int raise = *ActivityLuckyWheelModel::ResultValue();
    EXPECT_EQ(paid, int64_t{330000} * raise / 100 + ActivityLuckyWheelModel::otherAddGold);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, gold + paid);
    WaitOutTheReward();
    WaitUntil("the wheel's end is told", [] { return ActivityLuckyWheelModel::activityStep == 0; });
    PressOk();  // The word waited for the wheel.
    WaitForServersBalances();
}

void GiftsJourney::MagicBox() {
    // Two quick taps: the second after the first's answer, while the prizes that open the window are on their way.
    standIn->fish.Delay("game/get_magicbox_rewards", 1);
    const Ref<MagicBoxButton> button = Find<MagicBoxButton>("btnMagicBox");
    button->OnBtnClick();
    WaitForRequest("game/get_magicbox_rewards");
    ASSERT_FALSE(IsShown("activity_magicbox"));
    button->OnBtnClick();
    WaitFor("activity_magicbox/draw");
    Wait(1);
    EXPECT_EQ(FindAll("activity_magicbox").size(), 1u) << "two quick presses open one window";
    const auto draws = [this] { return standIn->accounts.Sample().State<standin::MagicBox>().draws; };
    const int before = draws();
    EXPECT_GE(before, 2);
    EXPECT_EQ(TextOf("activity_magicbox/draw/badge/num"), Format("{0} left", before));
    Wait(0.5f);
    Screenshot("draws_magic_box");

    // A refused draw: the button is free again and nothing is won.
    standIn->fish.Refuse("game/magicbox_slot");
    Press("activity_magicbox/draw");
    WaitForRequest("game/magicbox_slot");
    Wait(1);
    EXPECT_EQ(draws(), before);
    EXPECT_EQ(TextOf("activity_magicbox/draw/badge/num"), Format("{0} left", before));
    for (int slot = 1; slot <= 30; ++slot) EXPECT_FALSE(IsShown(Format("activity_magicbox/slot{0}/mask", slot)));

    Press("activity_magicbox/draw");
    WaitForRequest("game/magicbox_slot", 2);
    Wait(1.5f);
    Wait(0.5f);
    Screenshot("draws_magic_box_drawing");
    WaitFor("reward_5", 10);
    const std::vector<int> won = standIn->accounts.Sample().State<standin::MagicBox>().used;
    ASSERT_EQ(won.size(), 1u);
    EXPECT_TRUE(IsShown(Format("activity_magicbox/slot{0}/mask", won[0])));
    Wait(0.5f);
    Screenshot("draws_magic_box_won");
    WaitOutTheReward();
    WaitForServersBalances();
    Wait(1);
    EXPECT_EQ(draws(), before - 1);
    EXPECT_EQ(TextOf("activity_magicbox/draw/badge/num"), Format("{0} left", before - 1));
    Press("activity_magicbox/close");
    WaitUntilGone("activity_magicbox");
}

void GiftsJourney::PearlTasks() {
    WaitFor("btnPearlGift");
    // The panel beside the button hides itself a while after each change, and keeps its text.
    const auto shownCount = [] { return Find("btnPearlGift")->Find("progress_bg/bar/count")->Get<Text>()->text; };
    WaitUntil("the task is shown", [&] { return shownCount() == "9/10"; });
    FireUntil("the task is full",
              [this] { return standIn->accounts.Sample().State<standin::PearlGift>().pearls >= 10; });
    WaitUntil(
        "the bar is full", [&] { return shownCount() == "10/10"; }, 20);
    WaitFor("btnPearlGift/progress_bg/img_icon_bg/jinkuang");
    Wait(0.5f);
    Screenshot("draws_pearl_full");
    for (const char* skill :
         {"skill_bar/freeze/caption", "skill_bar/summon/caption", "skill_bar/summon", "skill_bar/fury/caption"})
        EXPECT_FALSE(Overlap(Find("btnPearlGift/progress_bg"), Find(skill))) << "the task's panel covers " << skill;

    standIn->fish.Refuse("game/peal_present_reward");
    Press("btnPearlGift/progress_bg/img_icon_bg");
    WaitForRequest("game/peal_present_reward");
    Wait(1);
    EXPECT_EQ(shownCount(), "10/10") << "a refused claim changes nothing";
    EXPECT_GT(PearlGiftData::inst()->CountdownSec(), 0) << "nor ends the activity";
    EXPECT_FALSE(IsShown("reward_5"));

    Press("btnPearlGift/progress_bg/img_icon_bg");
    WaitFor("reward_5");
    Wait(0.5f);
    Screenshot("draws_pearl_reward");
    WaitOutTheReward();
    WaitUntil(
        "the next task starts from nothing", [&] { return shownCount() == "0/15"; }, 10);
    Press("btnPearlGift");
    WaitFor("activity_pearlgift_game");
    Wait(1);
    EXPECT_EQ(TextOf("activity_pearlgift_game/bar/count"), "0/15");
    // Under a day left, the countdown is of hours alone, without a count of no days.
    ASSERT_LT(PearlGiftData::inst()->CountdownSec(), 86400);
    EXPECT_TRUE(std::regex_match(TextOf("activity_pearlgift_game/time"),
                                 std::regex{"Ends in [0-2][0-9]:[0-5][0-9]:[0-5][0-9]"}))
        << TextOf("activity_pearlgift_game/time");
    Wait(0.5f);
    Screenshot("draws_pearl_window");
    Back();
    WaitUntilGone("activity_pearlgift_game");
    WaitForServersBalances();
}

void GiftsJourney::RelicGift() {
    Rules().catchChance = 0;
    {
        auto servers = standIn.Lock();
        standin::Account& account = servers->accounts.Sample();
        account.gold = 2 * standin::WeaponCost(Game::players->me()->curWeapon.weaponId);
        standin::SendUserInfo(*servers->fish.SessionOf(account.userId));
    }
    FireUntil("bankrupt", [] { return IsShown("activity_pearlgift_bankrupt"); });
    WaitFor("activity_pearlgift_bankrupt/gift1/btn_buy");
    Wait(1);
    EXPECT_EQ(TextOf("activity_pearlgift_bankrupt/gift1/btn_buy/txt_price"), "50");
    EXPECT_EQ(TextOf("activity_pearlgift_bankrupt/gift1/txt_timeUse"), "1/1");
    Wait(0.5f);
    Screenshot("draws_relic_gift");
    // The side button's countdown keeps clear of its caption.
    WaitUntil("the button counts down", [] { return !TextOf("btnPearlBankrupt/time").empty(); });
    EXPECT_FALSE(LettersOf(Find("btnPearlBankrupt/time")).Overlaps(LettersOf(Find("btnPearlBankrupt/label"))))
        << "the countdown crosses the caption";

    // Locked: the free pack only shakes its lock.
    standIn->fish.ForgetReceived();
    Press("activity_pearlgift_bankrupt/gift2/btn_free");
    Step(10);
    EXPECT_TRUE(standIn->fish.Received("game/peal_present_free_discount_rewards").empty());

    // Too few coupons: a pack of them is paid for first, and buys the relic pack as it comes. The word of the coupons
    // and the pack's rewards come together; the rewards, which close by themselves, show over the word.
    {
        auto servers = standIn.Lock();
        servers->accounts.Sample().State<standin::StoreAccount>().coupons = 10;
        standin::SendUserInfo(*servers->fish.SessionOf(servers->accounts.Sample().userId));
    }
    WaitUntil("the coupons are shown", [] { return HandlerPlayerProperty::inst()->conch == 10; });
    Press("activity_pearlgift_bankrupt/gift1/btn_buy");
    PressOk();  // The offer of the coupons that are missing.
    PayOnTheSheet();
    WaitFor("reward_5");
    WaitFor("message_box");
    EXPECT_GT(Find("reward_5")->SiblingIndex(), Find("message_box")->SiblingIndex()) << "the rewards lie unseen";
    Wait(0.5f);
    Screenshot("draws_relic_reward_over_coupons");
    WaitOutTheReward();
    PressOk();  // The word of the coupons.
    WaitUntil("the free pack unlocks", [] { return !IsShown("activity_pearlgift_bankrupt/gift2/img_lock"); });
    EXPECT_EQ(TextOf("activity_pearlgift_bankrupt/gift1/txt_timeUse"), "0/1");
    Wait(0.5f);
    Screenshot("draws_relic_unlocked");

    standIn->fish.Refuse("game/peal_present_free_discount_rewards");
    Press("activity_pearlgift_bankrupt/gift2/btn_free");
    WaitForRequest("game/peal_present_free_discount_rewards");
    Wait(1);
    EXPECT_TRUE(IsShown("activity_pearlgift_bankrupt")) << "a refused claim leaves the window";

    Press("activity_pearlgift_bankrupt/gift2/btn_free");
    WaitFor("reward_5");
    WaitUntilGone("activity_pearlgift_bankrupt");
    EXPECT_FALSE(PearlGiftData::inst()->isOpenBankruptGift);
    WaitOutTheReward();
    WaitUntilGone("btnPearlBankrupt");
    WaitForServersBalances();
}

JOURNEY(GiftsJourney, Draws) {
    {
        auto servers = standIn.Lock();
        standin::Account& account = servers->accounts.Sample();
        account.State<standin::StoreAccount>().coupons = 45;
        account.State<standin::MagicBox>().draws = 2;
        account.State<standin::PearlGift>().pearls = 9;
        standin::EventCalendar::Set(*servers, standin::PearlGift::kEvent, true);
    }
    Rules().catchChance = 1;
    LogInToQuietLobby();
    LuckyWheel();
    MagicBox();

    // The pearl gift's lobby button tells what the activity is.
    WaitFor("btnPearlGift");
    Press("btnPearlGift");
    WaitFor("activity_pearlgift");
    Wait(0.5f);
    Screenshot("draws_pearl_lobby");
    Press("activity_pearlgift/ok");
    WaitUntilGone("activity_pearlgift");

    Global::currentScene = "lobby";
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); });
    PearlTasks();
    RelicGift();
}

// Each draw's server reports the gold at once, which holds the win. The shown gold stays as it was while the draw
// plays and its popup is up, rises once when the popup's line goes, and is the server's after.
JOURNEY(GiftsJourney, DrawsHoldTheirGoldUntilTheirPopupGoes) {
    {
        auto servers = standIn.Lock();
        standin::Account& account = servers->accounts.Sample();
        auto& coins = account.State<standin::FreeCoins>();
        coins.dice = standin::FreeCoins::kDiceFull;
        coins.roulette = standin::FreeCoins::kRouletteFull;
        auto& box = account.State<standin::MagicBox>();
        box.draws = 1;
        // Gold stands at the three positions left.
        for (int position = 1; position <= 30; ++position) {
            if (position != 1 && position != 5 && position != 8) box.used.push_back(position);
        }
        account.State<standin::PearlGift>().pearls = 10;
        standin::EventCalendar::Set(*servers, standin::PearlGift::kEvent, true);
    }
    Object listener;
    std::vector<int64_t> told;  // Each gold that the screens are told, once however often it is told again.
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, {&listener, [&](int64_t, int64_t gold, bool) {
                                                        if (told.empty() || told.back() != gold) told.push_back(gold);
                                                    }});
    const auto draw = [&](const char* what, const std::function<void()>& start) {
        SCOPED_TRACE(what);
        WaitForServersBalances();
        const int64_t before = HandlerPlayerProperty::inst()->gold;
        told = {before};
        start();
        WaitFor("reward_5", 40);
        Wait(0.5f);
        EXPECT_EQ(HandlerPlayerProperty::inst()->gold, before) << "the win showed before its popup went";
        EXPECT_GT(ServerGold(), before);
        Press("reward_5/close");
        WaitUntilGone("reward_5");
        WaitForServersBalances();
        EXPECT_THAT(told, testing::ElementsAre(before, ServerGold())) << "the win showed early, twice or not at all";
    };
    LogInToQuietLobby();

    OpenActivityTab("免费金币");
    WaitFor("free_coin/tiles/dice/claim");
    draw("the dice", [this] { Press("free_coin/tiles/dice/claim"); });
    WaitFor("free_coin/tiles/roulette/claim");
    draw("the roulette", [this] { Press("free_coin/tiles/roulette/claim"); });
    WaitUntilGone("roulette/wheel");
    Press("activity/anchor/close");
    WaitUntilGone("activity");

    Press(WaitFor("btnMagicBox"));
    WaitFor("activity_magicbox/draw");
    Wait(1);
    draw("the magic box", [this] { Press("activity_magicbox/draw"); });
    Press("activity_magicbox/close");
    WaitUntilGone("activity_magicbox");

    Global::currentScene = "lobby";
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    WaitUntil("the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); });
    WaitFor("btnPearlGift/progress_bg/img_icon_bg/jinkuang", 20);
    draw("the pearl gift", [this] { Press("btnPearlGift/progress_bg/img_icon_bg"); });
}

}  // namespace
}  // namespace Fish
