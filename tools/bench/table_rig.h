#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/client.h"
#include "engine/scene/object.h"
#include "standin/client_connection.h"
#include "standin/standin.h"
#include "tools/bench/wire_tap.h"

/// The real client at a table of an in-process stand-in, its fish socket through a relay that keeps the server's
/// bytes. Client and servers are stepped as one: each frame of the client lets the same game time pass on the
/// servers.
class TableRig {
public:
    static constexpr float kFrameSeconds = 0.025f;

    TableRig();
    ~TableRig();

    /// One frame of the client, and the same time on the servers. Answers the seconds that the client's frame took.
    double Step(float seconds = kFrameSeconds);
    /// Throws when the condition has not come within that much game time.
    void StepUntil(const std::string& what, const std::function<bool()>& condition, float seconds = 30);

    /// Starts the program as a player does: the hall, its guest login and the fish game's button, until the fish
    /// game's lobby is open.
    void LaunchToLobby();
    /// Enters the room's table from the lobby and waits until it stands; then leaves it, back to the lobby.
    void EnterTable();
    void LeaveTable();

    /// Keeps the sea at about `count` fish, four seats firing and about `catchesPerSecond` catches, with the table's
    /// feature views on show: a card in the slot and the marquee running. Call once a frame.
    void KeepBusy(size_t count, double catchesPerSecond);
    /// Opens the golden pig's event at the table, and puts the match's views over the table as the arena shows them:
    /// its title, the score panel and a timed task.
    void ShowTableViews();
    /// In the lobby: opens the activity window on each of its pages in turn, and closes it each time.
    void OpenEveryActivityWindow();
    /// The table's feature views that are on screen, by name, joined by ", ".
    std::string ShownTableViews() const;
    bool ShowsEveryTableView() const;
    /// The fish that the client shows.
    size_t LiveFish() const;
    /// The catches that the server has paid for, and those that the client has shown.
    int Catches() const { return serverCatches_; }
    int ShownCatches() const { return shownCatches_; }

    WireTap& Tap() { return *tap_; }

private:
    /// Presses the middle of a shown node, as a finger does; throws when it doesn't come within that much game time.
    void Press(std::string_view path, float seconds = 30);
    void Settle();
    bool IsSettled();
    void HoldFire();
    void KeepRobotsFiring();
    void SteerCatches(double catchesPerSecond);
    void KeepFeatureViews();

    std::string dataFolder_;
    std::unique_ptr<standin::StandIn> standIn_;
    standin::ClientConnection hall_, fish_;
    std::unique_ptr<WireTap> tap_;
    std::unique_ptr<app::Client> client_;
    engine::Object listener_;
    double gameTime_ = 0;
    std::atomic<int> serverCatches_ = 0;
    int shownCatches_ = 0;
    // For steering the catches: the count and game time when last steered.
    int steeredCatches_ = 0;
    double steeredAt_ = 0;
    double catchChance_ = 0.2;
    bool fingerDown_ = false;
    int framesSinceAim_ = 0;
    size_t nextTrack_ = 0;
    int robotsFiring_ = 0;
    int64_t userId_ = 0;
    double ledAt_ = 0;
};
