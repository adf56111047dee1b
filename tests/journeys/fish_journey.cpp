#include "tests/journeys/fish_journey.h"

#include "app/client.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/global.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/net/monitor_context.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"
#include "standin/features/guide.h"
#include "standin/features/lobby.h"
#include "standin/features/sign_in.h"
#include "standin/features/store.h"
#include "standin/features/verification.h"
#include "tests/support/fish/restored_program.h"

using namespace Fish;

/// The client and the stand-in's clock, stepped as one.
struct FishJourney::Program {
    explicit Program(Application::Content content) : client(content) {}

    void Step(float seconds) {
        client.Step(seconds);
        standIn->Advance(seconds);
    }

    app::Client client;
    // Set by Boot once Launch has returned. Step uses it without a check, so no step may run
    // earlier.
    SteppedStandIn* standIn = nullptr;
};

// Gives the type declared in the header its body here, which keeps restored_program.h out of the
// header.
struct FishJourney::Restored : RestoredProgram {};

// Wherever the settings file names one of the stand-in's usual ports, the client gets this one's.

FishJourney::FishJourney() : restored_(std::make_unique<Restored>()) {
    const standin::Ports ports = standIn->ports;
    const std::pair<const char*, int> moves[] = {{"http", ports.http}, {"hall", ports.hall}, {"fish", ports.fish}};
    std::string settings = Files::Read(Settings::DefaultFile());
    for (const auto& [name, port] : moves) {
        settings = Replace(settings, Settings::GetString(Format("standin.ports.{0}", name)), std::to_string(port));
    }
    const Files::Path file = Files::DataDir() / "journey_settings.yaml";
    Files::Write(file, settings);
    Settings::Load(file);
    standIn->web.Serve("/", Files::ProgramDir().parent_path() / "cdn");
    // New guests go on to a table here; the journeys of the tutorial, and the main road, send them through it.
    standIn->State<standin::TutorialRules>().newGuests = false;
}

// Defined here because destroying `restored_` needs the complete type, which the header only
// declares.
FishJourney::~FishJourney() = default;

void FishJourney::Boot() {
    program_ = &Launch<Program>(content);
    program_->standIn = &standIn;
    standIn.Advance(0);
}

void FishJourney::StartClient() { program_->client.Start(); }

// Fills in by hand the identity that the hall and the account service would have delivered, before
// the socket opens. Returning does not mean that the login has ended; the callers wait for that
// themselves.
void FishJourney::Connect() {
    Asset::InitAsset();
    Global::StartGame();
    const standin::Account account = standIn->accounts.Sample();
    Me::userId = account.userId;
    Global::authorCode = account.authorCode;
    Global::token = account.token;
    const int port = standIn->ports.fish;
    NetMonitor::Inst()->Connect("127.0.0.1", port);
    standIn.Settle();
}

// The login's end opens the lobby; here the scene that the journey has set up stays instead. The end is this login's
// own once the rooms have come: a lobby asked for before them is none of its doing.
void FishJourney::LogIn() {
    Object listener;
    bool roomsListed = false;
    NetCenter::ListenHot(Messages::room_list, {&listener, [&] { roomsListed = true; }});
    // A reference to the live hook, whereas `switchScene` below is a copy of what it held, used
    // both to forward requests and to put the hook back.
    auto& loadScene = MonitorContext::inst.loadScene;
    const auto switchScene = loadScene;
    bool lobbyAsked = false;
    loadScene = [&](const std::string& scene, const std::string& group) {
        // Holds back just one request: a lobby asked for before the rooms goes through, the first
        // one after them is noted and dropped, and a later one goes through again.
        if (scene == "lobby" && roomsListed && !lobbyAsked) return void(lobbyAsked = true);
        switchScene(scene, group);
    };
    Connect();
    WaitUntil("the login has ended", [&] { return roomsListed && NetMonitor::Inst()->CheckState() && lobbyAsked; });
    // Has to happen before returning, since the temporary hook refers to local variables.
    loadScene = switchScene;
}

void FishJourney::LogInToLobby() {
    Connect();
    // The scene's name alone is not enough; the lobby's node has to be shown as well.
    WaitUntil("the lobby has opened", [] { return Global::currentScene == "lobby" && IsShown("lobby"); });
}

void FishJourney::LogInToQuietLobby() {
    // Comes before the login, so that the lobby finds the account already changed when it opens.
    QuietenTheSampleAccount();
    LogInToLobby();
    WaitUntilTheLobbyIsQuiet();
}

void FishJourney::QuietenTheSampleAccount() {
    // Held to the end of the method, so the changes are made under one lock.
    auto servers = standIn.Lock();
    standin::Account& account = servers->accounts.Sample();
    account.State<standin::LobbyState>().autoHallNotice = false;
    account.State<standin::LobbyState>().flapFace = false;
    account.State<standin::Verification>().verified = true;
    account.State<standin::SignInState>().takenToday = true;
}

void FishJourney::WaitUntilTheLobbyIsQuiet() {
    // The order of the waits matters. The queue of popups is also empty before the series begins,
    // so the next wait alone could pass too early; and an empty queue does not show that the last
    // popup has left the screen, which the third wait checks.
    WaitUntil("the lobby's popups have begun", [] { return !NoticeFlapData::inst()->isInitFlap; });
    WaitUntil("the lobby's series of popups has come to its end", [] { return LobbyPopNotice::pops.empty(); });
    WaitUntil("nothing covers the lobby", [] {
        const std::vector<Ref<Node>> layer = FindAll("popup_canvas");
        // No popup canvas at all counts as clear. Inactive children and the touch effect do not
        // count as covering the lobby.
        return layer.empty() || std::ranges::none_of(layer, [](const Ref<Node>& canvas) {
                   for (int i = 0; i < canvas->ChildCount(); ++i)
                       if (canvas->Child(i)->IsActiveSelf() && canvas->Child(i)->Name() != "touch_effect") return true;
                   return false;
               });
    });
}

void FishJourney::ExpectOneRowInside(std::string_view view, const std::vector<Ref<Node>>& cards) {
    // Guards the call to front() below. A failed ASSERT leaves this method only, not the test that
    // called it.
    ASSERT_FALSE(cards.empty());
    const Rect room = ScreenRect(view), first = ScreenRect(cards.front());
    for (const Ref<Node>& card : cards) {
        const Rect place = ScreenRect(card);
        EXPECT_EQ(place.y, first.y) << card->Name() << " starts another row";
        // The bounds are inclusive: a card may touch the edge of the view.
        EXPECT_TRUE(place.x >= room.x && place.y >= room.y && place.Max().x <= room.Max().x &&
                    place.Max().y <= room.Max().y)
            << card->Name() << " lies outside " << view;
    }
}

void FishJourney::ExpectOneSentence(std::string_view line, std::initializer_list<std::string_view> words) {
    std::vector<Rect> letters;
    for (const std::string_view word : words) letters.push_back(LettersOf(Find(Format("{0}/{1}", line, word))));
    // The widest gap allowed, 30 units at the design height, scaled to the present screen: at
    // twice that height it is 60.
    const float space = Screen::Size().y / Screen::kDesignHeight * 30;
    // Compares each word with the one before, so a single word passes. With a limit of 30 and a
    // word ending at 200, the next must start after 200 and before 230.
    for (size_t i = 1; i < letters.size(); ++i) {
        EXPECT_GT(letters[i].x, letters[i - 1].Max().x) << line << ": word " << i << " stands on the one before";
        EXPECT_LT(letters[i].x - letters[i - 1].Max().x, space) << line << ": word " << i << " stands apart";
    }
}

void FishJourney::WaitForServersBalances() {
    WaitUntil(
        "the shown balances reach the server's",
        [this] {
            // Fetched anew at each check, so the wait follows amounts that still change on the
            // server. The names differ between the sides: medal is compared with the account's
            // coupons, conch with the store's.
            standin::Account& account = standIn->accounts.Sample();
            const HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
            return shown.gold == account.gold && shown.diamond == account.diamonds && shown.medal == account.coupons &&
                   shown.conch == account.State<standin::StoreAccount>().coupons;
        },
        60);
}

Json FishJourney::WaitForRequest(std::string_view key, size_t count, float seconds) {
    // Requests that came before this call count too, so waiting for a second one takes a count of
    // 2, which reads index 1. The count must be at least 1: with 0 the wait passes at once and the
    // unsigned `count - 1` wraps round to a huge index.
    const auto hasCome = [&] { return standIn->fish.Received(key).size() >= count; };
    WaitUntil(Format("request {0} of \"{1}\" has reached the server", count, key), hasCome, seconds);
    return standIn->fish.Received(key).at(count - 1);
}

void FishJourney::WaitForReply(std::string_view reply, const std::function<void()>& ask) {
    Object listener;
    bool answered = false;
    const MessageListener onReply{&listener, [&] { answered = true; }};
    // Registered before `ask` runs, so that a quick reply is not missed.
    NetCenter::ListenHot(reply, onReply);
    ask();
    WaitUntil(Format("\"{0}\" has been handled", reply), [&] { return answered; });
    // Removes the same listener that was registered; its callback refers to `answered`, which ends
    // with this method.
    NetCenter::IgnoreHot(reply, onReply);
}
