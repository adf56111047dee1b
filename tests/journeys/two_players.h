#pragma once

#include <sys/wait.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/client.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/players.h"
#include "tests/journeys/table_journey.h"
#include "tests/support/child_test.h"
#include "tests/support/frame_link.h"

// Two players at one table of the stand-in: the journey's own client, and a second account in a client of its own,
// in a process of its own (the game's services are single). Both clients run at about real time, since the second one
// is not stepped with the stand-in; and a FrameLink keeps the second one's game time with the stand-in's, however
// unevenly the machine runs the two processes.
namespace Fish {

/// Frames without a shot after which the finger is lifted and put down again, as after a boss round that held the
/// fire back.
inline constexpr int kFramesToPressAgain = 80;
/// The longest that a player keeps firing: two minutes of game time.
inline constexpr int kMostFiringFrames = 40 * 120;
/// Where the second player finds its settings, its account and the frame counts: set only in its own process.
inline constexpr const char* kSecondPlayerVariable = "FISHHALL_SECOND_PLAYER";
inline constexpr int64_t kSecondUserId = 10002;

/// Which fish a marksman would rather aim at; any fish will do when it has none.
using FishChoice = std::function<bool(const FishNode& fish)>;

/// A fish well inside the screen and under no button, if there is one: a preferred one first.
std::optional<Vec2> AimPoint(const FishChoice& prefer = {});

/// Holds a finger on the fish of the table, moving it after them, and counts the shots and catches that the table
/// shows of each player.
class Marksman {
public:
    explicit Marksman(Journey& journey, FishChoice prefer = {});

    /// One frame of firing.
    void Fire();
    void Lift();

    int Shots(int64_t userId) const { return shots_.contains(userId) ? shots_.at(userId) : 0; }
    int Catches(int64_t userId) const { return catches_.contains(userId) ? catches_.at(userId) : 0; }
    int Frames() const { return frame_; }

private:
    Journey& journey_;
    FishChoice prefer_;
    Object listener_;
    std::map<int64_t, int> shots_, catches_;
    bool down_ = false;
    int frame_ = 0, lastShotFrame_ = 0, shotsBefore_ = 0;
};

/// Fires as a marksman until `done` holds, and fails after the longest firing; the finger is lifted at the end.
void FireUntil(Journey& journey, std::string_view what, const std::function<bool()>& done, FishChoice prefer = {});

/// The journey's side: a table at which the second player sits down too.
class TwoAtOneTable : public TableJourney {
protected:
    TwoAtOneTable();

    /// Starts the second player's client against this stand-in, running that test of this program.
    void StartSecondPlayer(const std::string& childTest);

    /// The second player's exit status once it has ended.
    std::optional<int> SecondPlayerStatus() { return second_->Status(); }
    std::string SecondPlayerLog() const { return second_ ? second_->Output() : ""; }
    /// Waits until the second player sits at this table.
    void WaitForSecondPlayer();
    /// Waits until it has ended, and expects it to have passed its test.
    void ExpectSecondPlayerPassed();

private:
    std::unique_ptr<ChildTest> second_;
    std::unique_ptr<FrameLink> link_;
};

/// The second player's side: a client of its own that logs in to the first one's stand-in.
class SecondPlayerChild : public Journey {
protected:
    struct Program {
        void Step(float seconds) { client.Step(seconds); }
        app::Client client;
    };

    void SetUp() override;
    void Boot() override { Launch<Program>(); }

    /// As the login of the fish game leaves it: the account's id, author code and token, then the socket.
    void Connect();
    /// Waits for the lobby, and closes its notice and the day's sign-in.
    void CloseTheLobbysGreetings();
    /// Through the lobby's greetings to the table of the first room.
    void GoToTable();
    /// The other player at the table; null when there is none.
    static PlayerPtr FirstPlayer();

    std::vector<std::string> parts_;
    std::unique_ptr<FrameLink> link_;
};

}  // namespace Fish
