/*
 * Checks how the answer of the identity check turns into static state, and how that state opens,
 * locks and reopens the certification windows. Answer feeds JSON straight into Certificate, a
 * CertificationView or dock button built afterwards reacts to the result, and the fixture notes
 * each request to open a step. The later tests send whole server messages through NetCenter for
 * the rewards and for the monthly claim. Since the state is static, the order in which a test sets
 * fields, applies answers and builds views matters.
 */
#include "plugin/lobby/certificate/certification.h"

#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/global.h"
#include "plugin/core/player/me.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/messages/game_data_records.h"
#include "plugin/net/net_center.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

/// The verification state starts as the program starts it, and the certification events are noted.
class Certifications : public FishStage {
protected:
    // Listens once the base has set up the stage. It does so by the event's name with untyped
    // arguments, and keeps the first one, the step asked for: 0 for the name, 1 for the phone.
    void SetUp() override {
        FishStage::SetUp();
        EventCenter::Listen(
            Events::EVT_CERTIFICATION_OPEN.name,
            DynamicCallback{&listener, [this](const ValueList& args) { opened.push_back(args.at(0).AsInteger()); }});
    }

    // Applies an answer as if the service had sent it, with no network between. disableGuest is
    // passed beside the JSON, not in it.
    static void Answer(const char* json, int disableGuest = 0) {
        Certificate::ApplyIdentityCheck(Json::Parse(json), disableGuest);
    }

    // Owns the callbacks of the fixture and of the tests, and as a member it lives as long as the
    // test runs.
    Object listener;
    std::vector<int64_t> opened;
};

TEST_F(Certifications, NothingOpensBeforeTheFirstAnswer) {
    Build("CertificationView: {}");
    Step(2);
    EXPECT_FALSE(IsShown("certification"));
    EXPECT_FALSE(IsShown("auth_limit_tip1"));
    // The left time starts at a value counted in days, far from the 0 that would lock the player
    // out before anything is known.
    EXPECT_EQ(SetLeftTime(Certificate::leftTime), "233 d");
}

TEST_F(Certifications, TakeTheIdentityCheck) {
    int updates = 0;
    EventCenter::Listen(Events::EVT_CERTIFICATION_UPDATE, {&listener, [&] { ++updates; }});
    // Moves the clock away from 0, so that the next check at 610 can be told from the bare period
    // of 600.
    Wait(10);
    Answer(R"({"verified": false, "is_adult": true, "age": 0, "remaining_time": 3600, "nextCheckTime": 600,
               "login_limited_code": 30003})",
           2);
    EXPECT_FALSE(Global::verified);
    EXPECT_TRUE(Certificate::isAudit);
    EXPECT_EQ(Certificate::leftTime, 3600);
    EXPECT_EQ(Me::authenLimit, 30003);
    EXPECT_EQ(Global::checkInterval, 600);
    EXPECT_NEAR(Global::nextCheckTime, 610, 1);
    EXPECT_TRUE(Certificate::disableGuestAccount);
    // The answer says nothing about binding a phone, and the time for it becomes 0.
    EXPECT_EQ(Certificate::bindNumberleftTime, 0);
    EXPECT_EQ(updates, 1);
}

// A service that gives no period, or none that runs forward, leaves the one before: a period of 0 would have the
// monitor ask again at every frame.
TEST_F(Certifications, AnAnswerWithoutAPeriodKeepsThePeriodBefore) {
    // Each text is spliced into the answer behind remaining_time: first no period at all, then
    // zero, then a negative one.
    for (const char* period : {"", R"(, "nextCheckTime": 0)", R"(, "nextCheckTime": -30)"}) {
        SCOPED_TRACE(period);
        Global::checkInterval = 600;
        // Format reads {0} as its argument, so the braces of the JSON itself are doubled.
        Answer(Format(R"({{"verified": false, "is_adult": false, "age": 15, "remaining_time": 3600{0}}})", period)
                   .c_str());
        EXPECT_EQ(Global::checkInterval, 600);
        // The next check is still moved on from the present moment, by the kept period.
        EXPECT_NEAR(Global::nextCheckTime, FrameClock::UnscaledNow() + 600, 1);
    }
}

TEST_F(Certifications, AnUnverifiedPlayerWithNoTimeLeftCannotLeaveTheWindow) {
    // No time left and no verified name: the window opens without a close button, and Back must
    // not remove it.
    Answer(R"({"verified": false, "is_adult": false, "remaining_time": 0})");
    const Ref<CertificationView> view = Build("CertificationView: {}")->Get<CertificationView>();
    WaitFor("certification");
    Step(20);
    Screenshot("certification-locked");
    EXPECT_EQ(view->viewType, 0);
    EXPECT_FALSE(IsShown("certification/close"));
    Back();
    Step(5);
    EXPECT_TRUE(IsShown("certification"));

    // Asks for the phone step while the name step is open. The request must neither add a second
    // window nor replace the step.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_OPEN, 1);  // one step at a time
    Step();
    EXPECT_EQ(FindAll("certification").size(), 1);
    EXPECT_TRUE(IsShown("certification/step1"));

    // The first 17 digits, weighted, add up to 190, and 190 mod 11 is 3, which calls for the check
    // character 9 and not 4. After the refusal the field is emptied for another try.
    Fill("step1/number", "110105199003071234");  // its check character is wrong
    Press("step1/submit");
    WaitForText("The name or the ID number is wrong");
    EXPECT_EQ(Find<InputField>("step1/number")->GetText(), "");
}

TEST_F(Certifications, ClosingAStepOfAnUnverifiedPlayerOpensItAgain) {
    Answer(R"({"verified": false, "is_adult": true, "remaining_time": 4000})");
    const Ref<CertificationView> view = Build("CertificationView: {}")->Get<CertificationView>();
    WaitFor("certification");
    Step(20);
    // 4000 seconds are 1 hour, 6 minutes and 40 seconds, and the display counts down while the
    // window is open.
    EXPECT_EQ(TextOf("step1/left/time"), "01:06:40");
    Wait(2);
    EXPECT_EQ(TextOf("step1/left/time"), "01:06:38");
    // There is time left, so closing is allowed, but the player is still unverified and the name
    // step comes back.
    Press("certification/close");
    Step(3);
    EXPECT_TRUE(IsShown("certification"));
    EXPECT_EQ(view->viewType, 0);
}

TEST_F(Certifications, TheDockButtonRemindsAt1800And600SecondsAndAtTheEnd) {
    // Two seconds above the first mark, so a wait of 2.5 seconds crosses it. Below one hour the
    // time is shown without hours: 30:02.
    Answer(R"({"verified": false, "is_adult": true, "remaining_time": 1802})");
    Build("use: ui_certification/btnCertification")->SetName("btnCertification");
    Step();
    EXPECT_EQ(TextOf("btnCertification/time"), "30:02");
    Screenshot("certification-dock-button");
    Wait(2.5f);
    EXPECT_EQ(opened, std::vector<int64_t>{0});
    Certificate::leftTime = 602;
    // The button is built anew so that it starts from the left time just set. This skips the
    // twenty minutes between the marks.
    Destroy(Find("btnCertification"));
    Build("use: ui_certification/btnCertification")->SetName("btnCertification");
    Wait(2.5f);
    EXPECT_EQ(opened, (std::vector<int64_t>{0, 0}));
    Certificate::leftTime = 2;
    Destroy(Find("btnCertification"));
    Build("use: ui_certification/btnCertification")->SetName("btnCertification");
    Wait(2.5f);
    // The wait is half a second longer than the time left, and the display stops at zero.
    EXPECT_EQ(TextOf("btnCertification/time"), "00:00");
    EXPECT_EQ(opened, (std::vector<int64_t>{0, 0, 0}));
    Press("btnCertification");
    EXPECT_EQ(opened.back(), 0);
}

TEST_F(Certifications, AVerifiedPlayerCountsThePhoneBindingDown) {
    Answer(R"({"verified": true, "is_adult": true, "age": 30, "remaining_time": 0})");
    // Set after the answer, because applying one can put this time back to 0. A remaining_time of
    // 0 does not matter here, since the player is a verified adult.
    Certificate::bindNumberleftTime = 3;
    Build("use: ui_certification/btnCertificationNumber")->SetName("btnCertificationNumber");
    Step();
    EXPECT_EQ(TextOf("btnCertificationNumber/time"), "00:03");
    Press("btnCertificationNumber");
    EXPECT_EQ(opened, std::vector<int64_t>{1});
    // Past the three seconds the button takes itself away.
    Wait(3.5f);
    EXPECT_FALSE(IsShown("btnCertificationNumber"));
}

TEST_F(Certifications, AVerifiedMinorMeetsTheMinorsLimit) {
    // Being verified does not help a minor without time left: the tip opens by itself, has no
    // close button, and Back leaves it in place.
    Certificate::game_adult = false;
    Answer(R"({"verified": true, "is_adult": false, "age": 15, "remaining_time": 0, "login_limited_code": 30004})");
    Build("CertificationView: {}");
    WaitFor("auth_limit_tip1/adultLimit");
    Step(20);
    Screenshot("certification-minors-limit");
    EXPECT_FALSE(IsShown("adultLimit/close"));
    Back();
    Step(3);
    EXPECT_TRUE(IsShown("auth_limit_tip1"));
}

TEST_F(Certifications, TakeTheSwitchesOfTheHallsGameDataOnly) {
    MsgGameData data;
    // Another game's id: its switches are dropped although they are on. The same record is sent
    // again below with id 9999, so the id alone decides.
    data.gameId = 28;
    data.gdata.game_adult = 1;
    data.gdata.new_certification = 1;
    Certificate::SetGameData(data);
    EXPECT_FALSE(Certificate::game_adult);
    data.gameId = 9999;
    data.gdata.openUserUpgrade = 1;
    // A switch counts as on for 1, and 2 leaves it off, so this is not a test for any value but 0.
    data.gdata.login_auth_tip = 2;
    Certificate::SetGameData(data);
    EXPECT_TRUE(Certificate::game_adult);
    EXPECT_TRUE(Certificate::new_certification);
    EXPECT_TRUE(Certificate::isNeedBindNumber);
    EXPECT_FALSE(Certificate::login_auth_tip);
    EXPECT_FALSE(Certificate::recharge_auth_tip);
}

TEST_F(Certifications, LimitTipsByKind) {
    // Switched on before the event, since the tip about recharging depends on it. Kind 2 selects
    // that limit.
    Certificate::recharge_auth_tip = true;
    Build("CertificationView: {}");
    EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, 2);
    WaitFor("auth_limit_tip1/rechargeLimit");
    EXPECT_TRUE(IsShown("rechargeLimit/close"));
    EXPECT_FALSE(IsShown("loginLimit"));
    // The button closes the tip and asks for the name step, which is the 0 noted by the fixture.
    Press("rechargeLimit/now");
    Step(2);
    EXPECT_FALSE(IsShown("auth_limit_tip1"));
    EXPECT_EQ(opened, std::vector<int64_t>{0});
    // No limit has kind 7, so nothing may open.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_TIP, 7);
    Step(2);
    EXPECT_FALSE(IsShown("auth_limit_tip1"));
}

TEST_F(Certifications, RefusedPaymentsSayWhy) {
    Build("CertificationView: {}");
    // The result tells whether the code was one of the known refusals. 30300 opens the limit
    // window, the others explain themselves in a message box.
    EXPECT_TRUE(ShowPaymentRefusal(30300));
    WaitFor("auth_limit_tip1/rechargeLimit");
    EXPECT_TRUE(ShowPaymentRefusal(30301));
    WaitForText("Players under 18 cannot make purchases");
    // Both limits say the same, in one box.
    for (const int code : {30302, 30303}) {
        EXPECT_TRUE(ShowPaymentRefusal(code));
        // The box of 30301 is still open and makes one. The limit's box is the second, and 30303
        // must not add a third.
        EXPECT_EQ(FindAll("message_box").size(), 2);
    }
    EXPECT_TRUE(ShowsText("You have reached the purchase limit"));
    // Any other failure gives false and is left to the caller.
    EXPECT_FALSE(ShowPaymentRefusal(1));
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

/// The rewards that the server pays for a verified name, a bound phone and the month card's day.
class ProofRewards : public Certifications {
protected:
    // Wraps an action in the envelope of a game message. The result is given as bare JSON members
    // because it is spliced in next to the action. Update follows at once, so the test need not
    // wait for a frame to process the message.
    static void Receive(const std::string& action, const std::string& result) {
        NetCenter::OnRecv(
            Json::Parse(Format(R"({{"cmd": "game", "result": {{"action": "{0}", {1}}}}})", action, result)));
        NetCenter::Update();
    }
};

TEST_F(ProofRewards, AVerifiedNameOrABoundPhoneIsPaidWithTheRewardPopup) {
    std::vector<std::string> heard;
    for (const Event<>& event : {Events::EVT_CERTIFICATION_REWARD, Events::EVT_BIND_PHONE_REWARD})
        EventCenter::Listen(event, {&listener, [&heard, name = std::string(event.name)] { heard.push_back(name); }});
    Receive("certificationReward", R"("code": 0, "rwd": [{"name": "user:chip", "count": 5000}])");
    WaitFor("reward_5");
    Wait(1);
    EXPECT_TRUE(ShowsText("5000"));
    Screenshot("certification-reward");
    // The old popup has to go first, or the next wait for reward_5 would be met by it.
    Destroy(Find("reward_5"));
    Step(2);
    Receive("bindPhoneReward", R"("code": 0, "rwd": [{"name": "user:diamond", "count": 20}])");
    WaitFor("reward_5");
    EXPECT_EQ(heard, (std::vector<std::string>{"certification_reward", "bind_phone_reward"}));

    Destroy(Find("reward_5"));
    Step(2);
    // A code other than 0 pays nothing: a tip instead of the popup, and no event, so heard stays
    // at two.
    Receive("bindPhoneReward", R"("code": 1)");
    WaitForText("The reward could not be collected");
    EXPECT_FALSE(IsShown("reward_5"));
    EXPECT_EQ(heard.size(), 2u);
}

// Goes through the answers with success last, because its popup stays open and would spoil the
// check that the refusals show none. The flag is raised again before each answer, and each one
// must clear it. The 30000 chips appear as 30K.
TEST_F(ProofRewards, TheMonthCardsDayIsClaimedOnceWhateverTheAnswer) {
    for (const auto& [code, shown] : std::vector<std::pair<int, std::string>>{
             {1, "collected already"}, {2, "month card has expired"}, {0, "30K"}}) {
        Me::monthMemCanCheckin = true;
        Receive("member_daily_reward",
                Format(R"("code": {0}, "reward": [{{"itemId": "user:chip", "count": 30000}}])", code));
        WaitForText(shown);
        EXPECT_FALSE(Me::monthMemCanCheckin) << code;
        EXPECT_EQ(IsShown("reward_5"), code == 0);
        Wait(2.5f);  // The tip goes.
    }
    Destroy(Find("reward_5"));
    Step(2);
    Me::monthMemCanCheckin = true;
    Receive("member_daily_reward", R"("code": 0, "reward": [])");  // A day that pays nothing shows nothing.
    Step(2);
    EXPECT_FALSE(Me::monthMemCanCheckin);
    EXPECT_FALSE(IsShown("reward_5"));
}

// The verification opens by itself and may follow itself; the lobby's series waits until it has gone for good.
TEST_F(ProofRewards, TheLobbysSeriesWaitsBehindTheVerification) {
    // Unverified but with time left, so the window opens by itself and can still be closed.
    Answer(R"({"verified": false, "is_adult": true, "remaining_time": 4000})");
    Build("CertificationView: {}");
    WaitFor("certification");
    LobbyPopNotice::pops = {"notice"};
    // The series is started while the verification is open, so its first popup has to be held
    // back.
    LobbyPopNotice::ShowNotice();
    Step(3);
    EXPECT_FALSE(IsShown("notice"));

    Press("certification/close");  // Still unverified: the step comes back, and the series still waits.
    Step(3);
    EXPECT_TRUE(IsShown("certification"));
    EXPECT_FALSE(IsShown("notice"));

    // Verified before the window closes, so nothing brings the step back. The notice then opens
    // without another call, and the list is empty once it is shown.
    Global::verified = true;
    Press("certification/close");
    WaitFor("notice");
    EXPECT_FALSE(IsShown("certification"));
    EXPECT_TRUE(LobbyPopNotice::pops.empty());
}

}  // namespace
}  // namespace Fish
