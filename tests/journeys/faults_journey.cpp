#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "host/foundation/configs.h"
#include "host/startup/plugins_manager.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/bag_items.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/net_center.h"
#include "plugin/net/net_monitor.h"
#include "plugin/net/requests/shop_requests.h"
#include "plugin/net/transport/net_coder.h"
#include "plugin/shop/windows/shop.h"
#include "standin/features/event_calendar.h"
#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "tests/journeys/table_journey.h"
#include "tests/support/expected_errors.h"

// Faults at each stage of the road, from the first screen to leaving a table: each must end in a tip, a retry or a
// reconnect, never in a crash or a screen that waits for ever, and the balances shown must come back to the server's.
// Each row is a test of its own, Journey.Faults/<row>.

namespace Fish {
namespace {

using standin::WebService;

/// What the desktop's stand-in for the native SDK asks the account service for a guest.
constexpr const char* kGuestPath = "user/ios/creategt";
constexpr const char* kStartFailed = "Network problem. Try again?";
constexpr const char* kStartRetry = "ui_PopWindow/ui_node_btns/ui_btn_2";
constexpr const char* kFishEntryFailed = "The connection failed. Please try again later.";
constexpr const char* kLost = "The connection was lost";
constexpr const char* kSlow = "The network is slow";
constexpr const char* kStopped = "The server stopped answering";
constexpr const char* kCancelled = "The purchase did not go through";
/// The account service's order that the platform's payment starts from.
constexpr const char* kPlatformOrder = "sk/ios/order/v3";
constexpr const char* kGoldPack = "VK28C000610101";        // 6 yuan, 60,000 gold
constexpr const char* kGoldForCoupons = "VK28CX00500101";  // 50 coupons, 40,000 gold
constexpr const char* kFirstCharge = "VK28P000110101";     // 1 yuan, 50,000 gold, five locks and five freezes
/// The road's own waits are long, for a loaded machine; a fault must not make them longer than this.
constexpr float kRoadPatience = 60;
/// An answer that a hostile server sends where kilobytes are due.
constexpr size_t kHugeAnswerBytes = 50 << 20;

class FaultsJourney;

struct FaultCase {
    const char* name;
    void (FaultsJourney::*run)();
};

class FaultsJourney : public TableJourney {
public:
    explicit FaultsJourney(const FaultCase& row) : row_(row) { content = Application::Content::Package; }

    void TestBody() override { (this->*row_.run)(); }
    void TearDown() override {
        TableJourney::TearDown();
        if (!sealed_.empty()) Unseal(sealed_);
        for (const char* fault : {"standin.payment.refuse", "standin.delivery.lost", "standin.delivery.twice"})
            Settings::Set(fault, false);
        Settings::Set("standin.delivery.late", 0);
    }

    // Update check.
    void UpdateCheckServerDown();
    void UpdateCheckHelloRefused();
    void UpdateCheckHelloGarbled();
    void UpdateCheckHelloCutOff();
    void UpdateCheckHelloLate();
    void UpdateCheckVersionRefused();
    void UpdateCheckVersionHuge();
    void UpdateCheckSavedVersionHuge();
    void UpdateCheckDataFolderNotWritable();
    void UpdateCheckStoredSettingsCorrupt();
    // Hall login.
    void HallLoginRefused();
    void HallLoginGarbled();
    void HallLoginCutOff();
    void HallLoginLate();
    void HallLoginDropped();
    // Hall.
    void HallDropped();
    void HallSilent();
    void HallGarbled();
    // Fish login.
    void FishLoginTokenRefused();
    void FishLoginSocialIdGarbled();
    void FishLoginAddressCutOff();
    void FishLoginAddressSilent();
    void FishLoginTokenLate();
    void FishLoginDropped();
    void FishLoginSilent();
    void FishLoginStoredSettingsCorrupt();
    void FishLoginLate();
    void FishLoginRefused();
    // Lobby.
    void LobbyDropped();
    void LobbySilent();
    void LobbyGarbled();
    void LobbyRefused();
    void RewardFlood();
    void MessageBoxFlood();
    void EveryKeyFloodedWithLists();
    // Table: quick start.
    void QuickStartRefused();
    void QuickStartUnanswered();
    void QuickStartLate();
    void QuickStartDropped();
    void QuickStartGarbled();
    // Table: shooting.
    void ShootingDropped();
    void ShootingSilent();
    void ShootingDataFolderNotWritable();
    void ShootingStoredSettingsCorrupt();
    void TableFlooded();
    void ABurstBehindABusyClientLosesNothing();
    void LobbyFloodedWithLists();
    // Table: catches.
    void CatchGarbled();
    void CatchLate();
    void CatchDropped();
    void CatchClaimRefused();
    void CatchRefused();
    // Table: leaving.
    void LeavingUnanswered();
    void LeavingDropped();
    void LeavingRefused();
    void LeavingLate();
    // The purchase road.
    void OrderRefused();
    void PaymentCancelled();
    void PaymentRefused();
    void PlatformOrderRefused();
    void PlatformOrderUnreachable();
    void DeliveryLate();
    void DeliveryLost();
    void DeliverySentTwice();
    void DeliveryRepeatedAfterReconnect();
    void DroppedBeforePayment();
    void DroppedBeforeDelivery();
    void ItemPackSentTwice();
    void ItemPackLost();
    // Activities.
    void ArenaEntryRefused();

private:
    // The road.
    void ToHallLogin() {
        StartClient();
        WaitFor("LoginView/guest", kRoadPatience);
    }
    void ToHall() {
        ToHallLogin();
        PressGuest();
    }
    void PressGuest() {
        Press("LoginView/guest");
        WaitFor("MainUI/games/fish", kRoadPatience);
        WaitUntilGone("NetLoading");
        if (userId_ == 0) userId_ = standIn->hall.Received("bind_user").at(0).GetInt64("userId");
        // Has played before, so the lobby stays rather than leading into the tutorial.
        standIn->accounts.At(userId_).exp = 1200;
    }
    /// The login window comes back and says why; the next try goes through.
    void GuestLoginFailsThenWorks() {
        Press("LoginView/guest");
        WaitUntil("the login has been answered", [&] { return !standIn->web.Received(kGuestPath).empty(); });
        WaitFor("LoginView/guest", kRoadPatience);
        WaitUntil("the login window says why", [] { return !TextOf("LoginView/tips").empty(); });
        Wait(0.5f);
        Screenshot(Format("faults-{0}", row_.name));
        PressGuest();
        HallShowsServersGold();
    }
    void ToLobby() {
        ToHall();
        Press("MainUI/games/fish");
        InLobby();
    }
    void ToTable() {
        ToLobby();
        Press("lobby/quick");
        AtTable();
    }

    /// Waits for the lobby and closes the series of windows that greets a login.
    void InLobby() {
        WaitUntil(
            "the lobby is open",
            [] { return Scenes::Current() == "lobby" && NetMonitor::Inst()->CheckState() && IsShown("lobby/quick"); },
            kRoadPatience);
        // The first visit of a run greets with the hall's notice, then the day's sign-in. Later ones may greet again,
        // a little later: they are closed as they come, until none has come for a while.
        if (!std::exchange(greeted_, true)) {
            for (const char* window : {"notice", "sign_in"}) {
                Press(WaitFor(Format("{0}/close", window)));
                WaitUntilGone(window);
            }
            return;
        }
        constexpr float kQuietSeconds = 3;
        for (float quiet = 0; quiet < kQuietSeconds; quiet += kFrameSeconds) {
            Step();
            for (const char* window : {"notice", "sign_in"}) {
                const std::string close = Format("{0}/close", window);
                if (!IsShown(close)) continue;
                Press(close);
                WaitUntilGone(window);
                quiet = 0;
            }
        }
    }
    void AtTable() {
        WaitUntil(
            "the table stands", [] { return Game::playing && GameView::inst && !IsShown("Canvas/loading"); },
            kRoadPatience);
    }
    /// Confirms the box that says what happened, and waits until the lobby stands on a new connection.
    void ReconnectsAfter(std::string_view text) {
        WaitForText(text, kRoadPatience);
        Wait(0.5f);  // The box pops up.
        Screenshot(Format("faults-{0}", row_.name));
        const size_t logins = standIn->fish.Received("bind_user").size();
        Press("message_box/ok");
        WaitForRequest("bind_user", logins + 1, kRoadPatience);
        InLobby();
    }
    /// Away from the lobby, the way there takes the box along with the scene, and the reconnect goes ahead.
    void ReconnectsOnItsOwn(size_t logins) {
        WaitForRequest("bind_user", logins + 1, kRoadPatience);
        InLobby();
        EXPECT_FALSE(Game::playing);
    }
    void BackToHall() {
        WaitForText(kFishEntryFailed, kRoadPatience);
        Wait(0.5f);  // The box pops up.
        Screenshot(Format("faults-{0}", row_.name));
        const size_t hallLogins = standIn->hall.Received("bind_user").size();
        Press("message_box/ok");
        WaitFor("MainUI/games/fish", kRoadPatience);
        WaitUntil("the hall socket is back", [&] { return standIn->hall.Received("bind_user").size() > hallLogins; });
        EXPECT_FALSE(Host::PluginsFish::Instance()->isInFish);
    }

    // Balances.
    int64_t AccountGold() { return standIn->accounts.At(userId_).gold; }
    void HallShowsServersGold() {
        WaitUntil("the hall shows the server's gold",
                  [&] { return TextOf("MainUI/gold") == Utils::GetGainNumberString(AccountGold()); });
    }
    void LobbyShowsServersGold() {
        WaitUntil("the lobby shows the server's gold",
                  [&] { return TextOf("lobby/top/gold") == Utils::MoneyFormat(AccountGold(), 9); });
    }
    void TableShowsServersGold() {
        WaitUntil(
            "the table shows the server's gold",
            [&] {
                return Game::bulletManager && Game::bulletManager->GetFireLength(Game::seatId) == 0 &&
                       Game::bulletManager->GetReadyLength(Game::seatId) == 0 &&
                       HandlerPlayerProperty::inst()->gold == AccountGold();
            },
            30);
    }
    /// Moves the server's gold while the client is away, so that a stale display shows.
    void ServerPaysWhileAway() { standIn->accounts.At(userId_).gold += 7777; }

    // At the table.
    static std::optional<Vec2> AimPoint() {
        constexpr float kInsideEdge = 150;
        const Vec2 screen = Screen::Size();
        for (const Ref<FishNode>& fish : GameView::inst->GetFishesInScreen()) {
            const Vec3 point = Camera::Main()->WorldToScreen(fish->GetNode()->WorldPosition());
            if (point.x > kInsideEdge && point.y > kInsideEdge && point.x < screen.x - kInsideEdge &&
                point.y < screen.y - kInsideEdge)
                return Vec2{point.x, point.y};
        }
        return std::nullopt;
    }
    /// Holds the finger on fish until the server has had `shots` more shots.
    void Shoot(size_t shots) {
        const size_t target = standIn->fish.Received("fire_verify").size() + shots;
        WaitUntil("a fish swims where it can be aimed at", [] { return AimPoint().has_value(); });
        FingerDown(*AimPoint());
        WaitUntil("the shots have reached the server", [&] {
            if (const std::optional<Vec2> aim = AimPoint()) FingerTo(*aim);
            return standIn->fish.Received("fire_verify").size() >= target;
        });
        FingerUp();
    }
    /// Shoots until the request of that key has come, with the finger still down.
    void ShootUntil(std::string_view key) {
        const size_t before = standIn->fish.Received(key).size();
        WaitUntil("a fish swims where it can be aimed at", [] { return AimPoint().has_value(); });
        FingerDown(*AimPoint());
        WaitUntil(Format("\"{0}\" has reached the server", key), [&] {
            if (const std::optional<Vec2> aim = AimPoint()) FingerTo(*aim);
            return standIn->fish.Received(key).size() > before;
        });
    }
    /// After a leave that the server did not grant: still seated, and a second leave goes.
    void StaysSeatedThenLeaves() {
        AskToLeave();
        WaitForRequest("table_call/leave");
        Wait(2);
        EXPECT_TRUE(Game::playing) << "the server still seats the player";
        TableShowsServersGold();
        AskToLeave();
        InLobby();
        LobbyShowsServersGold();
    }
    void AskToLeave() {
        if (!IsShown("game_ui_menu/frame/leave")) {
            Press("game_ui_menu/open");
            Wait(0.3f);
        }
        Press("game_ui_menu/frame/leave");
        WaitForText("go back to the lobby");
        Press("message_box/ok");
    }

    // The shop.
    standin::StoreAccount& Store() { return standIn->accounts.At(userId_).State<standin::StoreAccount>(); }
    /// The lobby's shop on its gold tab, the first-charge offer bought before.
    void ToShop() {
        ToHall();
        Store().bought["VK28P000110101"] = 1;
        Store().coupons = 120;
        Press("MainUI/games/fish");
        InLobby();
        Press("shop_button");
        Press(WaitFor("shop/tabs/gold"));
        WaitFor("shop_item");
        Wait(0.5f);
    }
    void Buy(const std::string& prodId) {
        const auto rows = FindAll("shop_item");
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Get<ShopItem>()->id == prodId) return Press(Format("shop_item[{0}]/buy", i));
        }
        FAIL() << "No row sells " << prodId;
    }
    void Pay() {
        Press(WaitFor("payment_sheet/sheet/frame/pay"));
        WaitUntilGone("payment_sheet");
    }
    /// Answers the box on top, and waits until it has gone.
    void PressOk() {
        WaitFor("message_box/ok");
        const Ref<Node> box = FindAll("message_box").back();
        Press(FindAll("message_box/ok").back());
        WaitUntil("the box closes", [box] { return !box || !box->IsActiveInHierarchy(); });
    }
    /// Every counter that the screens read, and the lobby's gold, hold what the server holds; and go on doing so
    /// once the credits under way have landed.
    void ShowsServersBalances() {
        const auto same = [&] {
            const standin::Account& account = standIn->accounts.At(userId_);
            const HandlerPlayerProperty& shown = *HandlerPlayerProperty::inst();
            return shown.gold == account.gold && shown.diamond == account.diamonds && shown.conch == Store().coupons &&
                   TextOf("lobby/top/gold") == Utils::MoneyFormat(account.gold, 9);
        };
        WaitUntil("the shown balances are the server's", same);
        Wait(2);
        EXPECT_TRUE(same()) << "the balances moved on from the server's";
    }
    /// The pack bought again, on a road without faults, is delivered and credited once.
    void BuysAgain() {
        const int bought = Store().bought[kGoldPack];
        const int64_t gold = AccountGold();
        Buy(kGoldPack);
        Pay();
        PressOk();
        EXPECT_EQ(Store().bought[kGoldPack], bought + 1);
        EXPECT_EQ(AccountGold(), gold + 60000);
        ShowsServersBalances();
    }

    /// The platform's order fails before its payment sheet: the player is told, nothing is paid, and the next
    /// purchase goes through.
    void PlatformOrderFails() {
        const int64_t gold = AccountGold();
        Buy(kGoldPack);
        WaitForText(kCancelled);
        Wait(0.5f);
        Screenshot(Format("faults-{0}", row_.name));
        EXPECT_FALSE(IsShown("payment_sheet"));
        PressOk();
        standIn->web.Restore();
        EXPECT_EQ(AccountGold(), gold);
        ShowsServersBalances();
        BuysAgain();
    }

    /// The first-charge pack, with its skill items, ordered from the lobby.
    void OrderFirstCharge() {
        ToHall();
        Press("MainUI/games/fish");
        InLobby();
        WaitUntil("the catalogue has the first charge",
                  [] { return ShopData::inst.CheckIsProductExist(kFirstCharge); });
        NetSender::OrderTransaction(kFirstCharge);
        Pay();
    }
    /// The bag and the skill counters hold the server's count of each item, and go on doing so once the credits under
    /// way have landed.
    void ShowsServersItems(std::initializer_list<int> itemIds) {
        const auto same = [&] {
            const standin::Account& account = standIn->accounts.At(userId_);
            return std::ranges::all_of(itemIds, [&](int itemId) {
                const int64_t held = account.Count(itemId);
                return BagItems::GetItemCount(itemId) == held &&
                       HandlerPlayerProperty::inst()->GetItemCount(itemId) == held;
            });
        };
        WaitUntil("the bag holds the server's items", same, kRoadPatience);
        Wait(2);
        EXPECT_TRUE(same()) << "the bag moved on from the server's";
    }

    /// Makes the folder refuse new entries, also to root; false when that cannot be done here.
    bool Seal(const Files::Path& folder) {
        sealed_ = folder;
        SetImmutable(folder, true);
        chmod(folder.c_str(), 0500);
        const Files::Path probe = folder / ".probe";
        if (std::FILE* file = std::fopen(probe.c_str(), "w")) {
            std::fclose(file);
            std::remove(probe.c_str());
            return false;
        }
        return true;
    }
    /// Each write that fails is logged by the store that it belongs to, which goes on with what it holds in memory.
    static void AllowWriteFailures() {
        for (const char* store : {"stored_settings.json", "credentials.json", "log.txt", "Saving the version check"})
            AllowError(Format("{0}: cannot write", store));
        AllowError("cannot create directories");  // where the fish game's pack would be fetched to
    }
    static void Unseal(const Files::Path& folder) {
        SetImmutable(folder, false);
        chmod(folder.c_str(), 0700);
    }
    static void SetImmutable(const Files::Path& folder, bool immutable) {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0) return;
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    const FaultCase& row_;
    Files::Path sealed_;
    int64_t userId_ = 0;
    bool greeted_ = false;
};

// ---- Update check

// A first start has no earlier answer to fall back on: it goes on without an update, to a login that fails until the
// servers are back.
void FaultsJourney::UpdateCheckServerDown() {
    standIn.Stop();
    StartClient();
    WaitFor("LoginView/guest", kRoadPatience);
    Screenshot("faults-update-server-down");
    standIn.Restart();
    PressGuest();
    HallShowsServersGold();
}

void FaultsJourney::UpdateCheckHelloRefused() {
    standIn->web.Fail("addr5/hello", 503, WebService::kAlways);
    StartClient();
    WaitForText(kStartFailed, kRoadPatience);
    standIn->web.Restore();
    Press(kStartRetry);
    WaitFor("LoginView/guest", kRoadPatience);
}

void FaultsJourney::UpdateCheckHelloGarbled() {
    standIn->web.Intercept(
        "addr5/hello", [](auto&, auto&) { return standin::WebResponse(200, "{\"code\": 0, \"da", "text/plain"); },
        WebService::kAlways);
    StartClient();
    WaitForText(kStartFailed, kRoadPatience);
    standIn->web.Restore();
    Press(kStartRetry);
    WaitFor("LoginView/guest", kRoadPatience);
}

void FaultsJourney::UpdateCheckHelloCutOff() {
    standIn->web.CutOff("addr5/hello", 8, WebService::kAlways);
    StartClient();
    WaitForText(kStartFailed, kRoadPatience);
    standIn->web.Restore();
    Press(kStartRetry);
    WaitFor("LoginView/guest", kRoadPatience);
}

void FaultsJourney::UpdateCheckHelloLate() {
    standIn->web.Delay("addr5/hello", 1);
    ToHall();
    HallShowsServersGold();
}

// Without an answer the build runs as it is.
void FaultsJourney::UpdateCheckVersionRefused() {
    standIn->web.Fail("client_control_new_conf", 500, WebService::kAlways);
    ToHall();
    HallShowsServersGold();
}

// A version answer is kilobytes. One of tens of megabytes is refused as it arrives, as a failed request is, and is
// neither held whole nor saved to be read back at every start; a saved one that large is not read.
void FaultsJourney::UpdateCheckVersionHuge() {
    const std::string huge = Format(R"({{"{0}": {{"version": "999", "channel": 0}}, "padding": "{1}"}})",
                                    Host::Configs::clientId(), std::string(kHugeAnswerBytes, 'x'));
    standIn->web.Intercept(
        "client_control_new_conf", [huge](auto&, auto&) { return standin::WebResponse(200, huge, "application/json"); },
        WebService::kAlways);
    ToHall();
    HallShowsServersGold();
    const Files::Path saved = Files::DataDir() / "checkversion.json";
    EXPECT_LE(Files::Exists(saved) ? std::filesystem::file_size(saved) : 0, 65536u);
}

void FaultsJourney::UpdateCheckSavedVersionHuge() {
    Files::Write(Files::DataDir() / "checkversion.json",
                 Format(R"({{"{0}": {{"version": "999", "channel": 0}}, "padding": "{1}"}})", Host::Configs::clientId(),
                        std::string(kHugeAnswerBytes, 'x')));
    standIn->web.Fail("client_control_new_conf", 500, WebService::kAlways);
    ToHall();
    HallShowsServersGold();
    EXPECT_TRUE(WasLogged("checkversion.json is larger than 65536 bytes; it is ignored"));
}

void FaultsJourney::UpdateCheckDataFolderNotWritable() {
    if (!Seal(Files::DataDir())) GTEST_SKIP() << "this machine lets the test write into any folder";
    AllowWriteFailures();
    ToLobby();
    LobbyShowsServersGold();
}

void FaultsJourney::UpdateCheckStoredSettingsCorrupt() {
    Files::Write(Files::DataDir() / "stored_settings.json", "{\"music_volume\": 0.5, \"login_");
    Files::Write(Files::DataDir() / "credentials.json", "\x01\x02 not json");
    ToLobby();
    LobbyShowsServersGold();
    EXPECT_TRUE(Json::Parse(Files::Read(Files::DataDir() / "stored_settings.json")).IsObject()) << "written afresh";
}

// ---- Hall login

void FaultsJourney::HallLoginRefused() {
    ToHallLogin();
    standIn->web.Fail(kGuestPath, 503);
    GuestLoginFailsThenWorks();
}

void FaultsJourney::HallLoginGarbled() {
    ToHallLogin();
    standIn->web.Intercept(kGuestPath,
                           [](auto&, auto&) { return standin::WebResponse(200, "<html>busy</html>", "text/html"); });
    GuestLoginFailsThenWorks();
}

void FaultsJourney::HallLoginCutOff() {
    ToHallLogin();
    standIn->web.CutOff(kGuestPath, 10);
    GuestLoginFailsThenWorks();
}

// The hall server takes longer over the login than the socket waits for its first answer: the socket tries again.
void FaultsJourney::HallLoginLate() {
    ToHallLogin();
    standIn->hall.Delay("bind_user", 5);
    PressGuest();
    WaitUntil("the hall has logged in again", [&] { return standIn->hall.Received("bind_user").size() >= 2; });
    HallShowsServersGold();
}

void FaultsJourney::HallLoginDropped() {
    ToHallLogin();
    standIn->hall.Intercept("bind_user", [](standin::Request& request) { request.session.Close(); });
    PressGuest();
    WaitUntil("the hall has logged in again", [&] { return standIn->hall.Received("bind_user").size() >= 2; });
    HallShowsServersGold();
}

// ---- Hall

void FaultsJourney::HallDropped() {
    ToHall();
    ServerPaysWhileAway();
    standIn->hall.Drop();
    WaitUntil("the hall socket is back", [&] { return standIn->hall.Received("bind_user").size() == 2; });
    HallShowsServersGold();
}

void FaultsJourney::HallSilent() {
    ToHall();
    standIn->hall.SetSilent(true);
    ServerPaysWhileAway();
    Wait(12);
    standIn->hall.SetSilent(false);
    WaitUntil("the hall socket is back", [&] { return standIn->hall.Received("bind_user").size() >= 2; });
    HallShowsServersGold();
}

// A frame that does not unpack is dropped; the stream goes on.
void FaultsJourney::HallGarbled() {
    ToHall();
    ServerPaysWhileAway();
    {
        const standin::StandIn::Locked server = standIn.Lock();
        standin::Session& session = *server->hall.Sessions().at(0);
        session.SendBytes("0003bad");
        standin::SendUserInfo(session);
    }
    HallShowsServersGold();
    EXPECT_EQ(standIn->hall.Received("bind_user").size(), 1);
}

// ---- Fish login

void FaultsJourney::FishLoginTokenRefused() {
    ToHall();
    standIn->web.Fail("get_login_token", 503);
    Press("MainUI/games/fish");
    BackToHall();
    Press("MainUI/games/fish");
    InLobby();
}

void FaultsJourney::FishLoginSocialIdGarbled() {
    ToHall();
    standIn->web.Intercept("processSnsId",
                           [](auto&, auto&) { return standin::WebResponse(200, "{\"result\":", "text/plain"); });
    Press("MainUI/games/fish");
    BackToHall();
    Press("MainUI/games/fish");
    InLobby();
}

void FaultsJourney::FishLoginAddressCutOff() {
    ToHall();
    standIn->web.CutOff("nodrel/getconn", 6);
    Press("MainUI/games/fish");
    BackToHall();
    Press("MainUI/games/fish");
    InLobby();
}

// The address request has a few seconds of real time; a service that says nothing in them counts as failed.
void FaultsJourney::FishLoginAddressSilent() {
    ToHall();
    standIn->web.Delay("nodrel/getconn", 7);
    Press("MainUI/games/fish");
    BackToHall();
    Press("MainUI/games/fish");
    InLobby();
}

void FaultsJourney::FishLoginTokenLate() {
    ToHall();
    standIn->web.Delay("get_login_token", 1);
    Press("MainUI/games/fish");
    InLobby();
    LobbyShowsServersGold();
}

// Dropped before the lobby: the way there takes the box along, and the reconnect goes ahead.
void FaultsJourney::FishLoginDropped() {
    ToHall();
    standIn->fish.Intercept("bind_user", [](standin::Request& request) { request.session.Close(); });
    Press("MainUI/games/fish");
    ReconnectsOnItsOwn(1);
    LobbyShowsServersGold();
}

void FaultsJourney::FishLoginSilent() {
    ToHall();
    standIn->fish.SetSilent(true);
    Press("MainUI/games/fish");
    WaitForText(kStopped, kRoadPatience);
    standIn->fish.SetSilent(false);
    ReconnectsAfter(kStopped);
    LobbyShowsServersGold();
}

// The fish login's stored state comes back damaged from an earlier run.
void FaultsJourney::FishLoginStoredSettingsCorrupt() {
    ToHall();
    Files::Write(Files::DataDir() / "credentials.json", "[[[");
    Files::Write(Files::DataDir() / "stored_settings.json", "\"login_userId\": 12");
    Press("MainUI/games/fish");
    InLobby();
    LobbyShowsServersGold();
}

void FaultsJourney::FishLoginLate() {
    ToHall();
    standIn->fish.Delay("bind_user", 4);
    Press("MainUI/games/fish");
    InLobby();
    LobbyShowsServersGold();
}

// The game server turns the login down: the player is told, and led to the fish game's own login.
void FaultsJourney::FishLoginRefused() {
    ToHall();
    standIn->fish.Intercept("bind_user", [](standin::Request& request) {
        request.session.Send(standin::Data("login/refusal"));
        request.session.Close();
    });
    Press("MainUI/games/fish");
    WaitForText("Your login has expired", kRoadPatience);
    Wait(0.5f);
    Screenshot("faults-fish-login-refused");
    Press("message_box/ok");
    WaitUntil(
        "the fish game's login is open", [] { return Scenes::Current() == "login"; }, kRoadPatience);
    Wait(2);
    Screenshot("faults-fish-login-refused-then");
}

// ---- Lobby

void FaultsJourney::LobbyDropped() {
    ToLobby();
    ServerPaysWhileAway();
    standIn->fish.Drop();
    ReconnectsAfter(kLost);
    LobbyShowsServersGold();
}

void FaultsJourney::LobbySilent() {
    ToLobby();
    standIn->fish.SetSilent(true);
    WaitForText(kSlow, kRoadPatience);
    ServerPaysWhileAway();
    WaitForText(kStopped, kRoadPatience);
    standIn->fish.SetSilent(false);
    ReconnectsAfter(kStopped);
    LobbyShowsServersGold();
}

void FaultsJourney::LobbyGarbled() {
    ToLobby();
    ServerPaysWhileAway();
    standIn->fish.SessionOf(userId_)->SendBytes("0003bad");
    ReconnectsAfter(kLost);
    LobbyShowsServersGold();
}

// The day's sign-in is turned down: nothing is shown as paid, and the window closes as usual.
void FaultsJourney::LobbyRefused() {
    ToHall();
    Press("MainUI/games/fish");
    WaitUntil(
        "the lobby is open", [] { return Scenes::Current() == "lobby"; }, kRoadPatience);
    Press(WaitFor("notice/close"));
    WaitUntilGone("notice");
    WaitFor("sign_in/sign");
    standIn->fish.Refuse("month_checkin_fish/checkin_new", 2);
    Press("sign_in/sign");
    WaitForRequest("month_checkin_fish/checkin_new");
    Wait(1);
    Screenshot("faults-lobby-refused");
    EXPECT_FALSE(IsShown("message_box"));
    Press("sign_in/close");
    WaitUntilGone("sign_in");
    LobbyShowsServersGold();
}

// ---- Table: quick start

// The server says no: back to the lobby, from which the next try sits down.
void FaultsJourney::QuickStartRefused() {
    ToLobby();
    standIn->fish.Refuse("game/quick_start", 3, "quick_start");
    Press("lobby/quick");
    WaitForRequest("game/quick_start");
    InLobby();
    LobbyShowsServersGold();
    Press("lobby/quick");
    AtTable();
}

// The request is lost on a connection that stands: the player is told, and goes back to try again.
void FaultsJourney::QuickStartUnanswered() {
    ToLobby();
    standIn->fish.Intercept("game/quick_start", [](standin::Request&) {});
    Press("lobby/quick");
    WaitForRequest("game/quick_start");
    WaitForText("The table did not answer", kRoadPatience);
    Wait(0.5f);  // The box pops up.
    Screenshot("faults-quick-start-unanswered");
    Press("message_box/ok");
    InLobby();
    LobbyShowsServersGold();
    Press("lobby/quick");
    AtTable();
}

void FaultsJourney::QuickStartLate() {
    ToLobby();
    standIn->fish.Delay("game/quick_start", 4);
    Press("lobby/quick");
    AtTable();
    TableShowsServersGold();
}

void FaultsJourney::QuickStartDropped() {
    ToLobby();
    const size_t logins = standIn->fish.Received("bind_user").size();
    standIn->fish.Intercept("game/quick_start", [](standin::Request& request) { request.session.Close(); });
    Press("lobby/quick");
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();
    Press("lobby/quick");
    AtTable();
}

void FaultsJourney::QuickStartGarbled() {
    ToLobby();
    const size_t logins = standIn->fish.Received("bind_user").size();
    standIn->fish.Corrupt("game/quick_start");
    Press("lobby/quick");
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();
}

// ---- Table: shooting

void FaultsJourney::ShootingDropped() {
    ToTable();
    const size_t logins = standIn->fish.Received("bind_user").size();
    ShootUntil("fire_verify");
    standIn->fish.Drop();
    FingerUp();
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();
}

void FaultsJourney::ShootingSilent() {
    ToTable();
    const size_t logins = standIn->fish.Received("bind_user").size();
    Shoot(5);
    standIn->fish.SetSilent(true);
    ShootUntil("fire_verify");
    FingerUp();
    WaitUntil(
        "the table is given up", [] { return !Game::playing; }, kRoadPatience);
    standIn->fish.SetSilent(false);
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();
}

// The address sanitizer holds freed blocks back for a while, so under it the resident memory tells nothing of what the
// program holds.
constexpr bool kResidentMemoryIsTheProgramsOwn = !__has_feature(address_sanitizer);
// The sanitizers make the program some times slower.
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

// The peak of the resident memory, in kilobytes, since it was last reset.
int64_t PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return ParseInt64(Trim(TrimEnd(line.substr(6), "kB")));
    throw Error("no VmHWM");
}

// A server floods the table with messages that each carry eight lists of 320 entries, far faster than frames pass:
// the client reads no more of them than it has handled, so what it holds stays small, and the table plays on.
void FaultsJourney::TableFlooded() {
    constexpr int kMessages = 600;
    constexpr int64_t kMostGrowthKilobytes = 128 << 10;  // Holding all that came took about 330 MB.
    ToTable();
    std::vector<Json> entries;
    for (int i = 0; i < 320; ++i) entries.push_back(Json{{"id", i}, {"n", "x"}});
    Json result{{"unionBaseInfo", "12#Reef#Marlin#7#9#3"}, {"membersInfo", Json::Array()}, {"msgs", Json::Array()}};
    for (int list = 0; list < 8; ++list) result.Set(Format("list{0}", list), Json::Array(entries));
    const Json flood{{"cmd", "fish_union_unionInfo"}, {"result", result}};

    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is held now.
    const int64_t before = PeakKilobytes();
    for (int i = 0; i < kMessages; ++i) standIn->fish.Push(flood);
    // Then the gold changes: once the table shows the new gold, every message before it has been read.
    Json change;
    {
        const auto server = standIn.Lock();
        standin::Account& account = server->accounts.At(userId_);
        account.gold += 12345;
        change = account.ChangeMessage({standin::kGold});
    }
    standIn->fish.Push(change);
    TableShowsServersGold();
    if (kResidentMemoryIsTheProgramsOwn) EXPECT_LT(PeakKilobytes() - before, kMostGrowthKilobytes);
    EXPECT_TRUE(Game::playing);
    Shoot(5);
    TableShowsServersGold();
}

// A server sends a burst far larger than the client lets wait in its queue, to a client that takes a tenth of a
// second a frame: what is still in the connection waits for the client, not for the server, so the server's heartbeats
// behind it are late by the client's doing and the connection stays. Every message is handled, in order.
void FaultsJourney::ABurstBehindABusyClientLosesNothing() {
    constexpr int kMessages = 3000;
    constexpr size_t kMessageBytes = 64000;
    constexpr float kBusyFrameSeconds = 0.1f;
    // The client takes what its queue holds once a frame, so the burst lasts this many frames; then a few more.
    constexpr int kMostFrames = kMessages * kMessageBytes / NetCenter::kMostQueuedBytes + 100;
    ToLobby();
    const size_t logins = standIn->fish.Received("bind_user").size();
    Object listener;
    std::vector<int64_t> handled;
    NetCenter::Listen("burst",
                      {&listener, [&](const Json& message) { handled.push_back(message["result"].GetInt64("n")); }});
    for (int n = 0; n < kMessages; ++n) {
        Json result{{"n", n}};
        result.Set("padding", std::string(kMessageBytes - result.Dump().size() - 32, 'x'));
        standIn->fish.Push("burst", result);
    }
    for (int frame = 0; frame < kMostFrames && std::ssize(handled) < kMessages; ++frame) Step(1, kBusyFrameSeconds);

    ASSERT_EQ(handled.size(), kMessages);
    for (int n = 0; n < kMessages; ++n) ASSERT_EQ(handled[n], n) << "out of order";
    EXPECT_TRUE(NetMonitor::Inst()->CheckState());
    EXPECT_FALSE(ShowsText(kStopped));
    EXPECT_FALSE(ShowsText(kSlow));
    Wait(12);  // Past the watchdog's time, with the heartbeats flowing again.
    EXPECT_TRUE(NetMonitor::Inst()->CheckState());
    EXPECT_EQ(standIn->fish.Received("bind_user").size(), logins) << "the client reconnected";
    LobbyShowsServersGold();
}

// A server floods the lobby with messages whose lists of 320 entries each open a window with a row for every entry,
// far faster than a player closes them: of each window the newest few stay, so what the client holds keeps the bound of
// the flooded table.
void FaultsJourney::LobbyFloodedWithLists() {
    constexpr int kMessages = 100;
    constexpr int64_t kMostGrowthKilobytes = 128 << 10;  // Each window of its own took 1 GB.
    ToLobby();
    const Json entries = Json::Array(std::vector<Json>(320, Json::Object()));
    const Json bossEnd{{"cmd", "game_big_nian_end"}, {"result", {{"rankInfo", {{"rank", entries}}}}}};
    const Json famous{{"cmd", "match_famous"}, {"result", {{"lst", entries}}}};

    std::ofstream("/proc/self/clear_refs") << "5";
    const int64_t before = PeakKilobytes();
    for (int i = 0; i < kMessages; ++i) {
        standIn->fish.Push(bossEnd);
        standIn->fish.Push(famous);
    }
    WaitUntil("the windows are open", [] { return IsShown("big_monster_reward") && IsShown("arena_king"); });
    Wait(2);
    if (kResidentMemoryIsTheProgramsOwn) EXPECT_LT(PeakKilobytes() - before, kMostGrowthKilobytes);
    EXPECT_LE(FindAll("big_monster_reward").size(), 4);
    EXPECT_LE(FindAll("arena_king").size(), 4);
    // The back key closes them from the top, and the lobby is there again.
    for (int window = 0; window < 8 && (IsShown("big_monster_reward") || IsShown("arena_king")); ++window) {
        Back();
        Step();
    }
    WaitUntilGone("big_monster_reward");
    WaitUntilGone("arena_king");
    LobbyShowsServersGold();
}

void FaultsJourney::ShootingDataFolderNotWritable() {
    Rules().catchChance = 1;
    ToTable();
    if (!Seal(Files::DataDir())) GTEST_SKIP() << "this machine lets the test write into any folder";
    AllowWriteFailures();
    Shoot(20);
    TableShowsServersGold();
    AskToLeave();
    InLobby();
    LobbyShowsServersGold();
}

// Settings of the right names and the wrong kinds, as an older or a foreign build might leave them.
void FaultsJourney::ShootingStoredSettingsCorrupt() {
    Files::Write(Files::DataDir() / "stored_settings.json",
                 R"({"quality_level": "best", "fps_level": 99, "music_volume": "loud", "sound_volume": [1],)"
                 R"( "login_userId": "someone", "userAgreePrivacy": {}})");
    Rules().catchChance = 1;
    ToTable();
    Shoot(10);
    TableShowsServersGold();
}

// The reward pages on the screen, of either size.
size_t RewardPagesShown() {
    size_t pages = 0;
    for (const char* name : {"reward_5", "reward"})
        for (const Ref<Node>& node : Journey::FindAll(name)) pages += node->Get<GameRewardView>() ? 1 : 0;
    return pages;
}

// The processor time that this thread has spent, which the frames take and other processes do not lengthen.
std::chrono::microseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) +
           std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::nanoseconds(now.tv_nsec));
}

// A server pays the day's membership reward thousands of times, far faster than the player can look: one page shows
// at a time and the rest wait their turn or join the last that waits, so the memory stays small and the frames keep
// their pace, and every reward reaches the counters once, to the server's own balance.
void FaultsJourney::RewardFlood() {
    constexpr int kRewards = 6000;
    constexpr int64_t kGoldEach = 100, kDiamondsEach = 1;
    constexpr int64_t kMostGrowthKilobytes = 64 << 10;  // A page for each took 900 MB more.
    // A page for each froze the screen for seconds; handling 4,000 rewards in one frame takes 0.15 s unoptimised.
    constexpr auto kLongestFrame = std::chrono::milliseconds(kSanitized ? 1500 : 500);
    ToLobby();
    const Ref<HandlerPlayerProperty> property = HandlerPlayerProperty::inst();
    const auto handled = std::make_shared<int>(0);
    NetCenter::Listen(Messages::game_member_daily_reward, {kNoOwner, [handled](const Json&) { ++*handled; }});
    const Json reward{{"cmd", "game"},
                      {"result",
                       {{"action", "member_daily_reward"},
                        {"code", 0},
                        {"reward", Json::Array({Json{{"itemId", "user:chip"}, {"count", kGoldEach}},
                                                Json{{"itemId", "user:diamond"}, {"count", kDiamondsEach}}})}}}};

    const auto pay = [&](int rewards) {
        {
            const auto server = standIn.Lock();
            standin::Account& account = server->accounts.At(userId_);
            account.gold += rewards * kGoldEach;
            account.diamonds += rewards * kDiamondsEach;
        }
        for (int i = 0; i < rewards; ++i) standIn->fish.Push(reward);
    };
    // The first page loads the popup's template and pictures, which stay; the flood comes after it. With nothing left
    // to credit, the counters come back to the profile's, which the server has not yet told of the rewards.
    pay(1);
    WaitFor("reward_5");
    WaitUntilGone("reward_5", 10);
    WaitUntil("the counters show the profile's balances", [&] {
        return property->evtLists.empty() && property->gold == Me::gold && property->diamond == Me::diamond;
    });
    const int64_t goldBefore = Me::gold, diamondsBefore = Me::diamond;

    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is held now.
    const int64_t before = PeakKilobytes();
    pay(kRewards);

    size_t mostPages = 0;
    std::chrono::microseconds longestFrame{0}, last = ThreadTime();
    // Called once a frame.
    const auto watch = [&] {
        const std::chrono::microseconds now = ThreadTime();
        longestFrame = std::max(longestFrame, now - std::exchange(last, now));
        mostPages = std::max(mostPages, RewardPagesShown());
        return *handled == kRewards + 1 && GameReward::Inst().WaitingCount() == 0;
    };
    WaitUntil(
        "the last page of the rewards shows", [&] { return watch() && RewardPagesShown() == 1; }, 120);
    if (kResidentMemoryIsTheProgramsOwn) EXPECT_LT(PeakKilobytes() - before, kMostGrowthKilobytes);
    Wait(0.6f);  // The page pops in.
    Screenshot("faults-reward-flood");
    last = ThreadTime();
    WaitUntil(
        "every reward has been shown and credited",
        [&] { return watch() && RewardPagesShown() == 0 && property->evtLists.empty(); }, 10);
    EXPECT_EQ(mostPages, 1u);
    EXPECT_LT(longestFrame, kLongestFrame) << longestFrame.count() << " µs";
    EXPECT_EQ(property->gold, goldBefore + kRewards * kGoldEach);
    EXPECT_EQ(property->diamond, diamondsBefore + kRewards * kDiamondsEach);
    // The server then tells the balances, as it does after it pays.
    standIn->fish.Push(standIn->accounts.At(userId_).ChangeMessage({standin::kGold, standin::kDiamond}));
    LobbyShowsServersGold();
    Press("lobby/quick");
    AtTable();
}

// A server answers a resolve of crystals thousands of times, each with another count, far faster than the player reads:
// a few boxes open, the oldest that wait giving way to the newest, so the memory stays small, the frames keep their
// pace, and a few presses of OK give the lobby back.
void FaultsJourney::MessageBoxFlood() {
    constexpr int kMessages = 5000;
    constexpr int64_t kMostGrowthKilobytes = 64 << 10;  // A box for each took 2 GB and froze the screen for minutes.
    constexpr auto kLongestFrame = std::chrono::milliseconds(kSanitized ? 1500 : 500);
    ToLobby();
    const auto handled = std::make_shared<int>(0);
    NetCenter::Listen(Messages::crystal_resolve, {kNoOwner, [handled](const Json&) { ++*handled; }});
    const auto resolved = [](int spar) {
        return Json{{"cmd", "crystalResolve"}, {"result", {{"reason", 0}, {"spar", spar}}}};
    };
    // The first box loads the template and its pictures, which stay; the flood comes after it.
    standIn->fish.Push(resolved(0));
    Press(WaitFor("message_box/ok"));
    WaitUntilGone("message_box");

    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is held now.
    const int64_t before = PeakKilobytes();
    for (int spar = 1; spar <= kMessages; ++spar) standIn->fish.Push(resolved(spar));
    size_t mostBoxes = 0;
    std::chrono::microseconds longestFrame{0}, last = ThreadTime();
    WaitUntil(
        "every answer has been handled",
        [&] {
            const std::chrono::microseconds now = ThreadTime();
            longestFrame = std::max(longestFrame, now - std::exchange(last, now));
            mostBoxes = std::max(mostBoxes, FindAll("message_box").size());
            return *handled == kMessages + 1;
        },
        120);
    if (kResidentMemoryIsTheProgramsOwn) EXPECT_LT(PeakKilobytes() - before, kMostGrowthKilobytes);
    EXPECT_LT(longestFrame, kLongestFrame) << longestFrame.count() << " µs";
    EXPECT_LE(mostBoxes, MessageBox::kMostOpen);
    Wait(0.5f);  // The box pops in.
    Screenshot("faults-message-box-flood");
    // The first is read first, and the last is among those that wait.
    EXPECT_TRUE(ShowsText(Config::StrFormat("string_chenggongfenjiehuodeyuanjingshi", 1)));
    EXPECT_TRUE(ShowsText(Config::StrFormat("string_chenggongfenjiehuodeyuanjingshi", kMessages)));
    for (size_t press = 0; press < MessageBox::kMostOpen && IsShown("message_box"); ++press) {
        Press(FindAll("message_box/ok").back());
        Step();
    }
    EXPECT_FALSE(IsShown("message_box"));
    LobbyShowsServersGold();
    Press("lobby/quick");
    AtTable();
}

// The real messages that the record fuzzer starts from, by dispatch key, in lines `key {"result": ...}`.
std::map<std::string, Json> RealMessages() {
    std::map<std::string, Json> messages;
    for (const auto& entry :
         std::filesystem::directory_iterator(Files::ProjectDir() / "tests/fuzz/corpus/record_factory"))
        for (const std::string& line : SplitLines(Files::Read(entry.path()))) {
            const size_t gap = line.find(' ');
            if (gap == std::string::npos) continue;
            if (std::optional<Json> message = Json::TryParse(line.substr(gap + 1)); message && message->IsObject())
                messages.try_emplace(line.substr(0, gap), *message);
        }
    return messages;
}

// The names of the lists in a message, at any depth, most often first.
void CountLists(const Json& value, std::map<std::string, int>& names) {
    for (const auto& [key, member] : value.Members()) {
        if (member.IsArray()) ++names[key];
        CountLists(member, names);
    }
    for (const Json& item : value.Items()) CountLists(item, names);
}

// The value with the first list of each of those names, at any depth, replaced by `list`; `names` keeps those that
// it has not found.
Json WithLists(const Json& value, std::set<std::string>& names, const Json& list) {
    if (value.IsArray()) {
        std::vector<Json> items;
        for (const Json& item : value.Items()) items.push_back(WithLists(item, names, list));
        return Json::Array(std::move(items));
    }
    if (!value.IsObject()) return value;
    Json object = Json::Object();
    for (const auto& [key, member] : value.Members())
        object.Set(key, member.IsArray() && names.erase(key) ? list : WithLists(member, names, list));
    return object;
}

// For each key, messages whose lists, eight at a time, each hold hundreds of entries that name nothing: those of the
// key's real messages wherever they lie, then the names that lists most often have.
std::vector<Json> FloodOfLists(const std::vector<std::string>& keys) {
    constexpr size_t kListsAtATime = 8;
    constexpr size_t kCommonNames = 16;
    const std::map<std::string, Json> real = RealMessages();
    std::map<std::string, int> counted;
    for (const auto& [key, message] : real) CountLists(message, counted);
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [name, count] : counted) byCount.emplace_back(-count, name);
    std::ranges::sort(byCount);
    std::vector<std::string> common;
    for (size_t i = 0; i < std::min(kCommonNames, byCount.size()); ++i) common.push_back(byCount[i].second);

    std::vector<Json> entries(120, Json{{"id", -1}, {"itemId", -1}, {"count", std::numeric_limits<int32_t>::min()}});
    entries.insert(entries.end(), 200, Json(-1));
    const Json list = Json::Array(std::move(entries));
    std::vector<Json> flood;
    for (const std::string& key : keys) {
        const auto found = real.find(key);
        Json message = found != real.end() ? found->second : Json{{"result", Json::Object()}};
        if (!message.Has("cmd")) {
            const std::string action = message["result"].GetString("action");
            const bool split = !action.empty() && key.ends_with("_" + action);
            message.Set("cmd", split ? key.substr(0, key.size() - action.size() - 1) : key);
        }
        std::map<std::string, int> own;
        CountLists(message, own);
        std::vector<std::string> names;
        for (const auto& [name, count] : own) names.push_back(name);
        for (const std::string& name : common)
            if (!own.contains(name)) names.push_back(name);
        for (size_t first = 0; first < names.size(); first += kListsAtATime) {
            std::set<std::string> group(names.begin() + first,
                                        names.begin() + std::min(names.size(), first + kListsAtATime));
            Json result = WithLists(message["result"], group, list);
            for (const std::string& name : group) result.Set(name, list);
            flood.push_back(Json(message).Set("result", std::move(result)));
            if (flood.back().Dump().size() >= NetCoder::kMaxInflatedSize) throw Error("no frame holds {0}", key);
        }
    }
    return flood;
}

// A hostile server floods every key that the client listens to with such lists, again and again: however often it
// comes, what the client keeps of it stays small, and of the boxes that its refusals open a few wait to be read.
void FaultsJourney::EveryKeyFloodedWithLists() {
    constexpr int kRounds = 2;
    constexpr int64_t kMostGrowthKilobytes = 128 << 10;
    constexpr const char* kEnd = "flood_end";
    // The server's word that the player is logged out, and the client's own that the connection has closed: either
    // ends the connection, and the flood with it.
    const std::string kEndTheConnection[] = {Messages::logout, Messages::socket_closed};
    // What the handlers say when a message does not hold what they need.
    for (const char* refusal : {"NetCenter exception: ", "Routine: ", "Timer: ", "Frame step: ", "Scheduled call: ",
                                "Can not find the product: ", "rewards count err!"})
        AllowError(refusal);
    ToLobby();
    std::vector<std::string> keys = NetCenter::ListenedKeys();
    std::erase_if(keys, [&](const std::string& key) { return std::ranges::count(kEndTheConnection, key) > 0; });
    const std::vector<Json> flood = FloodOfLists(keys);

    size_t mostBoxes = 0;  // At once, in any frame.
    Object listener;
    int ends = 0;
    NetCenter::Listen(kEnd, {&listener, [&](const Json&) { ++ends; }});
    std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts again from what is held now.
    const int64_t before = PeakKilobytes();
    for (int round = 1; round <= kRounds; ++round) {
        for (const Json& message : flood) standIn->fish.Push(message);
        standIn->fish.Push(kEnd, Json::Object());
        WaitUntil(
            "the round has been handled",
            [&] {
                mostBoxes = std::max(mostBoxes, FindAll("message_box").size());
                return ends == round;
            },
            120);
    }
    if (kResidentMemoryIsTheProgramsOwn) EXPECT_LT(PeakKilobytes() - before, kMostGrowthKilobytes);
    EXPECT_LE(mostBoxes, MessageBox::kMostOpen) << "the boxes that the refusals open stack up";
    Wait(2);
    Screenshot("faults-every-key-flooded");
}

// ---- Table: catches

void FaultsJourney::CatchGarbled() {
    Rules().catchChance = 1;
    ToTable();
    const size_t logins = standIn->fish.Received("bind_user").size();
    standIn->fish.Corrupt("catch_verify");
    ShootUntil("catch_verify");
    FingerUp();
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();
}

void FaultsJourney::CatchLate() {
    Rules().catchChance = 1;
    ToTable();
    standIn->fish.Delay("catch_verify", 3);
    ShootUntil("catch_verify");
    FingerUp();
    TableShowsServersGold();
    Wait(3);
    TableShowsServersGold();
}

void FaultsJourney::CatchDropped() {
    Rules().catchChance = 1;
    ToTable();
    const int seat = Game::seatId;
    const size_t logins = standIn->fish.Received("bind_user").size();
    standIn->fish.Intercept("catch_verify", [](standin::Request& request) { request.session.Close(); });
    ShootUntil("catch_verify");
    FingerUp();
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();

    // The server kept the seat, and the next quick start returns to it.
    Press("lobby/quick");
    AtTable();
    EXPECT_EQ(Game::seatId, seat);
    TableShowsServersGold();
}

void FaultsJourney::CatchClaimRefused() {
    Rules().catchChance = 1;
    ToTable();
    standIn->fish.Refuse("table_call2/get_settle_box", 1);
    ShootUntil("table_call2/get_settle_box");
    FingerUp();
    TableShowsServersGold();
}

// The server decides that the fish got away: nothing is shown as paid.
void FaultsJourney::CatchRefused() {
    Rules().catchChance = 1;
    ToTable();
    standIn->fish.Intercept("catch_verify", [](standin::Request& request) {
        request.session.SendRecord(Json{{"cmd", "catch_failed"},
                                        {"bulletId", request.params.GetInt("bulletId")},
                                        {"fishId", request.params.GetInt("fishId")},
                                        {"reason", 3}});
    });
    ShootUntil("catch_verify");
    FingerUp();
    TableShowsServersGold();
}

// ---- Table: leaving

// Only the server's word ends a seat, so a leave that goes unheard leaves the player seated, free to ask again.

void FaultsJourney::LeavingUnanswered() {
    ToTable();
    standIn->fish.Intercept("table_call/leave", [](standin::Request&) {});
    StaysSeatedThenLeaves();
}

void FaultsJourney::LeavingDropped() {
    ToTable();
    const size_t logins = standIn->fish.Received("bind_user").size();
    standIn->fish.Intercept("table_call/leave", [](standin::Request& request) { request.session.Close(); });
    AskToLeave();
    ReconnectsOnItsOwn(logins);
    LobbyShowsServersGold();
}

void FaultsJourney::LeavingRefused() {
    ToTable();
    standIn->fish.Refuse("table_call/leave", 1);
    StaysSeatedThenLeaves();
}

void FaultsJourney::LeavingLate() {
    ToTable();
    standIn->fish.Delay("table_call/leave", 3);
    AskToLeave();
    InLobby();
    LobbyShowsServersGold();
}

// ---- The purchase road

// Only the server's delivery pays: whatever happens on the way, the goods are credited once, and the next purchase
// goes through.

// The server will not open the order: it says why, and nothing goes to the platform.
void FaultsJourney::OrderRefused() {
    ToShop();
    standIn->fish.Intercept("store_fish/order_transaction", [](standin::Request& request) {
        request.Reply({{"code", 1}, {"orderId", ""}, {"prodId", request.params.GetString("prodId")}});
    });
    Buy(kGoldPack);
    WaitForText("Something went wrong. Please try again later.");
    Wait(0.5f);
    Screenshot(Format("faults-{0}", row_.name));
    EXPECT_FALSE(IsShown("payment_sheet"));
    PressOk();
    ShowsServersBalances();
    BuysAgain();
}

void FaultsJourney::PaymentCancelled() {
    ToShop();
    const int64_t gold = AccountGold();
    Buy(kGoldPack);
    Press(WaitFor("payment_sheet/sheet/frame/cancel"));
    WaitForText(kCancelled);
    Wait(0.5f);
    Screenshot(Format("faults-{0}", row_.name));
    PressOk();
    EXPECT_EQ(AccountGold(), gold);
    ShowsServersBalances();
    BuysAgain();
}

// The platform declines: its sheet goes, and nothing is paid or shown as paid.
void FaultsJourney::PaymentRefused() {
    ToShop();
    const int64_t gold = AccountGold();
    Settings::Set("standin.payment.refuse", true);
    Buy(kGoldPack);
    Pay();
    Wait(2);
    Settings::Set("standin.payment.refuse", false);
    EXPECT_FALSE(IsShown("message_box"));
    EXPECT_EQ(AccountGold(), gold);
    EXPECT_EQ(Store().bought[kGoldPack], 0);
    ShowsServersBalances();
    BuysAgain();
}

// The platform refuses to open its order, or cannot be reached: the purchase ends with its word, not in silence.
void FaultsJourney::PlatformOrderRefused() {
    ToShop();
    standIn->web.Intercept(kPlatformOrder, [](auto&, auto&) {
        return standin::WebResponse(Json{{"result", {{"code", 1}, {"info", "The order was refused"}}}});
    });
    PlatformOrderFails();
}

void FaultsJourney::PlatformOrderUnreachable() {
    ToShop();
    standIn->web.Fail(kPlatformOrder, 503);
    PlatformOrderFails();
}

// Until the delivery comes nothing changes on screen; then it is credited once.
void FaultsJourney::DeliveryLate() {
    ToShop();
    const int64_t shown = HandlerPlayerProperty::inst()->gold;
    Settings::Set("standin.delivery.late", 3.0f);
    Buy(kGoldPack);
    Pay();
    Wait(1.5f);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, shown) << "gold shown before the delivery";
    EXPECT_FALSE(IsShown("message_box"));
    PressOk();
    Settings::Set("standin.delivery.late", 0.0f);
    ShowsServersBalances();
    BuysAgain();
}

// The server has paid, but its word is lost: the balances that follow it still bring the screens to the server's.
void FaultsJourney::DeliveryLost() {
    ToShop();
    const int64_t gold = AccountGold();
    Settings::Set("standin.delivery.lost", true);
    Buy(kGoldPack);
    Pay();
    WaitUntil("the server has paid", [&] { return AccountGold() == gold + 60000; });
    ShowsServersBalances();
    Settings::Set("standin.delivery.lost", false);
    EXPECT_FALSE(IsShown("message_box"));
    BuysAgain();
}

// A delivery that comes again for the same order credits nothing, be it paid with money or with coupons.
void FaultsJourney::DeliverySentTwice() {
    ToShop();
    Settings::Set("standin.delivery.twice", true);
    Buy(kGoldPack);
    Pay();
    PressOk();
    ShowsServersBalances();
    EXPECT_FALSE(IsShown("message_box")) << "the second delivery was announced";

    const int64_t coupons = Store().coupons;
    Buy(kGoldForCoupons);
    PressOk();  // Pay 50 coupons?
    PressOk();  // The delivery's message.
    EXPECT_EQ(Store().coupons, coupons - 50);
    ShowsServersBalances();
    EXPECT_FALSE(IsShown("message_box")) << "the second delivery was announced";
    Settings::Set("standin.delivery.twice", false);
    EXPECT_EQ(Store().bought[kGoldPack], 1);
}

// The server sends a delivery again once the connection is back, after the login that follows: its goods were shown
// before the drop, and are not shown, nor credited, again.
void FaultsJourney::DeliveryRepeatedAfterReconnect() {
    ToShop();
    Json delivery;
    standIn->fish.WatchSent([&delivery](const Json& message) {
        if (message.GetString("cmd") == "prod_delivery") delivery = message;
    });
    Buy(kGoldPack);
    Pay();
    PressOk();
    standIn->fish.WatchSent(nullptr);
    ASSERT_TRUE(delivery.IsObject()) << "no delivery went out";
    ShowsServersBalances();
    standIn->fish.Drop();
    ReconnectsAfter(kLost);
    standIn->fish.SessionOf(userId_)->Send(delivery);
    Wait(1);
    EXPECT_FALSE(IsShown("message_box")) << "the delivery was shown again";
    ShowsServersBalances();
}

// The connection goes while the sheet is up: the platform cannot reach the player, so nothing is paid; after the
// reconnect the purchase goes through.
void FaultsJourney::DroppedBeforePayment() {
    ToShop();
    const int64_t gold = AccountGold();
    Buy(kGoldPack);
    WaitFor("payment_sheet/sheet/frame/pay");
    standIn->fish.Drop();
    Pay();
    EXPECT_EQ(AccountGold(), gold);
    ReconnectsAfter(kLost);
    ShowsServersBalances();
    Press("shop_button");
    Press(WaitFor("shop/tabs/gold"));
    WaitFor("shop_item");
    BuysAgain();
}

// Paid, and the connection goes before the delivery reaches the player: the login that follows shows what was paid.
void FaultsJourney::DroppedBeforeDelivery() {
    ToShop();
    const int64_t gold = AccountGold();
    Settings::Set("standin.delivery.late", 2.0f);
    Buy(kGoldPack);
    Pay();
    EXPECT_EQ(AccountGold(), gold + 60000);
    standIn->fish.Drop();
    Settings::Set("standin.delivery.late", 0.0f);
    ReconnectsAfter(kLost);
    ShowsServersBalances();
    EXPECT_EQ(Store().bought[kGoldPack], 1);
}

// A pack of gold and skill items delivered twice: its reward shows once, and the bag and the counters end at the
// server's counts, the five of each credited once.
void FaultsJourney::ItemPackSentTwice() {
    Settings::Set("standin.delivery.twice", true);
    OrderFirstCharge();
    Press(WaitFor("reward_5/close", kRoadPatience));
    WaitUntilGone("reward_5");
    Wait(0.5f);
    Screenshot(Format("faults-{0}", row_.name));
    EXPECT_FALSE(IsShown("reward_5")) << "the second delivery was shown";
    Settings::Set("standin.delivery.twice", false);
    EXPECT_EQ(Store().bought[kFirstCharge], 1);
    EXPECT_EQ(standIn->accounts.At(userId_).Count(ItemId::LOCK), 5);
    ShowsServersItems({ItemId::LOCK, ItemId::FREEZE});
    ShowsServersBalances();
}

// The server delivers the pack but its word is lost: the counts that follow it bring the bag to the server's.
void FaultsJourney::ItemPackLost() {
    Settings::Set("standin.delivery.lost", true);
    OrderFirstCharge();
    WaitUntil("the server has delivered", [&] { return Store().bought[kFirstCharge] == 1; });
    ShowsServersItems({ItemId::LOCK, ItemId::FREEZE});
    ShowsServersBalances();
    Settings::Set("standin.delivery.lost", false);
    EXPECT_FALSE(IsShown("reward_5"));
}

// ---- Activities

// The match room turns the player away: its reason is shown, the way back is the lobby, and the next challenge sits
// down.
void FaultsJourney::ArenaEntryRefused() {
    standin::EventCalendar::Set(*standIn.Lock(), "arena", true);
    ToHall();
    standin::Account& account = standIn->accounts.At(userId_);
    account.weaponId = 2123;  // the match room's least cannon
    account.gold = 5'000'000;
    Press("MainUI/games/fish");
    InLobby();
    Press("arena_btn");
    WaitFor("arena_main/challenge");
    standIn->fish.Refuse("game/match_enter", 6, "match_enter");
    Press("arena_main/challenge");
    WaitForText("the match could not start", kRoadPatience);
    Wait(0.5f);
    Screenshot(Format("faults-{0}", row_.name));
    EXPECT_FALSE(Game::playing);
    PressOk();
    InLobby();
    LobbyShowsServersGold();
    Press("arena_btn");
    Press(WaitFor("arena_main/challenge"));
    AtTable();
}

const FaultCase kCases[] = {
    {"UpdateCheckServerDown", &FaultsJourney::UpdateCheckServerDown},
    {"UpdateCheckHelloRefused", &FaultsJourney::UpdateCheckHelloRefused},
    {"UpdateCheckHelloGarbled", &FaultsJourney::UpdateCheckHelloGarbled},
    {"UpdateCheckHelloCutOff", &FaultsJourney::UpdateCheckHelloCutOff},
    {"UpdateCheckHelloLate", &FaultsJourney::UpdateCheckHelloLate},
    {"UpdateCheckVersionRefused", &FaultsJourney::UpdateCheckVersionRefused},
    {"UpdateCheckVersionHuge", &FaultsJourney::UpdateCheckVersionHuge},
    {"UpdateCheckSavedVersionHuge", &FaultsJourney::UpdateCheckSavedVersionHuge},
    {"UpdateCheckDataFolderNotWritable", &FaultsJourney::UpdateCheckDataFolderNotWritable},
    {"UpdateCheckStoredSettingsCorrupt", &FaultsJourney::UpdateCheckStoredSettingsCorrupt},
    {"HallLoginRefused", &FaultsJourney::HallLoginRefused},
    {"HallLoginGarbled", &FaultsJourney::HallLoginGarbled},
    {"HallLoginCutOff", &FaultsJourney::HallLoginCutOff},
    {"HallLoginLate", &FaultsJourney::HallLoginLate},
    {"HallLoginDropped", &FaultsJourney::HallLoginDropped},
    {"HallDropped", &FaultsJourney::HallDropped},
    {"HallSilent", &FaultsJourney::HallSilent},
    {"HallGarbled", &FaultsJourney::HallGarbled},
    {"FishLoginTokenRefused", &FaultsJourney::FishLoginTokenRefused},
    {"FishLoginSocialIdGarbled", &FaultsJourney::FishLoginSocialIdGarbled},
    {"FishLoginAddressCutOff", &FaultsJourney::FishLoginAddressCutOff},
    {"FishLoginAddressSilent", &FaultsJourney::FishLoginAddressSilent},
    {"FishLoginTokenLate", &FaultsJourney::FishLoginTokenLate},
    {"FishLoginDropped", &FaultsJourney::FishLoginDropped},
    {"FishLoginSilent", &FaultsJourney::FishLoginSilent},
    {"FishLoginStoredSettingsCorrupt", &FaultsJourney::FishLoginStoredSettingsCorrupt},
    {"FishLoginLate", &FaultsJourney::FishLoginLate},
    {"FishLoginRefused", &FaultsJourney::FishLoginRefused},
    {"LobbyDropped", &FaultsJourney::LobbyDropped},
    {"LobbySilent", &FaultsJourney::LobbySilent},
    {"LobbyGarbled", &FaultsJourney::LobbyGarbled},
    {"LobbyRefused", &FaultsJourney::LobbyRefused},
    {"RewardFlood", &FaultsJourney::RewardFlood},
    {"MessageBoxFlood", &FaultsJourney::MessageBoxFlood},
    {"EveryKeyFloodedWithLists", &FaultsJourney::EveryKeyFloodedWithLists},
    {"QuickStartRefused", &FaultsJourney::QuickStartRefused},
    {"QuickStartUnanswered", &FaultsJourney::QuickStartUnanswered},
    {"QuickStartLate", &FaultsJourney::QuickStartLate},
    {"QuickStartDropped", &FaultsJourney::QuickStartDropped},
    {"QuickStartGarbled", &FaultsJourney::QuickStartGarbled},
    {"ShootingDropped", &FaultsJourney::ShootingDropped},
    {"ShootingSilent", &FaultsJourney::ShootingSilent},
    {"ShootingDataFolderNotWritable", &FaultsJourney::ShootingDataFolderNotWritable},
    {"ShootingStoredSettingsCorrupt", &FaultsJourney::ShootingStoredSettingsCorrupt},
    {"TableFlooded", &FaultsJourney::TableFlooded},
    {"ABurstBehindABusyClientLosesNothing", &FaultsJourney::ABurstBehindABusyClientLosesNothing},
    {"LobbyFloodedWithLists", &FaultsJourney::LobbyFloodedWithLists},
    {"CatchGarbled", &FaultsJourney::CatchGarbled},
    {"CatchLate", &FaultsJourney::CatchLate},
    {"CatchDropped", &FaultsJourney::CatchDropped},
    {"CatchClaimRefused", &FaultsJourney::CatchClaimRefused},
    {"CatchRefused", &FaultsJourney::CatchRefused},
    {"LeavingUnanswered", &FaultsJourney::LeavingUnanswered},
    {"LeavingDropped", &FaultsJourney::LeavingDropped},
    {"LeavingRefused", &FaultsJourney::LeavingRefused},
    {"LeavingLate", &FaultsJourney::LeavingLate},
    {"OrderRefused", &FaultsJourney::OrderRefused},
    {"PaymentCancelled", &FaultsJourney::PaymentCancelled},
    {"PaymentRefused", &FaultsJourney::PaymentRefused},
    {"PlatformOrderRefused", &FaultsJourney::PlatformOrderRefused},
    {"PlatformOrderUnreachable", &FaultsJourney::PlatformOrderUnreachable},
    {"DeliveryLate", &FaultsJourney::DeliveryLate},
    {"DeliveryLost", &FaultsJourney::DeliveryLost},
    {"DeliverySentTwice", &FaultsJourney::DeliverySentTwice},
    {"DeliveryRepeatedAfterReconnect", &FaultsJourney::DeliveryRepeatedAfterReconnect},
    {"DroppedBeforePayment", &FaultsJourney::DroppedBeforePayment},
    {"DroppedBeforeDelivery", &FaultsJourney::DroppedBeforeDelivery},
    {"ItemPackSentTwice", &FaultsJourney::ItemPackSentTwice},
    {"ItemPackLost", &FaultsJourney::ItemPackLost},
    {"ArenaEntryRefused", &FaultsJourney::ArenaEntryRefused},
};

// Registered under the suite of the other journeys, whose fixture type they share.
const bool registered = [] {
    for (const FaultCase& row : kCases) {
        testing::RegisterTest("Journey", Format("Faults/{0}", row.name).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [&row]() -> ::Journey* { return new FaultsJourney(row); });
    }
    return true;
}();

}  // namespace
}  // namespace Fish
