#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/net/tcp.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "plugin/battle/seats/player_properties.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/config/lottery_rows.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/hud/lottery/draw/lottery_views.h"
#include "plugin/hud/lottery/lottery.h"
#include "plugin/hud/menu/game_ui_menu.h"
#include "plugin/hud/relief/benefit.h"
#include "plugin/net/transport/frame_reader.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "plugin/weapons/skills/ui_skill.h"
#include "plugin/weapons/wings/wing_tip.h"
#include "standin/features/dole.h"
#include "standin/features/table/game_tables.h"
#include "standin/features/table_hud.h"
#include "standin/features/weapon_privilege.h"
#include "tests/journeys/two_players.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

constexpr int kLastSold = 2135, kForged = 2136;
/// Shots are fired with the room's own weapon, whatever the player has unlocked.
constexpr int64_t kShotCost = 10;
constexpr int kShots = 4;
constexpr std::initializer_list<int> kCrystals = {3111, 3112, 3113, 3114};
constexpr int64_t kNeighbourId = 10002;
constexpr int kNeighbourRoom = 28001;
/// A long name, of 40 characters, with a tag that the marquee must show as it is.
constexpr char kLongName[] = "Captain <b>Barnacle</b> of the Deep Reef";
constexpr int64_t kPool = 1'500'000;  // The silver draw.
constexpr double kDoleOfferSeconds = 2 * 3600;

/// Another player at the same table, on a socket of its own. It reads only when asked, so that the journey's frames,
/// which move the servers' clock, go on meanwhile.
class Neighbour {
public:
    explicit Neighbour(int port) { socket_.Connect("127.0.0.1", port); }

    /// Takes in whatever has come, without waiting.
    void Poll() {
        using Kind = FrameReader::Step::Kind;
        try {
            while (const size_t count = socket_.Receive(reader_.Room(), kPollSeconds)) {
                const FrameReader::Step step = reader_.Advance(count);
                if (step.kind == Kind::Seed) Send("bind_user", {{"userId", kNeighbourId}, {"authorCode", "sample"}});
                if (step.kind == Kind::Message && step.message && step.message->IsObject())
                    heard_.push_back(*step.message);
            }
        } catch (const std::exception&) {  // Nothing more for now.
        }
    }

    /// The result of the first message of that key that has not been taken yet, if one has come.
    std::optional<Json> Take(std::string_view key) {
        Poll();
        for (auto message = heard_.begin(); message != heard_.end(); ++message) {
            const Json& result = (*message)["result"];
            if (message->GetString("cmd") != key && result.GetString("action") != key) continue;
            Json taken = result;
            heard_.erase(heard_.begin(), message + 1);
            return taken;
        }
        return std::nullopt;
    }

    void Send(std::string_view cmd, const Json& params) {
        socket_.Send(reader_.Coder().Encode(Json{{"cmd", cmd}, {"params", params}}.Dump()));
    }

    void Say(const std::string& text, int isFace) {
        Send("table_chat", {{"tableId", info.GetInt64("tableId")},
                            {"seatId", info.GetInt("seatId")},
                            {"msg", text},
                            {"isFace", isFace}});
    }

    Json info;

private:
    static constexpr double kPollSeconds = 0.002;

    TcpSocket socket_;
    FrameReader reader_{{}};
    std::vector<Json> heard_;
};

class TableHudJourney : public TableJourney {
protected:
    TableHudJourney() {
        Rules().catchChance = 0;
        standin::Account& account = standIn->accounts.Sample();
        account.name = kLongName;
        account.weaponId = kLastSold;
        account.gold = kShotCost * kShots;
        account.diamonds = 500;
        account.exp = 5599;  // Two shots bring two levels.
        for (const int crystal : kCrystals) account.items[crystal] = 40;
        account.State<standin::Relief>().waitSeconds = 5;
        account.State<standin::BonusLottery>() = {.fishNum = 5, .pool = kPool};
        account.State<standin::PrivilegeGift>().running = true;
        // A discount wheel on offer already, so that the bankruptcy opens none over the table's popups: two hours of
        // it left, as a bankruptcy would leave.
        account.State<standin::DoleOffer>().ends = standIn->clock.Now() + kDoleOfferSeconds;
        standIn->accounts.Add(
            {{"userId", kNeighbourId}, {"authorCode", "sample"}, {"name", "Marina"}, {"gold", 50000}});
    }

    /// Holds a finger on open water until the shots have gone out.
    void Shoot(size_t shots) {
        const Vec2 water{Screen::Size().x * 0.3f, Screen::Size().y * 0.55f};
        FingerDown(water);
        WaitUntil("the shots have gone out", [&] { return standIn->fish.Received("fire_verify").size() >= shots; });
        FingerUp();
    }

    int64_t DisplayedGold() const { return HandlerPlayerProperty::inst()->gold; }

    const Restoring<bool, Benefit::BankRuptType> relief_{Benefit::isBankrupt, Benefit::bankRuptType};
};

JOURNEY(TableHudJourney, TableHud) {
    const int firstLevel = standIn->accounts.Sample().level;
    SitDown();
    EXPECT_EQ(Lottery::inst()->lotteryFishNum, 5) << "the table brings the lottery's fish";
    WaitFor("dole_btn/time");
    EXPECT_TRUE(std::regex_match(TextOf("dole_btn/time"), std::regex{"0[12]:[0-5][0-9]:[0-5][0-9]"}))
        << "the discount wheel's dock counts down the hours its offer has left: " << TextOf("dole_btn/time");

    // Each shot brings a level; the popups come one after the other.
    Shoot(kShots);
    WaitFor("level_up/card/get");
    Wait(0.5f);
    Screenshot("table_hud_level_up");
    EXPECT_TRUE(ShowsText("2"));
    // The table's menu, opened while the window stands, slides out beneath it.
    const bool lotteryOut = Find<GameUILottery>("game_ui_lottery")->isShow;
    Press("game_ui_menu/open");
    Wait(0.5f);
    if (lotteryOut)
        Find<GameUILottery>("game_ui_lottery")
            ->ShowPanel(false);  // The menu folded it; the lottery below wants it out.
    {
        const Rect card = ScreenRect("level_up/card"), menu = ScreenRect("game_ui_menu/frame");
        ASSERT_TRUE(card.Overlaps(menu)) << "the open menu reaches the window";
        const Rect both = Rect::Between({std::max(card.x, menu.x), std::max(card.y, menu.y)},
                                        {std::min(card.Max().x, menu.Max().x), std::min(card.Max().y, menu.Max().y)});
        std::vector<Vec2> points;
        for (const float x : {0.2f, 0.5f, 0.8f})
            for (const float y : {0.2f, 0.5f, 0.8f}) points.push_back(both.Min() + both.Size() * Vec2{x, y});
        Screenshot("table_hud_level_up_over_the_menu");
        const std::vector<bool> untouched = UntouchedBy({Find("game_ui_menu/frame")}, points);
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(untouched[i]) << "the menu covers the level-up window at " << points[i].x << ", "
                                      << points[i].y;
    }
    Press("game_ui_menu/open");
    Wait(0.5f);
    const std::string doleLeft = TextOf("dole_btn/time");
    // A wing's caption that comes meanwhile waits for the windows to be claimed, rather than cross them.
    WingTip::Show(WingTip::Types::proLong);
    Step(3);
    EXPECT_FALSE(IsShown("wing_tip")) << "the caption crosses the level-up window";
    // A big catch elsewhere, the first of this table, runs across the marquee beneath the window.
    PushBigCatchElsewhere("Barnacle", 1234);
    WaitFor("led/bg/mask/label");
    EXPECT_LT(Find("led")->SiblingIndex(), Find("level_up/card")->Parent()->SiblingIndex())
        << "the marquee runs over the level-up window";
    int levels = 0;
    while (IsShown("level_up/card/get") && levels < 10) {
        Press("level_up/card/get");
        ++levels;
        Wait(0.6f);
    }
    EXPECT_EQ(levels, standIn->accounts.Sample().level - firstLevel);
    EXPECT_NE(TextOf("dole_btn/time"), doleLeft) << "the discount wheel's dock counts on after the menu";
    EXPECT_TRUE(IsShown("wing_tip")) << "the caption comes once the windows are claimed";
    WaitUntil("the profile counts the experience that the shots gained",
              [&] { return Me::exp == standIn->accounts.Sample().exp; });
    WaitUntil("the level rewards have landed",
              [] { return HandlerPlayerProperty::inst()->diamond == Me::HandlerGetDiamond(); });
    // A diamond gain rises beside the diamonds' count, as the gold's rises above its own, and covers no figure.
    {
        const Ref<Node> panel = Find(Format("seat_{0}/player_property", Game::seatId));
        panel->Get<PlayerProperties>()->TipAddGold(3'000);
        panel->Get<PlayerProperties>()->TipAddDiamond(1'200);
        // Written as the counts beside them are.
        EXPECT_EQ(TextOf(Format("seat_{0}/player_property/gold/gain", Game::seatId)), "+3,000");
        EXPECT_EQ(TextOf(Format("seat_{0}/player_property/diamonds/beside/gain", Game::seatId)), "+1,200");
        const auto drawn = [](const Ref<Node>& node) {
            const Rect bounds = node->Get<Text>()->Bounds();
            const Vec2 a = Canvas::LocalToScreen(node, bounds.Min()), b = Canvas::LocalToScreen(node, bounds.Max());
            return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        };
        for (const float seconds : {0.1f, 0.3f, 0.3f}) {
            Wait(seconds);
            for (const char* rising : {"diamonds/beside/gain", "gold/gain"}) {
                const Rect gain = drawn(panel->Find(rising));
                for (const char* figure : {"diamonds/text", "gold/text"})
                    EXPECT_FALSE(gain.Overlaps(drawn(panel->Find(figure)))) << rising << " covers " << figure;
            }
        }
        Screenshot("table_hud_diamond_gain");
    }

    // The gold has run out: the stamp goes over the cannon, and the relief counts down above it.
    WaitFor("benefit_game/card/time");
    EXPECT_TRUE(Benefit::isBankrupt);
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::WAITING);
    EXPECT_TRUE(IsShown("bankrupt/bp1/text"));
    Wait(1);
    Screenshot("table_hud_bankrupt");
    WaitUntil(
        "the relief may be claimed", [] { return Benefit::bankRuptType == Benefit::BankRuptType::RECEIVED; }, 10);
    Press("benefit_game");
    WaitForRequest("table_call2/get_benefits");
    WaitUntilGone("benefit_game");
    WaitUntil(
        "the relief is credited", [&] { return DisplayedGold() == ServerGold(); }, 5);
    EXPECT_EQ(ServerGold(), standin::Relief::kAmount);
    EXPECT_FALSE(Benefit::isBankrupt);
    WaitUntilGone("bankrupt/bp1/text");

    // The lottery: five bonus fish and a silver pool. The draw asks first, since the pool is short of the next grade.
    // Its panel came out when the gold ran out, with the five fish counted, and stays out until it is tapped.
    EXPECT_TRUE(Find<GameUILottery>("game_ui_lottery")->isShow);
    Screenshot("table_hud_lottery_panel");
    Press("game_ui_lottery/card/draw");
    WaitFor("lottery_window/main");
    Wait(0.5f);
    Screenshot("table_hud_lottery_window");
    EXPECT_FALSE(IsShown("lottery_window/picks/pick1")) << "the cards wait for a result";
    Press("lottery_window/main");
    Press(WaitFor("message_box/ok"));
    WaitForRequest("table_call2/lottery_task");
    WaitFor("lottery_window/picks/pick3/button");
    Wait(2);
    Press("lottery_window/picks/pick3/button");
    Wait(1.5f);
    Screenshot("table_hud_lottery_pick");
    Press(WaitFor("lottery_window/continue"));
    WaitUntilGone("lottery_window");
    WaitFor("lottery_card");
    Screenshot("table_hud_lottery_card");
    WaitUntilGone("lottery_card", 10);
    EXPECT_EQ(standIn->accounts.Sample().State<standin::BonusLottery>().fishNum, 0);
    EXPECT_EQ(Lottery::inst()->lotteryPool, 0);
    WaitUntil("the prize is credited", [&] {
        return DisplayedGold() == ServerGold() && HandlerPlayerProperty::inst()->diamond == Me::HandlerGetDiamond();
    });

    // A big catch elsewhere runs across the marquee, the name as it was given.
    PushBigCatchElsewhere(kLongName, 1234567890);
    WaitForText("<b>Barnacle</b>", 20);  // after the first big catch's line, which may still run
    Wait(2);
    Screenshot("table_hud_marquee");
    EXPECT_FALSE(Overlap(Find("led/bg"), Find("game_ui_lottery/card"))) << "the bonus pool's card covers the marquee";
    EXPECT_TRUE(ShowsText("<b>Barnacle</b>")) << "the player's name keeps its brackets";

    // Another player sits down and says hello; the emoji and the words of this one reach the other.
    Neighbour neighbour(standIn->ports.fish);
    const auto heard = [&](std::string_view key) {
        std::optional<Json> result;
        WaitUntil(Format("the neighbour hears {0}", key), [&] { return (result = neighbour.Take(key)).has_value(); });
        return *result;
    };
    heard("room_list");
    neighbour.Send("game", {{"action", "quick_start"}, {"roomId", kNeighbourRoom}});
    neighbour.info = heard("table_info");
    WaitUntil("the neighbour is seated", [] { return Game::players->Get(kNeighbourId) != nullptr; });
    neighbour.Say("Hello <color=red>there</color>!", 0);
    WaitForText("Hello <color=red>there</color>!");
    heard("table_chat");  // The neighbour's own words come back to it too.
    Press("game_ui_emoji/open");
    Wait(0.3f);
    Screenshot("table_hud_chat_panel");
    Press("game_ui_emoji/panel/faces/e3");
    const Json emoji = heard("table_chat");
    EXPECT_EQ(emoji.GetInt("isFace"), 1);
    EXPECT_EQ(emoji.GetString("msg"), "3");
    Press("game_ui_emoji/open");
    Fill("game_ui_emoji/panel/line/input", "Good luck!");
    Press("game_ui_emoji/panel/line/send");
    EXPECT_EQ(heard("table_chat").GetString("msg"), "Good luck!");
    neighbour.Say("5", 1);
    // A seat shows one bubble at a time: the neighbour's emoji takes the place of its words, and this player's own
    // words, as the server gives them back, that of its emoji. Either may come first.
    WaitUntil("the neighbour's emoji and this player's own words are shown", [] {
        const std::vector<Ref<Node>> words = FindAll("effects/text_bubble");
        return FindAll("effects/emoji_bubble").size() == 1 && words.size() == 1 &&
               words.front()->GetInChildren<Text>()->text == "Good luck!";
    });
    Wait(0.5f);
    Screenshot("table_hud_chat");
    // The bubbles stand in front of the cannons: at the foot of the player's own words, where its barrel ends behind
    // them, the words are what shows.
    const Ref<Node> words = Find("effects/text_bubble");
    const Rect bubble = ScreenRect(words), barrel = ScreenRect(Format("seat_{0}/barrel", Game::seatId));
    ASSERT_TRUE(bubble.Overlaps(barrel)) << "the words stand over the barrel's end";
    const auto pixelAtTheFoot = [&] {
        const Bitmap screen = Display::Capture();
        return screen.At(static_cast<int>(barrel.Center().x), screen.height - 1 - static_cast<int>(bubble.y + 1.5f));
    };
    const Pixel withWords = pixelAtTheFoot();
    words->SetActive(false);
    EXPECT_NE(pixelAtTheFoot(), withWords) << "the barrel is drawn over the words";
    words->SetActive(true);
    // They stand beneath the docks and the seats' panels: where long words reach a dock's button or a panel's coin,
    // those show whole.
    for (const std::string& beneath :
         {std::string("game_ui_emoji/open"), Format("seat_{0}/player_property/gold/icon", Game::seatId)}) {
        const Vec2 middle = ScreenPoint(beneath);
        words->SetLocalPosition(Canvas::ScreenToLocal(words->Parent(), middle));
        ASSERT_TRUE(Overlap(words, Find(beneath)));
        const auto pixelInTheMiddle = [&middle] {
            const Bitmap screen = Display::Capture();
            return screen.At(static_cast<int>(middle.x), screen.height - 1 - static_cast<int>(middle.y));
        };
        const Pixel withTheWordsOver = pixelInTheMiddle();
        words->SetActive(false);
        EXPECT_EQ(pixelInTheMiddle(), withTheWordsOver) << "the words cover " << beneath;
        words->SetActive(true);
    }

    // The last diamond weapon opens the forge: the tip's hammer flies to the forge button, which leads to the forge.
    ShowInBag(kCrystals);
    Press(WaitFor("game_ui_weapon_upgrade/card/award"));
    WaitForRequest("table_call2/gup");
    WaitUntil("the weapon is unlocked", [] { return Me::weaponId == kForged; });
    WaitFor("forge_tip/hummer");
    Wait(0.5f);
    Screenshot("table_hud_forge_tip");
    WaitFor("game_ui_forge/button", 5);
    WaitUntilGone("game_ui_weapon_upgrade");
    WaitUntil("the crystals cover the forge", [] { return IsShown("game_ui_forge/button/ready"); });
    Screenshot("table_hud_forge_button");
    Press("game_ui_forge/button");
    WaitFor("gun/anchor/forge");

    // The forge page shows the privileges of the weapon level; the running gift opens at once.
    WaitFor("weapon_promotion/buy");
    Wait(0.5f);
    Screenshot("table_hud_privilege_gift");
    EXPECT_TRUE(ShowsText("30% off"));
    EXPECT_TRUE(ShowsText("68"));
    Press("weapon_promotion/anchor/close");
    WaitUntilGone("weapon_promotion");
    EXPECT_TRUE(IsShown("forge/privilege/offer")) << "the gift's button counts down beside the privileges";
    Press("forge/privilege/more");
    Wait(0.3f);
    Screenshot("table_hud_privileges");
    EXPECT_TRUE(IsShown("forge/privilege/list/viewport/content/privilege1"));

    Press("forge/go");
    WaitForRequest("table_call2/wpForge");
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// A player without gold in the lobby: the relief counts down on its button, and once claimed leads to a table.
class LobbyReliefJourney : public TableJourney {
protected:
    LobbyReliefJourney() {
        standin::Account& account = standIn->accounts.Sample();
        account.gold = 0;
        account.State<standin::Relief>().waitSeconds = 3;
    }

    const Restoring<bool, Benefit::BankRuptType> relief_{Benefit::isBankrupt, Benefit::bankRuptType};
};

JOURNEY(LobbyReliefJourney, LobbyRelief) {
    LogInToQuietLobby();
    WaitFor("benefit_lobby/time");
    EXPECT_EQ(Benefit::bankRuptType, Benefit::BankRuptType::WAITING);
    WaitUntilGone("Canvas/loading");
    Screenshot("lobby_relief");
    WaitUntilGone("benefit_lobby/time", 10);
    Press("benefit_lobby/button");
    WaitForRequest("fish_benefits/get");
    WaitForText(Format(Config::Str("string_gongxi"), "2,000"));
    Screenshot("lobby_relief_claimed");
    WaitUntilGone("benefit_lobby");
    Press("message_box/ok");
    WaitForRequest("game/quick_start");
    WaitUntil("the quick game's table stands", [] { return Game::playing; });
    EXPECT_EQ(ServerGold(), standin::Relief::kAmount);
    WaitUntil("the displayed gold is the server's",
              [&] { return HandlerPlayerProperty::inst()->gold == ServerGold(); });
}

/// A player two shots from bankruptcy, at a table where nothing is caught; a discount wheel is on offer already, so
/// that the bankruptcy opens none over the table.
class TableReliefJourney : public TableJourney {
protected:
    TableReliefJourney() {
        Rules().catchChance = 0;
        standin::Account& account = standIn->accounts.Sample();
        account.gold = 2 * standin::WeaponCost(account.weaponId);
        account.State<standin::Relief>().waitSeconds = 2;
        account.State<standin::DoleOffer>().ends = standIn->clock.Now() + 3600;
    }

    const Restoring<bool, Benefit::BankRuptType> relief_{Benefit::isBankrupt, Benefit::bankRuptType};
};

// Gold that comes from elsewhere while the relief may be claimed (a wheel's win, a gift): too little for the table's
// cheapest shot leaves the player bankrupt, as the server counts him, with his relief and his stamp; once it pays a
// shot he is bankrupt no more, and the relief goes with the stamp.
JOURNEY(TableReliefJourney, ReliefGoesWhenGoldFromElsewherePaysAShot) {
    SitDown();
    FireUntil(*this, "the relief may be claimed",
              [] { return Benefit::bankRuptType == Benefit::BankRuptType::RECEIVED && IsShown("benefit_game"); });
    WaitForText("Tap for free gold!");
    const auto give = [this](int64_t gold) {
        auto servers = standIn.Lock();
        standin::Account& account = servers->accounts.Sample();
        account.gold = gold;
        servers->fish.SessionOf(account.userId)->Send(account.ChangeMessage({standin::kGold}));
        return standin::OutOfGold(*servers, account);
    };
    const std::string stamp = Format("bankrupt/bp{0}/text", Position::GetRelativeSeat(Game::seatId));
    const int64_t cheapest = Game::table->minCostGold;
    ASSERT_GT(cheapest, 1);
    EXPECT_TRUE(give(cheapest - 1)) << "the server still counts the player out of gold";
    WaitUntil("the gold shows", [cheapest] { return HandlerPlayerProperty::inst()->gold == cheapest - 1; });
    Step(10);
    EXPECT_TRUE(IsShown("benefit_game"));
    EXPECT_TRUE(Benefit::isBankrupt);
    EXPECT_TRUE(IsShown(stamp));

    EXPECT_FALSE(give(90'000));
    WaitUntil("the gold shows", [] { return HandlerPlayerProperty::inst()->gold == 90'000; });
    WaitUntilGone("benefit_game");
    EXPECT_FALSE(Benefit::isBankrupt);
    WaitUntilGone(stamp);
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// The kraken: a bonus fish, alone at the table.
constexpr char kBonusTrack[] = "boss_kraken";
constexpr int kBonusFish = 1502;
constexpr int64_t kStartPool = 150'000;  // The bronze draw.

/// A player one bonus fish short of a draw, at a table where every hit catches and no fish come by themselves.
class BonusFishLotteryJourney : public TableJourney {
protected:
    BonusFishLotteryJourney() {
        Rules().catchChance = 1;
        Rules().endlessGroups = false;
        standIn->accounts.Sample().State<standin::BonusLottery>() = {.fishNum = 4, .pool = kStartPool};
    }

    static std::string FishShown() { return TextOf("game_ui_lottery/card/fish/num"); }
};

// The panel counts the lone bonus fish that the player's cannon catches; with the fifth, the draw window draws, the
// picked card turns over to the server's prize, and the prize flies to the seat and is credited.
JOURNEY(BonusFishLotteryJourney, BonusFishLottery) {
    SitDown();
    ASSERT_EQ(Config::GetFish(kBonusFish)->fishType, 3) << "the kraken is a bonus fish";
    Press(WaitFor("game_ui_lottery/open"));
    WaitUntil("the panel is out", [] { return Find<GameUILottery>("game_ui_lottery")->isShow; });
    EXPECT_EQ(FishShown(), "4/5");
    Wait(0.4f);
    Screenshot("lottery_four_fish");

    standin::Tables::Of(*standIn.Lock()).open.at(0)->Spawn(kBonusTrack);
    Marksman marksman(*this, [](const FishNode& fish) { return fish.fishResId == kBonusFish; });
    while (Lottery::inst()->lotteryFishNum < Lottery::lotteryNeedFish) {
        ASSERT_LT(marksman.Frames(), kMostFiringFrames) << "the bonus fish was not caught";
        marksman.Fire();
    }
    marksman.Lift();
    const int64_t pool = Lottery::inst()->lotteryPool;
    EXPECT_GT(pool, kStartPool) << "a ninth of the catch joins the pool";
    EXPECT_EQ(pool, standIn->accounts.Sample().State<standin::BonusLottery>().pool) << "as the server counts it";
    WaitFor("game_ui_lottery/card/ready");
    Wait(0.5f);
    Screenshot("lottery_fish_caught");

    // The panel has gone in again by now; out again, its draw opens the window on the grade that the pool reached.
    if (!Find<GameUILottery>("game_ui_lottery")->isShow) Press("game_ui_lottery/open");
    Press(WaitFor("game_ui_lottery/card/draw"));
    WaitFor("lottery_window/main");
    Wait(0.5f);
    Screenshot("lottery_window_ready");
    const int reached = Lottery::GetCurLotteryGrade(static_cast<float>(pool));
    EXPECT_EQ(TextOf("lottery_window/progress/grade"), Config::Str("string_qingtongchoujiang")) << "the bronze draw";
    EXPECT_EQ(reached, 2);
    // The seven grades' tabs share one size of letters. They run on beyond the window, and the bar beneath says so;
    // the first four stand whole, and dragged to its end the row shows the last four whole.
    {
        std::vector<Ref<Node>> tabs;
        for (int grade = 1; grade <= 7; ++grade) tabs.push_back(Find(Format("lottery_window/tabs/tab{0}", grade)));
        for (const Ref<Node>& tab : tabs)
            EXPECT_EQ(tab->FindDescendant("label")->Get<Text>()->Layout().fontSize,
                      tabs[0]->FindDescendant("label")->Get<Text>()->Layout().fontSize)
                << tab->Name() << " is set smaller";
        EXPECT_TRUE(IsShown("lottery_window/tab_bar/thumb"));
        ExpectOneRowInside("lottery_window/tabs", {tabs.begin(), tabs.begin() + 4});
        Drag("lottery_window/tabs", {-900, 0});
        Wait(1);
        Screenshot("lottery_window_last_tabs");
        ExpectOneRowInside("lottery_window/tabs", {tabs.begin() + 3, tabs.end()});
        Drag("lottery_window/tabs", {900, 0});
        Wait(1);
    }

    // A refused draw changes nothing: the window still offers it, with the pool and the fish as they were.
    const int fish = Lottery::inst()->lotteryFishNum;
    standIn->fish.Refuse("table_call2/lottery_task", 1, Messages::lottery_task);
    WaitForReply(Messages::lottery_task, [this] {
        Press("lottery_window/main");
        Press(WaitFor("message_box/ok"));
    });
    Wait(0.5f);
    Screenshot("lottery_window_refused");
    EXPECT_TRUE(IsShown("lottery_window/main")) << "the draw may be asked for again";
    EXPECT_FALSE(IsShown("lottery_window/continue"));
    EXPECT_FALSE(IsShown("lottery_card")) << "a refused draw wins nothing";
    EXPECT_EQ(Lottery::inst()->lotteryPool, pool);
    EXPECT_EQ(Lottery::inst()->lotteryFishNum, fish);
    EXPECT_EQ(standIn->accounts.Sample().State<standin::BonusLottery>().pool, pool);

    Press("lottery_window/main");
    Press(WaitFor("message_box/ok"));  // Short of the next grade: it asks first.
    WaitForRequest("table_call2/lottery_task", 2);
    const Ref<LotteryCard> pick = WaitFor("lottery_window/picks/pick2", 5)->Get<LotteryCard>();
    WaitUntil("the cards may be picked", [&] { return !pick->isTouch; });
    Press("lottery_window/picks/pick2/button");
    WaitFor("lottery_window/continue");
    Wait(0.5f);
    Screenshot("lottery_window_result");
    const LotteryWindow& window = *Find<LotteryWindow>("lottery_window");
    EXPECT_EQ(window.selectCardIndex, 2);
    EXPECT_EQ(window.luckyGrade, reached);
    Press("lottery_window/continue");
    WaitUntilGone("lottery_window");
    WaitFor("lottery_card");
    WaitUntilGone("lottery_card", 10);
    EXPECT_EQ(Lottery::inst()->lotteryFishNum, 0);
    EXPECT_EQ(standIn->accounts.Sample().State<standin::BonusLottery>().fishNum, 0);
    WaitUntil("the prize is credited", [&] {
        const HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
        return shown.gold == ServerGold() && shown.diamond == Me::HandlerGetDiamond();
    });
}

// A draw that the player leaves alone runs past the 25 s after which the prize is credited by itself, while the
// server's change message has told of the new balance at once: the seat shows the prize once, never more gold than the
// server holds, and in the end what the server holds.
JOURNEY(BonusFishLotteryJourney, AnUntouchedDrawShowsItsGoldOnce) {
    standIn->accounts.Sample().State<standin::BonusLottery>() = {.fishNum = 5, .pool = kStartPool};
    SitDown();
    const std::string seatGold = Format("seat_{0}/player_property/gold/text", Game::seatId);
    const auto shownOnSeat = [&] {
        std::string digits = TextOf(seatGold);
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return digits.empty() ? int64_t{-1} : static_cast<int64_t>(std::stoll(digits));
    };
    WaitUntil("the seat shows the server's gold", [&] { return shownOnSeat() == ServerGold(); });
    const int64_t before = ServerGold();

    if (!Find<GameUILottery>("game_ui_lottery")->isShow) Press(WaitFor("game_ui_lottery/open"));
    Press(WaitFor("game_ui_lottery/card/draw"));
    Press(WaitFor("lottery_window/main"));
    const Ref<Node> ok = WaitFor("message_box/ok");  // Short of the next grade: it asks first.
    {
        // The slot that the server draws is the fourth, a gold prize.
        const auto server = standIn.Lock();
        uint64_t seed = 1;
        while (standin::Dice(seed).Range(1, 7) != 4) ++seed;
        server->dice.Seed(seed);
    }
    const Config::Lottery::Prize drawn = Lottery::GetConfigByGrade(2)->prizes.at(3);
    ASSERT_EQ(drawn.itemId, ItemId::kGold);
    const int64_t prize = drawn.number;

    // From the press on, every frame.
    int64_t mostAboveServer = 0;
    std::set<int64_t> shown{shownOnSeat()};
    std::optional<double> resultAt, creditedAt;  // on the game's clock
    const auto watch = [&] {
        const int64_t server = ServerGold();
        mostAboveServer =
            std::max({mostAboveServer, shownOnSeat() - server, HandlerPlayerProperty::inst()->gold - server});
        shown.insert(shownOnSeat());
        if (!resultAt && Lottery::inst()->lotteryFishNum == 0) resultAt = FrameClock::Now();
        if (!creditedAt && shownOnSeat() != before) creditedAt = FrameClock::Now();
    };
    Press(ok);
    watch();
    WaitUntil(
        "the draw is over",
        [&] {
            watch();
            return Lottery::inst()->lotteryFishNum == 0 && FindAll("lottery_window").empty() &&
                   FindAll("lottery_card").empty();
        },
        60);
    EXPECT_EQ(ServerGold(), before + prize);
    for (int frame = 0; frame < 120; ++frame) watch(), Step();
    EXPECT_EQ(mostAboveServer, 0) << "the seat showed the prize more than once";
    EXPECT_EQ(shownOnSeat(), before + prize);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, ServerGold());
    EXPECT_LE(shown.size(), 2u) << "the gold went from the old balance to the new one without a detour";
    ASSERT_TRUE(resultAt && creditedAt);
    EXPECT_NEAR(*creditedAt - *resultAt, 25, 0.1) << "the handler's own deadline credits a draw left alone";
}

// The chest button folds the panel that it brought out, and the panel and the special weapons' tray stand out one at a
// time.
JOURNEY(BonusFishLotteryJourney, TheChestButtonsPanelAndTheWeaponsTrayFoldEachOther) {
    SitDown();
    const auto lottery = WaitFor("game_ui_lottery")->Get<GameUILottery>();
    const auto tray = WaitFor("player_skill_weapon")->Get<UI_WeaponPanel>();
    Press("game_ui_lottery/open");
    WaitUntil("the panel is out", [&] { return lottery->isShow; });
    Press("game_ui_lottery/open");
    EXPECT_FALSE(lottery->isShow) << "a second press folds it";

    Press("game_ui_lottery/open");
    Press("player_skill_weapon/toggle");
    EXPECT_TRUE(tray->isOpen);
    EXPECT_FALSE(lottery->isShow) << "the tray folds the panel";
    Wait(0.5f);
    Screenshot("lottery_folded_by_the_tray");
    Press("game_ui_lottery/open");
    EXPECT_TRUE(lottery->isShow);
    EXPECT_FALSE(tray->isOpen) << "the panel folds the tray";
    Wait(0.5f);
    Screenshot("lottery_out_tray_folded");

    // The first room's fire hint gives way to the panel, which stands where it does.
    Press("game_ui_lottery/open");
    Scene::FindComponent<PlayerGuide>()->ShowFireTips();
    ASSERT_TRUE(IsShown("ui_yindao_kaipao_tishi"));
    Press("game_ui_lottery/open");
    EXPECT_TRUE(lottery->isShow);
    EXPECT_FALSE(IsShown("ui_yindao_kaipao_tishi") || IsShown("ui_yindao_click")) << "the panel lies where the hint is";
}

// The back key folds the fold-out that stands out, before it closes anything else; with nothing out or open it does
// nothing at the table.
JOURNEY(BonusFishLotteryJourney, TheBackKeyFoldsTheChestButtonsPanelAndTheWeaponsTray) {
    SitDown();
    const auto lottery = WaitFor("game_ui_lottery")->Get<GameUILottery>();
    const auto tray = WaitFor("player_skill_weapon")->Get<UI_WeaponPanel>();
    Press("player_skill_weapon/toggle");
    ASSERT_TRUE(tray->isOpen);
    Back();
    Wait(0.3f);
    EXPECT_FALSE(tray->isOpen) << "the back key folds the tray";
    Screenshot("weapons_tray_folded_by_the_back_key");
    Press("game_ui_lottery/open");
    ASSERT_TRUE(lottery->isShow);
    Back();
    Wait(0.3f);
    EXPECT_FALSE(lottery->isShow) << "the back key folds the panel";

    Back();
    Wait(0.3f);
    EXPECT_FALSE(tray->isOpen || lottery->isShow);
    EXPECT_TRUE(IsShown("player_skill_weapon/toggle")) << "the back key with nothing out leaves the table alone";
    EXPECT_FALSE(IsShown("message_box"));
}

// The chat's panel and the table menu stand out one at a time with the tray, and the back key folds the chat's panel.
JOURNEY(BonusFishLotteryJourney, TheChatPanelAndTheMenuFoldTheOtherFoldOuts) {
    SitDown();
    const auto tray = WaitFor("player_skill_weapon")->Get<UI_WeaponPanel>();
    const auto menu = WaitFor("game_ui_menu")->Get<GameUIMenu>();
    Press("player_skill_weapon/toggle");
    Press("game_ui_emoji/open");
    WaitFor("game_ui_emoji/panel");
    EXPECT_FALSE(tray->isOpen) << "the chat's panel folds the tray";
    Wait(0.3f);
    Screenshot("chat_panel_folds_the_tray");
    Press("player_skill_weapon/toggle");
    EXPECT_TRUE(tray->isOpen);
    EXPECT_FALSE(IsShown("game_ui_emoji/panel")) << "the tray folds the chat's panel";
    Press("game_ui_menu/open");
    EXPECT_TRUE(menu->menuVisible);
    EXPECT_FALSE(tray->isOpen) << "the menu folds the tray";
    Press("game_ui_emoji/open");
    WaitFor("game_ui_emoji/panel");
    EXPECT_FALSE(menu->menuVisible) << "the chat's panel folds the menu";
    Back();
    Wait(0.3f);
    EXPECT_FALSE(IsShown("game_ui_emoji/panel")) << "the back key folds the chat's panel";
}

// A press on the sea folds the special weapons' tray, and fires as any press there does.
JOURNEY(BonusFishLotteryJourney, APressOnTheSeaFoldsTheWeaponsTray) {
    SitDown();
    const auto tray = WaitFor("player_skill_weapon")->Get<UI_WeaponPanel>();
    Press("player_skill_weapon/toggle");
    Wait(0.3f);
    ASSERT_TRUE(tray->isOpen);
    Screenshot("weapons_tray_open");
    PressAt({Screen::Size().x * 0.4f, Screen::Size().y * 0.72f});  // Above the tray, where only fish swim.
    Wait(0.3f);
    EXPECT_FALSE(tray->isOpen) << "the tray stays out over the table";
    Screenshot("weapons_tray_after_a_press_on_the_sea");

    // A press on a button of the table folds it too, and the button does what it does.
    for (const std::string& other :
         {std::string("skill_bar/freeze"), Format("seat_{0}/player_multiple/add", Game::seatId)}) {
        Press("player_skill_weapon/toggle");
        Wait(0.3f);
        ASSERT_TRUE(tray->isOpen);
        Press(other);
        Wait(0.3f);
        EXPECT_FALSE(tray->isOpen) << "the tray stays out over the table after a press on " << other;
    }
}

}  // namespace
}  // namespace Fish
