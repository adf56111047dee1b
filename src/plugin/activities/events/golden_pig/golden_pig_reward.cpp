/*
 * Plays out a golden pig reward that is already decided in the shared GoldenPig model, either as a
 * wheel with three hands or as a slot machine with three reels. The wheel needs its seat set
 * before Init, which starts the disc and the hands as timed actions; OnUpdate then lights the
 * sectors under the hands until the third one stops. Both forms finish by raising
 * EVT_GOLDEN_PIG_SLOT_END, on which the slot machine hides itself and its score labels fill in.
 * The lucky panel reads the win from the same model when it is created and claims the settle box.
 */
#include "plugin/activities/events/golden_pig/golden_pig_reward.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/golden_pig/golden_pig.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/payout/game_effect_settle_box.h"

namespace Fish {
namespace {

constexpr char kAtlas[] = "atlas_golden_pig";
// The disc is at rest after 0.1 + 6 = 6.1 seconds, before the first hand stops at 0.8 + 6 = 6.8,
// so the hands settle over a disc that no longer moves. The wind-up is a share of the disc's time,
// not a number of seconds.
constexpr float kDiscSeconds = 6, kDiscWait = 0.1f, kDiscWindUp = 0.2f;
// The jitter must stay under half a sector, 30 degrees, or a hand could stop on a neighbour of the
// drawn symbol. The first hand's sequence is the earliest to destroy the wheel, 0.8 + 6 + 11 =
// 17.8 seconds after Init, which is five seconds after the third hand stops at 12.8.
constexpr float kHandWait = 0.8f, kHandJitter = 29, kWheelLinger = 11;
/// Whole turns and seconds of each hand, from the first to the third.
constexpr std::array<std::pair<float, float>, 3> kHandRuns{{{1080, 6}, {1440, 8}, {1800, 12}}};
// The ticks begin once the first hand has run its 6 seconds; both limits are compared with
// updateTime.
constexpr float kFirstHandGrace = 0.5f, kLastHandTicks = 6;
constexpr float kLuckySeconds = 6;
constexpr int kReelDigits = 9;
constexpr float kReelStart = 1.5f, kSlotHide = 5, kOtherSeatSlot = 4, kRichEndDelay = 1;
constexpr int kDoubled = 2;

GoldenPig& Model() { return *GoldenPig::inst(); }

float Normalized(float degrees) {
    // fmod keeps the sign of its first argument: -970 gives -250, which the next line lifts to
    // 110.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

bool IsLocal(int seatId) { return seatId == Game::seatId; }

/// A reward that pays more than its plain scores: doubled, or with the top symbol.
bool IsRich() {
    const GoldenPig& pig = Model();
    return pig.slotScoreDouble == kDoubled || std::ranges::find(pig.slotList, 1) != pig.slotList.end();
}

}  // namespace

// The wheel.

void GoldenPigReward::Describe(Class<GoldenPigReward>& c) {
    c.Field("hands1", &GoldenPigReward::hands1)
        .Field("hands2", &GoldenPigReward::hands2)
        .Field("hands3", &GoldenPigReward::hands3)
        .Field("bg", &GoldenPigReward::bg)
        .Field("lightList", &GoldenPigReward::lightList)
        .Field("easeType1", &GoldenPigReward::easeType1)
        .Field("easeType2", &GoldenPigReward::easeType2)
        .RuntimeField("updateTime", &GoldenPigReward::updateTime)
        .RuntimeField("isUpdate", &GoldenPigReward::isUpdate)
        .RuntimeField("num", &GoldenPigReward::num)
        .RuntimeField("seatId", &GoldenPigReward::seatId)
        .RuntimeField("idx1", &GoldenPigReward::idx1)
        .RuntimeField("idx2", &GoldenPigReward::idx2)
        .RuntimeField("idx3", &GoldenPigReward::idx3)
        .Property("SeatId", &GoldenPigReward::SeatId, &GoldenPigReward::SetSeatId)
        .Method("Init", &GoldenPigReward::Init);
}

float GoldenPigReward::GoldenTotalAngleOffset(int k, int symbol) const {
    // The part 60 - 30 * k is 30, 0 and -30 for the three hands, which reaches the middle of a
    // sector if they rest at 0, -30 and -60 degrees from the disc. rewardDics turns the symbol
    // into its sector: symbol 2 lies on sector 3, so hand 1 gets 30 + 60 * 2 = 150. An unknown
    // symbol counts as sector 1.
    const auto sector = rewardDics.find(symbol);
    return static_cast<float>(60 - 30 * k + kSectorDegrees * ((sector == rewardDics.end() ? 1 : sector->second) - 1));
}

int GoldenPigReward::SectorUnder(float disc, float hand) {
    // What counts is the disc's angle minus the hand's. A disc at 260 and a hand at 110 give 150,
    // and 150 / 60 rounds up to sector 3.
    const int sector = static_cast<int>(std::ceil(Normalized(disc + 360 - hand) / kSectorDegrees));
    // A hand exactly on the line between the last sector and the first stands on the last.
    return sector == 0 ? 6 : sector;
}

void GoldenPigReward::Init() {
    // A whole number of degrees, so that a % 360 below is exactly how far the disc ends from its
    // start.
    const int a = Random::Range(1500, 2000);
    bgTrans = bg;
    handsTrans1 = hands1;
    handsTrans2 = hands2;
    handsTrans3 = hands3;
    DoRotateBg(bgTrans, static_cast<float>(a), kDiscSeconds);
    const std::array<Ref<Node>, 3> hands{handsTrans1, handsTrans2, handsTrans3};
    const std::vector<int>& symbols = Model().slotList;
    for (int k = 1; k <= 3; ++k) {
        const auto [turns, seconds] = kHandRuns[k - 1];
        // Aims the hand at the disc's final angle less the offset. With a = 1700 and symbol 2 for
        // hand 1 this is 260 - 1080 - 150 = -970, which wraps to 110; the disc wraps to 260, and
        // SectorUnder finds sector 3, that of symbol 2. The result is negative for all three
        // hands, so they run against the disc. The list must hold three symbols, or at throws.
        const float angle =
            static_cast<float>(a % 360) - turns - GoldenTotalAngleOffset(k, symbols.at(static_cast<size_t>(k - 1)));
        DoRotate(hands[k - 1], angle, seconds, easeType2);
    }
}

void GoldenPigReward::DoRotateBg(const Ref<Node>& disc, float angle, float seconds) {
    // Splits the run without changing its total, which Init relies on to aim the hands: for 1700
    // degrees and b = 150, the disc turns 150 in the first 1.2 seconds and 1550 in the other 4.8.
    const float b = static_cast<float>(Random::Range(100, 200));
    if (IsLocal(seatId)) Audio::PlayEffect("golden_pig_slot");
    RunAction(disc,
              GAction::Sequence(GAction::DelayTime(kDiscWait),
                                GAction::RotateBy(kDiscWindUp * seconds, b)->Ease(EaseType::BackIn),
                                GAction::RotateBy((1 - kDiscWindUp) * seconds, angle - b)->Ease(EaseType::QuartOut)));
}

void GoldenPigReward::DoRotate(const Ref<Node>& hand, float angle, float seconds, EaseType ease) {
    const float j = Random::Range(-1.0f, 1.0f);
    // The hands start after the same wait, and the first callback starts the lighting with them,
    // so updateTime measures the hands' run and not the time since Init.
    RunAction(hand, GAction::Sequence(
                        GAction::DelayTime(kHandWait), GAction::CallFunc({this, [this] { isUpdate = true; }}),
                        GAction::RotateBy(seconds, angle + kHandJitter * j)->Ease(ease),
                        GAction::CallFunc({this, &GoldenPigReward::HandStopped}), GAction::DelayTime(kWheelLinger),
                        GAction::CallFunc({this, [this] { Destroy(GetNode()); }})));
}

void GoldenPigReward::HandStopped() {
    // A hand calls this once, when it stops, and num is not reset, so a wheel serves for one Init.
    // The third call ends the lighting and the reward.
    if (++num <= 2) return;
    isUpdate = false;
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT_END);
}

void GoldenPigReward::OnUpdate() {
    // bgTrans is empty until Init copies it together with the hands.
    if (!isUpdate || !bgTrans) return;
    updateTime += FrameClock::Delta();
    const float g = bgTrans->LocalEuler().z;
    LightHand(1, g, handsTrans1->LocalEuler().z, lastIndex1, idx1);
    LightHand(2, g, handsTrans2->LocalEuler().z, lastIndex2, idx2);
    LightHand(3, g, handsTrans3->LocalEuler().z, lastIndex3, idx3);
}

// Moves one hand's light when the hand enters another sector. last and now refer to that hand's
// own fields, so they carry over to the next frame; last starts at -1, which means there is no
// light to put out yet.
void GoldenPigReward::LightHand(int hand, float disc, float angle, int& last, int& now) {
    const float h = Normalized(angle);
    // Right after the start the first hand still stands over the first sector, on either side of the top.
    now = hand == 1 && updateTime < kFirstHandGrace && h <= 30
              ? static_cast<int>(std::ceil(Normalized(disc + h) / kSectorDegrees))
              : SectorUnder(disc, h);
    // The first hand's branch above does not pass through SectorUnder, so its 0 becomes sector 6
    // here.
    if (now == 0) now = 6;
    if (now == last) return;
    // Sectors count from 1 and the list from 0. Sectors beyond the end of a shorter list simply
    // have no light.
    if (last > 0 && last <= std::ssize(lightList)) lightList[last - 1]->SetActive(false);
    if (now <= std::ssize(lightList)) lightList[now - 1]->SetActive(true);
    if (hand == 3 && last > 0 && updateTime > kLastHandTicks && IsLocal(seatId))
        Audio::PlayEffect("golden_pig_slot_single");
    last = now;
}

// The lucky panel.

void GoldenPigLucky::Describe(Class<GoldenPigLucky>& c) { c.Field("textPool", &GoldenPigLucky::textPool); }

void GoldenPigLucky::OnCreate() {
    Destroy(GetNode(), kLuckySeconds);
    const GoldenPig& pig = Model();
    // The amount and the box ids are read when the panel appears, not when the wheel started, so
    // the model must still hold this win.
    textPool->text = Utils::GetGainNumberString(pig.slotRewardChip);
    Audio::PlayEffect("bigwin");
    GameEffectSettleBox::GetSettleBox(pig.goldPigBoxId, pig.goldPigEvtId);
}

// The slot machine.

void GoldenPigSlot::Describe(Class<GoldenPigSlot>& c) {
    c.Field("animator", &GoldenPigSlot::animator)
        .Field("slotMovie1", &GoldenPigSlot::slotMovie1)
        .Field("slotMovie2", &GoldenPigSlot::slotMovie2)
        .Field("slotMovie3", &GoldenPigSlot::slotMovie3)
        .Field("slotCoin", &GoldenPigSlot::slotCoin)
        .Field("slotLight", &GoldenPigSlot::slotLight)
        .RuntimeField("seatId", &GoldenPigSlot::seatId)
        .Method("SetSeatId", &GoldenPigSlot::SetSeatId)
        .Method("SetAnimationType", &GoldenPigSlot::SetAnimationType)
        .Method("ShowLight", &GoldenPigSlot::ShowLight);
}

void GoldenPigSlot::OnEnable() {
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_SLOT_END, {this, &GoldenPigSlot::OnSlotEnd});
}

void GoldenPigSlot::OnDisable() {
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_SLOT_END, {this, &GoldenPigSlot::OnSlotEnd});
}

void GoldenPigSlot::SetSeatId(int seat) {
    seatId = seat;
    // The reels test the seat themselves before they play a sound, so it has to reach them before
    // the spin begins. A reel that isn't set is skipped.
    for (const Ref<GoldenPigSlotMovie>& reel : {slotMovie1, slotMovie2, slotMovie3})
        if (reel) reel->seatId = seat;
}

void GoldenPigSlot::SetAnimationType(int type) { animator->SetInteger("aniType", type); }

void GoldenPigSlot::ShowLight(int type) {
    if (slotLight) slotLight->SetAnimator(type);
}

void GoldenPigSlot::OnSlotEnd() {
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
    // Another seat's machine is removed after 4 seconds without the closing animation. A plain
    // local win starts closing at once and is gone after 5 seconds; a rich one holds animation 2
    // for 5 seconds first, so it is gone after 10.
    if (!IsLocal(seatId)) return Destroy(GetNode(), kOtherSeatSlot);
    if (!IsRich()) return ForSlotHide();
    SetAnimationType(2);
    StartRoutine(HideLater(kSlotHide));
}

Routine GoldenPigSlot::HideLater(float seconds) {
    co_await Seconds(seconds);
    ForSlotHide();
}

void GoldenPigSlot::ForSlotHide() {
    SetAnimationType(3);
    Destroy(GetNode(), kSlotHide);
}

void GoldenPigSlotMovie::Describe(Class<GoldenPigSlotMovie>& c) {
    c.Field("slotTag", &GoldenPigSlotMovie::slotTag)
        .Field("ani", &GoldenPigSlotMovie::ani)
        .Field("icon1", &GoldenPigSlotMovie::icon1)
        .Field("icon2", &GoldenPigSlotMovie::icon2)
        .Field("icon3", &GoldenPigSlotMovie::icon3)
        .RuntimeField("seatId", &GoldenPigSlotMovie::seatId)
        .Method("StartMovie", &GoldenPigSlotMovie::StartMovie);
}

void GoldenPigSlotMovie::OnStart() { StartRoutine(Run()); }

Routine GoldenPigSlotMovie::Run() {
    co_await Seconds(kReelStart);
    StartMovie();
}

void GoldenPigSlotMovie::StartMovie() {
    if (slotTag < 0 || slotTag > 2) return;
    ani->SetInteger("aniType", 1);
    if (slotTag == 0 && IsLocal(seatId)) Audio::PlayEffect("golden_pig_slot");
    // The reels stop one after another, 1.5, 2.5 and 3.5 seconds into the spin for tags 0, 1 and
    // 2.
    const float spin = 1.5f + static_cast<float>(slotTag);
    // The reel and the time are parameters, not captures: a coroutine copies its parameters into
    // its frame, while captures would vanish with the temporary lambda at the first wait.
    StartRoutine([](GoldenPigSlotMovie* reel, float seconds) -> Routine {
        co_await Seconds(seconds);
        reel->OnSlotEnd();
    }(this, spin));
}

void GoldenPigSlotMovie::OnSlotEnd() {
    ReSetReward();
    ani->SetInteger("aniType", 2);
    // Tag 2 stops last and speaks for all three reels, so the end is raised once; a rich result
    // delays it by a second.
    if (slotTag != 2) return;
    if (!IsRich()) return EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT_END);
    StartRoutine([]() -> Routine {
        co_await Seconds(kRichEndDelay);
        EventCenter::Trigger(Events::EVT_GOLDEN_PIG_SLOT_END);
    }());
}

void GoldenPigSlotMovie::ReSetReward() {
    const GoldenPig& pig = Model();
    // Without three showable symbols the icons stay as they were. slotTag can index the list below
    // because StartMovie lets only 0 to 2 through.
    if (pig.slotList.size() != 3 || !pig.HasShowableSlots()) return;
    const int y = pig.slotList[static_cast<size_t>(slotTag)];
    // The neighbours follow the symbol numbers as a ring, not the sector order of the wheel:
    // symbol 1 stands between 6 and 2, and symbol 6 between 5 and 1.
    const int before = y == 1 ? 6 : y - 1, after = y == 6 ? 1 : y + 1;
    icon1->sprite = Asset::LoadSprite(kAtlas, pig.rewardRes.at(y));
    icon2->sprite = Asset::LoadSprite(kAtlas, pig.rewardRes.at(before));
    icon3->sprite = Asset::LoadSprite(kAtlas, pig.rewardRes.at(after));
}

void GoldenPigSlotCoin::Describe(Class<GoldenPigSlotCoin>& c) {
    c.Field("ani", &GoldenPigSlotCoin::ani)
        .Field("coin1", &GoldenPigSlotCoin::coin1)
        .Field("coin2", &GoldenPigSlotCoin::coin2)
        .Field("coin3", &GoldenPigSlotCoin::coin3);
}

void GoldenPigSlotCoin::OnEnable() {
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_SLOT_END, {this, &GoldenPigSlotCoin::OnSlotEnd});
}

void GoldenPigSlotCoin::OnDisable() {
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_SLOT_END, {this, &GoldenPigSlotCoin::OnSlotEnd});
}

void GoldenPigSlotCoin::OnSlotEnd() {
    const std::vector<int>& scores = Model().slotScore;
    const std::array<Ref<Text>, 3> labels{coin1, coin2, coin3};
    for (size_t i = 0; i < labels.size(); ++i) {
        // A score that the list doesn't reach is treated like a zero and shown as a question mark,
        // so a short list still fills all three labels.
        const int score = i < scores.size() ? scores[i] : 0;
        labels[i]->text = score == 0 ? "?" : Utils::MoneyFormat(score, kReelDigits);
    }
    ani->SetInteger("aniType", Model().slotScoreDouble == kDoubled ? 2 : 1);
}

void GoldenPigLight::Describe(Class<GoldenPigLight>& c) {
    c.Field("ani", &GoldenPigLight::ani).Method("SetAnimator", &GoldenPigLight::SetAnimator);
}

void GoldenPigLight::SetAnimator(int type) { ani->SetInteger("aniType", type); }

void RegisterGoldenPigReward() {
    Register<GoldenPigReward, GoldenPigLucky, GoldenPigSlot, GoldenPigSlotMovie, GoldenPigSlotCoin, GoldenPigLight>();
}

}  // namespace Fish
