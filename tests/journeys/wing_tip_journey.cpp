#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/wing.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/net/requests/weapon_requests.h"
#include "plugin/weapons/wings/wing_tip.h"
#include "tests/journeys/table_journey.h"

namespace Fish {
namespace {

constexpr int kServerWingOffset = 10000;
constexpr int kSkillOn = 1;

/// The captions that the wings put on the local side of the table, at one of the stand-in's tables.
class WingTipJourney : public TableJourney {
protected:
    /// Holds the finger on the middle of the sea until the cannon has fired.
    void Shoot() {
        // The earlier shots are counted first, so that a second call waits for a new shot and does
        // not pass on an old one.
        const size_t before = Shots();
        FingerDown(Screen::Size() / 2.f);
        WaitUntil(
            "the cannon fires", [&] { return Shots() > before; }, 2);
        FingerUp();
    }

    size_t Shots() { return standIn->fish.Received("fire_verify").size(); }

    static std::string CaptionOf(const Ref<Node>& tip) { return tip->GetInChildren<SpriteRenderer>()->sprite->name; }
};

JOURNEY(WingTipJourney, TheSpeedUpWingSaysRapidFireOnTheLocalSideAtTheFirstShot) {
    SitDown();
    NetSender::SetWingSkill(kServerWingOffset + Wing::kSpeedUpWing, kSkillOn);
    WaitUntil("the speed-up wing is switched on", [] { return Wing::Inst()->speedUp(); });
    EXPECT_FALSE(IsShown("wing_tip")) << "no caption before a shot";

    Shoot();
    const Ref<Node> tip = WaitFor("wing_tip", 1);
    EXPECT_EQ(CaptionOf(tip), "fish_txt_bullet");
    const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
    EXPECT_NEAR(tip->LocalPosition().x, 0, 0.5f) << "in the middle of the local side, between its two cannons";
    EXPECT_NEAR(tip->LocalPosition().y, seat.y + 150, 0.5f);
    Wait(0.5f);
    Screenshot("wing_tip_rapid_fire");

    // Only the table's first shot says it.
    Shoot();
    WaitUntilGone("wing_tip", 3);
    // Captions start 1.25 seconds apart, so one queued by the second shot would be up by the end
    // of this wait.
    Wait(1.5f);
    EXPECT_FALSE(IsShown("wing_tip"));
}

JOURNEY(WingTipJourney, CaptionsComeOneAfterAnotherStayThreeSecondsAndNeverCoverEachOther) {
    SitDown();
    // The skill buttons and the drill crab queue theirs as things happen; here they come at once.
    WingTip::Show(WingTip::Types::proLong);
    WingTip::Show(WingTip::Types::autoLock);
    WingTip::Show(WingTip::Types::furyUp);
    WingTip::Show("fish_text_launch");

    struct Seen {
        Ref<Node> tip;
        std::string caption;
        int shownAt = 0, goneAt = 0;
    };
    std::vector<Seen> seen;
    // At 40 frames a second the last caption starts at about 3.75 seconds and goes at 6.75, near
    // frame 270; the 400 only stop a run in which a caption never comes or never leaves. A goneAt
    // of 0 means still up.
    for (int frame = 0; frame < 400 && (seen.size() < 4 || seen.back().goneAt == 0); ++frame) {
        for (const Ref<Node>& tip : FindAll("wing_tip"))
            if (std::ranges::none_of(seen, [&](const Seen& s) { return s.tip == tip; }))
                seen.push_back({tip, CaptionOf(tip), frame});
        // The reference turns null once its node is destroyed, which gives the frame of the
        // caption's end.
        for (Seen& s : seen)
            if (!s.tip && s.goneAt == 0) s.goneAt = frame;
        if (frame == 20) Screenshot("wing_tip_skills_last_longer");
        if (frame == 70) Screenshot("wing_tip_two_at_once");
        if (frame == 125) Screenshot("wing_tip_fury_boosted");
        const std::vector<Ref<Node>> up = FindAll("wing_tip/pop");
        // Each caption stays longer than the gap to the next, so three are up between 2.5 and 3
        // seconds. Each pair is compared once.
        for (size_t i = 0; i < up.size(); ++i)
            for (size_t j = i + 1; j < up.size(); ++j)
                EXPECT_FALSE(Overlap(up[i], up[j])) << "two captions at frame " << frame;
        Step();
    }

    const std::vector<std::string> captions{"fish_txt_skill", "fish_txt_locking", "fish_txt_rage", "fish_text_launch"};
    // Stops here on a wrong number, because the loop below indexes both lists together.
    ASSERT_EQ(seen.size(), captions.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].caption, captions[i]);
        EXPECT_NEAR((seen[i].goneAt - seen[i].shownAt) * kFrameSeconds, 3, 2 * kFrameSeconds) << captions[i];
        // Two frames of tolerance cover the fact that starts and ends are only noticed once a
        // frame.
        if (i > 0) EXPECT_NEAR((seen[i].shownAt - seen[i - 1].shownAt) * kFrameSeconds, 1.25f, 2 * kFrameSeconds);
    }
}

// A caption of the table lies beneath a window, also one that opened before the caption showed.
JOURNEY(WingTipJourney, ACaptionLiesBeneathEveryWindow) {
    SitDown();
    // The window opens first on purpose: a caption simply added as the last child would be drawn
    // over it.
    const Ref<Node> window = UIPopup::Load("ui_big_monster", "big_monster_reward", false);
    ASSERT_TRUE(window);
    WingTip::Show(WingTip::Types::proLong);
    const Ref<Node> tip = WaitFor("wing_tip");
    EXPECT_LT(tip->SiblingIndex(), window->SiblingIndex()) << "the caption covers the window";
    Wait(0.3f);
    Screenshot("wing_tip_beneath_a_window");
}

}  // namespace
}  // namespace Fish
