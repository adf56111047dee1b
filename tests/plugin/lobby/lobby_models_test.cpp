/*
 * Feeds server replies as JSON text to the message handlers and checks the lobby state that comes
 * out: notice counts, red dots, menu entries, marquee lines, the popup queue and the room list. A
 * reply goes from Receive through NetCenter::OnRecv, and the stage steps before the test looks at
 * static members and singletons. That state outlives a test, so the popup tests start from a fixed
 * baseline and keep a restorer for the queue, while others put values back by hand. For the queue,
 * Init builds the order and ShowNotice then works on its front entry.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "engine/base/stored_settings.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/sdk_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/certificate.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/handlers/handler.h"
#include "plugin/handlers/lobby/marquee.h"
#include "plugin/lobby/menu/lobby_menu.h"
#include "plugin/lobby/notices/game_notify.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/lobby/signin/sign.h"
#include "plugin/messages/fields.h"
#include "plugin/messages/lobby_records.h"
#include "plugin/messages/notice_records.h"
#include "plugin/net/net_center.h"
#include "plugin/tutorial/gifts/three_day_gift_model.h"
#include "plugin/weapons/fire/logic.h"
#include "tests/support/fish/fish_stage.h"
#include "tests/support/restoring.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LobbyModels : public FishStage {
protected:
    /// Hands a message to the handlers as the network would.
    void Receive(std::string_view text) {
        NetCenter::OnRecv(Json::Parse(text));
        Step();
    }

    void Notices(std::string_view modules) {
        Receive(Format(R"({{"cmd": "module_tip", "result": {{"action": "update", "modules": {0}}}}})", modules));
    }

    GameNotify& notify = *GameNotify::Inst();
};

TEST_F(LobbyModels, NoticesMergeByNameAndLightTheirGroups) {
    int heard = 0;
    EventCenter::Listen(Events::GAME_NOTIFY, {UI::canvas, [&] { ++heard; }});
    Notices(R"([{"name": "message", "count": 2, "needReport": 1}, {"name": "jump_roll", "count": 2},
                {"name": "zhounian_exchange_shop", "count": 1}, {"name": "charge", "count": 0}])");
    Notices(R"([{"name": "checkin", "count": 1}])");
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(notify.GetNotifyCount("message"), 2);  // Left out of the second reply, it keeps its count.
    EXPECT_TRUE(notify.NeedsReport("message"));
    EXPECT_FALSE(notify.NeedsReport("checkin"));

    StoredSettings::SetInt("charge", 1);
    StoredSettings::SetInt("theme_task", 1);
    const std::pair<const char*, bool> cases[] = {{"message", true},        {"lobby_menu", true},
                                                  {"charge", true},  // The stored setting lights a listed notice,
                                                  {"activity_fish", false},  // but no group,
                                                  {"theme_task", false},     // nor a notice that isn't listed.
                                                  {"btnAnniversary", true}, {"gift_store", false},
                                                  {"nothing", false}};
    for (const auto& [name, lit] : cases) EXPECT_EQ(notify.GetNotify(name), lit) << name;
    // This returns a count rather than a flag. No module was sent with more than 2, so 3 is a sum
    // over several of them.
    EXPECT_EQ(notify.GetNotifyAnniversaryButton(), 3);

    // Zeroing these two puts out lobby_menu although jump_roll still stands at 2 and
    // zhounian_exchange_shop at 1, so those two do not light that group.
    Notices(R"([{"name": "message", "count": 0}, {"name": "checkin", "count": 0}])");
    EXPECT_FALSE(notify.GetNotify("lobby_menu"));
}

TEST_F(LobbyModels, ARedDotFollowsAnyOfItsNames) {
    const Ref<Node> button = Build("children: {dot: {use: ui_common/notice}}");
    const Ref<GameRedDot> dot = button->FindDescendant("dot")->Get<GameRedDot>();
    // A bar separates the names, and a count on one of them is enough: checkin alone lights the
    // dot below while message has none.
    dot->SetDotName("message|checkin");
    EXPECT_FALSE(dot->dot->IsActiveSelf());
    Notices(R"([{"name": "checkin", "count": 1}])");
    EXPECT_TRUE(dot->dot->IsActiveSelf());
    dot->SetDotVisible(false);
    EXPECT_FALSE(dot->dot->IsActiveSelf());
    dot->SetDotVisibleDefault();
    EXPECT_TRUE(dot->dot->IsActiveSelf());
}

TEST_F(LobbyModels, TheMenuDropsWhatThePlatformDoesNotOffer) {
    const auto menuOn = [&](const char* platform, bool noSupport) {
        Global::platform = platform;
        Global::disableCSButton = noSupport;
        Receive(R"({"cmd": "menu_list", "result": {"menus": ["btn_mail", "btn_code", "btn_help", "btn_help"]}})");
        return LobbyMenu::menuLists;
    };
    // On ios the flag picks which key goes: btn_code when it is false, btn_help when it is true.
    // Both copies of btn_help go together, and where the key is kept the duplicate is kept too.
    EXPECT_THAT(menuOn("ios", false), ElementsAre("btn_mail", "btn_help", "btn_help"));
    EXPECT_THAT(menuOn("ios", true), ElementsAre("btn_mail", "btn_code"));
    EXPECT_THAT(menuOn("android", false), ElementsAre("btn_mail", "btn_code", "btn_help", "btn_help"));
    Global::platform = "android";
    Global::disableCSButton = false;
}

TEST_F(LobbyModels, AMarqueeLineNeedsItsScopeAndAllItsParameters) {
    const std::map<std::string, std::string> scopes{{"scope", "hall28"}, {"scope2", "hall"}};
    // Reads the result as an led record and returns its lines. An empty map stands for the two
    // default scopes, so this helper cannot try a call without scopes. The last argument gets a
    // count and answers count - 1, a fixed choice that keeps the expected text the same on each
    // run.
    const auto lines = [&](std::string_view result, const std::map<std::string, std::string>& in = {}) {
        const auto record = ReadRecord<MsgLedData>(Json::Parse(Format(R"({{"cmd": "led", "result": {0}}})", result)));
        return MarqueeLines(*record, in.empty() ? scopes : in, [](int count) { return count - 1; });
    };
    // The third piece has no text and adds nothing. The other three are joined into abc for gameId
    // 38 and stay separate lines for gameId 1.
    const std::string pieces = R"("text": [{"text": "a"}, {"text": "b"}, {"other": "x"}, {"text": "c"}])";
    EXPECT_THAT(lines(R"({"scope": "hall", "gameId": 38, )" + pieces + "}"), ElementsAre("abc"));
    EXPECT_THAT(lines(R"({"scope": "hall", "gameId": 1, )" + pieces + "}"), ElementsAre("a", "b", "c"));
    // The scope is compared in full with the map's values: hall does not match hall28, so without
    // the scope2 entry no line comes out.
    EXPECT_THAT(lines(R"({"scope": "hall", "gameId": 1, )" + pieces + "}", {{"scope", "hall28"}}), IsEmpty());
    EXPECT_THAT(lines(R"({"scope": "room", "gameId": 1, )" + pieces + "}"), IsEmpty());

    // The gain is read from chip: 500 reaches the text and the 9 under other does not. Without
    // gain, or with fishId 9999 in place of 1115, no line comes out rather than one with a gap.
    EXPECT_THAT(lines(R"({"scope": "hall28", "action": "killboss",
                          "params": {"name": "Ann", "fishId": 1115, "gain": {"chip": 500, "other": 9}}})"),
                ElementsAre("Ann caught a Orca and won 500 gold! Fortune smiles!"));
    EXPECT_THAT(lines(R"({"scope": "hall28", "action": "killboss", "params": {"name": "Ann", "fishId": 1115}})"),
                IsEmpty());
    EXPECT_THAT(lines(R"({"scope": "hall28", "action": "killboss",
                          "params": {"name": "Ann", "fishId": 9999, "gain": {"chip": 5}}})"),
                IsEmpty());
    EXPECT_THAT(
        lines(R"({"scope": "hall28", "action": "severRestart", "params": {"startTime": "3:00", "takeMinutes": 20}})"),
        ElementsAre("The server restarts at 3:00 for 20 minutes."));
    EXPECT_THAT(lines(R"({"scope": "hall28", "action": "fortune_king_led", "params": {"userName": "Bo"}})"), IsEmpty());
    EXPECT_THAT(lines(R"({"scope": "hall28", "action": "zhounianLed", "params": {}})"), IsEmpty());
}

class PopupQueue : public LobbyModels {
protected:
    // The member below is initialised before this body runs, so it has seen the values from before
    // these assignments. They describe a verified player who is not new and has no login limit,
    // for whom Init queues four entries: the two ballinko ones, notice and flap_face.
    PopupQueue() {
        Me::exp = 10;
        Me::userId = 7;
        Certificate::isCertification = true;
        Certificate::isShowLobbyFirst = false;
        Certificate::loginLimitCode = 0;
        LobbyPopNotice::isFirstFish = true;
        LobbyPopNotice::inst()->autoHallNotice = true;
        NoticeFlapData::inst()->needFlapFace = true;
    }

    /// The queue and what it has shown, which the next visit to the lobby would find.
    const Restoring<std::vector<std::string>, int, bool, bool, LobbyPopNotice, NoticeFlapData> queue{
        LobbyPopNotice::pops,          LobbyPopNotice::holdingWindows, LobbyPopNotice::isFirstFish,
        Certificate::isShowLobbyFirst, *LobbyPopNotice::inst(),        *NoticeFlapData::inst()};
};

TEST_F(PopupQueue, FillsInItsOrderOrGivesWayToALoginLimit) {
    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("ballinko_heat_pro", "ballinko_heat", "notice", "flap_face"));

    Certificate::isCertification = false;
    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops,
                ElementsAre("ballinko_heat_pro", "ballinko_heat", "certification", "notice", "flap_face"));

    // A new player sees verification first at the next visit.
    Me::exp = 0;
    // Both calls run with the same settings and give different lists, so Init itself remembers
    // that the first visit has been made. With exp at 0, notice and flap_face stay out both times.
    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("ballinko_heat_pro", "ballinko_heat"));
    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("ballinko_heat_pro", "ballinko_heat", "certification"));

    for (const auto& [code, only] : {std::pair{30003, "certification"}, {30004, "auth_limit"}, {30005, "auth_limit"}}) {
        Certificate::loginLimitCode = code;
        LobbyPopNotice::Init();
        EXPECT_THAT(LobbyPopNotice::pops, ElementsAre(only)) << code;
    }
}

// A returning player's greetings: the hall's notice, then the three-day gift ahead of the day's sign-in, then the
// month card's reward and the discount wheel; each of the once-a-login windows only once.
TEST_F(PopupQueue, GreetsAReturningPlayerInTheQueuesOrder) {
    ThreeDayGiftModel& gift = *ThreeDayGiftModel::inst();
    const Restoring greetings{Sign::canSign, Me::monthMemCanCheckin, gift.canShow, gift.isRewardGeted};
    Sign::canSign = true;
    Me::monthMemCanCheckin = true;
    gift.canShow = true;
    gift.isRewardGeted = false;
    bool doleOffer = true;
    // Declared after doleOffer and so destroyed before it: the old function is back in place
    // before the variable that the lambda below refers to is gone.
    const Restoring<std::function<bool()>> wheel{LobbyPopNotice::inst()->takeDoleOffer};
    // Answers true once and false from then on, so asking uses the offer up. The second Init below
    // therefore has no dole entry.
    LobbyPopNotice::inst()->takeDoleOffer = [&] { return std::exchange(doleOffer, false); };

    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("ballinko_heat_pro", "ballinko_heat", "notice", "3day_gift", "sign",
                                                  "member_reward", "dole", "flap_face"));
    LobbyPopNotice::Init();  // Back from the background.
    EXPECT_THAT(LobbyPopNotice::pops,
                ElementsAre("ballinko_heat_pro", "ballinko_heat", "notice", "member_reward", "flap_face"));
}

TEST_F(PopupQueue, APendingTopUpTextComesBackAtEachRebuild) {
    Receive(R"({"cmd": "vip_addChipTo", "result": {"toNum": 50000, "artifactToNum": 0}})");
    LobbyPopNotice::Init();
    LobbyPopNotice::Init();
    Wait(0.5f);
    EXPECT_EQ(FindAll("message_box").size(), 1) << "the second rebuild's box joins the first, which says the same";
    EXPECT_TRUE(ShowsText("topped up to 50000"));
    Receive(R"({"cmd": "vip_addChipTo", "result": {"toNum": 9, "artifactToNum": 3}})");
    EXPECT_EQ(LobbyPopNotice::inst()->isShowVipAddStr, "Your gold has been topped up to 9, with 3 from your artifact.");
    LobbyPopNotice::Release();
    EXPECT_TRUE(LobbyPopNotice::inst()->isShowVipAddStr.empty());
    EXPECT_FALSE(LobbyPopNotice::isFirstFish);
}

TEST_F(PopupQueue, APushRunsOnceAndTheLimitTipStays) {
    std::vector<std::string> pushed;
    LobbyPopNotice::inst()->processNotificationParam = [&](const std::string& param) { pushed.push_back(param); };
    LobbyPopNotice::pops = {"notice"};
    EventCenter::Trigger(Events::NOTIFICATION_PARAM_UPDATE, Json{{"param", "10003"}});
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("game_personalize_push"));  // Behind the notice, which opened.
    EXPECT_TRUE(IsShown("notice"));
    LobbyPopNotice::ShowNotice();
    LobbyPopNotice::ShowNotice();
    EXPECT_THAT(pushed, ElementsAre("10003"));
    EXPECT_THAT(LobbyPopNotice::pops, IsEmpty());

    // auth_limit is not taken off the queue by being shown, so it keeps its place at the front and
    // neither call reaches sign behind it.
    LobbyPopNotice::pops = {"auth_limit", "sign"};
    LobbyPopNotice::ShowNotice();
    LobbyPopNotice::ShowNotice();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("auth_limit", "sign"));
    // The earlier lambda refers to pushed, which is gone once the test body ends, while the
    // fixture restores its saved copy later than that. Replacing the lambda here leaves no
    // reference to a dead variable.
    LobbyPopNotice::inst()->processNotificationParam = [](const std::string&) {};
}

TEST_F(PopupQueue, ThePosterComesOncePerPlayerAndNeverAtATable) {
    NoticeFlapData::inst()->noticeCount = 2;
    LobbyPopNotice::pops = {"flap_face"};
    // At a table the entry waits in the queue instead of being dropped, so the same ShowNotice
    // call can take it once playing is false.
    Game::playing = true;
    LobbyPopNotice::ShowNotice();
    Step();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("flap_face"));
    Game::playing = false;
    LobbyPopNotice::ShowNotice();
    Step(3);
    EXPECT_THAT(LobbyPopNotice::pops, IsEmpty());
    // The player's id from the fixture is noted when the poster is shown. The next Init then
    // leaves flap_face out, and three of the four baseline entries remain.
    EXPECT_EQ(NoticeFlapData::inst()->FlapUserId, 7);
    LobbyPopNotice::Init();
    EXPECT_THAT(LobbyPopNotice::pops, ElementsAre("ballinko_heat_pro", "ballinko_heat", "notice"));
}

TEST_F(LobbyModels, TheRoomListKeepsTheFirstOfTwoRoomsWithOneId) {
    // The third room repeats 28006 with gLv 1 and is ignored, so minWeapon stays 2136. A room may
    // also come without min_chip and sceneName and still be listed.
    Receive(R"({"cmd": "room_list", "result": {"gameId": 28, "rooms": [
        {"rid": 28002, "gLv": 2114, "min_chip": 10000, "sceneName": "string_room_28002"},
        {"rid": 28006, "gLv": 2136}, {"rid": 28006, "gLv": 1}]}})");
    const auto room = RoomList::inst()->GetRoomInfo(28002);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->roomName, "Sunken Harbour");
    EXPECT_EQ(room->minGold, 10000);
    EXPECT_EQ(RoomList::inst()->GetRoomInfo(28006)->minWeapon, 2136);
    EXPECT_EQ(RoomList::inst()->GetRoomInfo(28001), nullptr);
}

}  // namespace
}  // namespace Fish
