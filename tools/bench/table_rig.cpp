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
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/global.h"
#include "plugin/core/loading/loading.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/player/me.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/net_sender.h"
#include "plugin/weapons/fire/logic.h"
#include "standin/data.h"
#include "standin/features/table/table.h"

using namespace engine;

namespace {

constexpr int kRoom = 28001;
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
    // The wall clock keeps to game time, as the frame clock does: cannons fire at their intervals of game time,
    // however fast or slow the frames run here.
    WallClock::Freeze(WallClock::UnixMillis());

    standIn_ = std::make_unique<standin::StandIn>(
        standin::StandIn::Options{.cdnFolder = Files::ProgramDir().parent_path() / "cdn", .unixNow = UnixNow()});
    PointSettingsAt(standIn_->Lock()->ports, dataFolder_);
    tap_ = std::make_unique<WireTap>(standIn_->Lock()->ports.fish, kKeptBytes);
    {
        const auto server = standIn_->Lock();
        standin::Tables& rules = standin::Tables::Of(*server);
        rules.endlessGroups = false;  // The bench keeps the sea filled itself.
        rules.robots = true;
        rules.catchChance = catchChance_;
        server->accounts.Sample().gold = kGold;
        rules.caught.Add([this](const standin::Catch&) { ++serverCatches_; });
    }
    client_ = std::make_unique<app::Client>();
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

/// Both ends of the fish socket have counted the same bytes, and no web request is under way.
bool TableRig::IsSettled() {
    if (Http::InFlight() != 0) return false;
    const std::optional<SocketTraffic> client = Fish::NetCenter::Traffic();
    if (!client) return true;
    if (client->seed == 0) return false;
    const auto server = standIn_->Lock();
    for (const auto& session : server->fish.Sessions()) {
        if (session->Seed() != client->seed) continue;
        const standin::Session::Traffic& traffic = session->GetTraffic();
        return traffic.received == client->bytesQueued && traffic.sent == client->bytesHandled;
    }
    return false;
}

void TableRig::StepUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > seconds) throw Error("{0} has not come in {1} s of game time", what, seconds);
        Step();
    }
}

void TableRig::LogInToLobby() {
    using namespace Fish;
    Asset::InitAsset();
    Global::StartGame();
    const standin::Account account = standIn_->Lock()->accounts.Sample();
    Me::userId = account.userId;
    Global::authorCode = account.authorCode;
    Global::token = account.token;
    NetMonitor::Inst()->Connect("127.0.0.1", tap_->Port());
    StepUntil("the lobby", [] { return Global::currentScene == "lobby" && Scene::Find("lobby"); });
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
