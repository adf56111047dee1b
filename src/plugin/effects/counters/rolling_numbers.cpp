/*
 * Counts gold labels up frame by frame. RollingLabel owns one such loop, and its subclasses only
 * supply the target, the duration, the start flag or another ValueAt. The section and carrier ball
 * counters run loops of their own: they fix their tail length in OnStart, so the gain has to be
 * set before then, and they write the exact gain at the end because the rolling number has its
 * last digits cut.
 */
#include "plugin/effects/counters/rolling_numbers.h"

#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/counters/gain_math.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {

using namespace Effects;

void RollingLabel::Describe(Class<RollingLabel>& c) {
    c.Field("text", &RollingLabel::text)
        .Field("gain", &RollingLabel::gain)
        .Field("rollTime", &RollingLabel::rollTime)
        .Field("isRollingEndFlash", &RollingLabel::isRollingEndFlash);
}

int64_t RollingLabel::ValueAt(float progress) const { return Rolled(0, gain, progress); }

void RollingLabel::OnUpdate() {
    if (RollingEnd || !RollingStart) return;
    // The end is judged before the timer advances, so the frame that passes rollTime already shows
    // the full gain and the next one closes the roll. A rollTime of zero ends on the first frame
    // and is never divided by.
    RollingEnd = timer >= rollTime;
    if (RollingEnd && isRollingEndFlash) RollingEndFlash();
    timer += FrameClock::Delta();
    text->text = Utils::GetGainNumberString(ValueAt(RollingEnd ? 1 : timer / rollTime));
}

void RollingLabel::RollingEndFlash() const {
    // Doubling and then halving brings the label back to its size.
    RunAction(text->GetNode(), GAction::Sequence(ZoomBy(0.01f, 2), ZoomBy(1, 0.5f)));
}

void GameEffectRollingNumber::Describe(Class<GameEffectRollingNumber>& c) {
    using Self = GameEffectRollingNumber;
    c.Base<RollingLabel>()
        .Field("preGain", &Self::preGain)
        .Method("Init", static_cast<void (Self::*)(int64_t, float, bool)>(&Self::Init))
        .Method("Init", static_cast<void (Self::*)(int64_t, int64_t, float, bool)>(&Self::Init));
}

void GameEffectRollingNumber::Init(int64_t from, int64_t goldNum, float seconds, bool endFlash) {
    preGain = from;
    gain = goldNum;
    rollTime = seconds;
    isRollingEndFlash = endFlash;
    // Clearing the end flag and the timer lets a finished or half-done roll start over.
    RollingEnd = false;
    RollingStart = true;
    timer = 0;
}

// Rounds to the nearest number instead of cutting, and starts from preGain instead of zero.
int64_t GameEffectRollingNumber::ValueAt(float progress) const { return RolledNearest(preGain, gain, progress); }

void GameEffectRollingNumberChangeTime::Describe(Class<GameEffectRollingNumberChangeTime>& c) {
    c.Base<RollingLabel>().Method("Init", &GameEffectRollingNumberChangeTime::Init);
}

void GameEffectRollingNumberChangeTime::Init(int64_t goldNum, int64_t minGold, int64_t maxGold, float minTime,
                                             float maxTime, bool endFlash) {
    gain = goldNum;
    isRollingEndFlash = endFlash;
    // Converting to double before subtracting keeps widely spaced bounds from overflowing.
    const double span = static_cast<double>(maxGold) - minGold;
    // With bounds of 100 and 500, 300 gold gives 0.5, so times of 1 and 3 s make a roll of 2 s.
    // Equal bounds would divide by zero and take minTime instead.
    const double share = span == 0 ? 0 : (static_cast<double>(goldNum) - minGold) / span;
    rollTime = Lerp(minTime, maxTime, static_cast<float>(share));
}

void GameEffectRollingNumberPushPushMultiple::Describe(Class<GameEffectRollingNumberPushPushMultiple>& c) {
    c.Base<RollingLabel>().Method("Init", &GameEffectRollingNumberPushPushMultiple::Init);
}

void GameEffectRollingNumberPushPushMultiple::Init(int64_t goldNum) {
    gain = goldNum;
    // Starts the roll without touching rollTime or the timer.
    RollingStart = true;
}

void GameEffectRollingNumberSection::Describe(Class<GameEffectRollingNumberSection>& c) {
    using Self = GameEffectRollingNumberSection;
    c.Field("text", &Self::text)
        .Field("textFlashTime", &Self::textFlashTime)
        .Method("Init", &Self::Init)
        .Method("StartRolling", &Self::StartRolling);
}

void GameEffectRollingNumberSection::Init(std::vector<int64_t> targets, std::vector<float> seconds, int sections) {
    gains = std::move(targets);
    floatNumberTimes = std::move(seconds);
    step = sections;
    Aim(step);
}

void GameEffectRollingNumberSection::Aim(int index) {
    gain = gains.at(index);
    floatNumberTime = floatNumberTimes.at(index);
}

void GameEffectRollingNumberSection::OnStart() {
    // Taken from the first target and kept for the later ones.
    tailLenth = TailLength(gain);
    StartRolling();
}

void GameEffectRollingNumberSection::OnUpdate() {
    if (!startRotate) return;
    if (timer >= floatNumberTime) return EndSection();
    timer += FrameClock::Delta();
    text->text = Utils::GetGainNumberString(Rolled(preGain, gain, timer / floatNumberTime, tailLenth));
}

// Closes one target and lines up the next. With sections at 3, the targets run in the order 3, 1,
// 2, and the counter then reaches step and stops the chain.
void GameEffectRollingNumberSection::EndSection() {
    text->text = Utils::GetGainNumberString(gain);
    ++stepCounter;
    Pulse(text->GetNode(), stepCounter == std::ssize(gains) ? 2 * textFlashTime : textFlashTime);
    // OnUpdate idles from here until the delayed StartRolling, which gives the label its rest.
    startRotate = false;
    timer = 0;
    if (stepCounter >= step) return;
    // Must come before Aim, which overwrites gain; the next section then rolls on from the number
    // now shown.
    preGain = gain;
    Aim(stepCounter);
    After(GetNode(), textFlashTime, {this, &GameEffectRollingNumberSection::StartRolling});
}

void GameEffectCarrierBallFloatNumber::Describe(Class<GameEffectCarrierBallFloatNumber>& c) {
    using Self = GameEffectCarrierBallFloatNumber;
    c.Field("text", &Self::text)
        .Field("floatNumberTime", &Self::floatNumberTime)
        .RuntimeField("seatId", &Self::seatId)
        .RuntimeField("gain", &Self::gain);
}

void GameEffectCarrierBallFloatNumber::OnStart() { tailLenth = TailLength(gain); }

void GameEffectCarrierBallFloatNumber::OnUpdate() {
    if (ending) return;
    if (timer < floatNumberTime) {
        timer += FrameClock::Delta();
        text->text = Utils::GetGainNumberString(Rolled(0, gain, timer / floatNumberTime, tailLenth));
        return;
    }
    text->text = Utils::GetGainNumberString(gain);
    // Set once and never cleared, so the pulse and the credit below happen a single time.
    ending = true;
    Pulse(text->GetNode());
    // Zero, the default, stands for no seat; without the first test it would match a Game::seatId
    // of zero.
    if (seatId != 0 && seatId == Game::seatId) HandlerPlayerProperty::inst()->AddGold(gain);
}

}  // namespace Fish
