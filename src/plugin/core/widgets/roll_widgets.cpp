/*
 * Animates numbers in labels in three ways. UIRollNumber adds itself to a label, counts up while
 * the label swells, then removes itself. UIRollPool is a counter that keeps climbing and changes
 * pace when Set gives it a new value. RollText interpolates between two figures held in one state
 * for the whole file, so starting a roll on either label restarts the clock and figures of both.
 */
#include "plugin/core/widgets/roll_widgets.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/global.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

// Together these make a roll of one second in which the scale grows by 0.2 (100 ticks of 0.002).
constexpr int kRollTicks = 100;
constexpr float kTickSeconds = 0.01f;
constexpr float kSwellPerTick = 0.002f;
constexpr float kShrinkSeconds = 0.2f;

// A jackpot's pace, per frame.
constexpr int64_t kIdleStep = 1000 / Global::kFrameRate;
constexpr int64_t kCatchUpStep = 2000 / Global::kFrameRate;

struct SharedRoll {
    float time = 0, rollTime = 0;
    float currentGrade = 0, targetGrade = 0;
    Ref<Text> text, text2;  // Set while they roll.

    void Restart(float current, float target, float seconds) {
        time = 0;
        rollTime = seconds;
        currentGrade = current;
        targetGrade = target;
    }
} roll;

}  // namespace

void UIRollNumber::Describe(Class<UIRollNumber>& c) { c.Static("Play", &Play); }

void UIRollNumber::Play(const Ref<Text>& label, int64_t target) {
    // Commas are removed so that a grouped number can be parsed. If the text is still no number,
    // the label stays untouched and target is not shown.
    const std::optional<int64_t> shown = TryParseInt64(Replace(label->text, ",", ""));
    if (!shown) return;
    // An earlier roll would write over this one.
    if (const Ref<UIRollNumber> earlier = label->Get<UIRollNumber>()) earlier->Finish();
    // Only rises are animated; a lower target appears at once.
    if (target < *shown) {
        label->text = Utils::GetGainNumberString(target);
        return;
    }
    const Ref<UIRollNumber> started = label->GetNode()->Add<UIRollNumber>();
    started->from_ = *shown;
    started->to_ = target;
}

void UIRollNumber::OnUpdate() {
    elapsed_ += FrameClock::Delta();
    const int due = std::min(FloorToInt(elapsed_ / kTickSeconds), kRollTicks);
    // Adds the swell only for ticks new since the last frame, so it does not depend on the frame
    // rate: 0.05 s brings 5 ticks and 0.01 of scale.
    GetNode()->SetLocalScale(GetNode()->LocalScale() + Vec3::All(kSwellPerTick * (due - ticks_)));
    ticks_ = due;

    // The difference is taken in floating point because two distant int64 values could overflow.
    // From 0 to 250, tick 10 shows 25.
    const auto shown = static_cast<int64_t>(from_ + (static_cast<long double>(to_) - from_) * ticks_ / kRollTicks);
    Get<Text>()->text = Utils::GetGainNumberString(shown);
    // Must stay the last statement, as Finish destroys this component.
    if (shown == to_) Finish();
}

void UIRollNumber::Finish() {
    // Runs on the node, so the shrink back to scale 1 goes on after the component is gone.
    RunAction(GetNode(), GAction::ScaleTo(kShrinkSeconds, 1, 1, 1));
    DestroyComponentImmediate(this);
}

void UIRollPool::Describe(Class<UIRollPool>& c) { c.Method("Init", &UIRollPool::Init).Method("Set", &UIRollPool::Set); }

void UIRollPool::Init(int64_t value) {
    curr_ = next_ = value;
    step_ = kIdleStep;
}

void UIRollPool::Set(int64_t value) {
    next_ = value;
    if (value >= curr_) {
        step_ = value > curr_ ? kCatchUpStep : kIdleStep;
        return;
    }
    curr_ = 0;
    // A lower value restarts from 0 and gets there in about a second: at 60 frames per second,
    // 6000 climbs by 100 per frame.
    step_ = std::max<int64_t>(value / Global::kFrameRate, 1);  // A step of 0 would never get there.
    reset_ = true;
}

void UIRollPool::OnUpdate() {
    // Checked before adding, so the last big step is replaced by an idle one. Without reset_ the
    // pace does not change on arrival; it holds until the next Set or Init.
    if (reset_ && curr_ + step_ >= next_) {
        step_ = kIdleStep;
        reset_ = false;
    }
    curr_ += step_;
    Get<Text>()->text = Utils::GetGainNumberString(curr_);
}

void RollText::Describe(Class<RollText>& c) {
    c.Static("InitRollText", &InitRollText).Static("InitRollText2", &InitRollText2);
}

void RollText::InitRollText(float current, float target, const Ref<Text>& label, float seconds) {
    roll.Restart(current, target, seconds);
    roll.text = label;
}

void RollText::InitRollText2(float current, float target, const Ref<Text>& label, float seconds) {
    roll.Restart(current, target, seconds);
    roll.text2 = label;
}

void RollText::OnUpdate() {
    if (!roll.text && !roll.text2) return;
    roll.time += FrameClock::Delta();
    const bool ended = roll.time >= roll.rollTime;
    // A roll time of 0 counts as ended at once, so the division is not reached. The end shows the
    // target itself, without interpolation.
    const float grade = ended ? roll.targetGrade : Lerp(roll.currentGrade, roll.targetGrade, roll.time / roll.rollTime);
    const std::string number = Utils::GetGainNumberString(Narrow<int64_t>(grade));
    if (roll.text) roll.text->text = number;
    if (roll.text2) roll.text2->text = Format("x{0}%", number);
    // Letting go of the labels makes later updates return early until another roll starts.
    if (ended) roll.text = roll.text2 = nullptr;
}

}  // namespace Fish
