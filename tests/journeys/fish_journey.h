#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>

#include "engine/application/application.h"
#include "engine/platform/screen.h"
#include "tests/support/journey.h"
#include "tests/support/network/stepped_standin.h"

/// A journey of the real client against a stand-in of its own. The two share one clock, and whatever a frame sends
/// is answered by the next; see docs/standin.md.
///
///     TEST_F(MailJourney, ReceivesAnAttachment) {
///         standIn->accounts.Sample().gold = 0;
///         LogIn();
///         ...
class FishJourney : public Journey {
protected:
    /// Points the settings at the stand-in. Override others after this, in your own constructor.
    FishJourney();
    ~FishJourney() override;

    /// Makes the client, with no scene loaded.
    void Boot() override;
    /// Starts the client as the program does, at its first scene.
    void StartClient();

    /// Starts the fish game as the sample account, past the hall and the account service, and connects.
    void Connect();
    /// Connects, and waits until the login's last message has been handled. The scene stays as it was.
    void LogIn();
    /// Connects, and waits until the login's end has opened the lobby. Its greeting popups may follow: the day's
    /// sign-in, the notices, the real-name check.
    void LogInToLobby();
    /// The same, for an account that has signed in today, is verified and has no notice due: it waits until the
    /// lobby's greeting series has ended with nothing over the lobby.
    void LogInToQuietLobby();
    /// Makes the sample account one that the lobby greets with nothing: signed in today, verified, no notice due.
    void QuietenTheSampleAccount();
    /// Waits until the lobby's greeting series has ended with nothing over the lobby.
    void WaitUntilTheLobbyIsQuiet();

    /// Waits until the counters that the screens read (gold, diamonds, medals and coupons) hold what the server holds,
    /// once the credits on their way have landed.
    void WaitForServersBalances();

    /// Each of `cards` stands in one row with the first, whole inside the node at `view`: a row of goods that ends in
    /// no hole and hides nothing below.
    static void ExpectOneRowInside(std::string_view view, const std::vector<engine::Ref<engine::Node>>& cards);

    /// The labels `words` under the node at `line` read as one line of words in that order, each a space after the one
    /// before: "Top up 4 more for VIP 4" with no hole around a short figure.
    static void ExpectOneSentence(std::string_view line, std::initializer_list<std::string_view> words);

    /// Waits until the fish socket has had `count` requests of that key, and gives the "params" of the last of them.
    engine::Json WaitForRequest(std::string_view key, size_t count = 1, float seconds = kPatience);

    /// Does `ask` and waits until a message of the dispatch key `reply` has reached the client and its handlers have
    /// had it, so that what it changed, or left alone, can be seen.
    void WaitForReply(std::string_view reply, const std::function<void()>& ask);

    SteppedStandIn standIn;
    /// Set it to `Package` in your constructor for a journey that opens and downloads bundles as the program does.
    engine::Application::Content content = engine::Application::Content::Folder;

private:
    struct Program;
    struct Restored;

    /// Made first and gone last, so that a later journey in the process starts afresh.
    const std::unique_ptr<const Restored> restored_;
    Program* program_ = nullptr;
};

/// The screen at another size while it lives, at the design size again after.
struct ScreenOfSize {
    ScreenOfSize(int width, int height) { engine::Screen::Resize(width, height); }
    ~ScreenOfSize() { engine::Screen::Resize(engine::Screen::kDesignWidth, engine::Screen::kDesignHeight); }
    ScreenOfSize(const ScreenOfSize&) = delete;
    ScreenOfSize& operator=(const ScreenOfSize&) = delete;
};

/// TEST_F for the main journeys: whatever its fixture, the test is called Journey.`name`.
#define JOURNEY(fixture, name) GTEST_TEST_(Journey, name, fixture, testing::internal::GetTypeId<::Journey>())
