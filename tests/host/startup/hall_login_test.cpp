#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "host/foundation/configs.h"
#include "host/foundation/core/notification.h"
#include "host/foundation/util/data_storage.h"
#include "host/startup/sdk/device/ad_box.h"
#include "host/startup/sdk/hall/account_data.h"
#include "host/startup/sdk/hall/bi_log_manager.h"
#include "host/startup/sdk/hall/login_manager.h"
#include "host/startup/sdk/hall/native_events.h"
#include "host/startup/sdk/sdk_context.h"
#include "standin/features/hall_account.h"
#include "tests/support/expected_errors.h"
#include "tests/support/network/stepped_standin.h"
#include "tests/support/restoring.h"

using namespace Host;
using standin::HallAccounts;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

/// The hall's login against the stand-in's account service, with this fixture in the place of the windows, the
/// scripts and the native side.
class HallLogin : public testing::Test, public Object {
protected:
    HallLogin() {
        Configs::SetLoginUrl(standIn->BaseUrl());
        LoginManager::loginUrl.clear();  // Kept from the first login on, so an earlier test's stand-in lies in it.
        SdkContext& sdk = SdkContext::inst;
        sdk.versionCode = [] { return "5.05"; };
        sdk.setLoginData = {this, [this](const std::string& data) { loginData = data; }};
        sdk.dispatchEvent = {this, [this](const std::string& name, const std::string& argument) {
                                 scriptEvents.push_back(name + " " + argument);
                             }};
        sdk.openUIAsyn = {this, [this](const std::string& name, const std::string& parameter) {
                              windows.push_back(name + " " + parameter);
                          }};
        sdk.hallCommand = {this, [this](const Json& command) { commands.push_back(command); }};
        // Both failure events land in one list as the name, a space and the text. An event with no
        // text therefore leaves a trailing space, as in "NATIVE_LOGIN_FAILED_1 ".
        for (const char* name : {NativeEvents::kWebLoginFailed, NativeEvents::kLoginFailed})
            Notification::Instance()->RegisterEvent(
                name, {this, [this, name](const std::string& text) { failures.push_back(name + (" " + text)); }}, this);
    }

    ~HallLogin() override { Scene::Shutdown(); }

    /// An account change that a test leaves half done would lead the next test's start-up astray.
    const Restoring<bool, std::string> login{LoginManager::isChange, LoginManager::loginUrl};

    void Run(float seconds = 1) {
        for (int steps = static_cast<int>(seconds / FrameClock::kFixedStep); steps > 0; --steps) {
            standIn.Settle();
            Frame::Step(FrameClock::kFixedStep);
        }
        // The loop settles before each frame, so the last frame needs this one after it; otherwise
        // a request sent in that frame would still be open when the test looks.
        standIn.Settle();
    }

    size_t Requests(const char* path) { return standIn->web.Received(path).size(); }

    /// The commands of that name that went to the native side.
    std::vector<Json> Sent(const std::string& cmd) const {
        // Copies in the order of arrival. The list is empty when no such command was sent, so a
        // test has to check its size before it takes an element.
        std::vector<Json> sent;
        for (const Json& command : commands)
            if (command.GetString("cmd") == cmd) sent.push_back(command);
        return sent;
    }

    SteppedStandIn standIn;
    // Each login replaces this text, so it shows the latest one; the lists below grow until a test
    // clears them.
    std::string loginData;
    std::vector<std::string> scriptEvents, windows, failures;
    std::vector<Json> commands;
};

TEST_F(HallLogin, AGuestGetsAnAccountAndASecondStartLogsInWithItsToken) {
    // Set beforehand, so that finding it false further down proves that the successful login reset
    // it.
    LoginManager::isChange = true;
    LoginManager::TestLogin();
    Run();

    // An assertion and not a mere expectation: without a finished login the account looked up
    // below would not exist, and the test has to stop here.
    ASSERT_THAT(scriptEvents, ElementsAre("ShowAntiAddiction Login"));
    EXPECT_THAT(windows, ElementsAre("NetLoading Login"));
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_FALSE(LoginManager::isChange);
    // The device's id is 32 hexadecimal digits and is stored. The guest request must have carried
    // the stored id, and the token login of the second start must carry the same one.
    const std::string uuid = DataStorage::GetString(DataStorage::PPS_UUID, "");
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(standIn->web.Received(HallAccounts::kGuestPath).at(0).Param("uuid"), uuid);

    const Ref<AccountData> account = AccountData::Instance();
    const standin::Account& made = standIn->accounts.At(account->userId);
    EXPECT_EQ(account->authorCode, made.authorCode);
    EXPECT_EQ(account->Token(), made.token);
    EXPECT_EQ(account->port, standIn->ports.hall);
    EXPECT_EQ(Json::Parse(loginData)["result"].GetString("token"), made.token);
    ASSERT_THAT(Sent("GaSdkSetUserId"), SizeIs(1));
    EXPECT_EQ(Sent("GaSdkSetUserId")[0].GetString("userId"), std::to_string(made.userId));
    // The token lies in the protected store, not among the plain settings.
    EXPECT_FALSE(StoredSettings::HasKey(DataStorage::LoginToken));

    // The next start has a token, and the same device.
    scriptEvents.clear();
    // The second start goes to the token path alone. The count of guest requests stays at 1, which
    // shows that no second account was made.
    LoginManager::LoginByToken(account->Token());
    Run();
    EXPECT_THAT(scriptEvents, ElementsAre("ShowAntiAddiction Login"));
    EXPECT_EQ(standIn->web.Received(HallAccounts::kTokenPath).back().Param("uuid"), uuid);
    EXPECT_EQ(Requests(HallAccounts::kGuestPath), 1u);
}

TEST_F(HallLogin, FailuresEndInOneFailureEvent) {
    // Makes a handler that gives the same reply to whatever it is asked. The reply is captured by
    // value, because the parameter is gone by the time a request arrives.
    const auto reply = [](Json json) {
        return [json](standin::Server&, const standin::WebRequest&) { return standin::WebResponse(json); };
    };
    // Here tokenLogins is the number of requests expected on the token path, which tells how far
    // the login got before it ended.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> failures;
        size_t tokenLogins;
    };
    const Case cases[] = {
        {"a token in answer to the token itself",
         [&] {
             standIn->web.Intercept(HallAccounts::kTokenPath, reply({{"result", {{"token", "again"}}}}), 5);
         },
         {"NATIVE_LOGIN_FAILED_1 "},
         1},
        {"a refusal",
         [&] {
             // The reply has a result but no token in it, so there is nothing to log in with and
             // the token path is not asked.
             standIn->web.Intercept(HallAccounts::kGuestPath, reply({{"result", {{"info", "no"}}}}));
         },
         {"NATIVE_LOGIN_FAILED_1 "},
         0},
        {"an error reply ends quietly",
         [&] {
             // The one case that expects no event: an error member in the reply ends the login
             // without a failure event and before the token request.
             standIn->web.Intercept(HallAccounts::kGuestPath, reply({{"error", "busy"}}));
         },
         {},
         0},
        {"a login without the hall's port",
         [&] {
             // Everything but the port is there, so the missing port alone decides that the login
             // fails.
             standIn->web.Intercept(
                 HallAccounts::kTokenPath,
                 reply({{"result", {{"userId", 7}, {"token", "t"}, {"authorCode", "a"}, {"tcpsrv", {{"ip", "x"}}}}}}));
         },
         {"NATIVE_LOGIN_FAILED_1 "},
         1},
    };
    AllowError("unusable");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Requests and failures are compared as totals, so what the case before left behind has to
        // go first.
        standIn->web.ForgetReceived();
        failures.clear();
        test.arrange();
        LoginManager::TestLogin();
        Run();
        EXPECT_EQ(failures, test.failures);
        EXPECT_EQ(Requests(HallAccounts::kTokenPath), test.tokenLogins);
        // This list is not cleared between the cases: none of them may raise a script event, so it
        // has to stay empty throughout.
        EXPECT_THAT(scriptEvents, IsEmpty());
        standIn->web.Restore();
    }

    AllowError("Error downling");
    failures.clear();
    // Now the request itself fails and no reply comes at all. Unlike the cases above, the event
    // then has a text after its name.
    standIn.Stop();
    LoginManager::TestLogin();
    Run();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_THAT(failures[0], testing::StartsWith("NATIVE_LOGIN_FAILED_1 ")) << "with what went wrong";
    EXPECT_GT(failures[0].size(), std::string("NATIVE_LOGIN_FAILED_1 ").size());
}

/// A native login message as the native side sends it, with `changes` laid over it.
std::string NativeLogin(const Json& changes = Json::Object()) {
    Json login{{"cmd", "login_success_ret"}, {"userId", "4242"},      {"jwttoken", "jwt-1"}, {"authorCode", "code-1"},
               {"token", "tok-1"},           {"server", "127.0.0.1"}, {"port", 7000}};
    // A null takes the member out, and another value replaces or adds it: {"port", "7000"} turns
    // the number into text, while {"token", nullptr} leaves a message without a token.
    for (const auto& member : changes.Members()) {
        if (member.value.IsNull())
            login.Remove(member.key);
        else
            login.Set(member.key, member.value);
    }
    return login.Dump();
}

TEST_F(HallLogin, ANativeLoginIsCheckedWholeBeforeItIsKept) {
    for (const char* secret : {"tok-1", "jwt-1"}) ProtectedStore::AdmitLogin(secret);  // As the native side does.
    LoginManager::isChange = true;
    LoginManager::LoginSuc(NativeLogin());
    const Json data = Json::Parse(loginData)["result"];
    // The id came as the text "4242" and is handed on as a number. The message had no userPwd and
    // no mobile, so these two are filled in, and server and port are not passed on. Comparing the
    // dumped text makes a wrong type fail as well as a wrong value.
    EXPECT_EQ(data.Dump(), Json({{"userId", 4242},
                                 {"jwttoken", "jwt-1"},
                                 {"userPwd", "******"},
                                 {"mobile", "Iphone"},
                                 {"authorCode", "code-1"},
                                 {"token", "tok-1"}})
                               .Dump());
    EXPECT_FALSE(LoginManager::isChange);
    EXPECT_EQ(AccountData::Instance()->ip, "127.0.0.1");
    EXPECT_EQ(AccountData::Instance()->JwtToken(), "jwt-1");
    EXPECT_THAT(scriptEvents, ElementsAre("ShowAntiAddiction Login"));

    // Members that the message may leave out go through as they came: the list with its inner
    // token, and the number 138 in place of the filled-in "Iphone".
    LoginManager::LoginSuc(
        NativeLogin({{"userList", Json::Array({Json{{"id", 1}, {"token", "x"}}})}, {"mobile", 138}}));
    EXPECT_EQ(Json::Parse(loginData)["result"]["userList"][0].GetString("token"), "x");
    EXPECT_EQ(Json::Parse(loginData)["result"].GetInt("mobile"), 138);

    const std::string kept = loginData;
    AllowError("unusable");
    LoginManager::isChange = true;
    // Each message breaks one member of an otherwise good login: left out, of the wrong type, not
    // a number, or a token that was not admitted at the start of the test. None may change the
    // login data, the account or the pending account change.
    for (const Json& broken :
         {Json{{"token", nullptr}}, Json{{"port", "7000"}}, Json{{"userId", "forty"}}, Json{{"server", nullptr}},
          Json{{"token", "handed-out-by-nobody"}}, Json{{"jwttoken", "handed-out-by-nobody"}}}) {
        SCOPED_TRACE(broken.Dump());
        failures.clear();
        LoginManager::LoginSuc(NativeLogin(broken));
        EXPECT_THAT(failures, ElementsAre(testing::StartsWith("native_login_failed ")));
        EXPECT_EQ(loginData, kept);
        EXPECT_EQ(AccountData::Instance()->Token(), "tok-1");
        EXPECT_TRUE(LoginManager::isChange);
    }
    // The two come from the two good logins above; the six broken ones added nothing.
    EXPECT_THAT(scriptEvents, SizeIs(2));
}

TEST_F(HallLogin, NativeLoginsGoToTheNativeSideAndOnlyOneOpensTheWaitingWindow) {
    LoginManager::LoginByType("vkAccount");
    LoginManager::LoginByGuest();
    LoginManager::LoginByWeChat();
    LoginManager::LoginByApple();
    EXPECT_THAT(windows, ElementsAre("NetLoading normal"));
    // LoginByType sends its argument as it stands, the other three send a fixed type each, and the
    // commands keep the order of the calls.
    std::vector<std::string> types;
    for (const Json& command : Sent("loginByType")) types.push_back(command.GetString("loginType"));
    EXPECT_THAT(types, ElementsAre("vkAccount", "vkGuest", "weixin", "apple"));
    EXPECT_THAT(Sent("GaSdkTrak"), SizeIs(4)) << "each is counted as a login begun";

    // The address is shared by all logins; the fixture's Restoring member puts the earlier one
    // back after the test.
    LoginManager::setLoginUrl(std::nullopt);
    EXPECT_EQ(LoginManager::loginUrl, "");
    LoginManager::setLoginUrl("https://elsewhere.example/");
    EXPECT_EQ(LoginManager::loginUrl, "https://elsewhere.example/");
}

}  // namespace

namespace {

/// The event info of each analytics event that went to the native side, by name.
class HallAnalytics : public testing::Test, public Object {
protected:
    HallAnalytics() {
        SdkContext::inst.versionCode = [] { return "5.05"; };
        SdkContext::inst.hallCommand = {this, [this](const Json& command) {
                                            // An assertion leaves the lambda on failure, so a
                                            // command of another kind fails the test and is not
                                            // recorded. Records are kept by event key, so a second
                                            // event with the same key would replace the first.
                                            ASSERT_EQ(command.GetString("cmd"), "GaSdkTrak");
                                            sent[command.GetString("eventKey")] = command.GetString("eventInfo");
                                        }};
    }

    std::map<std::string, std::string> sent;
};

// Searches arrays, objects and also texts that are JSON themselves, such as a reply stored as a
// string. A text like "4242" parses to a number, which holds nothing, and a text that parses to
// another text is not followed further.
bool HoldsCredential(const Json& value) {
    if (value.IsString()) {
        const std::optional<Json> inner = Json::TryParse(value.AsString());
        return inner && !inner->IsString() && HoldsCredential(*inner);
    }
    // Items and Members are asked for only on a value of the fitting kind; for others an empty
    // list gives the loop nothing to do.
    for (const Json& item : value.IsArray() ? value.Items() : std::vector<Json>{})
        if (HoldsCredential(item)) return true;
    // The member's name is enough to count, whatever its value is.
    for (const auto& member : value.IsObject() ? value.Members() : std::vector<Json::Member>{})
        if (NamesCredential(member.key) || HoldsCredential(member.value)) return true;
    return false;
}

TEST_F(HallAnalytics, RecordsCarryTheMessageAsTextAndTheTime) {
    BILogManager::addBiLog("BILOG_EVENT_MAIN");
    BILogManager::addBiLog("null_message", "null", "");
    BILogManager::addBiLog("timed", Json{{"down_time", 1234}}.Dump(), "1700000000000");
    BILogManager::SendBiLog("bare");
    BILogManager::SendBiLog("bare_null", "null");

    const Json main = Json::Parse(sent.at("BILOG_EVENT_MAIN"));
    // The time is the moment of the call, so it is taken over from the record itself and its form
    // is checked on its own below. A message left out becomes null, while the text "null" becomes
    // "{}".
    EXPECT_EQ(main.Dump(), Json({{"EventId", "BILOG_EVENT_MAIN"},
                                 {"msg", nullptr},
                                 {"time", main.GetString("time")},
                                 {"versionCode", "5.05"}})
                               .Dump());
    // Thirteen digits with a leading 1 are milliseconds since 1970; seconds would have only ten
    // digits.
    EXPECT_THAT(main.GetString("time"), testing::MatchesRegex("1[0-9]{12}"));
    EXPECT_EQ(Json::Parse(sent.at("null_message")).GetString("msg"), "{}");
    const Json timed = Json::Parse(sent.at("timed"));
    // The message is kept as text inside the record and not as a nested object, so a reader has to
    // parse it a second time.
    EXPECT_EQ(timed.GetString("msg"), R"({"down_time":1234})");
    EXPECT_EQ(timed.GetString("time"), "1700000000000");
    EXPECT_EQ(sent.at("bare"), "{}");
    EXPECT_EQ(sent.at("bare_null"), "{}");
}

TEST_F(HallAnalytics, NoCredentialReachesTheCollectorHoweverDeepItLies) {
    // Credentials lie at three depths: beside the user's id, in an entry of a list, and in an
    // object that was dumped to text first.
    const Json login{{"userId", "4242"},
                     {"token", "tok"},
                     {"jwttoken", "jwt"},
                     {"userPwd", "secret"},
                     {"authorCode", "code"},
                     {"userList", Json::Array({Json{{"id", 1}, {"token", "old"}}})},
                     {"responseData", Json{{"token", "inner"}, {"name", "Ann"}}.Dump()}};
    BILogManager::addBiLog("BILOG_EVENT_LOGIN_SUC", login.Dump());
    BILogManager::SendBiLog("as_is", login.Dump());

    for (const char* name : {"BILOG_EVENT_LOGIN_SUC", "as_is"}) {
        SCOPED_TRACE(name);
        const Json info = Json::Parse(sent.at(name));
        EXPECT_FALSE(HoldsCredential(info)) << info.Dump();
        // The quotes belong to the search: without them "tok" would also be found inside a name
        // such as "token".
        for (const char* secret : {"tok", "jwt", "secret", "code", "old", "inner"})
            EXPECT_EQ(sent.at(name).find(Format("\"{0}\"", secret)), std::string::npos) << secret;
        EXPECT_NE(sent.at(name).find("4242"), std::string::npos) << "what is no credential stays";
        EXPECT_NE(sent.at(name).find("Ann"), std::string::npos);
    }
}

}  // namespace

namespace {

TEST(HallAdBox, TheRewardComesOnlyWithACompletionAndTheMusicAlwaysReturns) {
    Object owner;
    std::vector<std::string> heard;
    SdkContext& sdk = SdkContext::inst;
    sdk.pauseBgAudio = {&owner, [&] { heard.push_back("pause"); }};
    sdk.startBgAudio = {&owner, [&] { heard.push_back("music"); }};
    sdk.hallCommand = {&owner, [&](const Json& command) { heard.push_back(command.GetString("cmd")); }};
    // Goes on until at least the given time has passed, so it rounds up to whole frames, unlike
    // the Run of the login fixture.
    const auto step = [](float seconds) {
        for (float passed = 0; passed < seconds; passed += FrameClock::kFixedStep) Frame::Step(FrameClock::kFixedStep);
    };
    const auto raise = [](const char* event, const std::string& text = {}) {
        Notification::Instance()->TriggerEvent(event, text);
    };

    Ref<AdBox> box = AdBox::Instance();
    box->Init();
    box->ShowVideo({&owner, [&] { heard.push_back("reward"); }});
    raise(NativeEvents::kVideoLoaded, "video 1");
    EXPECT_EQ(box->getVideoInfo(), "video 1");
    raise(NativeEvents::kVideoFailed);
    step(1.1f);
    EXPECT_THAT(heard, ElementsAre("pause", "ShowRewardedVideo", "music"));

    heard.clear();
    // The reward comes at once, within the event itself, while the music needs frames to pass and
    // so is missing from the list until the next step.
    raise(NativeEvents::kVideoCompleted);
    EXPECT_THAT(heard, ElementsAre("reward")) << "the failure kept it waiting";
    EXPECT_EQ(box->getVideoInfo(), std::nullopt);
    // The first completion used the reward up and cleared the video's text. A second one brings no
    // reward but still asks for the music, hence one reward and two entries of music.
    raise(NativeEvents::kVideoCompleted);
    step(1.1f);
    EXPECT_THAT(heard, ElementsAre("reward", "music", "music"));
    Scene::Shutdown();
}

}  // namespace
