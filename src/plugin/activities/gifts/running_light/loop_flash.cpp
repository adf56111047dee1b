/*
 * Runs a light round a ring of images in timed steps and stops it on chosen slots. Plan turns a
 * start, an end, a number of turns and a duration into delays; Step then calls the subclass's
 * Flash for each delay and schedules the next. In LoopFlash and LoopFlashPro the last blink of a
 * stop calls OnFinish, which starts the run to the next stop in list or, with none left, calls cb.
 * LoopFlashDntg makes one stop for each Run and does not call OnFinish itself. Slots already hit
 * stay in flips or records until Reset.
 */
#include "plugin/activities/gifts/running_light/loop_flash.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"

namespace Fish {
namespace {

constexpr float kStepFade = 1.2f, kStepFadeExtra = 0.1f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kSecondsPerSlot = 0.04f;
constexpr float kSelectSeconds = 1;
constexpr int kSpeedDownSteps = 6;
// LoopFlashPro passes the steps before this index without a flash sound, unless they belong to the
// slowing end or to a repeated isDududu run.
constexpr int kProFlashFrom = 36;
constexpr char kStrikeBundle[] = "ui_activity_lucky_strike";
constexpr char kThemeBundle[] = "ui_uproar_in_heaven";
constexpr char kBorder[] = "effect_dntg_biankuang";

// Ends on 0, so the image of a slot that was hit stays transparent. At kBlinkSeconds a fade the
// whole list takes 7 * 0.2 = 1.4 seconds.
const std::vector<float> kSevenBlinks{0, 1, 0, 1, 0, 1, 0};

bool Has(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

/// Slots to go forward from `from` to `to` round a ring of `count`: a whole turn when the two are the same.
int Ahead(int from, int to, int count) { return to - from + (from >= to ? count : 0); }

// Even places are 0 and odd ones 1, so an odd number of fades leaves the image transparent.
std::vector<float> Alternating(int fades) {
    std::vector<float> alphas;
    for (int i = 0; i < fades; ++i) alphas.push_back(i % 2 == 0 ? 0.0f : 1.0f);
    return alphas;
}

}  // namespace

// The light begins on start and stops on the slot before end, so a caller that counts its stops
// from 0 passes the stop plus 1. With 12 slots, start 1, end 5 and 1 loop there are 4 + 12 = 16
// steps; the last is at 1 + 15 = 16, which is slot 4 of the ring.
std::vector<float> PlanSteps(int slots, int start, int end, int loops, float seconds, const Curve& curve) {
    if (slots <= 0) return {};
    // The second remainder keeps the distance from going negative when start lies far beyond end.
    // With 12 slots, start 30 and end 1, -17 % 12 gives -5, and adding 12 makes 7.
    const int count = ((slots + end - start) % slots + slots) % slots + loops * slots;
    std::vector<float> delays;
    float previous = 0;
    for (int i = 1; i <= count; ++i) {
        // The curve gives the moment of each step as a share of seconds, and the list takes the
        // differences. The delays therefore add up to the curve's value at 1 times seconds, and a
        // flat stretch of the curve means slow steps. A count of 0 skips the loop and with it the
        // division.
        const float t = curve.Evaluate(static_cast<float>(i) / static_cast<float>(count)) * seconds;
        delays.push_back(t - previous);
        previous = t;
    }
    return delays;
}

// The shared part.

void LoopFlashBase::Describe(Class<LoopFlashBase>& c) {
    c.Field("imgs", &LoopFlashBase::imgs)
        .OptionalField("curve1", &LoopFlashBase::curve1)
        .OptionalField("curve2", &LoopFlashBase::curve2)
        .RuntimeField("fromIndex", &LoopFlashBase::fromIndex)
        .RuntimeField("index", &LoopFlashBase::index)
        .RuntimeField("lastIndex", &LoopFlashBase::lastIndex);
}

// Splits seconds evenly: 2 seconds over 4 steps appends 0.5 four times. A count of 0 or less
// appends nothing and never divides.
void LoopFlashBase::AddTime(std::vector<float>& list, float seconds, int count) {
    for (int i = 1; i - 1 < count; ++i) list.push_back(seconds / static_cast<float>(count));
}

// The first run of a chain uses curve1 and the later ones, with again set, curve2. If start and
// end are the same slot and loops is 0, there are no steps: Flash is not called, and a chain that
// waits for its last blink would stop there without calling cb.
void LoopFlashBase::Plan(int start, int end, int loops, float seconds, bool again) {
    times = PlanSteps(Count(), start, end, loops, seconds, again ? curve2 : curve1);
    fromIndex = start;
    index = 0;
    if (!times.empty()) ScheduleNext();
}

void LoopFlashBase::ScheduleNext() { Schedule::After(times[static_cast<size_t>(index)], {this, &LoopFlashBase::Step}); }

// Handles one delay that has run out. index still names the current step while Flash runs, because
// the subclasses compare it with the number of steps to tell a passing step from the stop. After
// the last step nothing more is scheduled here.
void LoopFlashBase::Step() {
    // Both values are read before Flash, so nothing that Flash does to index or times can change
    // the slot or the decision to go on.
    const int slot = Slot(fromIndex + index);
    const bool more = index + 1 < std::ssize(times);
    Flash(slot);
    if (!more) return;
    ++index;
    ScheduleNext();
}

void LoopFlashBase::SetAlpha(int slot, float alpha) const {
    const Ref<Image>& image = imgs[static_cast<size_t>(slot)];
    image->color = {1, 1, 1, alpha};
}

// Fades the image through the given alphas, each taking seconds, and then calls done. Earlier
// actions of the node are stopped first, so two fades don't pull at the same alpha. As done is
// part of the sequence, stopping the node's actions before the end drops it too.
void LoopFlashBase::Blink(int slot, const std::vector<float>& alphas, float seconds, Callback<> done) const {
    const Ref<Node> node = imgs[static_cast<size_t>(slot)]->GetNode();
    StopAllActions(node);
    std::vector<ActionPtr> steps;
    for (const float alpha : alphas) steps.push_back(GAction::FadeTo(seconds, alpha));
    if (done) steps.push_back(GAction::CallFunc(std::move(done)));
    RunAction(node, GAction::Sequence(steps));
}

void LoopFlashBase::Fade(int slot, float seconds) const { Blink(slot, {0, 1}, seconds); }

// The plain light.

void LoopFlash::Describe(Class<LoopFlash>& c) {
    // Run has two overloads under one name, and the casts pick which one each entry registers.
    c.Base<LoopFlashBase>()
        .Field("loop", &LoopFlash::loop)
        .Field("seconds", &LoopFlash::seconds)
        .Method("Run", static_cast<void (LoopFlash::*)(const std::vector<int>&, Callback<>)>(&LoopFlash::Run))
        .Method("Run", static_cast<void (LoopFlash::*)(int, int, int, float, bool)>(&LoopFlash::Run))
        .Method("Reset", &LoopFlash::Reset);
}

// New stops are added behind those still waiting, while done replaces the earlier callback. With
// nothing in list the method returns without calling it.
void LoopFlash::Run(const std::vector<int>& order, Callback<> done) {
    list.insert(list.end(), order.begin(), order.end());
    cb = std::move(done);
    if (list.empty()) return;
    // Stops count from 0, but Plan halts one before its end, hence e + 1. lastIndex keeps the same
    // value, so the next run begins on the slot after the one just hit.
    const int e = list.front();
    list.erase(list.begin());
    Run(1, e + 1, loop, seconds, false);
    lastIndex = e + 1;
}

// Every image is shown again at full alpha except those in flips, which stay transparent from
// their last blink.
void LoopFlash::Run(int from, int to, int totalLoop, float totalSeconds, bool again) {
    for (int slot = 0; slot < Count(); ++slot) {
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(true);
        if (!Has(flips, slot)) SetAlpha(slot, 1);
    }
    // flips is empty only until the first stop, so the draw sound isn't repeated for later runs of
    // the chain.
    if (flips.empty()) Audio::PlayEffect("lucky_strike_draw");
    Plan(from, to, totalLoop, totalSeconds, again);
}

void LoopFlash::Flash(int slot) {
    const int count = static_cast<int>(times.size());
    if (index < count - 1) {
        // A passing fade ends at alpha 1 and would cover a slot that was already hit, so such
        // slots are passed over, without a sound.
        if (Has(flips, slot)) return;
        // The fade lasts longer than the step, so neighbouring slots overlap into a trail. A step
        // of 0.04 seconds gives 1.2 * 0.04 + 0.1 = 0.148 seconds for each of the two fades.
        Fade(slot, kStepFade * times[static_cast<size_t>(index)] + kStepFadeExtra);
        if (!flips.empty()) {
            Audio::PlayEffect("lucky_strike_flash");
        } else if (index >= count - 1 - kSpeedDownSteps) {
            // The six steps before the stop play sounds 1 to 6. With 30 steps, index 23 gives 23 +
            // 8 - 30 = 1 and index 28 gives 6; index 29 is the stop itself.
            Audio::PlayEffect(Format("lucky_strike_speeddown_{0}", index + 8 - count));
        }
        return;
    }
    // The slot is recorded at once, so the next run already finds it in flips when it resets the
    // alphas.
    flips.push_back(slot);
    Blink(slot, kSevenBlinks, kBlinkSeconds, {this, &LoopFlash::OnFinish});
    const bool yellow = slot == 5 || slot == 11;
    Audio::PlayEffect(yellow ? "lucky_strike_yellow" : "lucky_strike_purple");
    const Ref<Node> mark =
        Asset::LoadPrefab(imgs[static_cast<size_t>(slot)]->GetNode()->Parent(), kStrikeBundle,
                          yellow ? "activity_lucky_strike_select_cheng" : "activity_lucky_strike_select_zi");
    if (mark) Destroy(mark, kSelectSeconds);
}

// Called at the end of a stop's blink. It takes the next stop from list and runs there with one
// extra turn, or calls cb when none is left.
void LoopFlash::OnFinish() {
    if (list.empty()) {
        if (cb) cb();
        return;
    }
    const int end = list.front() + 1;
    list.erase(list.begin());
    const int start = lastIndex;
    // The time grows with the way, about 0.04 seconds a slot. From 3 to 7 on 12 images it is 4 +
    // 12 = 16 steps in 0.64 seconds; from 7 to 3 it is 8 + 12 = 20 in 0.8.
    Run(start, end, 1, static_cast<float>(Ahead(start, end, Count()) + Count()) * kSecondsPerSlot, true);
    lastIndex = end;
}

// Hides the images but puts their alpha back to 1. Clearing flips lets every slot be covered again
// and the next Run play its draw sound.
void LoopFlash::Reset() {
    for (int slot = 0; slot < Count(); ++slot) {
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(false);
        SetAlpha(slot, 1);
    }
    flips.clear();
    list.clear();
    lastIndex = 0;
    cb = {};
}

// The themed light.

void LoopFlashDntg::Describe(Class<LoopFlashDntg>& c) {
    c.Base<LoopFlashBase>()
        .Method("Run", &LoopFlashDntg::Run)
        .Method("Mask", &LoopFlashDntg::Mask)
        .Method("OnFinish", &LoopFlashDntg::OnFinish)
        .Method("Reset", &LoopFlashDntg::Reset);
}

// counts holds the hits of each slot for the badge that OnFinish shows.
void LoopFlashDntg::OnStart() {
    lastIndex = 1;
    counts.assign(imgs.size(), 0);
}

float LoopFlashDntg::Run(int toIndex, bool bFirst) {
    for (int slot = 0; slot < Count(); ++slot) {
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(true);
        if (!Has(flips, slot)) SetAlpha(slot, 1);
    }
    // The first run makes 4 turns in 4 seconds. A later one from 9 to 4 on 12 images takes 7 + 12
    // = 19 steps and 0.76 seconds.
    const float duration =
        bFirst ? 4.0f : static_cast<float>(Ahead(lastIndex, toIndex, Count()) + Count()) * kSecondsPerSlot;
    const int start = lastIndex;
    Plan(start, toIndex, bFirst ? 4 : 1, duration, !bFirst);
    fromIndex = start;
    lastIndex = toIndex;
    first = bFirst;
    if (bFirst) Audio::PlayEffect("lucky_strike_draw");
    return duration;
}

void LoopFlashDntg::Flash(int slot) {
    const int count = static_cast<int>(times.size());
    if (index < count - 1) {
        if (Has(flips, slot)) return;
        Fade(slot, kStepFade * times[static_cast<size_t>(index)] + kStepFadeExtra);
        if (!first) {
            Audio::PlayEffect("lucky_strike_flash");
        } else if (index >= count - 1 - kSpeedDownSteps) {
            Audio::PlayEffect(Format("lucky_strike_speeddown_{0}", index + 8 - count));
        }
        return;
    }
    flips.push_back(slot);
    // This blink has no callback: unlike in LoopFlash, a stop does not lead on to OnFinish by
    // itself.
    Blink(slot, kSevenBlinks, kBlinkSeconds);
    Audio::PlayEffect("lucky_strike_purple");
    const Ref<Node> parent = imgs[static_cast<size_t>(slot)]->GetNode()->Parent();
    if (const Ref<Node> mark = Asset::LoadPrefab(parent, kStrikeBundle, "activity_lucky_strike_select_zi"))
        Destroy(mark, kSelectSeconds);
    // A slot can be hit again, so a border is loaded only when the parent has none under that
    // name. flows keeps the borders for Reset to destroy.
    if (!parent->Find(kBorder))
        if (const Ref<Node> border = Asset::LoadPrefab(parent, kThemeBundle, kBorder)) flows.push_back(border);
}

// Counts a hit for the slot where the last Run stopped and floats a badge with the number above
// it. It reads lastIndex, so it must be called before the next Run changes that.
void LoopFlashDntg::OnFinish() {
    const int slot = Slot(lastIndex - 1);
    if (slot >= std::ssize(counts)) counts.resize(static_cast<size_t>(slot) + 1, 0);
    // Counted before the badge loads, so a failed load doesn't lose the hit. The second hit of a
    // slot picks the sprite dntg_x2.
    const int hits = ++counts[static_cast<size_t>(slot)];
    const Ref<Node> badge =
        Asset::LoadPrefab(imgs[static_cast<size_t>(slot)]->GetNode()->Parent(), kThemeBundle, "float_num");
    if (!badge) return;
    if (const Ref<Image> image = badge->Get<Image>())
        image->sprite = Asset::LoadSprite("atlas_uproar_in_heaven", Format("dntg_x{0}", hits));
    // The delay of 0.4 and the fade of 0.6 seconds end together with the 1 second move, and then
    // the badge removes itself.
    RunAction(badge,
              GAction::Sequence(GAction::Spawn(GAction::Sequence(GAction::DelayTime(0.4f), GAction::FadeTo(0.6f, 0)),
                                               GAction::ScaleTo(0.2f, 1, 1, 1), GAction::MoveBy(1, {0, 60})),
                                GAction::RemoveSelf()));
}

// Covers every slot, those already hit included, but leaves flips, counts and the borders as they
// are.
void LoopFlashDntg::Mask() {
    for (int slot = 0; slot < Count(); ++slot) {
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(true);
        SetAlpha(slot, 1);
    }
}

void LoopFlashDntg::Reset() {
    for (int slot = 0; slot < Count(); ++slot) {
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(false);
        SetAlpha(slot, 1);
    }
    counts.assign(imgs.size(), 0);
    flips.clear();
    fromIndex = 0;
    // The same start as in OnStart, so the next Run sets out from the first image again.
    lastIndex = 1;
    for (const Ref<Node>& border : flows)
        if (border) Destroy(border);
    flows.clear();
}

// The lottery's light.

void LoopFlashPro::Describe(Class<LoopFlashPro>& c) {
    c.Base<LoopFlashBase>()
        .Field("loop", &LoopFlashPro::loop)
        .Field("seconds", &LoopFlashPro::seconds)
        .Field("length", &LoopFlashPro::length)
        .RuntimeField("records", &LoopFlashPro::records)
        .RuntimeField("lotteryTimes", &LoopFlashPro::lotteryTimes)
        .Method("Run", static_cast<void (LoopFlashPro::*)(const std::vector<int>&, Callback<>)>(&LoopFlashPro::Run))
        .Method("Run", static_cast<void (LoopFlashPro::*)(int, int, int, float, bool)>(&LoopFlashPro::Run))
        .Method("RunNormal", &LoopFlashPro::RunNormal)
        .Method("RunTrans", &LoopFlashPro::RunTrans)
        .Method("RunTransInner", &LoopFlashPro::RunTransInner)
        .Method("SetLotteryType", &LoopFlashPro::SetLotteryType)
        .Method("Reset", &LoopFlashPro::Reset);
}

bool LoopFlashPro::Won(int slot) const { return Has(records, slot); }

// Won slots are switched off as whole nodes, where LoopFlash leaves them on and transparent. The
// others get full alpha back, which also undoes what the tail of a RunTrans stop left transparent.
void LoopFlashPro::Prepare() {
    for (int slot = 0; slot < Count(); ++slot) {
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(!Won(slot));
        SetAlpha(slot, 1);
    }
}

void LoopFlashPro::Run(int from, int to, int totalLoop, float totalSeconds, bool again) {
    // Flash and OnFinish both go by trans_, so it decides how the steps look and which kind of run
    // follows.
    trans_ = false;
    Prepare();
    // In an isDududu chain only the first run plays the opening sound. OnFinish raises
    // lotteryTimes before it calls Run, so later runs are at 1 or more.
    if (!(isDududu && lotteryTimes >= 1)) Audio::PlayEffect("activity_lucky_lottery_begin");
    Plan(from, to, totalLoop, totalSeconds, again);
}

void LoopFlashPro::RunTransInner(int from, int to, int totalLoop, float totalSeconds, bool again) {
    trans_ = true;
    Prepare();
    Plan(from, to, totalLoop, totalSeconds, again);
}

// An empty order changes nothing: the earlier cb and list stay. Otherwise the waiting stops are
// replaced, not added to.
void LoopFlashPro::Run(const std::vector<int>& order, Callback<> done) {
    if (order.empty()) return;
    cb = std::move(done);
    list.assign(order.begin() + 1, order.end());
    Run(1, order[0] + 1, loop, seconds, false);
    lastIndex = order[0] + 1;
}

// Starts from last instead of the ring's beginning. The stops count from 1 here: order[0] goes to
// Plan unchanged, so a 5 halts on slot 4. lotteryTimes and isDududu must be set before Run, which
// reads them for its opening sound.
void LoopFlashPro::RunNormal(const std::vector<int>& order, Callback<> done, int last, bool dududu, bool transVoice) {
    if (order.empty()) return;
    lastIndex = last;
    lotteryTimes = 0;
    isDududu = dududu;
    isShowTransVoice = transVoice;
    cb = std::move(done);
    list.assign(order.begin() + 1, order.end());
    Run(last, order[0], loop, seconds, false);
    lastIndex = order[0];
}

// As RunNormal, but the light is a train of step slots. length has to be in place before the first
// Flash, which draws the train by it.
void LoopFlashPro::RunTrans(const std::vector<int>& order, Callback<> done, int step, int last) {
    if (order.empty()) return;
    lotteryTimes = 0;
    length = step;
    lastIndex = last;
    cb = std::move(done);
    list.assign(order.begin() + 1, order.end());
    RunTransInner(last, order[0], loop, seconds, false);
    lastIndex = order[0];
}

// A stop on the slot of the last one makes a whole turn, so that the chain goes on to its end.
void LoopFlashPro::OnFinish() {
    if (list.empty()) {
        if (cb) cb();
        return;
    }
    const int end = list.front();
    list.erase(list.begin());
    const int start = lastIndex;
    ++lotteryTimes;
    // From 10 to 3 on 12 slots there are 5 steps in 0.2 seconds and no extra turn. From 5 to 5 the
    // extra turn gives 12 steps, which matches the 12 that Ahead counts for the 0.48 seconds.
    const int turns = Slot(start) == Slot(end) ? 1 : 0;
    const float duration = static_cast<float>(Ahead(start, end, Count())) * kSecondsPerSlot;
    trans_ ? RunTransInner(start, end, turns, duration, true) : Run(start, end, turns, duration, true);
    lastIndex = end;
}

void LoopFlashPro::Flash(int slot) {
    if (trans_) return FlashTrans(slot);
    const int count = static_cast<int>(times.size());
    if (index < count - 1) {
        Fade(slot, kStepFade * times[static_cast<size_t>(index)] + kStepFadeExtra);
        if (isDududu && lotteryTimes > 0) {
            Audio::PlayEffect("activity_lucky_lottery_random_flash");
        } else if (count - index <= kSpeedDownSteps) {
            // The number falls as the stop comes nearer, from 6 down to 2, because the step with 1
            // left is the stop and is handled below.
            Audio::PlayEffect(Format("activity_lucky_lottery_speed_{0}", count - index));
        } else if (index >= kProFlashFrom) {
            Audio::PlayEffect("activity_lucky_lottery_flash");
        }
        return;
    }
    records.push_back(slot);
    if (slot == kSpecialA || slot == kSpecialB) {
        Audio::PlayEffect("activity_lucky_lottery_random");
        std::vector<float> alphas{0};
        for (int i = 0; i < 11; ++i) alphas.insert(alphas.end(), {1, 0});
        const Ref<Node> node = imgs[static_cast<size_t>(slot)]->GetNode();
        StopAllActions(node);
        // One fade of 0.2 seconds and 11 pairs of 1/18 each take about 1.42 seconds and end
        // transparent. Only then does the chain go on.
        std::vector<ActionPtr> steps{GAction::FadeTo(kBlinkSeconds, 0)};
        for (int i = 0; i < 11; ++i) {
            steps.push_back(GAction::FadeTo(1.0f / 18, 1));
            steps.push_back(GAction::FadeTo(1.0f / 18, 0));
        }
        steps.push_back(GAction::CallFunc({this, [this] {
                                               if (isShowTransVoice) Audio::PlayEffect("activity_lucky_lottery_train");
                                               OnFinish();
                                           }}));
        RunAction(node, GAction::Sequence(steps));
        return;
    }
    Audio::PlayEffect("activity_lucky_lottery_reward");
    const Ref<Node> node = imgs[static_cast<size_t>(slot)]->GetNode();
    StopAllActions(node);
    std::vector<ActionPtr> steps;
    // 13 fades of 1/12 second and the pause of 0.1 take about 1.18 seconds before OnFinish starts
    // the next run.
    for (const float alpha : Alternating(13)) steps.push_back(GAction::FadeTo(1.0f / 12, alpha));
    steps.push_back(GAction::DelayTime(0.1f));
    steps.push_back(GAction::CallFunc({this, &LoopFlashPro::OnFinish}));
    RunAction(node, GAction::Sequence(steps));
}

void LoopFlashPro::FlashTrans(int slot) {
    const int count = static_cast<int>(times.size());
    // The slot that the train has just left gets its cover back unless it was won. With length 3
    // and the head on 7, slots 7, 6 and 5 are transparent and slot 4 is restored.
    const int tail = Slot(slot - length);
    if (!Won(tail)) SetAlpha(tail, 1);
    if (index < count - 1) {
        // The bound by index lets the train grow from its starting slot: one slot at index 0, two
        // at index 1, until length is reached.
        for (int i = 0; i < length && i <= index; ++i) SetAlpha(Slot(slot - i), 0);
        Audio::PlayEffect("activity_lucky_lottery_random_flash");
        return;
    }
    records.push_back(slot);
    Audio::PlayEffect("activity_lucky_lottery_reward");
    // The whole train blinks, but only the head is in records and only its blink carries OnFinish,
    // so the chain moves on once.
    for (int i = 1; i < length; ++i) Blink(Slot(slot - i), kSevenBlinks, kBlinkSeconds);
    Blink(slot, kSevenBlinks, kBlinkSeconds, {this, &LoopFlashPro::OnFinish});
}

void LoopFlashPro::Reset() {
    for (int slot = 0; slot < Count(); ++slot) {
        // In the "primary" lottery this slot is left exactly as it is, neither hidden nor given
        // its alpha back.
        if (slot == kSpecialB && lotteryType == "primary") continue;
        imgs[static_cast<size_t>(slot)]->GetNode()->SetActive(false);
        SetAlpha(slot, 1);
    }
    records.clear();
    list.clear();
    lotteryTimes = 0;
    isDududu = false;
    isShowTransVoice = false;
    lastIndex = 0;
    cb = {};
}

// The lucky strike.

void ActivityLuckyStrike::Item::Describe(Class<Item>& c) {
    c.RuntimeField("name", &Item::name)
        .RuntimeField("desc", &Item::desc)
        .RuntimeField("title", &Item::title)
        .RuntimeField("icon", &Item::icon)
        .RuntimeField("count", &Item::count);
}

void ActivityLuckyStrike::RankItem::Describe(Class<RankItem>& c) {
    c.RuntimeField("rank", &RankItem::rank)
        .RuntimeField("head", &RankItem::head)
        .RuntimeField("name", &RankItem::name)
        .RuntimeField("vip", &RankItem::vip)
        .RuntimeField("score", &RankItem::score)
        .RuntimeField("itemIcon", &RankItem::itemIcon)
        .RuntimeField("itemCount", &RankItem::itemCount);
}

void ActivityLuckyStrike::Describe(Class<ActivityLuckyStrike>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("actDate", &ActivityLuckyStrike::actDate)
        .RuntimeField("canFreeDraw", &ActivityLuckyStrike::canFreeDraw)
        .RuntimeField("waitSecond", &ActivityLuckyStrike::waitSecond)
        .RuntimeField("items", &ActivityLuckyStrike::items)
        .RuntimeField("myrank", &ActivityLuckyStrike::myrank)
        .RuntimeField("ranks", &ActivityLuckyStrike::ranks);
}

// Built on the first call and shared by every caller, so a change made through one is seen by all.
const std::shared_ptr<ActivityLuckyStrike>& ActivityLuckyStrike::inst() {
    static const auto strike = std::make_shared<ActivityLuckyStrike>();
    return strike;
}

void RegisterRunningLights() {
    Register<LoopFlashBase, LoopFlash, LoopFlashDntg, LoopFlashPro>();
    Register<ActivityLuckyStrike::Item, ActivityLuckyStrike::RankItem, ActivityLuckyStrike>();
}

}  // namespace Fish
