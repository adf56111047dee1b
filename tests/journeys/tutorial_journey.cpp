#include <optional>
#include <set>
#include <string>

#include "engine/assets/scenes.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/game_view_single_mode.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/player/me.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/net_monitor.h"
#include "plugin/tutorial/guide/guide_first_steps.h"
#include "plugin/tutorial/guide/guide_manager.h"
#include "plugin/tutorial/guide/guide_root.h"
#include "standin/features/guide.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

constexpr float kRoadPatience = 60;
/// The longest wait of a step: the hammer fish's payout, then its report.
constexpr float kStepPatience = 40;

/// A new guest from the hall's login into the fish game, which sends them through the tutorial.
class TutorialJourney : public FishJourney {
protected:
    TutorialJourney() {
        content = Application::Content::Package;
        standIn->State<standin::TutorialRules>().newGuests = true;
    }

    /// The server may have the guest at a later step already.
    void EnterAsNewGuest(int serverStep = standin::TutorialProgress::kFirstStep) {
        StartClient();
        WaitFor("LoginView/guest", kRoadPatience);
        Press("LoginView/guest");
        WaitFor("MainUI/games/fish", kRoadPatience);
        WaitUntilGone("NetLoading");
        guest = standIn->hall.Received("bind_user").at(0).GetInt64("userId");
        Guest().State<standin::TutorialProgress>().step = serverStep;
        Press("MainUI/games/fish");
        WaitUntil(
            "the tutorial's table stands", [] { return Scenes::Current() == "guide" && Game::isSingleMode; },
            kRoadPatience);
    }

    /// Until the overlay shows the step.
    void WaitForStep(int stepId) {
        WaitUntil(
            Format("the tutorial shows step {0}", stepId),
            [stepId] {
                const Ref<GuideRoot> root = GuideRoot::Instance();
                return root && root->curGuideId == stepId && GuideManager::inst()->guideStepId == stepId;
            },
            kStepPatience);
    }

    /// The fish server drops the connection without a word; the player answers the box that says so.
    void DropTheConnection() {
        standIn->fish.SetSilent(true);
        standIn->fish.Drop();
        WaitFor("message_box/ok", kRoadPatience);
        standIn->fish.SetSilent(false);
        Press("message_box/ok");
    }

    /// Taps the fish on the screen, as a player taps it to lock it.
    void TapFish(int fishId) {
        const auto fish = [fishId] {
            return GameViewSingleMode::inst ? GameViewSingleMode::inst->GetFishByFishId(fishId) : nullptr;
        };
        WaitUntil(
            Format("fish {0} swims", fishId), [&] { return fish() != nullptr; }, kStepPatience);
        const Vec3 point = Camera::Main()->WorldToScreen(fish()->GetNode()->WorldPosition());
        PressAt({point.x, point.y});
    }

    /// The step that the server names after the one that the client has just reported.
    int LastCommittedStep() {
        const auto commits = standIn->fish.Received("game/commit_user_guide_mission");
        return commits.empty() ? 0 : commits.back().GetInt("missionId");
    }

    standin::Account& Guest() { return standIn->accounts.At(guest); }

    /// Skips once the skip button has come, and gives what the skip reports. The skip's question is answered by its
    /// button or by the back key.
    Json SkipNow(std::string_view screenshot, bool byBackKey = false) {
        WaitFor("guide/anchor/skip", 15);
        Press("guide/anchor/skip");
        WaitFor("force_guide_skip/card/next/button");
        Wait(0.3f);
        Screenshot(screenshot);
        byBackKey ? Back() : Press("force_guide_skip/card/next/button");
        return WaitForRequest("game/new_user_guide_finish");
    }

    int64_t guest = 0;
};

JOURNEY(TutorialJourney, Tutorial) {
    EnterAsNewGuest();
    EXPECT_EQ(Guest().State<standin::TutorialProgress>().step, 10010);

    // The welcome gift: take it, and close what it gave.
    WaitForStep(10010);
    WaitFor("guide_gift/panel/take");
    Wait(0.3f);
    Screenshot("tutorial-10010-gift");
    EXPECT_EQ(TextOf("guide_gift/panel/prizes/gold"), Utils::GetGainNumberString(5000)) << "written as the seat's gold";
    Press("guide_gift/panel/take");
    WaitFor("reward_5");
    Wait(0.6f);
    Screenshot("tutorial-10010-reward");
    Press("reward_5/close");
    WaitUntilGone("reward_5");

    // The cannon flies to its seat and settles there with a glow, and the seat is pointed out.
    WaitForStep(10011);
    WaitFor("ui_paotai_guiwei01");
    Wait(0.2f);
    Screenshot("tutorial-10011-battery");
    WaitForStep(20010);
    Wait(1);
    Screenshot("tutorial-20010-my-pos");

    // The first shots, at whatever swims.
    WaitForStep(30010);
    Wait(0.5f);
    FingerDown(ScreenPoint("Canvas/touch", {0.5f, 0.62f}));
    Wait(1.5f);
    Screenshot("tutorial-30010-fire");
    FingerUp();

    // The upgrade: the unlock flies in, the diamonds show, and the card is tapped. The card shows only once it is
    // filled in.
    WaitForStep(40010);
    std::optional<std::string> shownUnfilled;
    WaitUntil("the upgrade card is up", [&shownUnfilled] {
        if (!IsShown("weapon_upgrade/upgrade/card")) return false;
        const Ref<Node> card = Find("weapon_upgrade/upgrade/card");
        const std::string multiple = TextOf("weapon_upgrade/upgrade/card/multiple");
        if (card->Get<CanvasGroup>()->alpha > 0 && multiple != "x20") shownUnfilled = multiple;
        return card->Get<CanvasGroup>()->alpha == 1;
    });
    EXPECT_FALSE(shownUnfilled) << "the card showed \"" << shownUnfilled.value_or("") << "\" before it was filled in";
    Wait(0.5f);
    Screenshot("tutorial-40010-upgrade");
    // The tip that slides in over the seat leaves the table's egg button at the left edge in view all the way, as the
    // button is while the hatching runs.
    const Ref<Node> egg = Find("Canvas")->FindDescendant("hatch_egg");
    ASSERT_TRUE(egg);
    const bool eggWasShown = egg->IsActiveSelf();
    egg->SetActive(true);
    int tipFrames = 0;
    const auto checkTheTip = [&] {
        if (!IsShown("guide_player_tips/bg")) return false;
        ++tipFrames;
        EXPECT_FALSE(Overlap(Find("guide_player_tips/bg"), egg)) << "the tip lies over the egg";
        return true;
    };
    const auto watchTheTip = [&](float seconds) {
        for (int frame = 0; frame * kFrameSeconds < seconds; ++frame) {
            Step();
            checkTheTip();
        }
    };
    Press("weapon_upgrade/upgrade/card");
    watchTheTip(0.5f);
    Screenshot("tutorial-40010-upgraded");
    // The burst's words name the multiple and stand clear of the tip over the seat; the coins fly behind them.
    EXPECT_EQ(TextOf("guide_level_up/text"), Config::StrFormat("string_weapon_level_up", 20));
    for (const char* below : {"guide_player_tips/bg", "weapon_upgrade/upgrade/weapon", "seat_1/mount"})
        EXPECT_FALSE(Overlap(Find("guide_level_up/text"), Find(below))) << below;
    watchTheTip(0.6f);
    Screenshot("tutorial-40010-fountain");
    EXPECT_GT(Find("guide_level_up")->SiblingIndex(), Find("e_jinbi_03")->SiblingIndex());
    WaitUntil("the tip is gone", [&] { return !checkTheTip(); });
    EXPECT_GT(tipFrames, 40) << "the tip was watched from its start";
    egg->SetActive(eggWasShown);

    // The gold fish: the overlay lifts the lock button, which is pressed; then the fish itself.
    WaitForStep(50010);
    WaitForStep(50011);
    Wait(0.5f);
    Screenshot("tutorial-50011-lock-button");
    Press("guide/anchor/click_area");
    Wait(0.5f);
    Screenshot("tutorial-50011-gold-fish");
    TapFish(1);
    WaitUntil("the gold fish's step is reported", [&] { return LastCommittedStep() == 50011; });

    // The hammer fish: freeze, then lock it.
    WaitForStep(60010);
    WaitForStep(60011);
    Wait(0.5f);
    Screenshot("tutorial-60011-freeze-button");
    Press("guide/anchor/click_area");
    WaitForStep(60012);
    Wait(0.5f);
    Screenshot("tutorial-60012-lock-button");
    Press("guide/anchor/click_area");
    Wait(0.3f);
    Screenshot("tutorial-60012-hammer-fish");
    TapFish(2);
    WaitUntil(
        "the hammer fish's step is reported", [&] { return LastCommittedStep() == 60012; }, kStepPatience);

    // The boss comes with its warning; lock it, and the robots join in.
    WaitForStep(70010);
    Wait(1);
    Screenshot("tutorial-70010-boss-warning");
    WaitForStep(70011);
    Wait(0.5f);
    Screenshot("tutorial-70011-lock-button");
    Press("guide/anchor/click_area");
    Wait(0.3f);
    Screenshot("tutorial-70011-boss");
    TapFish(3);
    Wait(1.5f);
    Screenshot("tutorial-70011-boss-locked");
    WaitFor("guide_boss/payout", kStepPatience);
    // The robots' bubbles leave the payout's title, round and gain in view while they talk, and the boss's own win
    // at the player's cannon, wings and all, stands clear of the payout. Each round is counted against the rounds
    // played.
    int bubbles = 0, wins = 0;
    std::set<std::string> rounds;
    for (int frame = 0; frame < 30; ++frame) {
        Wait(0.25f);
        if (frame == 5) Screenshot("tutorial-70011-boss-payout");
        if (frame == 12) Screenshot("tutorial-70011-boss-payout-wings");
        if (!IsShown("guide_boss/payout")) break;
        rounds.insert(TextOf("payout/round"));
        for (const Ref<Node>& bubble : FindAll("guide_chat_msg")) {
            ++bubbles;
            for (const char* part : {"payout/title", "payout/round", "payout/gain"})
                EXPECT_FALSE(Overlap(bubble, Find(part))) << "a bubble covers " << part;
            for (const char* piece : {"gold_turntable/body/emblem", "gold_turntable/body/plate"})
                for (const Ref<Node>& shown : FindAll(piece))
                    EXPECT_FALSE(Overlap(bubble, shown)) << "a bubble covers " << piece;
        }
        if (IsShown("gold_turntable/body/plate")) {
            ++wins;
            for (const char* piece : {"gold_turntable/body/plate", "gold_turntable/body/ribbon",
                                      "gold_turntable/body/wings/left/wing", "gold_turntable/body/wings/right/wing"})
                for (const Ref<Node>& shown : FindAll(piece))
                    for (const char* part : {"payout/ribbon", "payout/title", "payout/round", "payout/gain"})
                        EXPECT_FALSE(Overlap(shown, Find(part))) << piece << " covers " << part;
        }
    }
    EXPECT_GT(bubbles, 0);
    EXPECT_GT(wins, 0);
    std::set<std::string> counted;
    for (int round = 1; round <= 4; ++round) counted.insert(Config::StrFormat("string_guide_boss_round", round, 4));
    for (const std::string& round : rounds) EXPECT_TRUE(counted.contains(round)) << round;
    EXPECT_TRUE(rounds.contains(Config::StrFormat("string_guide_boss_round", 4, 4)));
    // Wherever the skip button comes, it stands clear of every seat's money, which the robots have by now.
    const Ref<Node> anchor = Find("guide")->FindDescendant("anchor"), skip = anchor->FindDescendant("skip");
    const bool anchorWasShown = anchor->IsActiveSelf(), skipWasShown = skip->IsActiveSelf();
    anchor->SetActive(true);
    skip->SetActive(true);
    const auto box = [](const std::string& path) {
        const Vec2 a = ScreenPoint(path, {0, 0}), b = ScreenPoint(path, {1, 1});
        return std::pair{Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, Vec2{std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    const auto [skipMin, skipMax] = box("guide/anchor/skip");
    int panels = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string money = Format("seat_{0}/player_property", seat);
        if (!IsShown(money)) continue;
        ++panels;
        const auto [min, max] = box(money);
        EXPECT_TRUE(skipMax.x <= min.x || max.x <= skipMin.x || skipMax.y <= min.y || max.y <= skipMin.y)
            << "the skip covers " << money;
    }
    EXPECT_EQ(panels, 4);
    skip->SetActive(skipWasShown);
    anchor->SetActive(anchorWasShown);
    WaitUntil(
        "the boss's step is reported", [&] { return LastCommittedStep() == 70011; }, kStepPatience);

    // The end: its closing line stands clear of the robots' last words, and its button takes the guest into a room,
    // with what the tutorial gave.
    WaitForStep(80010);
    WaitFor("force_guide_end/tips/ribbon", 10);
    int spoken = 0;
    for (int frame = 0; frame < 12 && IsShown("force_guide_end/tips/ribbon"); ++frame) {
        for (const Ref<Node>& bubble : FindAll("guide_chat_msg")) {
            ++spoken;
            EXPECT_FALSE(Overlap(bubble, Find("force_guide_end/tips/ribbon"))) << "the closing line covers a bubble";
        }
        if (frame == 2) Screenshot("tutorial-80010-closing-line");
        Wait(0.25f);
    }
    EXPECT_GT(spoken, 0);
    WaitFor("force_guide_end/next/button", 10);
    Wait(0.6f);
    Screenshot("tutorial-80010-end");
    // Left untouched, the end offers no skip: the tutorial is over.
    Wait(8.5f);
    EXPECT_FALSE(IsShown("guide/anchor/skip"));
    const int64_t gold = HandlerPlayerProperty::inst()->gold, diamonds = HandlerPlayerProperty::inst()->diamond;
    Press("force_guide_end/next/button");
    const Json finish = WaitForRequest("game/new_user_guide_finish");
    EXPECT_EQ(finish.GetInt64("chip"), gold);
    EXPECT_EQ(finish.GetInt64("diamond"), diamonds);
    EXPECT_EQ(LastCommittedStep(), 80010);
    WaitUntil(
        "the guest sits at a real table",
        [] { return Scenes::Current() == "game" && Game::playing && !Game::isSingleMode; }, kRoadPatience);
    EXPECT_EQ(Guest().State<standin::TutorialProgress>().step, 0);
    EXPECT_EQ(Guest().gold, gold);
    EXPECT_EQ(Guest().diamonds, diamonds);
    EXPECT_EQ(Guest().Count(ItemId::LOCK), 2) << "the welcome gift's cards are the guest's";
    EXPECT_EQ(Guest().Count(ItemId::FREEZE), 2);
    EXPECT_TRUE(GuideManager::inst()->IsSkipForceGuide());
    Wait(1);
    Screenshot("tutorial-room");
}

// The boss pays one figure: the payout's last total, the win at the player's cannon, the gold that the seat gains and
// what the server is told all agree, and the payout counts its rounds against the rounds it plays.
JOURNEY(TutorialJourney, TutorialBossPaysWhatItShows) {
    EnterAsNewGuest(70010);
    WaitForStep(70011);
    Press("guide/anchor/click_area");
    Wait(0.3f);
    TapFish(3);
    WaitFor("guide_boss/payout", kStepPatience);
    // The card credits the catch in the frame that it goes; the shots still flying at the catch may win small fish
    // meanwhile, so the gain is the jump of that frame.
    std::set<std::string> rounds;
    std::string lastRound, lastGain, card;
    int64_t gained = 0;
    for (int frame = 0; frame < 1200 && (IsShown("guide_boss/payout") || IsShown("gold_turntable/body/number"));
         ++frame) {
        if (IsShown("guide_boss/payout")) {
            lastRound = TextOf("payout/round");
            lastGain = TextOf("payout/gain");
            rounds.insert(lastRound);
        }
        const bool carded = IsShown("gold_turntable/body/number");
        if (carded) card = TextOf("gold_turntable/body/number");
        const int64_t before = HandlerPlayerProperty::inst()->gold;
        Step();
        if (carded && !IsShown("gold_turntable/body/number")) gained = HandlerPlayerProperty::inst()->gold - before;
    }
    WaitUntil(
        "the boss's step is reported", [&] { return LastCommittedStep() == 70011; }, kStepPatience);
    const auto commits = standIn->fish.Received("game/commit_user_guide_mission");
    EXPECT_GT(gained, 0);
    EXPECT_EQ(lastGain, Utils::GetGainNumberString(gained));
    EXPECT_EQ(card, Utils::GetGainNumberString(gained));
    EXPECT_EQ(commits.back()["asset_info"].GetInt64("chip"), HandlerPlayerProperty::inst()->gold)
        << "the server is told the gold that the seat has";
    const int played = static_cast<int>(rounds.size());
    EXPECT_EQ(lastRound, Config::StrFormat("string_guide_boss_round", played, played));
}

// At the gift, before anything was given, the skip reports the gift's assets; later it reports what is shown, and
// the guest lands in a room with what the server paid.
JOURNEY(TutorialJourney, TutorialSkip) {
    EnterAsNewGuest();
    WaitForStep(10010);
    WaitFor("guide_gift/panel/take");
    const Json atGift = SkipNow("tutorial-skip-at-gift", true);
    EXPECT_EQ(atGift.GetInt("chip"), 9000);
    EXPECT_EQ(atGift.GetInt("diamond"), 6);
    EXPECT_EQ(standIn->fish.Received("game/commit_user_guide_mission").back().GetInt("missionId"), 80010);
    WaitUntil(
        "the guest sits at a real table",
        [] { return Scenes::Current() == "game" && Game::playing && !Game::isSingleMode; }, kRoadPatience);
    EXPECT_EQ(Guest().gold, 9000);
    EXPECT_EQ(Guest().diamonds, 6);
    EXPECT_FALSE(IsShown("guide_gift")) << "the step's popup went with the skip";
    // The welcome gift's cards come with the guest, as the skip says.
    EXPECT_EQ(Guest().Count(ItemId::LOCK), 2);
    EXPECT_EQ(Guest().Count(ItemId::FREEZE), 2);
    WaitUntil("the table counts the cards", [] {
        return HandlerPlayerProperty::inst()->GetItemCount(ItemId::LOCK) == 2 &&
               HandlerPlayerProperty::inst()->GetItemCount(ItemId::FREEZE) == 2;
    });
}

JOURNEY(TutorialJourney, TutorialSkipAtTheGoldFish) {
    EnterAsNewGuest(50010);  // the tutorial picks up where the server has the guest
    WaitForStep(50011);
    const int64_t gold = HandlerPlayerProperty::inst()->gold, diamonds = HandlerPlayerProperty::inst()->diamond;
    const Json skipped = SkipNow("tutorial-skip-at-gold-fish");
    EXPECT_EQ(skipped.GetInt64("chip"), gold);
    EXPECT_EQ(skipped.GetInt64("diamond"), diamonds);
    WaitUntil(
        "the guest sits at a real table", [] { return Scenes::Current() == "game" && Game::playing; }, kRoadPatience);
    EXPECT_EQ(Guest().gold, gold);
}

// The connection drops at the end button: the monitor takes the guest to the lobby to reconnect, the lobby brings the
// tutorial back at the step that the server has, and its end works then.
JOURNEY(TutorialJourney, TutorialEndAfterADrop) {
    EnterAsNewGuest(80010);
    WaitForStep(80010);
    WaitFor("force_guide_end/next/button", 10);
    DropTheConnection();
    WaitUntil(
        "the connection is back", [] { return NetMonitor::Inst()->CheckState(); }, kRoadPatience);
    WaitUntil(
        "the tutorial is back", [] { return Scenes::Current() == "guide"; }, kRoadPatience);
    EXPECT_TRUE(standIn->fish.Received("game/new_user_guide_finish").empty());
    WaitForStep(80010);
    Press(WaitFor("force_guide_end/next/button", 10));
    WaitForRequest("game/new_user_guide_finish");
    WaitUntil(
        "the guest sits at a real table", [] { return Scenes::Current() == "game" && Game::playing; }, kRoadPatience);
    EXPECT_EQ(Guest().State<standin::TutorialProgress>().step, 0);
}

// A tutorial taken up again, here after a lost connection, starts from the gold and diamonds that its table had at
// the last step it reported: the welcome gift is not lost, and the end pays it.
JOURNEY(TutorialJourney, TutorialTakenUpAgainKeepsTheGiftsGold) {
    EnterAsNewGuest();
    WaitForStep(10010);
    Press(WaitFor("guide_gift/panel/take"));
    Press(WaitFor("reward_5/close"));
    WaitUntilGone("reward_5");
    WaitForStep(20010);
    ASSERT_EQ(HandlerPlayerProperty::inst()->gold, 9000);
    ASSERT_EQ(HandlerPlayerProperty::inst()->diamond, 6);

    DropTheConnection();
    WaitUntil(
        "the tutorial is back", [] { return Scenes::Current() == "guide" && Game::isSingleMode; }, kRoadPatience);
    WaitForStep(20010);
    EXPECT_EQ(HandlerPlayerProperty::inst()->gold, 9000);
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, 6);
    const Json skipped = SkipNow("tutorial-taken-up-again");
    EXPECT_EQ(skipped.GetInt64("chip"), 9000);
    EXPECT_EQ(skipped.GetInt64("diamond"), 6);
}

// The upgrade is reported after its delay whether or not its effects could be shown.
JOURNEY(TutorialJourney, TutorialUpgradeWithoutItsEffects) {
    EnterAsNewGuest(40010);
    WaitForStep(40010);
    Destroy(Find("Canvas/effects"));  // where the level-up and the coins would play
    WaitUntil("the upgrade card is up", [] { return IsShown("weapon_upgrade/upgrade/tips"); });
    Wait(3.5f);
    Press("weapon_upgrade/upgrade/card");
    Wait(GuideWeaponUpgrade::kReportDelay + 0.1f);
    EXPECT_EQ(LastCommittedStep(), 40010);
    WaitForStep(50010);
}

// Between the loss of the connection and the monitor's recovery the end button keeps the table and the tutorial and
// says why; once the connection is back it works.
JOURNEY(TutorialJourney, TutorialEndWhileTheConnectionIsDown) {
    EnterAsNewGuest(80010);
    WaitForStep(80010);
    WaitFor("force_guide_end/next/button", 10);
    Wait(0.6f);
    NetMonitor::Inst()->networkState = NetMonitor::NETWORK_STATE_DEFAULT;  // as the monitor marks a loss
    standIn->fish.ForgetReceived();
    Press("force_guide_end/next/button");
    EXPECT_TRUE(ShowsText("The connection was lost"));
    Screenshot("tutorial-end-offline");
    EXPECT_TRUE(Game::isSingleMode);
    EXPECT_EQ(GuideManager::inst()->guideStepId, 80010);
    EXPECT_TRUE(standIn->fish.Received("game/commit_user_guide_mission").empty() &&
                standIn->fish.Received("game/new_user_guide_finish").empty())
        << "nothing went into the dead connection";

    NetMonitor::Inst()->networkState = NetMonitor::NETWORK_STATE_CONNECTED;
    Press("force_guide_end/next/button");
    WaitForRequest("game/new_user_guide_finish");
    EXPECT_EQ(standIn->fish.Received("game/commit_user_guide_mission").at(0).GetInt("missionId"), 80010);
    WaitUntil(
        "the guest sits at a real table", [] { return Scenes::Current() == "game" && Game::playing; }, kRoadPatience);
    EXPECT_EQ(Me::weaponId, 2102);
}

}  // namespace
}  // namespace Fish
