#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/game_effect.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/effects/skills/skill_parts.h"
#include "plugin/hud/marquee/led_view.h"
#include "plugin/messages/achievement_records.h"
#include "plugin/tutorial/newbie/views/newbie_views.h"
#include "plugin/weapons/wings/wing_tip.h"
#include "standin/features/event_calendar.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

/// Robots fill the table while nobody catches anything, so that the seats can be looked at.
class FullTableJourney : public TableJourney {
protected:
    FullTableJourney() {
        Rules().robots = true;
        Rules().catchChance = 0;
    }

    /// Sits down and waits until robots have taken the other seats and the local panel that sells the next weapon has
    /// opened.
    void FillTheTable(int roomId = kRoom) {
        SitDown(roomId);
        WaitUntil("every seat is taken", [] { return FindAll("player_battery").size() == kSeatCount; });
        WaitFor("game_ui_weapon_upgrade/card/award");
        Wait(1);
    }

    /// The local player's panels: money, multiple, unlock panel (its button hides while the price is met), special
    /// weapons, skills and menu.
    static std::vector<std::string> LocalPanels() {
        std::vector<std::string> panels = {"game_ui_weapon_upgrade/card", "player_skill_weapon/toggle",
                                           "skill_bar/column", "game_ui_menu/open"};
        if (IsShown("game_ui_weapon_upgrade/weapon")) panels.push_back("game_ui_weapon_upgrade/weapon");
        for (const char* part : {"player_property", "sub", "add"})
            panels.push_back(Format("seat_{0}/{1}", Game::seatId, part));
        return panels;
    }

    /// Every seat's cannon, and the other seats' money.
    static std::vector<std::string> SeatParts() {
        std::vector<std::string> parts;
        for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
            parts.push_back(Format("seat_{0}/mount", seatId));
            if (seatId != Game::seatId) parts.push_back(Format("seat_{0}/player_property", seatId));
        }
        return parts;
    }

    /// A turning medal is held by its circle.
    static Rect ShapeOf(const Ref<Node>& node) {
        if (node->Name() != "face" || node->Parent()->Name() != "medallion") return ScreenRect(node);
        const Vec2 centre = ScreenPoint(node),
                   radius = Vec2{1, 1} * (ScreenPoint(node, {1, 0.5f}) - ScreenPoint(node, {0, 0.5f})).Length() / 2;
        return Rect::Between(centre - radius, centre + radius);
    }

    static void ExpectApart(const Ref<Node>& a, const Ref<Node>& b) {
        EXPECT_FALSE(ShapeOf(a).Overlaps(ShapeOf(b)))
            << a->Path() << " covers " << b->Path() << " at seat " << Game::seatId;
    }
    static void ExpectApart(const std::string& a, const std::string& b) { ExpectApart(Find(a), Find(b)); }

    /// The buttons that the docks have placed on their anchors.
    static std::vector<std::string> DockButtons() {
        std::vector<std::string> buttons;
        const Ref<Node> docks = Find("dock_game");
        for (int i = 0; docks && i < docks->ChildCount(); ++i) {
            const Ref<Node> anchor = docks->Child(i);
            for (int j = 0; j < anchor->ChildCount(); ++j)
                if (anchor->Child(j)->IsActiveInHierarchy())
                    buttons.push_back(Format("dock_game/{0}/{1}", anchor->Name(), anchor->Child(j)->Name()));
        }
        return buttons;
    }

    /// No local panel covers another, nor any seat's cannon or money; the skills cover no dock's button.
    static void ExpectThePanelsToStandApart() {
        for (const std::string& button : DockButtons()) ExpectApart("skill_bar/column", button);
        const std::vector<std::string> panels = LocalPanels(), parts = SeatParts();
        for (size_t i = 0; i < panels.size(); ++i) {
            for (size_t j = i + 1; j < panels.size(); ++j) ExpectApart(panels[i], panels[j]);
            for (const std::string& part : parts) ExpectApart(panels[i], part);
        }
    }

    /// Every seat catches fish all over the table, at its edges and corners too, a row of catches at a time, each with
    /// coins and its figure and a plain figure beside it: each figure stands on the screen, clear of every seat's
    /// panels and cannon, the docks, the skills, the local panels beside the cannon and the other figures.
    void ExpectTheCatchFiguresToStandClear(const std::string& name) {
        std::vector<std::string> panels = SeatParts(), buttons = DockButtons();
        panels.insert(panels.end(), buttons.begin(), buttons.end());
        for (const std::string& panel : LocalPanels())
            if (panel.find("game_ui_weapon_upgrade/card") == std::string::npos) panels.push_back(panel);
        panels.push_back(Format("seat_{0}/player_property", Game::seatId));
        const Rect screen = Rect::Between({}, Screen::Size());
        int seatId = 0;
        for (const float y : {1.f, 0.7f, 0.3f, -0.4f, -0.75f, -1.f}) {
            SCOPED_TRACE(Format("catches at {0} of the half height", y));
            for (const float x : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) {
                const Vec2 at{x * Position::halfUIWidth, y * Position::halfUIHeight};
                seatId = seatId % kSeatCount + 1;
                GameEffect::inst->GoldFly(seatId, seatId % 2 ? kHeapFish : kCoinFish, at, 123'456, 0, false, false, 0);
                GameEffect::inst->GoldNum(seatId, at, 98'765);
            }
            Wait(0.8f);
            if (y == 1) Screenshot(name + "_catch_figures");
            // The coins' figures and the plain ones.
            const std::vector<Ref<Node>> figures = FindAll("figures/number");
            EXPECT_EQ(figures.size(), 10);
            EXPECT_EQ(FindAll("gold_num/number").size(), 5);
            for (size_t i = 0; i < figures.size(); ++i) {
                const Rect letters = LettersOf(figures[i]);
                const std::string where = Format("a figure at {0}, {1}", letters.x, letters.y);
                EXPECT_TRUE(screen.Contains(letters.Min()) && screen.Contains(letters.Max()))
                    << where << " leaves the screen";
                for (const std::string& panel : panels)
                    EXPECT_FALSE(letters.Overlaps(ShapeOf(Find(panel)))) << where << " lies on " << panel;
                for (size_t j = i + 1; j < figures.size(); ++j)
                    EXPECT_FALSE(letters.Overlaps(LettersOf(figures[j]))) << where << " lies on another figure";
            }
            WaitUntil("the figures have gone", [] { return !IsShown("figures/number"); });
        }
    }

    /// Looks at the table from that seat, with the special weapons folded and unfolded. Unfolded, they cover nothing
    /// either.
    void LookAround(int seatId, const std::string& name) {
        Rules().preferredSeat = seatId;
        FillTheTable();
        ASSERT_EQ(Game::seatId, seatId);
        EXPECT_EQ(FindAll("player_skill_weapon").size(), 1) << "the special weapons are the local player's alone";
        EXPECT_TRUE(IsShown(Format("seat_{0}/player_skill_weapon", seatId)));
        Screenshot(name);
        ExpectThePanelsToStandApart();

        Press("player_skill_weapon/toggle");
        Wait(0.2f);
        Screenshot(name + "_weapons");
        for (const std::string& other : LocalPanels())
            if (other.find("player_skill_weapon") == std::string::npos) ExpectApart(kWeaponRow, other);
        for (const std::string& part : SeatParts()) ExpectApart(kWeaponRow, part);
    }

    static constexpr char kWeaponRow[] = "player_skill_weapon/root/backing";

    /// With the special weapons unfolded, the fire hint's caption and its tapping hand stand on open water through a
    /// whole tap: clear of the weapons, the local panels, every seat's cannon and money, and the docks.
    void ExpectTheFireHintOnOpenWater(int seatId, const std::string& name) {
        Rules().preferredSeat = seatId;
        FillTheTable();
        Press("player_skill_weapon/toggle");
        Wait(0.2f);
        // As it comes back after a while without a shot, the weapons still unfolded, while a big catch elsewhere runs
        // across the marquee.
        Scene::FindComponent<PlayerGuide>()->ShowFireTips();
        PushBigCatchElsewhere("Barnacle", 123456);
        WaitFor("led/bg/mask/label");
        std::vector<std::string> others = LocalPanels(), parts = SeatParts(), docks = DockButtons();
        others.insert(others.end(), parts.begin(), parts.end());
        others.insert(others.end(), docks.begin(), docks.end());
        others.push_back(kWeaponRow);
        others.push_back("led/bg");
        for (int frame = 0; frame < 10; ++frame) {
            for (const char* hint : {"ui_yindao_click/hand", "ui_yindao_click/ring", "ui_yindao_kaipao_tishi/back"})
                for (const std::string& other : others) ExpectApart(hint, other);
            if (frame == 5) Screenshot(name);
            Wait(0.1f);
        }
        // Coins that fly across it pass beneath its words.
        const Ref<Node> caption = Find("ui_yindao_kaipao_tishi/back"), words = Find("ui_yindao_kaipao_tishi/text");
        const Vec3 at = GameEffect::inst->GetNode()->ToLocal(caption->WorldPosition());
        for (const float x : {-80.f, 0.f, 80.f})
            GameEffect::inst->GoldFly(Game::seatId, 1109, at.xy() + Vec2{x, 0}, 540, 0, false, false, 0);
        Wait(0.3f);
        std::vector<Vec2> letters;
        for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) letters.push_back(ScreenPoint(words, {x, 0.5f}));
        const std::vector<Ref<Node>> coins = FindAll("gold_fly");
        ASSERT_GE(coins.size(), 3u);
        Screenshot(name + "_coins_across");
        const std::vector<bool> clear = UntouchedBy(coins, letters);
        for (size_t i = 0; i < letters.size(); ++i)
            EXPECT_TRUE(clear[i]) << "a coin covers the fire hint at " << letters[i].x << ", " << letters[i].y;
        // A win that comes where it stands is drawn over it.
        const Ref<Node> win =
            SkillEffects::LoadTurntable(GameEffect::inst->GetNode(), "gold_hammer_turntable", at.xy(), 4'500);
        ASSERT_TRUE(win);
        Wait(0.5f);
        Screenshot(name + "_under_a_win");
        std::vector<Vec2> points;
        for (const float x : {0.2f, 0.5f, 0.8f}) points.push_back(ScreenPoint(win->Find("body/plate"), {x, 0.5f}));
        const std::vector<bool> untouched = UntouchedBy({caption, words, Find("ui_yindao_click")}, points);
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(untouched[i]) << "the fire hint covers a win at " << points[i].x << ", " << points[i].y;
        Destroy(win);
    }

    /// The parts of a win that must stay in sight: its figures and names, and a medal by its face.
    static constexpr const char* kWinPieces[] = {"body/plate", "body/ribbon", "body/medallion/face", "body/window"};
    /// The local player's hints: the banner and the wing's caption.
    static constexpr const char* kLocalHints[] = {"player_tips/bg", "wing_tip/pop"};

    /// Each seat's big catch in one round, by how many seats it sits after the local player's.
    struct Round {
        const char* name;
        bool turntable[kSeatCount], scroll[kSeatCount];
    };
    static constexpr Round kRounds[] = {
        {"one win at each seat", {true, false, true, false}, {false, true, false, true}},
        {"two wins at each seat", {true, true, true, true}, {true, true, true, true}},
    };

    static int SeatAfterMine(int seats) { return (Game::seatId - 1 + seats) % kSeatCount + 1; }

    /// Whether the win's middle lies in its own seat's quarter of the screen.
    static bool StandsAtItsSeat(const Ref<Node>& win, int seatId) {
        const Vec2 middle = Screen::Size() / 2, at = ScreenPoint(win, {0.5f, 0.5f}) - middle,
                   seat = ScreenPoint(Format("seat_{0}/mount", seatId)) - middle;
        return at.x * seat.x > 0 && at.y * seat.y > 0;
    }

    /// The top seats aim straight down at their own wins, which still show whole in front of the cannons and of the
    /// marquee's strip: wherever a win's figures and names lie, hiding the cannons and the marquee changes nothing on
    /// the screen.
    static void ExpectTheTopWinsInFrontOfTheirCannons() {
        std::vector<Ref<Node>> beneath = {Find("led/bg")};
        for (int seatId = 1; seatId <= kSeatCount; ++seatId)
            if (Position::GetRelativeSeat(seatId) > 2) {
                const Vec2 fire = Position::GetFirePositionUI(Position::GetRelativeSeat(seatId));
                EventCenter::Trigger(Events::ROTATE_BATTERY, int64_t{seatId}, fire - Vec2{0, 300});
                beneath.push_back(Find(Format("seat_{0}/weapon", seatId)));
            }
        std::vector<std::pair<Vec2, std::string>> points;
        for (const char* kind : {"gold_turntable", "gold_scroll"})
            for (const Ref<Node>& win : FindAll(kind)) {
                const int winner = win->Get<SeatGainDisplay>()->seatId;
                if (Position::GetRelativeSeat(winner) <= 2) continue;
                for (const char* piece : kWinPieces)
                    if (const Ref<Node> node = win->Find(piece); node && node->IsActiveInHierarchy())
                        for (const float x : {0.3f, 0.5f, 0.7f})
                            for (const float y : {0.2f, 0.5f, 0.8f})
                                points.emplace_back(ScreenPoint(node, {x, y}),
                                                    Format("{0}/{1} of seat {2}", kind, piece, winner));
            }
        ASSERT_FALSE(points.empty()) << "the top seats have wins";
        std::vector<Vec2> where;
        for (const auto& [point, what] : points) where.push_back(point);
        const std::vector<bool> untouched = UntouchedBy(beneath, where);
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(untouched[i]) << points[i].second << " lies under its cannon or the marquee at "
                                      << points[i].first.x << ", " << points[i].first.y;
    }

    /// Every seat has a big catch in each round, and the local player a hint banner and a wing tip in the first.
    /// Through their whole show no win covers another, a cannon, a seat's money, a dock's button, the local panels or
    /// the hints, and each stands at its own seat, in front of its cannon when the cannon aims at it.
    void ExpectTheWinsToStandApart(int seatId, const std::string& name) {
        Rules().preferredSeat = seatId;
        FillTheTable();
        ASSERT_EQ(Game::seatId, seatId);
        std::vector<std::string> panels = LocalPanels(), parts = SeatParts(), buttons = DockButtons();
        panels.insert(panels.end(), buttons.begin(), buttons.end());
        panels.insert(panels.end(), parts.begin(), parts.end());
        std::set<std::string> seen;
        for (const Round& round : kRounds) {
            SCOPED_TRACE(round.name);
            // A big catch elsewhere runs across the marquee meanwhile.
            PushBigCatchElsewhere("Barnacle", 123456);
            WaitFor("led/bg/mask/label");
            for (int seats = 0; seats < kSeatCount; ++seats) {
                const int winner = SeatAfterMine(seats), weaponId = Game::players->me()->curWeapon.weaponId;
                if (round.turntable[seats])
                    GameEffect::inst->GoldTurntable(winner, {}, 1, kTurntableFish, 98'765, weaponId, false, false, 0);
                if (round.scroll[seats])
                    GameEffect::inst->GoldScroll(winner, {}, 2, kScrollFish, 45'678, false, false, 0);
            }
            if (&round == &kRounds[0]) {
                EventCenter::Trigger(Events::SET_LOCK_MARK, 0);  // The lock waits for a choice: a hint says so.
                WingTip::Show(WingTip::Types::proLong);
            }
            for (int frame = 0; frame < 110 && (IsShown("gold_turntable") || IsShown("gold_scroll")); ++frame) {
                Wait(0.1f);
                std::vector<std::pair<Ref<Node>, Ref<Node>>> pieces;  // Each with its win.
                for (const char* kind : {"gold_turntable", "gold_scroll"}) {
                    for (const Ref<Node>& win : FindAll(kind)) {
                        const int winner = win->Get<SeatGainDisplay>()->seatId;
                        EXPECT_TRUE(StandsAtItsSeat(win, winner))
                            << kind << " of seat " << winner << " stands elsewhere";
                        for (const char* piece : kWinPieces)
                            if (const Ref<Node> node = win->Find(piece); node && node->IsActiveInHierarchy()) {
                                pieces.emplace_back(node, win);
                                seen.insert(Format("{0}/{1} of seat {2}", kind, piece, winner));
                            }
                    }
                }
                for (const char* hint : kLocalHints)
                    if (IsShown(hint)) {
                        pieces.emplace_back(Find(hint), nullptr);
                        seen.insert(hint);
                    }
                for (size_t i = 0; i < pieces.size(); ++i) {
                    for (size_t j = i + 1; j < pieces.size(); ++j)
                        if (pieces[i].second != pieces[j].second) ExpectApart(pieces[i].first, pieces[j].first);
                    for (const std::string& panel : panels) ExpectApart(pieces[i].first, Find(panel));
                }
                if (frame == 12) {
                    ExpectTheTopWinsInFrontOfTheirCannons();
                    Screenshot(Format("{0}_{1}", name, &round - kRounds));
                }
                if (frame == 48 && &round == &kRounds[0]) Screenshot(name + "_wing_tip");
            }
            EXPECT_FALSE(IsShown("gold_turntable") || IsShown("gold_scroll")) << "the wins have gone";
        }
        for (int seats = 0; seats < kSeatCount; ++seats)
            for (const char* piece : {"gold_turntable/body/medallion/face", "gold_scroll/body/window"})
                EXPECT_THAT(seen, testing::Contains(Format("{0} of seat {1}", piece, SeatAfterMine(seats))));
        EXPECT_THAT(seen, testing::IsSupersetOf(kLocalHints)) << "the wing tip came once the banner had gone";
    }

    /// What shows of the marquee's text: its letters, cut to the strip's mask, on the screen; nothing while the strip
    /// is hidden or faded out.
    static std::optional<Rect> ShownMarqueeLetters() {
        if (!IsShown("led/bg/mask/label")) return std::nullopt;
        if (const auto fade = Find("led/bg")->Get<CanvasGroup>(); fade && fade->alpha <= 0) return std::nullopt;
        const Rect letters = LettersOf(Find("led/bg/mask/label")), mask = ScreenRect("led/bg/mask");
        const Vec2 low{std::max(letters.x, mask.x), std::max(letters.y, mask.y)},
            high{std::min(letters.Max().x, mask.Max().x), std::min(letters.Max().y, mask.Max().y)};
        if (low.x >= high.x || low.y >= high.y) return std::nullopt;
        return Rect::Between(low, high);
    }

    /// The figures, names, medals and wheels of the seats' wins that show, on the screen, each with what it is.
    static std::vector<std::pair<Rect, std::string>> ShownWinPieces() {
        static constexpr const char* kPieces[] = {
            "body/plate",        "body/ribbon",      "body/medallion/face",   "body/window",
            "wheel/dress/plate", "wheel/dress/band", "wheel/dress/medallion", "number"};
        std::vector<std::pair<Rect, std::string>> pieces;
        for (const char* kind : {"gold_turntable", "gold_scroll", "gold_float_turntable", "gold_float_number"})
            for (const Ref<Node>& win : FindAll(kind)) {
                const auto display = win->Get<SeatGainDisplay>();
                const int seatId = display ? display->seatId : win->Get<GameEffectFloatTurntable>()->seatId;
                for (const char* piece : kPieces)
                    if (const Ref<Node> node = win->Find(piece); node && node->IsActiveInHierarchy())
                        pieces.emplace_back(ShapeOf(node), Format("{0}/{1} of seat {2}", kind, piece, seatId));
            }
        return pieces;
    }

    /// Until the wins have gone: no text of the marquee that shows lies on a win that shows, and while a win stands on
    /// the strip, which lies at `strip` on the screen, the text holds still where it was. Gives whether any win stood
    /// on the strip.
    bool ExpectTheMarqueeToGiveWayUntilTheWinsHaveGone(const Rect& strip) {
        std::set<std::string> covered;
        std::optional<float> heldAt;
        int movesUnderAWin = 0;
        bool stoodOnIt = false;
        for (int frame = 0; frame < 200 && !ShownWinPieces().empty(); ++frame) {
            const std::optional<Rect> letters = ShownMarqueeLetters();
            bool onTheStrip = false;
            for (const auto& [piece, what] : ShownWinPieces()) {
                if (letters && letters->Overlaps(piece)) covered.insert(what);
                onTheStrip = onTheStrip || piece.Overlaps(strip);
            }
            stoodOnIt = stoodOnIt || onTheStrip;
            const std::optional<float> x =
                IsShown("led/bg") ? std::optional(Find("led/bg/mask/label")->LocalPosition().x) : std::nullopt;
            if (onTheStrip && x && heldAt && *x != *heldAt) ++movesUnderAWin;
            heldAt = onTheStrip ? x : std::nullopt;
            Wait(0.1f);
        }
        EXPECT_THAT(covered, testing::IsEmpty()) << "the marquee's text shows on these";
        EXPECT_EQ(movesUnderAWin, 0) << "the marquee's text moves on under a win, where nobody sees it";
        EXPECT_TRUE(ShownWinPieces().empty()) << "the wins have gone";
        return stoodOnIt;
    }

    /// While a line runs across the marquee with another waiting, both top seats win, two wins each: the marquee's
    /// text shows on none of them, holds still while they stand on its strip and goes on from there once they have
    /// gone, to its end. A line that comes while a top seat's win stands on the strip waits, and then runs whole.
    void ExpectTheMarqueeToGiveWayToTheTopWins(int seatId, const std::string& name) {
        Rules().preferredSeat = seatId;
        FillTheTable();
        const int topRight = Position::GetSeatIdByRelativeSeat(3), topLeft = Position::GetSeatIdByRelativeSeat(4),
                  weaponId = Game::players->me()->curWeapon.weaponId;
        PushBigCatchElsewhere("Barnacle", 123456);
        PushBigCatchElsewhere("Kraken", 654321);
        WaitFor("led/bg/mask/label");
        Wait(2);
        const std::string first = TextOf("led/bg/mask/label");
        const Rect strip = ScreenRect("led/bg");
        ASSERT_THAT(first, testing::HasSubstr("Barnacle"));
        for (const int winner : {topLeft, topRight}) {
            GameEffect::inst->GoldTurntable(winner, {}, 1, kTurntableFish, 98'765, weaponId, false, false, 0);
            GameEffect::inst->GoldScroll(winner, {}, 2, kScrollFish, 45'678, false, false, 0);
        }
        Wait(LedView::kFadeSeconds);
        Wait(0.3f);
        Screenshot(name);
        EXPECT_TRUE(ExpectTheMarqueeToGiveWayUntilTheWinsHaveGone(strip)) << "the wins stood on the marquee's strip";
        Wait(LedView::kFadeSeconds);
        Screenshot(name + "_goes_on");

        // The line goes on to its end, and the next one follows.
        float nearestEnd = std::numeric_limits<float>::max();
        WaitUntil("the next line runs", [&] {
            if (!IsShown("led/bg/mask/label") || TextOf("led/bg/mask/label") == first) {
                if (IsShown("led/bg/mask/label"))
                    nearestEnd = std::min(nearestEnd,
                                          LettersOf(Find("led/bg/mask/label")).Max().x - ScreenRect("led/bg/mask").x);
                return false;
            }
            return true;
        });
        EXPECT_LT(nearestEnd, 4) << "the first line's end left the strip";
        EXPECT_THAT(TextOf("led/bg/mask/label"), testing::HasSubstr("Kraken"));
        WaitUntilGone("led/bg", 20);

        // A medal at the top right and a wheel at the top left, and then a line.
        GameEffect::inst->GoldTurntable(topRight, {}, 1, kTurntableFish, 98'765, weaponId, false, false, 0);
        GameEffect::inst->FloatTurntable(topLeft, 0, kWheelFish, {}, 32'400, 0);
        Wait(0.5f);
        PushBigCatchElsewhere("Walrus", 24680);
        Wait(1);
        Screenshot(name + "_a_line_waits");
        EXPECT_TRUE(ExpectTheMarqueeToGiveWayUntilTheWinsHaveGone(strip)) << "the wins stood on the marquee's strip";
        WaitFor("led/bg/mask/label", 1);
        EXPECT_THAT(TextOf("led/bg/mask/label"), testing::HasSubstr("Walrus"));
        EXPECT_GT(LettersOf(Find("led/bg/mask/label")).x, ScreenRect("led/bg/mask").Max().x - 10)
            << "the line that waited starts at the beginning";
    }

    static void ShowAchievements(std::initializer_list<const char*> titles) {
        for (const char* title : titles) {
            auto record = std::make_shared<MsgAchievementUnlock>();
            record->title = title;
            record->achievement_point = 10;
            record->icon = "icon_gold2";
            EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, std::move(record));
        }
    }

    static constexpr int kTurntableFish = 1205, kScrollFish = 1201, kWheelFish = 1306, kPigRoom = 28002;
    /// Fish whose catch drops two rows of coins under its figure, and one coin.
    static constexpr int kHeapFish = 1114, kCoinFish = 1101;
};

JOURNEY(FullTableJourney, FullTable) {
    LookAround(1, "full_table");

    // The robots' looks come in turn; the first ones wear the special cannons, each in its own template.
    std::vector<std::string> worn;
    for (int seatId = 1; seatId <= kSeatCount; ++seatId)
        if (seatId != Game::seatId) worn.push_back(Find(Format("seat_{0}/weapon", seatId))->Children().at(0)->Name());
    EXPECT_THAT(worn, testing::IsSupersetOf({"cannon_108", "cannon_109", "cannon_110"}));
}

// The panel that sells the next weapon: its guide hand points at the card and goes with it, and the burst of an unlock
// names the multiple that it brought.
JOURNEY(FullTableJourney, FullTableUnlock) {
    Rules().preferredSeat = 1;
    FillTheTable();
    Screenshot("full_table_unlock_card");
    const std::string hand = "game_ui_weapon_upgrade/card/guide_suoding/hand";
    EXPECT_TRUE(Overlap(Find(hand), Find("game_ui_weapon_upgrade/card"))) << "the hand points at the card";
    ExpectApart(hand, "player_skill_weapon/toggle");
    for (const char* beside : {"weapon", "card/caption", "card/multiple", "card/price", "card/award"})
        if (const std::string part = Format("game_ui_weapon_upgrade/{0}", beside); IsShown(part))
            ExpectApart(hand, part);
    const int before = Me::weaponId;
    Press("game_ui_weapon_upgrade/card");
    WaitForRequest("table_call2/gup");
    WaitUntil("the weapon is unlocked", [before] { return Me::weaponId != before; });
    WaitFor("guide_level_up/text");
    Wait(0.5f);
    Screenshot("full_table_unlocked");
    const auto unlocked = Config::GetWeapon(Me::weaponId);
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(TextOf("guide_level_up/text"), Config::StrFormat("string_weapon_level_up", unlocked->multiple));
    EXPECT_NE(unlocked->multiple, 20) << "not the tutorial's multiple, which would prove nothing";
}

// Each of the other seats, which the local player sees at the bottom on the left or on the right.
JOURNEY(FullTableJourney, FullTableFromTheRight) { LookAround(2, "full_table_from_the_right"); }

JOURNEY(FullTableJourney, FullTableFromTheTopRight) { LookAround(3, "full_table_from_the_top_right"); }

// Seen from the top left, as from any seat, every seat's catch figures stand clear of the panels.
JOURNEY(FullTableJourney, FullTableFromTheTopLeft) {
    LookAround(4, "full_table_from_the_top_left");
    Press("player_skill_weapon/toggle");  // Folded again.
    Wait(0.5f);
    ExpectTheCatchFiguresToStandClear("full_table_from_the_top_left");
}

// Big catches at every seat at once, one win each and then two: through their whole show none covers another, a
// cannon, a seat's panels, the local panels or the hints, and each stands at its own seat. Seen from the left and from
// the right of the bottom, where the local panels and the skills' column differ.
JOURNEY(FullTableJourney, FullTableBigCatches) { ExpectTheWinsToStandApart(1, "full_table_big_catches"); }

JOURNEY(FullTableJourney, FullTableBigCatchesFromTheRight) {
    ExpectTheWinsToStandApart(2, "full_table_big_catches_from_the_right");
}

JOURNEY(FullTableJourney, FullTableBigCatchesInFullHd) {
    const ScreenOfSize fullHd(1920, 1080);
    ExpectTheWinsToStandApart(2, "full_table_big_catches_1920");
}

// The marquee gives way to the top seats' wins, at the window sizes that players use most.
JOURNEY(FullTableJourney, FullTableMarqueeGivesWayToTopWins) {
    ExpectTheMarqueeToGiveWayToTheTopWins(1, "full_table_marquee_gives_way");
}

JOURNEY(FullTableJourney, FullTableMarqueeGivesWayToTopWinsAt1440) {
    const ScreenOfSize screen(1440, 810);
    ExpectTheMarqueeToGiveWayToTheTopWins(2, "full_table_marquee_gives_way_1440");
}

JOURNEY(FullTableJourney, FullTableMarqueeGivesWayToTopWinsInHd) {
    const ScreenOfSize hd(1280, 720);
    ExpectTheMarqueeToGiveWayToTheTopWins(1, "full_table_marquee_gives_way_1280");
}

JOURNEY(FullTableJourney, FullTableMarqueeGivesWayToTopWinsInFullHd) {
    const ScreenOfSize fullHd(1920, 1080);
    ExpectTheMarqueeToGiveWayToTheTopWins(2, "full_table_marquee_gives_way_1920");
}

// Catches where the marquee runs pass beneath its strip: their coins and figures leave every pixel of it as it was.
JOURNEY(FullTableJourney, FullTableMarqueeOverTheCatches) {
    FillTheTable();
    PushBigCatchElsewhere("Barnacle", 123456);
    WaitFor("led/bg/mask/label");
    const Ref<Node> layer = GameEffect::inst->GetNode();
    for (const float x : {0.15f, 0.4f, 0.65f, 0.9f}) {
        const Vec2 at = Canvas::ScreenToLocal(layer, ScreenPoint("led/bg", {x, 0.5f}));
        GameEffect::inst->GoldFly(2, kHeapFish, at, 4'320, 0, false, true, 0);
        GameEffect::inst->GoldFly(3, kCoinFish, at - Vec2{0, 30}, 432, 0, false, true, 0);
    }
    Wait(0.6f);
    Screenshot("full_table_marquee_over_the_catches");
    std::vector<Vec2> points;
    for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (const float y : {0.25f, 0.5f, 0.75f}) points.push_back(ScreenPoint("led/bg", {x, y}));
    std::vector<Ref<Node>> catches = FindAll("gold_fly");
    catches.push_back(Find("effects/figures"));
    ASSERT_GE(catches.size(), 9u);
    const std::vector<bool> untouched = UntouchedBy(catches, points);
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(untouched[i]) << "a catch covers the marquee at " << points[i].x << ", " << points[i].y;
}

// The fire hint of the first room kind, at the two sizes of window and from either side of the bottom.
JOURNEY(FullTableJourney, FullTableFireHintInHd) {
    const ScreenOfSize hd(1280, 720);
    ExpectTheFireHintOnOpenWater(1, "full_table_fire_hint_1280");
}

JOURNEY(FullTableJourney, FullTableFireHintInFullHdFromTheRight) {
    const ScreenOfSize fullHd(1920, 1080);
    ExpectTheFireHintOnOpenWater(2, "full_table_fire_hint_1920");
}

// In the golden pig's room with the pig under way, three achievements reached at once while the marquee runs: the pig's
// title and both toasts stand between the two top seats, clear of every cannon and of the marquee, on a screen of 1280
// by 720.
JOURNEY(FullTableJourney, FullTableToastsAndTitle) {
    const ScreenOfSize hd(1280, 720);
    standin::EventCalendar::Set(*standIn.Lock(), "golden_pig", true);
    FillTheTable(kPigRoom);
    WaitFor("pig_title/frame/pool");
    // A big catch elsewhere runs across the marquee meanwhile.
    PushBigCatchElsewhere("Barnacle", 123456);
    WaitFor("led/bg/mask/label");
    // The first shows alone; the next two wait for it and then show together.
    ShowAchievements({"First Steps", "Little Catch", "Treasure Keeper"});
    WaitFor("toast2/back", 10);
    Wait(0.5f);
    Screenshot("full_table_toasts");
    const std::vector<std::string> shows = {"pig_title/frame", "toast1/back", "toast1/back/close", "toast2/back",
                                            "toast2/back/close"};
    for (const std::string& show : shows) {
        for (const std::string& part : SeatParts()) ExpectApart(show, part);
        ExpectApart(show, "led/bg");
    }
    ExpectApart("toast1/back", "toast2/back");
    ExpectApart("led/bg", "skill_bar/column");

    // When they have gone, the top seat on the right wins, and another achievement comes: its toast stands lower, clear
    // of the win and of the local panels.
    WaitUntilGone("toast1/back");
    WaitUntilGone("toast2/back");
    GameEffect::inst->GoldTurntable(Position::GetSeatIdByRelativeSeat(3), {}, 1, kTurntableFish, 98'765,
                                    Game::players->me()->curWeapon.weaponId, false, false, 0);
    Wait(0.5f);
    ShowAchievements({"Sharp Eye"});
    WaitFor("toast1/back");
    Wait(0.5f);
    Screenshot("full_table_toasts_beside_a_win");
    for (const char* piece : kWinPieces)
        if (const std::string part = Format("gold_turntable/{0}", piece); IsShown(part))
            ExpectApart("toast1/back", part);
    for (const std::string& part : SeatParts()) ExpectApart("toast1/back", part);
    for (const std::string& part : LocalPanels()) ExpectApart("toast1/back", part);
}

// Toasts that show first keep clear of what comes under them while they show: the win of a top seat, which lies
// under their first row, and a special weapon's ribbon and payout at a seat.
JOURNEY(FullTableJourney, FullTableToastsMoveClearOfWinsThatComeUnderThem) {
    const ScreenOfSize fullHd(1920, 1080);
    FillTheTable();
    ShowAchievements({"First Steps"});
    WaitFor("toast1/back");
    Wait(0.5f);
    const Vec2 first = ScreenPoint(Find("toast1/back"));
    const int topRight = Position::GetSeatIdByRelativeSeat(3);
    GameEffect::inst->GoldTurntable(topRight, {}, 1, kTurntableFish, 98'765, Game::players->me()->curWeapon.weaponId,
                                    false, false, 0);
    Wait(0.5f);
    Screenshot("full_table_toast_moved_clear_of_a_win");
    EXPECT_NE(ScreenPoint(Find("toast1/back")), first) << "the toast chose its row again";
    for (const char* piece : kWinPieces)
        if (const std::string part = Format("gold_turntable/{0}", piece); IsShown(part))
            ExpectApart("toast1/back", part);
    for (const std::string& part : LocalPanels()) ExpectApart("toast1/back", part);
    WaitUntilGone("toast1/back");
    WaitUntilGone("gold_turntable", 12);

    // A special weapon's ribbon at the other top seat, which stands with its weapon's effect, then its payout.
    ShowAchievements({"Little Catch"});
    WaitFor("toast1/back");
    Wait(0.5f);
    const int topLeft = Position::GetSeatIdByRelativeSeat(4);
    const Ref<Node> ribbon = SkillEffects::LoadTitlePanel(GameEffect::inst->GetNode(), "hammer_panel", topLeft);
    ASSERT_TRUE(ribbon);
    Wait(0.5f);
    Screenshot("full_table_toast_clear_of_a_special_ribbon");
    ExpectApart(Find("toast1/back"), ribbon->Find("ribbon"));
    const Ref<Node> payout = SkillEffects::LoadTurntable(GameEffect::inst->GetNode(), "gold_hammer_turntable",
                                                         ribbon->LocalPosition().xy(), 4'500);
    Destroy(ribbon);
    Wait(0.5f);
    ExpectApart(Find("toast1/back"), payout->Find("body/plate"));
    Destroy(payout);

    // A dock's pane that comes out under a toast while it shows.
    WaitUntilGone("toast1/back");
    ShowAchievements({"Treasure Keeper"});
    WaitFor("toast1/back");
    Wait(0.5f);
    const Ref<Node> toast = Find("toast1/back"), button = Find(DockButtons().front());
    const Ref<Node> pane = Node::Create("pane");
    pane->SetParent(button, Keep::Local);
    pane->SetSize({200, 80});
    pane->SetWorldPosition(toast->WorldPosition());
    Wait(0.5f);
    ExpectApart(toast, pane);
    Destroy(pane);
}

}  // namespace
}  // namespace Fish
