/*
 * Stops and starts the servers on one data folder and checks what the file state.json carries from
 * one run to the next. Some tests change accounts and features' states in memory and look for them
 * after a restart; others edit the saved text, either to give the features a past or to damage it
 * and see the start refused. The servers write as their clock advances and once more when they are
 * destroyed, so the old ones must be gone before the file is read or new ones are started. The
 * last test checks each known state's Save and Load without any servers.
 */
#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "engine/base/files.h"
#include "standin/features/guide.h"
#include "standin/features/hall_account.h"
#include "standin/features/newbie.h"
#include "standin/features/sdk_account.h"
#include "standin/features/vip.h"
#include "standin/standin.h"
#include "tests/standin/client.h"

namespace standin {
namespace {

/// A feature's state that only this test knows of, as a new feature's would be.
struct Medals {
    // The key under which this state is saved. The last test expects to find it among the known
    // states, beside those of the real features.
    static constexpr const char* kSavedAs = "test_medals";
    Json Save() const { return SaveMap(counts); }
    void Load(const Json& saved) { LoadMap(saved, counts); }
    std::map<std::string, int> counts;
};

class StandInSaving : public testing::Test {
protected:
    // Each call reads the same folder, so what one run wrote is what the next one starts from.
    std::unique_ptr<StandIn> Start() { return std::make_unique<StandIn>(StandIn::Options{.dataFolder = folder}); }
    Json Saved() const { return Json::Parse(Files::Read(folder / "state.json")); }
    /// The start fails, saying why, and leaves the file as it was.
    void ExpectRefused(const std::string& layout, const std::string& text, const std::string& why = "is damaged") {
        // The damaged text replaces the whole file, so the cases do not build on one another.
        Files::Write(folder / "state.json", text);
        try {
            Start();
            // Reached only if the start did not throw. The servers it made are a temporary and are
            // already destroyed by then.
            ADD_FAILURE() << layout << " was taken";
        } catch (const Error& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(why)) << layout;
        }
        // Compared byte for byte: a refused start may not tidy up or rewrite what it could not
        // read.
        EXPECT_EQ(Files::Read(folder / "state.json"), text) << layout;
    }

    const Files::Path folder = Files::DataDir() / "standin";
};

TEST_F(StandInSaving, AccountsAndEveryStateOfAFeatureOutlastTheServers) {
    auto servers = Start();
    {
        const StandIn::Locked server = servers->Lock();
        Account& sample = server->accounts.Sample();
        // Too large for 32 bits, so a narrower number anywhere on the way to the file and back
        // would show.
        sample.gold = 123'456'789'012;
        sample.items[3101] = 4;
        sample.fishData.Set("guide", 3);
        sample.State<VipProgress>().exp = 70;
        // The second run leaves this state unread on purpose, and the third looks for it.
        sample.State<Medals>().counts["gold"] = 2;
        // The account is added first and its token set through the returned reference; after the
        // restart the account must be found by that token.
        server->accounts.Add({{"userId", 20001}, {"authorCode", "abc"}, {"gold", 5}}).token = "20001.sig";
        server->State<HallAccounts>().guests["device"] = 20001;
        server->State<HallAccounts>().nextGuest = 20002;
    }
    // Reset before the next start, not replaced by it: a plain assignment would construct the new
    // servers while the old ones still ran and had not written their last changes.
    servers.reset();

    servers = Start();
    {
        const StandIn::Locked server = servers->Lock();
        Account& sample = server->accounts.Sample();
        EXPECT_EQ(sample.gold, 123'456'789'012);
        EXPECT_EQ(sample.Count(3101), 4);
        EXPECT_EQ(sample.fishData.GetInt("guide"), 3);
        EXPECT_EQ(sample.State<VipProgress>().exp, 70);
        EXPECT_EQ(server->accounts.At(20001).gold, 5);
        // Compares addresses: the token must lead to the very account that the number gives, not
        // to a copy.
        EXPECT_EQ(server->accounts.FindByToken("20001.sig"), &server->accounts.At(20001));
        EXPECT_EQ(server->State<HallAccounts>().guests.at("device"), 20001);
        EXPECT_EQ(server->State<HallAccounts>().nextGuest, 20002);
    }
    // A state that nothing asked for in a run is kept for the next.
    servers.reset();
    servers = Start();
    EXPECT_EQ((*servers)->accounts.Sample().State<Medals>().counts.at("gold"), 2);
}

// What a player has done in the features outlasts the servers: the newcomer's gifts and tasks, the achievements, the
// day's quests, the growth fund's claims, the arena's day and prizes, and the shark's wounds. Each is read back whole
// when a request needs it, and written again as it was read.
TEST_F(StandInSaving, APlayersProgressInTheFeaturesOutlastsTheServers) {
    // Each state is spelled out in full, false members included, because the end of the test
    // compares the text that the features write with this one. The days are 0, in keeping with the
    // date 1970-01-01 and with the time of 0 that the clock is given, so the day's progress still
    // counts as today's.
    const Json progress = Json::Parse(R"({
        "newbie": {"newbie": true, "task": 2, "progress": 3, "draws": {"28001": {"drawn": 1, "spent": 12.5}},
                   "drawSum": 1.5, "exchanges": 1, "onlineStage": 2, "onlineReadyAt": 900, "threeDayOffered": true,
                   "threeDayDay": 1, "threeDayTakenToday": true, "threeDayTakenOn": 0,
                   "packages": [{"id": 7, "name": "string_growth_gift_1", "price": 300, "value": 9000,
                                 "bought": true, "multiples": [0, 50], "states": [2, 1], "gold": [1000, 2000]}],
                   "packagesMade": true},
        "achievements": {"counts": {"0": 5, "2": 3}, "states": {"1001": 2}, "dates": {"1001": "1970-01-01"},
                         "points": 10, "opened": true},
        "daily_quests": {"day": 0, "values": {"6301": 4}, "claimed": [6302]},
        "growth_fund": {"free": {"2102": true, "2104": true, "2106": false, "2108": false, "2110": false, "2113": false,
                                 "2116": false, "2120": false},
                        "fund": {"2102": true, "2103": false, "2104": false, "2106": false, "2108": false, "2110": false,
                                 "2113": false, "2116": false, "2120": false}},
        "arena": {"day": 0, "entries": 2, "best": 400, "openGoals": [5000],
                  "prizes": [{"rank": 3, "stime": 100, "etime": 200, "instId": "day0-1", "rwx": [{"name": "user:chip", "count": 5}]}]}
    })");
    auto servers = Start();
    (*servers)->accounts.Sample().gold = 1;
    // Five seconds pass while the time of day is set to 0.
    servers->Lock()->clock.Advance(5, 0);
    servers.reset();
    Json saved = Saved();
    // The values taken out of the saved file are copies. After the edits each is put back in turn:
    // the states into the account, the account into the list, the list into the whole.
    Json sample = saved["accounts"].At(0);
    Json states = sample["states"];
    for (const auto& [name, state] : progress.Members()) states.Set(name, state);
    sample.Set("states", states);
    Json server = saved["server"];
    // The wounds and the score agree: 997'852 + 2'148 = 1'000'000. The scores are kept by user,
    // and 10001 is the sample account.
    server.Set("hunt_shark_sea",
               Json::Parse(R"({"hp": 997852, "scores": {"10001": 2148}, "bestHits": {"0": {"10001": 2148}}})"));
    saved.Set("server", server);
    Json accounts = Json::Array({sample});
    // Begins at 1, since the edited sample already stands first; the other accounts are carried
    // over unchanged.
    for (int i = 1; i < saved["accounts"].Size(); ++i) accounts.Add(saved["accounts"].At(i));
    saved.Set("accounts", accounts);
    Files::Write(folder / "state.json", saved.Dump());

    servers = Start();
    const int port = (*servers)->ports.fish;
    Client client(port);
    client.LogIn();
    for (const auto& [cmd, action] :
         std::vector<std::pair<const char*, const char*>>{{"game", "get_new_user_3day_gift_info"},
                                                          {"game", "get_achievement_info_new"},
                                                          {"daily_quest", "update"},
                                                          {"game", "grow_up_fund_list"},
                                                          {"room", "match_info"},
                                                          {"game", "match_reward_list"},
                                                          {"game", "getCNYRank"}})
        client.Send(cmd, {{"action", action}});
    // The requests are answered in turn: a second question of the first kind is answered last.
    client.Send("game", {{"action", "get_new_user_3day_gift_info"}});
    std::map<std::string, Json> answers;
    // The repeated question acts as an end mark: when its second answer arrives, all the questions
    // before it have been answered.
    while (!answers.contains("get_new_user_3day_gift_info again")) {
        const Json message = client.Next();
        // Without this a closed connection would leave the loop waiting for an answer that cannot
        // come.
        ASSERT_FALSE(message.IsString() && message.AsString() == "closed");
        if (!message.IsObject()) continue;
        // Replies without an action are kept under their command, so an unasked message gets an
        // entry of its own.
        std::string key = message["result"].GetString("action", message.GetString("cmd"));
        if (answers.contains(key)) key += " again";
        answers[key] = message["result"];
    }
    // Each feature answers from what it had before the servers stopped.
    EXPECT_EQ(answers["get_new_user_3day_gift_info"].GetInt("reward_day"), 1);
    // Comes from "threeDayTakenToday" in the saved state, as the day above comes from
    // "threeDayDay".
    EXPECT_EQ(answers["get_new_user_3day_gift_info"].GetInt("today_state"), 1);
    EXPECT_EQ(answers["get_achievement_info_new"]["ret"]["legend"].At(3).AsString(), "10");
    EXPECT_EQ(answers["update"]["gotReward"].Dump(), "[6302]");
    // The first entry of "free" was saved as true, and the reply shows that as state 2.
    EXPECT_EQ(answers["grow_up_fund_list"]["gunUpReward"].At(0).GetInt("state"), 2);
    EXPECT_EQ(answers["match_info"].GetInt("score"), 400);
    EXPECT_EQ(answers["match_reward_list"]["lst"].At(0).GetString("instId"), "day0-1");
    EXPECT_EQ(answers["getCNYRank"]["tabs"].At(0)["myself"].GetInt("score"), 2148);
    servers->Lock()->clock.Advance(5, 0);
    // The servers must write again what they read, even after requests have used it.
    EXPECT_EQ(Saved()["server"]["hunt_shark_sea"].Dump(), server["hunt_shark_sea"].Dump());
    const Json written = Saved()["accounts"].At(0)["states"];
    for (const auto& [name, state] : progress.Members()) EXPECT_EQ(written[name].Dump(), state.Dump()) << name;
    // Looks at the parsed state as well: matching text alone would not show that the package list
    // was really read into its members.
    EXPECT_TRUE((*servers)->accounts.Sample().State<NewbieState>().packages.at(0).bought);
}

// So that a kill loses no more than a few seconds; passwords are written only as hashes.
TEST_F(StandInSaving, WritesChangesAsTimePassesAndNoPassword) {
    auto servers = Start();
    (*servers)->accounts.Sample().gold = 77;
    (*servers)->clock.Advance(5, 0);
    // Read while the servers still run, so the change must have been written by the passing of
    // time and not by their end.
    const Json saved = Saved();
    ASSERT_EQ(saved["accounts"].At(0).GetInt64("userId"), kSampleUserId);
    EXPECT_EQ(saved["accounts"].At(0).GetInt64("gold"), 77);
    // Searches the whole text of the file, so the password may not turn up under any name.
    EXPECT_EQ(Files::Read(folder / "state.json").find("coral-reef"), std::string::npos);

    servers.reset();
    servers = Start();
    const SdkAccounts::Phone phone = (*servers)->State<SdkAccounts>().phones.at("13800000001");
    EXPECT_TRUE(phone.Accepts("13800000001", "coral-reef"));
    // A beginning of the right password and an empty one must both fail, so the comparison has to
    // cover the full text.
    EXPECT_FALSE(phone.Accepts("13800000001", "coral"));
    EXPECT_FALSE(phone.Accepts("13800000001", ""));
}

// The next save would put an empty state, or default accounts, in its place; so would a file of another layout, whose
// accounts would be read as defaults.
TEST_F(StandInSaving, ADamagedFileOrOneOfAnotherLayoutStopsTheStart) {
    auto servers = Start();
    (*servers)->accounts.Sample().gold = 123'456'789;
    servers.reset();
    // A sound file is the starting point, so each case below differs from it by one fault, and the
    // refusal can be laid to that fault.
    const Json saved = Saved();
    const Json sample = saved["accounts"].At(0);
    const auto withSample = [&](const std::string& name, Json value) {
        Json account = sample;
        account.Set(name, std::move(value));
        return Json{{"accounts", Json::Array({account})}, {"server", saved["server"]}}.Dump();
    };
    Json renamed = sample;
    // The value is still there under the other name. Reading it as a missing member with a default
    // would give an account without its gold.
    renamed.Remove("gold");
    renamed.Set("Gold", 123'456'789);

    for (const auto& [layout, text] : std::vector<std::pair<std::string, std::string>>{
             {"cut short", R"({"accounts": [{"userId": 10001)"},
             {"no accounts", Json{{"server", saved["server"]}}.Dump()},
             {"accounts as an object", Json{{"accounts", {{"10001", sample}}}, {"server", saved["server"]}}.Dump()},
             {"no server", Json{{"accounts", saved["accounts"]}}.Dump()},
             {"a member of no state",
              Json{{"accounts", saved["accounts"]}, {"server", saved["server"]}, {"players", saved["accounts"]}}
                  .Dump()},
             {"gold renamed", Json{{"accounts", Json::Array({renamed})}, {"server", saved["server"]}}.Dump()},
             {"gold as text", withSample("gold", "123456789")},
             {"items as a list", withSample("items", Json::Array({3101}))},
             {"a count as text", withSample("items", {{"3101", "four"}})},
             {"one user twice",
              Json{{"accounts", Json::Array({sample, sample})}, {"server", saved["server"]}}.Dump()}}) {
        ExpectRefused(layout, text);
    }

    // A file from before the servers kept when an account was made is still read.
    Json older = sample;
    // The one missing member that is accepted, in contrast to the renamed gold above.
    older.Remove("madeAt");
    Files::Write(folder / "state.json", Json{{"accounts", Json::Array({older})}, {"server", saved["server"]}}.Dump());
    // The lock and the servers are temporaries that live to the end of this statement, long enough
    // to read the gold.
    EXPECT_EQ(Start()->Lock()->accounts.Sample().gold, 123'456'789);
}

// The same holds for every state that a feature keeps, on the server or an account: one renamed member would give a
// returning guest a new account, or start a tutorial afresh, and the next save would lose what was there.
TEST_F(StandInSaving, AFeaturesStateOfAnotherLayoutStopsTheStart) {
    // Starts and stops once, just to have a complete file to edit.
    Start().reset();
    const Json saved = Saved();
    const Json guests = Json::Parse(R"({"guests": {"device": 20001}, "nextGuest": 20002})");
    const Json tutorial = Json::Parse(R"({"step": 20010, "unpaid": true})");
    const auto withStates = [&](const Json& hallAccounts, const Json& tutorialState, const std::string& extra = "") {
        Json server = saved["server"];
        server.Set("hall_accounts", hallAccounts);
        // The extra name gets an empty object, so it can be refused only for being unknown and not
        // for what it holds.
        if (!extra.empty()) server.Set(extra, Json::Object());
        Json sample = saved["accounts"].At(0);
        Json states = sample["states"];
        states.Set("tutorial", tutorialState);
        sample.Set("states", states);
        return Json{{"accounts", Json::Array({sample})}, {"server", server}}.Dump();
    };
    // Changes one member and returns the edited copy. "guests.device" replaces "device" inside
    // "guests"; a plain path with a new name moves the member to that name; a plain path alone
    // replaces the value.
    const auto edited = [](Json state, const std::string& path, const Json& value, const std::string& rename = "") {
        const auto dot = path.find('.');
        if (dot != std::string::npos) {
            const std::string outer = path.substr(0, dot);
            Json inner = state[outer];
            inner.Set(path.substr(dot + 1), value);
            // The inner object was a copy, so it has to be put back for the change to count.
            state.Set(outer, inner);
        } else if (!rename.empty()) {
            state.Remove(path);
            state.Set(rename, value);
        } else {
            state.Set(path, value);
        }
        return state;
    };

    // The third text is a part of the message that the start must give. It names the state or the
    // member, so a refusal for some other reason does not pass.
    for (const auto& [layout, text, why] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"the guests renamed", withStates(edited(guests, "guests", guests["guests"], "guest"), tutorial),
              "the server's state \"hall_accounts\" lacks \"guests\""},
             {"the hall's accounts as text", withStates("20001", tutorial), "the server's state \"hall_accounts\""},
             {"a guest's account as text", withStates(edited(guests, "guests.device", "20001"), tutorial),
              "\"guests.device\""},
             {"the next guest as a fraction", withStates(edited(guests, "nextGuest", 20002.5), tutorial),
              "\"nextGuest\""},
             {"the tutorial's step renamed", withStates(guests, edited(tutorial, "step", 20010, "Step")),
              "the account 10001's state \"tutorial\" lacks \"step\" and has a member \"Step\" that it does not know"},
             {"the tutorial's step as text", withStates(guests, edited(tutorial, "step", "20010")), "\"step\""},
             {"the tutorial as a list", withStates(guests, Json::Array({20010})), "\"tutorial\""},
             {"a state that nothing keeps", withStates(guests, tutorial, "hall_acounts"),
              "\"hall_acounts\", which nothing here keeps"}}) {
        ExpectRefused(layout, text, why);
    }

    // As they were written, both are read.
    Files::Write(folder / "state.json", withStates(guests, tutorial));
    // Shows that the unedited states are accepted, so the refusals above were due to the edits and
    // not to the way the file was put together.
    const auto servers = Start();
    EXPECT_EQ(servers->Lock()->State<HallAccounts>().guests.at("device"), 20001);
    EXPECT_EQ(servers->Lock()->accounts.Sample().State<TutorialProgress>().step, 20010);
}

// Otherwise the servers would refuse their own file: each state that the features keep, read from what it writes,
// writes it again unchanged.
TEST_F(StandInSaving, EveryKeptStateReadsBackWhatItWrites) {
    // Names some states that must be known; without this an empty list would let the loop below
    // pass without checking anything.
    for (const char* name : {"hall_accounts", "tutorial", "sdk_accounts", "newbie", "mailbox", "test_medals"})
        EXPECT_TRUE(KnownSaved().contains(name)) << name;
    for (const auto& [name, reread] : KnownSaved()) {
        // Reading an empty object gives the state's defaults, and writing them gives a complete
        // form of it to start from.
        const Json written = reread(Json::Object());
        EXPECT_EQ(reread(written).Dump(), written.Dump()) << name;
        // The check made on a saved file must accept that form too, or a state could be written
        // that the next start refuses.
        EXPECT_NO_THROW(Stateful::CheckStates(Json{{name, written}}, "the server's")) << name;
    }
}

}  // namespace
}  // namespace standin
