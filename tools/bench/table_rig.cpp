#include "tools/bench/table_rig.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/net/http.h"
#include "engine/platform/raw_events.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "host/foundation/hall/socket_connect.h"
#include "host/resources/update/pack_transfer.h"
#include "plugin/activities/common/activity_push_gift_model.h"
#include "plugin/activities/events/arena/arena_table.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/minigames/card_games/mini_game.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/data.h"
#include "standin/features/card_games.h"
#include "standin/features/event_calendar.h"
#include "standin/features/guide.h"
#include "standin/features/lobby.h"
#include "standin/features/sign_in.h"
#include "standin/features/table/table.h"
#include "standin/features/table_hud.h"
#include "standin/features/verification.h"

using namespace engine;

namespace {

/// The golden pig's first room, so that its title and the pig join the table while its event is open.
constexpr int kRoom = 28002;
/// Enough for the four seats to fire for as long as the run lasts.
constexpr int64_t kGold = 1'000'000'000'000;
/// The server's bytes that are kept for the decoding figures.
constexpr size_t kKeptBytes = 32 << 20;
constexpr int kFramesPerAim = 8;
/// A robot's burst of fire, in seconds: longer than the run.
constexpr int kRobotBurst = 3600;
/// How often the catch chance is steered towards the rate asked for, in game seconds.
constexpr double kSteeringPeriod = 0.5;
/// The longest real time that a frame waits for the network to settle, after which it goes on regardless.
constexpr std::chrono::seconds kLongestSettling{2};
/// Experience enough that the lobby doesn't lead the new guest into the tutorial.
constexpr int64_t kPlayedBefore = 1200;
/// The event whose eggs the catches drop, open from the start.
constexpr const char* kEggEvent = "egg_collect";
/// The event whose title and pig join the table; it opens while the player sits there, as its start is announced.
constexpr const char* kPigEvent = "golden_pig";
constexpr int kPigResId = 1701;
/// The bonus fish and the pool that bring the lottery's panel.
constexpr standin::BonusLottery kLottery{.fishNum = 3, .pool = 40000};
/// How often a big catch elsewhere runs across the marquee, in game seconds.
constexpr double kLedPeriod = 3;
/// The arena's timed task that its panel shows, and for how long.
constexpr int kArenaTask = 1;
constexpr int kArenaTaskSeconds = 3600;
/// Frames for a window to come in before it is pressed.
constexpr int kSettleFrames = 20;
/// The pages of the activity window, by the titles that open them.
constexpr const char* kActivityPages[] = {"通知礼包", "分享有礼", "金猪送福",   "免费金币", "叠叠乐",
                                          "跳一跳",   "推推乐",   "狩猎大白鲨", "比赛冲榜", "黑市"};
/// The table's feature views, by the names of their nodes.
constexpr const char* kTableViews[] = {"task_title",      "pig_title",       "led",
                                       "game_ui_lottery", "mini_game_card",  "arena_main",
                                       "arena_pro_left",  "arena_task_title"};

double UnixNow() { return static_cast<double>(WallClock::UnixMillis()) / 1000; }

/// The settings file with the stand-in's usual ports replaced by this one's.
void PointSettingsAt(const standin::Ports& ports, const Files::Path& folder) {
    const std::pair<const char*, int> moves[] = {{"http", ports.http}, {"hall", ports.hall}, {"fish", ports.fish}};
    std::string settings = Files::Read(Settings::DefaultFile());
    for (const auto& [name, port] : moves)
        settings = Replace(settings, Settings::GetString(Format("standin.ports.{0}", name)), std::to_string(port));
    const Files::Path file = folder / "bench_settings.yaml";
    Files::Write(file, settings);
    Settings::Load(file);
}

/// The tracks of ordinary fish that the server's sea is filled with.
const std::vector<std::string>& OrdinaryTracks() {
    static const std::vector<std::string> tracks = [] {
        std::vector<std::string> names;
        const Json groups = standin::Data("table/groups");
        for (const Json& group : groups.Items()) {
            for (const Json& track : group.At("tracks").Items()) {
                const std::string name = track.AsString();
                if (name.starts_with("group_") || name.starts_with("school_")) names.push_back(name);
            }
        }
        return names;
    }();
    return tracks;
}

/// Enough to have each of the track's fish swimming at once.
double ThroughEntrances(const std::string& track) {
    double last = 0;
    for (const standin::Wave& wave : standin::TrackWaves(track)) last = std::max(last, wave.enter);
    return -last;
}

/// Whether the node's ancestors bear these names, in this order from the nearest up, with other names between.
bool HasAncestors(const Ref<Node>& node, std::span<const std::string> names) {
    Ref<Node> above = node->Parent();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        while (above && above->Name() != *name) above = above->Parent();
        if (!above) return false;
        above = above->Parent();
    }
    return true;
}

/// The first shown node whose path ends with these names, which may skip levels: "LoginView/guest".
Ref<Node> FindShown(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    const std::span<const std::string> above(names.data(), names.size() - 1);
    std::vector<Ref<Node>> open(Scene::Roots().begin(), Scene::Roots().end());
    while (!open.empty()) {
        const Ref<Node> node = std::move(open.back());
        open.pop_back();
        if (!node || !node->IsActiveInHierarchy()) continue;
        if (node->Name() == names.back() && HasAncestors(node, above)) return node;
        for (const Ref<Node>& child : node->ChildrenView()) open.push_back(child);
    }
    return nullptr;
}

Vec2 ScreenPointOf(const Ref<Fish::FishNode>& fish) {
    const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
    return {point.x, point.y};
}

}  // namespace

TableRig::TableRig() {
    dataFolder_ = (std::filesystem::temp_directory_path() / "fishhall-bench-XXXXXX").string();
    if (!mkdtemp(dataFolder_.data())) throw Error("cannot create {0}", dataFolder_);
    Files::SetDataDir(Files::Path(dataFolder_) / "data");
    Settings::Load(Settings::DefaultFile());
    // The wall clock and the program's real-time clock keep to game time, as the frame clock does: cannons fire at
    // their intervals of game time, however fast or slow the frames run here.
    WallClock::Freeze(WallClock::UnixMillis());
    RealTime::Freeze();

    standIn_ = std::make_unique<standin::StandIn>(
        standin::StandIn::Options{.cdnFolder = Files::ProgramDir().parent_path() / "cdn", .unixNow = UnixNow()});
    PointSettingsAt(standIn_->Lock()->ports, dataFolder_);
    tap_ = std::make_unique<WireTap>(standIn_->Lock()->ports.fish, kKeptBytes);
    {
        const auto server = standIn_->Lock();
        server->ports.fish = tap_->Port();  // The fish login hands out this address.
        standin::Tables& rules = standin::Tables::Of(*server);
        rules.endlessGroups = false;  // The bench keeps the sea filled itself.
        rules.robots = true;
        rules.catchChance = catchChance_;
        rules.caught.Add([this](const standin::Catch&) { ++serverCatches_; });
        // The pig is hit but never caught, so that its title stays up through the frames that are measured.
        rules.strikers[kPigResId] = [](standin::Seat&, const standin::LiveFish&, int) {};
        server->State<standin::TutorialRules>().newGuests = false;
        standin::EventCalendar::HoldAll(*server, false);
        standin::EventCalendar::Set(*server, kEggEvent, true);
    }
    client_ = std::make_unique<app::Client>(Application::Content::Package);
    Fish::EventCenter::Listen(Fish::Events::CATCH_SUCCESS, {&listener_, [this](int, int, int, int, Fish::CommonItems,
                                                                               int, bool, int) { ++shownCatches_; }});
}

TableRig::~TableRig() {
    client_.reset();
    tap_.reset();
    standIn_.reset();
    Files::Remove(dataFolder_);
}

double TableRig::Step(float seconds) {
    const auto start = std::chrono::steady_clock::now();
    client_->Step(seconds);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameTime_ += seconds;
    WallClock::Advance(seconds);
    RealTime::Advance(seconds);
    Settle();
    standIn_->Lock()->clock.Advance(seconds, UnixNow());
    Settle();
    return took;
}

// Frames may run far faster than real time; waiting here keeps the client's time-outs from firing on a fast frame
// rate, and gives each frame the answers to what the one before sent. The wait is not part of any figure.
void TableRig::Settle() {
    const auto until = std::chrono::steady_clock::now() + kLongestSettling;
    while (!IsSettled() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

/// Both ends of the hall's and the fish's sockets have counted the same bytes, and no web request or bundle download
/// is under way.
bool TableRig::IsSettled() {
    if (Http::InFlight() != 0 || Host::PackTransfer::BusyCount() != 0) return false;
    const auto& hallSocket = Host::SocketConnect::Existing();
    const std::optional<SocketTraffic> hall = hallSocket ? hallSocket->Traffic() : std::nullopt;
    const std::optional<SocketTraffic> fish = Fish::NetCenter::Traffic();
    const auto server = standIn_->Lock();
    return hall_.IsSettled(server->hall, hall) && fish_.IsSettled(server->fish, fish);
}

void TableRig::StepUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > seconds)
            throw Error("{0} has not come in {1} s of game time; {2} fish, and on show: {3}", what, seconds, LiveFish(),
                        ShownTableViews());
        Step();
    }
}

void TableRig::LaunchToLobby() {
    using namespace Fish;
    client_->Start();
    Press("LoginView/guest", 60);
    StepUntil(
        "the hall", [] { return FindShown("MainUI/games/fish") && !FindShown("NetLoading"); }, 60);
    {
        const auto server = standIn_->Lock();
        userId_ = server->hall.Received("bind_user").at(0).GetInt64("userId");
        standin::Account& account = server->accounts.At(userId_);
        account.gold = kGold;
        account.exp = kPlayedBefore;
        account.weaponId = server->accounts.Sample().weaponId;  // Enough for the pig's room.
        account.State<standin::BonusLottery>() = kLottery;
        // The lobby's series of popups would cover the activity window.
        account.State<standin::LobbyState>().autoHallNotice = false;
        account.State<standin::LobbyState>().flapFace = false;
        account.State<standin::Verification>().verified = true;
        account.State<standin::SignInState>().takenToday = true;
    }
    Press("MainUI/games/fish");
    StepUntil(
        "the lobby", [] { return Global::currentScene == "lobby" && Scene::Find("lobby"); }, 60);
}

void TableRig::Press(std::string_view path, float seconds) {
    StepUntil(
        Format("{0} to be shown", path), [&] { return FindShown(path) != nullptr; }, seconds);
    for (int frame = 0; frame < kSettleFrames; ++frame) Step();
    const Ref<Node> node = FindShown(path);
    if (!node) throw Error("{0} has gone before it was pressed", path);
    const Rect rect = node->LocalRect();
    const Vec2 point = Canvas::LocalToScreen(node, rect.Min() + rect.Size() * 0.5f);
    RawEvents::Post(RawPointer{RawPointer::Phase::Down, point});
    Step();
    RawEvents::Post(RawPointer{RawPointer::Phase::Up, point});
    Step();
}

void TableRig::OpenEveryActivityWindow() {
    using namespace Fish;
    for (const char* page : kActivityPages) {
        OpenActivityTab(page);
        StepUntil(Format("the activity window on {0}", page), [] {
            const Ref<Node> shown = FindShown("activity/anchor/window_body/page");
            return shown && shown->ChildCount() > 0;
        });
        Press("activity/anchor/close");
        StepUntil("the activity window to close", [] { return !FindShown("activity/anchor"); });
    }
}

void TableRig::ShowTableViews() {
    using namespace Fish;
    standin::EventCalendar::Set(*standIn_->Lock(), kPigEvent, true);
    const Ref<ArenaView> arena = Scene::FindComponent<ArenaView>();
    if (!arena) throw Error("the table has no arena view");
    for (const char* view : {"arena_main", "arena_pro_left"})
        if (!Asset::LoadPrefab(arena->GetNode(), "ui_arena", view)) throw Error("there is no arena view {0}", view);
    const auto task = Asset::LoadPrefab<ArenaTaskPanel>(arena->GetNode(), "ui_arena", "arena_task_title");
    if (!task) throw Error("there is no arena task view");
    MsgArenaTlmtTask shown;
    shown.action = "start";
    shown.taskId = kArenaTask;
    shown.score = 300;
    shown.timeLong = kArenaTaskSeconds;
    task->InitData(shown);
}

bool TableRig::ShowsEveryTableView() const {
    return std::ranges::all_of(kTableViews, [](const char* view) { return FindShown(view) != nullptr; });
}

std::string TableRig::ShownTableViews() const {
    std::vector<std::string> shown;
    for (const char* view : kTableViews)
        if (FindShown(view)) shown.emplace_back(view);
    return Join(shown, ", ");
}

void TableRig::EnterTable() {
    using namespace Fish;
    Logic::enterRoomId = kRoom;
    SceneLoading::LoadScene("game", "game");
    StepUntil("the table", [] { return Game::playing && GameView::inst && !Scene::FindComponent<Loading>(); });
    fingerDown_ = false;
    robotsFiring_ = 0;
}

void TableRig::LeaveTable() {
    using namespace Fish;
    if (fingerDown_) RawEvents::Post(RawPointer{RawPointer::Phase::Up, Screen::Size() / 2});
    fingerDown_ = false;
    NetSender::LeaveGame();
    StepUntil("the lobby again", [] {
        return !Game::playing && Global::currentScene == "lobby" && Scene::Find("lobby") &&
               !Scene::FindComponent<Loading>();
    });
    // The servers share the process and keep every request that they hear for their tests; the client's memory is
    // what is measured.
    const auto server = standIn_->Lock();
    server->fish.ForgetReceived();
    server->hall.ForgetReceived();
    server->web.ForgetReceived();
}

size_t TableRig::LiveFish() const {
    return Fish::GameView::inst ? static_cast<size_t>(Fish::GameView::inst->fishRoot->ChildCount()) : 0;
}

void TableRig::KeepBusy(size_t count, double catchesPerSecond) {
    {
        const auto server = standIn_->Lock();
        const standin::Tables& tables = standin::Tables::Of(*server);
        if (!tables.open.empty()) {
            standin::Table& table = *tables.open.front();
            const std::string& track = OrdinaryTracks().at(nextTrack_ % OrdinaryTracks().size());
            // Half a track over the count is as near as whole tracks come.
            if (table.sea.LiveFishes().size() + standin::TrackWaves(track).size() / 2 < count) {
                table.Spawn(track, ThroughEntrances(track));
                ++nextTrack_;
            }
        }
    }
    HoldFire();
    KeepRobotsFiring();
    SteerCatches(catchesPerSecond);
    KeepFeatureViews();
}

// A card waits in the slot: the catches drop one until it is there. The marquee runs now and then.
void TableRig::KeepFeatureViews() {
    const bool hasCard = Fish::MiniGame::Inst()->cardNum > 0;
    const auto server = standIn_->Lock();
    server->State<standin::CardGameRules>().dropChance = hasCard ? 0 : 1;
    if (gameTime_ - ledAt_ < kLedPeriod) return;
    ledAt_ = gameTime_;
    server->fish.Push("led", {{"action", "killboss"},
                              {"scope", "hall28"},
                              {"gameId", 28},
                              {"params", {{"name", "Barnacle"}, {"fishId", 1205}, {"gain", {{"chip", 1234567}}}}}});
}

// The local seat: a finger held on the sea, moved onto a fish now and then, as a player does.
void TableRig::HoldFire() {
    if (!Fish::GameView::inst) return;
    if (fingerDown_ && ++framesSinceAim_ < kFramesPerAim) return;
    framesSinceAim_ = 0;
    Vec2 aim = Screen::Size() / 2;
    for (const Ref<Fish::FishNode>& fish : Fish::GameView::inst->GetFishesInScreen()) {
        const Vec2 point = ScreenPointOf(fish);
        if (Rect{150, 150, Screen::Size().x - 300, Screen::Size().y - 300}.Contains(point)) {
            aim = point;
            break;
        }
    }
    RawEvents::Post(RawPointer{fingerDown_ ? RawPointer::Phase::Move : RawPointer::Phase::Down, aim});
    fingerDown_ = true;
}

// The other three seats are robots that this client fires for; the server is told to keep them firing.
void TableRig::KeepRobotsFiring() {
    const auto server = standIn_->Lock();
    const standin::Tables& tables = standin::Tables::Of(*server);
    if (tables.open.empty()) return;
    const auto seats = tables.open.front()->Seats();
    const auto robots = std::ranges::count_if(seats, [](const auto& seat) { return seat->IsRobot(); });
    if (robots == robotsFiring_) return;
    for (const auto& seat : seats) {
        if (!seat->IsRobot()) continue;
        seat->Send("game", {{"action", "send_robot_fire_msg"},
                            {"userId", seat->account.userId},
                            {"fire_type", 0},
                            {"fire_interval", kRobotBurst}});
    }
    robotsFiring_ = static_cast<int>(robots);
}

void TableRig::SteerCatches(double catchesPerSecond) {
    if (gameTime_ - steeredAt_ < kSteeringPeriod) return;
    const int catches = serverCatches_;
    const double rate = (catches - steeredCatches_) / (gameTime_ - steeredAt_);
    steeredCatches_ = catches;
    steeredAt_ = gameTime_;
    // Halfway towards the chance that would have given the rate asked for.
    const double wanted = rate > 0 ? catchChance_ * catchesPerSecond / rate : catchChance_ * 2;
    catchChance_ = std::clamp((catchChance_ + wanted) / 2, 0.001, 1.0);
    standin::Tables::Of(*standIn_->Lock()).catchChance = catchChance_;
}
