/*
 * Runs the lucky wheel's window from the offer to the reward. LuckyWheelMain sends the purchase,
 * and the LUCKY_WHEEL_BUY event moves the wheel into place and enables the start press.
 * LuckyWheelWheel then turns its rings to the sectors in ActivityLuckyWheelModel and reports the
 * last stop, after which LuckyWheelResult counts down and shows the reward. A window that starts
 * with a spin already bought skips to the result. The model must hold the result before the wheel
 * turns, and InitWheel must have recorded the arrows, because the stop angles come from both.
 */
#include "plugin/activities/gifts/lucky_wheel/lucky_wheel_views.h"

#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/lucky_wheel/activity_lucky_wheel_model.h"
#include "plugin/activities/gifts/lucky_wheel/lucky_card.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/messages/shop_data.h"
#include "plugin/net/requests/gift_requests.h"
#include "plugin/net/requests/shop_requests.h"

namespace Fish {
namespace {

using Model = ActivityLuckyWheelModel;

constexpr const char* kBundle = "ui_lucky_wheel";
constexpr const char* kWindowSound = "activity_free_coin_effect";
constexpr const char* kWheelName = "幸运转转转";
constexpr int kCentre = 3;
constexpr int kRings = 3;
constexpr float kRingDelay = 0.35f;
constexpr float kResultDelay = 3;
constexpr float kPercent = 100;
// Well inside the longest time that a credit waits.
constexpr double kKeepGoldSeconds = 20;

constexpr Vec3 kRightAway{1300, 0, 0};
constexpr Vec3 kWheelPlace{0, -100, 0};

constexpr std::array<const char*, 3> kPointSounds{"activity_lucky_wheel_stop_outside_point",
                                                  "activity_lucky_wheel_stop_middle_point",
                                                  "activity_lucky_wheel_stop_inside_point"};
constexpr std::array<const char*, 3> kTwinkleSounds{"activity_lucky_wheel_stop_outside_twinkle",
                                                    "activity_lucky_wheel_stop_middle_twinkle",
                                                    "activity_lucky_wheel_stop_inside_twinkle"};

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

// Gives an empty reference for an index outside the list, which the callers check, so a layout
// with fewer nodes loses an effect rather than failing.
Ref<Node> At(const std::vector<Ref<Node>>& nodes, int index) {
    return index >= 0 && static_cast<size_t>(index) < nodes.size() ? nodes[index] : Ref<Node>();
}

}  // namespace

void LuckyWheelMain::Describe(Class<LuckyWheelMain>& c) {
    c.Base<WindowBase>()
        .Field("luckyWheelWheel", &LuckyWheelMain::luckyWheelWheel)
        .Field("rightRoot", &LuckyWheelMain::rightRoot)
        .Field("bottomRoot", &LuckyWheelMain::bottomRoot)
        .Field("luckyWheelResult", &LuckyWheelMain::luckyWheelResult)
        .Field("luckyWheelReconfirm", &LuckyWheelMain::luckyWheelReconfirm)
        .Field("startBtn", &LuckyWheelMain::startBtn)
        .Field("closeBtn", &LuckyWheelMain::closeBtn)
        .Field("purchaseGoldText", &LuckyWheelMain::purchaseGoldText)
        .Field("multipleText", &LuckyWheelMain::multipleText)
        .Field("addGoldText2", &LuckyWheelMain::addGoldText2)
        .Field("purchaseCouponText", &LuckyWheelMain::purchaseCouponText)
        .Field("effectRoot", &LuckyWheelMain::effectRoot)
        .Field("firstStepTime", &LuckyWheelMain::firstStepTime)
        .RuntimeField("allowClick", &LuckyWheelMain::allowClick)
        .RuntimeField("isWaitForConchBuy", &LuckyWheelMain::isWaitForConchBuy)
        .Method("Buy", &LuckyWheelMain::Buy)
        .Method("OnClickStartPlay", &LuckyWheelMain::OnClickStartPlay)
        .Method("ShowReconfirm", &LuckyWheelMain::ShowReconfirm)
        .Method("OnClose", &LuckyWheelMain::OnClose);
}

// The offer is turned down only through the reconfirm panel, so the back key leaves the window alone.
LuckyWheelMain::LuckyWheelMain() { Always(Hook::Create, &LuckyWheelMain::DelBackKey); }

void LuckyWheelMain::OnStart() { InitUI(); }

void LuckyWheelMain::OnEnable() {
    EventCenter::Listen(Events::LUCKY_WHEEL_BUY, {this, &LuckyWheelMain::StartPlayStep});
    EventCenter::Listen(Events::EVT_CONCH_SUCCESS, {this, &LuckyWheelMain::OnConchSuccess});
}

void LuckyWheelMain::OnDisable() {
    EventCenter::Ignore(Events::LUCKY_WHEEL_BUY, {this, &LuckyWheelMain::StartPlayStep});
    EventCenter::Ignore(Events::EVT_CONCH_SUCCESS, {this, &LuckyWheelMain::OnConchSuccess});
    ReleaseGold();
}

// The window closes after the reward has been shown, or without it: either way the lobby shows the server's gold.
void LuckyWheelMain::KeepGold() { HandlerPlayerProperty::inst()->KeepPending(goldHold); }

// Can run more than once: 0 means that nothing is held, and the exchange clears goldHold before
// the event goes out, so a hold is released a single time. The schedule is cancelled first, as
// KeepGold would otherwise go on renewing a hold that has ended.
void LuckyWheelMain::ReleaseGold() {
    Schedule::Cancel({this, &LuckyWheelMain::KeepGold});
    if (const int hold = std::exchange(goldHold, 0); hold != 0) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, hold);
}

void LuckyWheelMain::InitUI() {
    SetActive(bottomRoot, true);
    SetActive(luckyWheelResult, false);
    SetActive(luckyWheelReconfirm, false);
    SetText(purchaseGoldText, Utils::AbbrWanGreatThan10000(Model::purchaseGold));
    SetText(purchaseCouponText, std::to_string(Model::coupon));
    SetText(multipleText, LuckyWheelPercent(Model::purchaseMultiple));
    SetText(addGoldText2, "x" + Utils::AbbrWanGreatThan10000(Model::purchaseGold));
    Audio::PlayEffect(kWindowSound);
    // A bought spin takes the final layout at once and shows its result without turning the wheel
    // or registering a gold hold. Any other step stays on the offer.
    if (Model::activityStep != Model::kBought) return;
    InitPlayStep();
    ShowResultPanel();
}

// Sets without animation the places that StartPlayStep moves to. The two must be changed together,
// or a resumed spin looks different from a fresh one.
void LuckyWheelMain::InitPlayStep() {
    if (rightRoot) rightRoot->SetLocalPosition(kRightAway);
    if (luckyWheelWheel) {
        luckyWheelWheel->GetNode()->SetLocalPosition(kWheelPlace);
        luckyWheelWheel->GetNode()->SetLocalScale(Vec3::All(1));
    }
    SetActive(effectRoot, false);
    SetActive(closeBtn, false);
}

// A player short of the price is offered the top-up at once, not asked first to spend what he lacks.
void LuckyWheelMain::Buy() {
    if (HandlerPlayerProperty::inst()->conch < Model::coupon) return InnerBuy();
    MessageBox::Inst()->Show({this, &LuckyWheelMain::InnerBuy}, {},
                             Format(Config::Str("string_goumaixyzzz"), Model::coupon));
}

// Also the confirm action of Buy's message box, so the balance is tested again: it may have
// changed while the box was open. With a price of 50 and 30 coupons, no purchase is sent;
// isWaitForConchBuy is set and a pack is offered, and OnConchSuccess can then complete the
// purchase.
void LuckyWheelMain::InnerBuy() {
    if (HandlerPlayerProperty::inst()->conch < Model::coupon) {
        isWaitForConchBuy = true;
        return BuyConch(Model::coupon);
    }
    NetSender::LuckyWheelBuy();
    isWaitForConchBuy = false;
}

void LuckyWheelMain::BuyConch(int need) {
    const std::optional<std::string> product = ShopData::inst.GetConponId(need);
    if (!product) return Log::Warning("No coupon pack covers the lucky wheel's {0} coupons", need);
    // The action copies the product id, because the local product is gone once this call returns
    // and the player may answer later.
    MessageBox::Inst()->Show(
        {kNoOwner, [id = *product] { NetSender::OrderTransaction(id); }},
        Format(Config::Str("string_dianquanbuzuchongzhichenggonghouzhijiegoumai"), need, "", Config::Str(kWheelName)));
}

// The exchange uses up the wait, so one top-up sends at most one purchase. If the credit brings
// the player to just 40 coupons for a price of 50, nothing is sent and he has to press buy again.
void LuckyWheelMain::OnConchSuccess() {
    if (!std::exchange(isWaitForConchBuy, false)) return;
    if (HandlerPlayerProperty::inst()->conch >= Model::coupon) NetSender::LuckyWheelBuy();
}

// The server pays the raise with the spin; the gold that it reports meanwhile shows with the reward.
void LuckyWheelMain::StartPlayStep() {
    // A repeated event keeps the hold that is already running. A second registration would
    // overwrite its number, and ReleaseGold could no longer end the first.
    if (goldHold == 0) {
        goldHold = HandlerPlayerProperty::inst()->RegisterBalanceHold(HandlerPlayerProperty::maxDelTime);
        // However long the spin waits for its press, the raise waits for the reward.
        Schedule::Every(kKeepGoldSeconds, kKeepGoldSeconds, {this, &LuckyWheelMain::KeepGold});
    }
    SetActive(luckyWheelReconfirm, false);
    if (rightRoot) RunAction(rightRoot, GAction::MoveTo(firstStepTime, kRightAway));
    if (luckyWheelWheel) {
        const Ref<Node>& wheel = luckyWheelWheel->GetNode();
        RunAction(wheel, GAction::Spawn(GAction::ScaleTo(firstStepTime, 1, 1, 1)->Ease(EaseType::CubicInOut),
                                        GAction::MoveTo(firstStepTime, kWheelPlace)->Ease(EaseType::CubicInOut)));
    }
    if (bottomRoot) RunAction(bottomRoot, GAction::MoveTo(firstStepTime, {0, 0, 0})->Ease(EaseType::BackIn));
    SetActive(effectRoot, false);
    SetActive(closeBtn, false);
    // The press counts once the moves above, which all take firstStepTime, are over.
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(firstStepTime),
                                           GAction::CallFunc({this, [this] { allowClick = true; }})));
}

void LuckyWheelMain::OnClickStartPlay() {
    if (!allowClick) return;
    // Cleared first, so that a second press during the button's half second of animation (0.1 +
    // 0.4) cannot start the wheel twice.
    allowClick = false;
    UIPopup::KeepAbove(GetNode());  // A box that comes while the wheel turns waits beneath it.
    Audio::PlayEffect("activity_lucky_wheel_spin_start");
    if (!startBtn || !luckyWheelWheel) return;
    RunAction(startBtn, GAction::Sequence(GAction::ScaleTo(0.1f, 1.1f, 1.1f, 1), GAction::ScaleTo(0.4f, 0, 0, 1),
                                          GAction::CallFunc({luckyWheelWheel, &LuckyWheelWheel::StartRotate})));
}

void LuckyWheelMain::OnRotateFinished() { StartRoutine(AfterRotate()); }

Routine LuckyWheelMain::AfterRotate() {
    co_await Seconds(kResultDelay);
    ShowResultPanel();
    Audio::PlayEffect("activity_lucky_wheel_get_reward");
}

void LuckyWheelMain::ShowResultPanel() {
    if (!luckyWheelResult) return;
    SetActive(luckyWheelResult, true);
    luckyWheelResult->ShowResult();
    // Round 0, the outer ring, gets the low effect; the inner rings and the centre get the high
    // one.
    const bool high = Model::resultRound >= 1;
    SetActive(luckyWheelResult->effectLow, !high);
    SetActive(luckyWheelResult->effectHigh, high);
}

void LuckyWheelMain::ShowReconfirm() {
    if (!luckyWheelReconfirm) return;
    SetActive(luckyWheelReconfirm, true);
    luckyWheelReconfirm->Refresh();
}

void LuckyWheelMain::OnClose() {
    Audio::StopEffect(kWindowSound);
    Destroy(GetNode());
}

void LuckyWheelWheel::Describe(Class<LuckyWheelWheel>& c) {
    c.Field("luckyWheelMain", &LuckyWheelWheel::luckyWheelMain)
        .Field("centers", &LuckyWheelWheel::centers)
        .Field("stopEffects", &LuckyWheelWheel::stopEffects)
        .Field("stopEffects2", &LuckyWheelWheel::stopEffects2)
        .Field("bigRewardText", &LuckyWheelWheel::bigRewardText)
        .Field("needleAni", &LuckyWheelWheel::needleAni)
        .Field("rotateNum", &LuckyWheelWheel::rotateNum)
        .Field("rotateTime", &LuckyWheelWheel::rotateTime)
        .RuntimeField("resultIndex", &LuckyWheelWheel::resultIndex)
        .RuntimeField("resultStep", &LuckyWheelWheel::resultStep);
}

void LuckyWheelWheel::OnStart() { InitWheel(); }

// Reads the rings from the model at start, so wheelInfo has to be filled by then. Besides the
// labels it leaves arrowIndexs behind, which GetDestAngle needs.
void LuckyWheelWheel::InitWheel() {
    rounds.clear();
    // A missing disc still adds an empty list, so that an index into rounds stays a ring number.
    for (const Ref<Node>& disc : centers) rounds.push_back(disc ? disc->Children() : std::vector<Ref<Node>>());
    for (const Ref<Node>& effect : stopEffects) SetActive(effect, false);
    for (const Ref<Node>& effect : stopEffects2) SetActive(effect, false);
    // The last list is the centre's, which has no sectors.
    const std::vector<std::vector<int>>& wheels = Model::wheelInfo;
    // Written as ring + 1 < size() because size() - 1 would wrap round to a huge number when there
    // are no lists. Four lists fill rings 0, 1 and 2.
    for (size_t ring = 0; ring + 1 < wheels.size() && ring < kRings; ++ring) {
        for (size_t index = 0; index < wheels[ring].size(); ++index) {
            SetWheelNum(static_cast<int>(ring), static_cast<int>(index), wheels[ring][index]);
        }
    }
    if (bigRewardText) bigRewardText->text = LuckyWheelPercent(Model::purchaseMultiple);
}

// Relies on the order of a sector's children: arrow, label, then an optional highlight. In ring 1
// with smallReward 200, the value 200 hides the label and shows "300%" in the highlight; ring 2
// compares with bigReward, and the outer ring highlights nothing. Without a highlight child the
// largest value keeps its plain label.
void LuckyWheelWheel::SetWheelNum(int ring, int index, int value) {
    if (ring < 0 || static_cast<size_t>(ring) >= rounds.size()) return;
    const Ref<Node> sector = At(rounds[ring], index);
    if (!sector || sector->ChildCount() < 2) {
        return Log::Warning("The lucky wheel's ring {0} has no sector {1}", ring, index);
    }
    const std::vector<Ref<Node>> parts = sector->Children();
    const Ref<Node>& arrow = parts[0];
    const Ref<Node>& label = parts[1];
    const Ref<Node> highlight = parts.size() > 2 ? parts[2] : Ref<Node>();
    const bool isArrow = value == Model::kArrow;
    const int largest = ring == 1 ? Model::smallReward : Model::bigReward;
    const bool isLargest = ring > 0 && !isArrow && value == largest && highlight;
    arrow->SetActive(isArrow);
    label->SetActive(!isArrow && !isLargest);
    SetActive(highlight, isLargest);
    // One index is kept per ring, so with several arrows in a ring the last one becomes the stop
    // that passes the spin inwards.
    if (isArrow) arrowIndexs[ring] = index;
    const Ref<Node>& shown = isLargest ? highlight : label;
    if (const Ref<Text> text = shown->GetInChildren<Text>(Search::All)) text->text = LuckyWheelPercent(value);
}

// The centre needs a value in wheelInfo but no sector on a disc, so its test comes before kSectors
// is indexed with the round. For a ring, the index must fit both the server's list and the disc's
// own sector count.
bool LuckyWheelWheel::ResultIsOnWheel() const {
    const int round = Model::resultRound;
    if (round < 0 || round > kCentre) return false;
    const std::optional<int> value = Model::ResultValue();
    if (!value) return false;
    return round == kCentre || Model::resultIndex < kSectors[round];
}

// Returns how far each disc turns: whole turns, then half a sector to reach a sector's middle,
// then the sectors up to the target. The middle ring's whole turns run against the other two. The
// steps of 15, 30 and 45 degrees mean 24, 12 and 8 sectors. With rotateNum 5, a result in ring 1
// at index 3, the outer arrow at 4 and b = 2, the angles are -1800 - 7.5 - 60 = -1867.5, 3600 - 15
// - 90 = 3495 and -5400 - 22.5 - 90 = -5512.5.
std::array<float, 3> LuckyWheelWheel::GetDestAngle(int a, int b) const {
    const float n = static_cast<float>(rotateNum);
    // The result's own ring stops on the result, a ring outside it on its arrow, and a ring
    // further in on the random sector passed as otherwise.
    const auto sector = [&](int ring, int otherwise) {
        if (resultStep == ring) return resultIndex;
        return resultStep > ring ? arrowIndexs[ring] : otherwise;
    };
    // The outer ring always stops somewhere on purpose: on the result, or on the arrow that passes it inwards.
    const int outer = resultStep == 0 ? resultIndex : arrowIndexs[0];
    return {-360 * n - 7.5f - 15.f * static_cast<float>(outer), 720 * n - 15 - 30.f * static_cast<float>(sector(1, a)),
            -1080 * n - 22.5f - 45.f * static_cast<float>(sector(2, b))};
}

void LuckyWheelWheel::StartRotate() {
    resultStep = Model::resultRound;
    resultIndex = Model::resultIndex;
    const int a = Random::Range(0, 12), b = Random::Range(0, 6);
    if (!ResultIsOnWheel()) {
        // The server named no sector of its wheel: the rings stop anywhere and light nothing.
        Log::Warning("The lucky wheel's result {0}/{1} is not on the wheel", resultStep, resultIndex);
        resultStep = -1;
        resultIndex = Random::Range(0, kSectors[0]);
    } else if (resultStep > kCentre) {
        resultStep = kCentre;
    }
    destAngles = GetDestAngle(a, b);
    // For step -1 GetDestAngle sends the outer ring to its arrow, so that angle is replaced with
    // the random sector's: five turns and index 10 give -1800 - 7.5 - 150 = -1957.5.
    if (resultStep < 0) destAngles[0] = -360.f * static_cast<float>(rotateNum) - 7.5f - 15.f * resultIndex;
    // Each ring starts kRingDelay after the one before but turns a second longer, so they stop
    // from the outside in. With rotateTime 6 the stops come after about 4, 5.35 and 6.7 seconds.
    // rotateTime has to be above 2, or the outer ring has no time to turn.
    Spin(0, rotateTime - 2, "activity_lucky_wheel_spin_outside");
    Audio::PlayEffect("activity_lucky_wheel_spin_start");
    if (needleAni) needleAni->Play("play");
    RunAction(GetNode(),
              GAction::Sequence(
                  GAction::DelayTime(kRingDelay),
                  GAction::CallFunc({this, [this] { Spin(1, rotateTime - 1, "activity_lucky_wheel_spin_middle"); }}),
                  GAction::DelayTime(kRingDelay),
                  GAction::CallFunc({this, [this] { Spin(2, rotateTime, "activity_lucky_wheel_spin_inside"); }})));
}

void LuckyWheelWheel::Spin(int ring, float seconds, const char* sound) {
    Audio::PlayEffect(sound);
    const Ref<Node> disc = At(centers, ring);
    // A missing disc counts as stopped at once, so the chain still reaches OnRotateFinished and
    // the result panel.
    if (!disc) return OnFinishRotate(ring);
    RunAction(disc, GAction::Sequence(GAction::RotateBy(seconds, destAngles[ring])->Ease(EaseType::QuadInOut),
                                      GAction::CallFunc({this, [this, ring] { OnFinishRotate(ring); }})));
}

// Lights the path of the spin ring by ring. For a result in ring 1, stop 0 lights its first
// effect, stop 1 lights both of its effects, and stop 2 lights nothing but still reports the end.
void LuckyWheelWheel::OnFinishRotate(int step) {
    if (resultStep >= step) {
        SetActive(At(stopEffects, step), true);
        Audio::PlayEffect(kPointSounds[step]);
    }
    // The inner ring is timed to stop last, so its stop ends the spin. The centre has no disc and
    // no stop of its own, so its effects are lit here; step stays below 3, which also keeps the
    // sound arrays in range.
    if (step == kRings - 1) {
        if (luckyWheelMain) luckyWheelMain->OnRotateFinished();
        if (resultStep == kCentre) {
            SetActive(At(stopEffects, kCentre), true);
            SetActive(At(stopEffects2, kCentre), true);
            Audio::PlayEffect("activity_lucky_wheel_super_reward");
        }
    }
    if (step == resultStep) {
        SetActive(At(stopEffects2, step), true);
        Audio::PlayEffect(kTwinkleSounds[step]);
    }
}

void LuckyWheelResult::Describe(Class<LuckyWheelResult>& c) {
    c.Field("buyGold", &LuckyWheelResult::buyGold)
        .Field("buyMultiple", &LuckyWheelResult::buyMultiple)
        .Field("totleGold", &LuckyWheelResult::totleGold)
        .Field("timeCounter", &LuckyWheelResult::timeCounter)
        .Field("effectLow", &LuckyWheelResult::effectLow)
        .Field("effectHigh", &LuckyWheelResult::effectHigh)
        .Field("timer", &LuckyWheelResult::timer)
        .Field("luckyWheelMain", &LuckyWheelResult::luckyWheelMain);
}

void LuckyWheelResult::OnEnable() { SetText(); }

// The total leaves out otherAddGold, which GetReward adds. 1000000 gold with the value 20 reads
// "120%" and gives 1200000. The integer division comes last and drops the fraction: 150 gold at 25
// gives 150 + 37.
void LuckyWheelResult::SetText() {
    const int value = Model::ResultValue().value_or(0);
    const int64_t gold = Model::purchaseGold;
    // The member SetText hides the free function of the same name, so the call has to be
    // qualified.
    Fish::SetText(buyGold, Utils::GetGainNumberString(gold));
    Fish::SetText(buyMultiple, LuckyWheelPercent(value));
    Fish::SetText(totleGold, Utils::GetGainNumberString(gold + gold * value / 100));
}

// Reports the finish before the countdown, so the server is told even if the window goes away
// early. A successful reply sets the step to kNoOffer, after which a new window no longer resumes
// this spin.
void LuckyWheelResult::ShowResult() {
    NetSender::LuckyWheelFinish();
    StartRoutine(CountDown());
}

// The counter's frame shows with its first number.
Routine LuckyWheelResult::CountDown() {
    const Ref<Node> frame = timeCounter ? timeCounter->GetNode()->Parent() : Ref<Node>();
    SetActive(frame, false);
    // Counts the timer field itself down through 0. From 3, the numbers 3, 2, 1 and 0 appear after
    // seconds 1 to 4 and the fifth wait ends the loop, so the reward comes timer + 2 seconds after
    // the start.
    for (;;) {
        co_await Seconds(1);
        if (timer < 0) break;
        SetActive(frame, true);
        Fish::SetText(timeCounter, std::to_string(timer));
        --timer;
    }
    GetReward();
}

// The extra gold is added after the percentage and is not raised by it. For 1000000, 20 and 60000:
// 10000 * 20 + 1000000 = 1200000, and the extra makes it 1260000. A fraction is cut off, not
// rounded.
int64_t LuckyWheelResult::RewardGold(int64_t purchaseGold, int value, int otherAddGold) {
    const float gold =
        static_cast<float>(purchaseGold) / kPercent * static_cast<float>(value) + static_cast<float>(purchaseGold);
    return otherAddGold + static_cast<int64_t>(gold);
}

// Without gold there is nothing for the extra to be a share of.
int LuckyWheelResult::ExtraRatio(int64_t rewardGold, int otherAddGold) {
    // Also avoids a division by zero. Otherwise the share is rounded to a whole percentage: 60000
    // on top of 1200000 gives 5.
    if (rewardGold == 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(otherAddGold) / static_cast<double>(rewardGold) * 100));
}

// The server has paid the gold already; the popup only shows it.
void LuckyWheelResult::GetReward() {
    // A result that names no value counts as 0, which leaves the purchased gold and the extra.
    const int value = Model::ResultValue().value_or(0);
    const int64_t gold = RewardGold(Model::purchaseGold, value, Model::otherAddGold);
    const int64_t wheelGold = gold - Model::otherAddGold;
    GameReward::Inst().ShowReward({MsgGiftItem(ItemId::kGold, gold, MsgGiftItem::kNoCredit)},
                                  MsgArtifactAddition{ItemId::kGold, ExtraRatio(wheelGold, Model::otherAddGold)}, true);
    if (luckyWheelMain) luckyWheelMain->OnClose();
}

void LuckyWheelReconfirm::Describe(Class<LuckyWheelReconfirm>& c) {
    c.Field("purchaseGoldText", &LuckyWheelReconfirm::purchaseGoldText)
        .Field("totalGoldText", &LuckyWheelReconfirm::totalGoldText)
        .Field("couponText", &LuckyWheelReconfirm::couponText)
        .OptionalField("purchaseCouponText", &LuckyWheelReconfirm::purchaseCouponText)
        .Field("luckyWheelMain", &LuckyWheelReconfirm::luckyWheelMain)
        .Method("OnBtnClose", &LuckyWheelReconfirm::OnBtnClose)
        .Method("OnBtnBuy", &LuckyWheelReconfirm::OnBtnBuy);
}

void LuckyWheelReconfirm::Refresh() {
    SetText(purchaseGoldText, Utils::AbbrWanGreatThan10000(Model::purchaseGold));
    SetText(couponText, std::to_string(Model::coupon));
    SetText(purchaseCouponText, std::to_string(Model::coupon));
    SetText(totalGoldText, Utils::GetGainNumberString(Model::purchaseGold * Model::purchaseMultiple / 100));
}

// The window closes without waiting for the server. The model keeps its step until the abandon
// reply arrives with code 0.
void LuckyWheelReconfirm::OnBtnClose() {
    NetSender::LuckyWheelAbondon();
    if (luckyWheelMain) luckyWheelMain->OnClose();
}

// Hides just this panel: the purchase may still be cancelled in Buy's box or need a top-up, and
// the window has to stay to hear LUCKY_WHEEL_BUY.
void LuckyWheelReconfirm::OnBtnBuy() {
    GetNode()->SetActive(false);
    if (luckyWheelMain) luckyWheelMain->Buy();
}

void LuckyWheelMessageBox::Describe(Class<LuckyWheelMessageBox>& c) {
    c.Base<WindowBase>()
        .Field("text1", &LuckyWheelMessageBox::text1)
        .Field("text2", &LuckyWheelMessageBox::text2)
        .Method("OnBtnOk", &LuckyWheelMessageBox::OnBtnOk);
}

// Goes through UIPopup::Load at each call instead of returning the box kept in last. The texts are
// set by a separate call of Show.
Ref<LuckyWheelMessageBox> LuckyWheelMessageBox::Inst() {
    last = UIPopup::Load<LuckyWheelMessageBox>(kBundle, "lucky_wheel_message_box", false);
    return last;
}

void LuckyWheelMessageBox::Show(const std::string& detail) {
    if (text1) text1->text = detail;
    if (text2) text2->text = Config::Str("string_chongzhichenggong_xyzzz");
}

void LuckyWheelMessageBox::OnBtnOk() {
    UIPopup::Load(kBundle, "lucky_wheel_start");
    Destroy(GetNode());
}

// The handlers are installed along with the types, not by the window, so an offer or result that
// arrives before a window opens is kept in the static model for InitUI to read.
void RegisterLuckyWheel() {
    Register<ActivityLuckyWheelModel, LuckyWheelMain, LuckyWheelWheel, LuckyWheelResult, LuckyWheelReconfirm,
             LuckyWheelMessageBox>();
    RegisterLuckyCards();
    InitLuckyWheelHandlers();
}

}  // namespace Fish
