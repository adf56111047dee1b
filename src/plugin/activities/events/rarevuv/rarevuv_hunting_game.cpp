/*
 * Runs the pirate hunt, in which one click sets a needle swinging and the next stops it and fires.
 * PointUp ends the swing through OnRotateEnd, which grades the angle, lets DealDataFake write the
 * shot into the shared data and triggers the attack event. OnEventHuntingAttack reads that data
 * back and starts ShowShot, which plays the hit, moves the blood bar and ends in a new series or
 * in DeadDie. Meanwhile AfterShot holds back the next shot, and OnFixedUpdate drives the needle,
 * the countdown and the trailing bar.
 */
#include "plugin/activities/events/rarevuv/rarevuv_hunting_game.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/events/rarevuv/rarevuv_main.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr float kDoubleChance = 0.3f;
// Equals the waits of ShowShot up to its cleanup, 1 + 0.1 + 0.9 seconds, so the button comes back
// as the shot's effects go. Change them together.
constexpr float kResolveSeconds = 2;
// Counted from the shot, not from the hit: ShowShot has used 2 of these seconds when it waits for
// the remaining 2.5.
constexpr float kDeathSeconds = 4.5f;

// Pads but does not cut: 7 gives "07" and 123 stays "123". Negative numbers are kept out by
// SecondsText.
std::string TwoDigits(int number) { return number < 10 ? "0" + std::to_string(number) : std::to_string(number); }

void Show(const Ref<Node>& node, bool shown) {
    // An empty reference is skipped, so callers need no check of their own.
    if (node) node->SetActive(shown);
}

}  // namespace

void RarevuvHuntingGame::Describe(Class<RarevuvHuntingGame>& c) {
    // The names are plain strings that the compiler does not compare with the members, so a
    // renamed member needs a look here too.
    c.Field("bloodText", &RarevuvHuntingGame::bloodText)
        .Field("attackBtn", &RarevuvHuntingGame::attackBtn)
        .Field("needleTran", &RarevuvHuntingGame::needleTran)
        .Field("centerRoot", &RarevuvHuntingGame::centerRoot)
        .Field("centerAni", &RarevuvHuntingGame::centerAni)
        .Field("prompting_images", &RarevuvHuntingGame::prompting_images)
        .Field("effectAni", &RarevuvHuntingGame::effectAni)
        .Field("needlePrefactEffect", &RarevuvHuntingGame::needlePrefactEffect)
        .Field("huntResultTitleAni", &RarevuvHuntingGame::huntResultTitleAni)
        .Field("attackBloodAni", &RarevuvHuntingGame::attackBloodAni)
        .Field("attackBloodText", &RarevuvHuntingGame::attackBloodText)
        .Field("attackCounterText", &RarevuvHuntingGame::attackCounterText)
        .Field("bloodSliderTopImage", &RarevuvHuntingGame::bloodSliderTopImage)
        .Field("bloodSliderBottomImage", &RarevuvHuntingGame::bloodSliderBottomImage)
        .Field("cannonSpine", &RarevuvHuntingGame::cannonSpine)
        .Field("cannonEffectGo", &RarevuvHuntingGame::cannonEffectGo)
        .Field("doubleImage", &RarevuvHuntingGame::doubleImage)
        .Field("targetGo", &RarevuvHuntingGame::targetGo)
        .Field("bullets", &RarevuvHuntingGame::bullets)
        .Field("explodeEffects", &RarevuvHuntingGame::explodeEffects)
        .Field("double_challenge_img", &RarevuvHuntingGame::double_challenge_img)
        .Field("double_challenge_faild_img", &RarevuvHuntingGame::double_challenge_faild_img)
        .Field("reward_item_image1", &RarevuvHuntingGame::reward_item_image1)
        .Field("reward_item_text1", &RarevuvHuntingGame::reward_item_text1)
        .Field("reward_item_image2", &RarevuvHuntingGame::reward_item_image2)
        .Field("reward_item_text2", &RarevuvHuntingGame::reward_item_text2)
        .Field("challengeTimerText", &RarevuvHuntingGame::challengeTimerText)
        .OptionalField("rolePanelAni", &RarevuvHuntingGame::rolePanelAni)
        .Field("compass_text", &RarevuvHuntingGame::compass_text)
        .OptionalField("cannon_text", &RarevuvHuntingGame::cannon_text)
        .Field("sharkSpine", &RarevuvHuntingGame::sharkSpine)
        .OptionalField("panels", &RarevuvHuntingGame::panels)
        .OptionalField("needleSpeed", &RarevuvHuntingGame::needleSpeed)
        .RuntimeField("perfectAngle", &RarevuvHuntingGame::perfectAngle)
        .RuntimeField("shotState", &RarevuvHuntingGame::shotState)
        .RuntimeField("canAttack", &RarevuvHuntingGame::canAttack)
        .RuntimeField("attackLeftCount", &RarevuvHuntingGame::attackLeftCount)
        .RuntimeField("challengeTimer", &RarevuvHuntingGame::challengeTimer)
        .Method("OnClick", &RarevuvHuntingGame::OnClick)
        .Method("InitRewardPanel", &RarevuvHuntingGame::InitRewardPanel)
        .Method("OnClickPanelAppare", &RarevuvHuntingGame::OnClickPanelAppare)
        .Method("OnClickPanelDisappare", &RarevuvHuntingGame::OnClickPanelDisappare)
        .Method("OnClickGameDisappare", &RarevuvHuntingGame::OnClickGameDisappare)
        .Method("OnClickRolePanel", &RarevuvHuntingGame::OnClickRolePanel)
        .Method("OnClickMessageFaildPanel", &RarevuvHuntingGame::OnClickMessageFaildPanel)
        .Method("OnClickMessageItemPanel", &RarevuvHuntingGame::OnClickMessageItemPanel);
}

int RarevuvHuntingGame::GetResultIndex(float angle, float aim) {
    // The narrow band lies inside the wide one and so has to be tested first. Both include their
    // ends: for an aim of 200, 190 to 210 gives 2, the rest of 175 to 225 gives 1, and 174 gives
    // 0.
    if (angle >= aim - 10 && angle <= aim + 10) return 2;
    if (angle >= aim - 25 && angle <= aim + 25) return 1;
    return 0;
}

int RarevuvHuntingGame::HitValueOf(int result) {
    // Against a full 10000, seven undoubled shots on target are enough (10500), near ones take
    // nine (10800), and ten misses take just 8000.
    switch (result) {
        case 2: return 1500;
        case 1: return 1200;
        default: return 800;
    }
}

std::string RarevuvHuntingGame::SecondsText(int seconds) {
    seconds = std::max(seconds, 0);
    // 3725 seconds give "01:02:05". The hours do not wrap at a day, so 90000 seconds give
    // "25:00:00".
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

void RarevuvHuntingGame::OnCreate() {
    InitRewardPanel();
    StartRoutine(FirstBlood());
    const float total = static_cast<float>(std::max(data->totalBlood, 1));
    // The trailing bar starts at the present blood, while the top bar and the number follow 0.1
    // seconds later in FirstBlood. A total of 0 counts as 1 to avoid a division by zero.
    bloodSliderBottomImage->fillAmount = std::clamp(static_cast<float>(data->leftBlood) / total, 0.0f, 1.0f);
    Show(centerRoot, false);
    Show(needlePrefactEffect, false);
    Show(cannonEffectGo, false);
    Show(doubleImage, false);
    for (const Ref<Node>& image : prompting_images) Show(image, false);
    SetNeedle(kHighestAngle);
    RefreshCompass();
}

Routine RarevuvHuntingGame::FirstBlood() {
    co_await Seconds(0.1);
    DealBloodSlider();
}

void RarevuvHuntingGame::OnEnable() {
    // OnDisable must name the same event, object and method to take each listener off again. While
    // the window is disabled, shots and item changes do not reach it.
    EventCenter::Listen(Events::EVT_RAREVUV_HUNTING_ATTACK, {this, &RarevuvHuntingGame::OnEventHuntingAttack});
    // Compasses can change outside the hunt too, so the number follows the item event and not just
    // the window's own shots.
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, {this, &RarevuvHuntingGame::RefreshCompass});
}

void RarevuvHuntingGame::OnDisable() {
    EventCenter::Ignore(Events::EVT_RAREVUV_HUNTING_ATTACK, {this, &RarevuvHuntingGame::OnEventHuntingAttack});
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, {this, &RarevuvHuntingGame::RefreshCompass});
}

void RarevuvHuntingGame::InitRewardPanel() {
    challengeTimer = static_cast<float>(data->huntingLeftSeconds);
    // A series may have been begun earlier: with three of its ten shots fired, seven are left.
    attackLeftCount = kShotsPerSeries - data->hitTimes;
    attackCounterText->text = std::to_string(attackLeftCount);
    challengeTimerText->text = SecondsText(static_cast<int>(challengeTimer));
    const std::vector<MsgCommonItem>& items = data->pirateRewardItems;
    const std::pair<Ref<Image>, Ref<Text>> slots[] = {{reward_item_image1, reward_item_text1},
                                                      {reward_item_image2, reward_item_text2}};
    // There are two places: a single reward hides the second picture and its number, and a third
    // reward is not shown.
    for (size_t i = 0; i < std::size(slots); ++i) {
        const auto& [image, text] = slots[i];
        const bool shown = i < items.size();
        Show(image->GetNode(), shown);
        Show(text->GetNode(), shown);
        if (!shown) continue;
        image->sprite = GameRarevuvData::GetRewardIcon(items[i]);
        text->text = Utils::GetGainNumberString(items[i].itemCount);
    }
}

void RarevuvHuntingGame::SetNeedle(float angle) {
    // The swing and the grading read this number, not the node's rotation, so a new angle has to
    // be set through this method to keep both equal.
    needleAngle_ = angle;
    needleTran->SetLocalEuler({0, 0, angle});
}

void RarevuvHuntingGame::OnFixedUpdate() {
    // needleSpeed is added once per fixed step, so it is an angle per step and not per second.
    if (isRotate) CalcNeedleAngle();
    SetSecondText();
    DealBloodSliderBottom();
}

void RarevuvHuntingGame::CalcNeedleAngle() {
    // The direction is chosen before the step, so the needle may pass a limit by up to one step
    // and turns at the next. Moving left means a growing angle.
    if (needleAngle_ <= kLowestAngle) needleMoveLeft = true;
    if (needleAngle_ >= kHighestAngle) needleMoveLeft = false;
    SetNeedle(needleAngle_ + (needleMoveLeft ? needleSpeed : -needleSpeed));
}

void RarevuvHuntingGame::SetSecondText() {
    // A countdown that has ended, or that began at 0, stops here, so the switch to the failure
    // picture runs at most once per countdown.
    if (challengeTimer <= 0) return;
    challengeTimer -= FrameClock::kFixedStep;
    // The cast drops the fraction, so the text already reads 00:00:00 during the last second,
    // before the challenge counts as failed.
    challengeTimerText->text = SecondsText(static_cast<int>(std::max(challengeTimer, 0.0f)));
    if (challengeTimer > 0 || ischallengeFaild) return;
    // Running out of time swaps the two pictures and nothing more: canAttack is not touched, and
    // the hunt goes on.
    ischallengeFaild = true;
    Show(double_challenge_img, false);
    Show(double_challenge_faild_img, true);
}

void RarevuvHuntingGame::DealBloodSliderBottom() {
    float& trail = bloodSliderBottomImage->fillAmount;
    // Follows the top bar downwards by a small step until it has caught up. It does not rise with
    // it, so code that refills the blood must raise this bar itself.
    if (trail > bloodSliderTopImage->fillAmount) trail = std::max(trail - kTrailStep, 0.0f);
}

void RarevuvHuntingGame::OnClick() {
    if (shotState == 0) {
        PointDown();
        shotState = 1;
    } else {
        PointUp();
        shotState = 0;
    }
}

void RarevuvHuntingGame::PointDown() {
    if (!canAttack) return;
    isRotate = true;
    Show(centerRoot, true);
    // Every swing starts from the same end and gets a new target, so the last stop gives no head
    // start.
    SetNeedle(kHighestAngle);
    SetPerfectRotation();
}

void RarevuvHuntingGame::SetPerfectRotation() {
    perfectAngle = Random::Range(-40.0f, 40.0f);
    targetGo->SetLocalEuler({0, 0, perfectAngle});
}

void RarevuvHuntingGame::PointUp() {
    if (!canAttack) return;
    // The shot is graded and its event sent before the button is hidden. From then on canAttack
    // blocks clicks until AfterShot allows them again.
    OnRotateEnd();
    Show(attackBtn, false);
    canAttack = false;
    StartRoutine(AfterShot());
    Audio::PlayEffect("rarevuv_kaipao");
}

void RarevuvHuntingGame::OnRotateEnd() {
    isRotate = false;
    // The needle's angles lie half a turn from the target's: a target at 20 means an aim of 200,
    // so a needle stopped at 195 is on target. With targets from -40 to 40 the aim runs from 140
    // to 220.
    const float aim = perfectAngle + 180;
    const int result = GetResultIndex(needleAngle_, aim);
    static constexpr const char* kResults[] = {"   0", "   1", "   2"};
    Log::Info("rarevuv      _perfectAngle:{0}      angle:{1}{2}", aim, needleAngle_, kResults[result]);
    // Has to precede the trigger, because OnEventHuntingAttack takes the result, the damage and
    // the doubling from the shared data.
    DealDataFake(result);
    EventCenter::Trigger(Events::EVT_RAREVUV_HUNTING_ATTACK);
}

void RarevuvHuntingGame::DealDataFake(int result) {
    data->hitValue = HitValueOf(result);
    data->isDouble = Random::Range(0.0f, 1.0f) < kDoubleChance;
    if (data->isDouble) data->hitValue *= 2;
    data->attackType = result;
    // Wraps with the series: the tenth shot takes 9 back to 0, in step with attackLeftCount
    // reaching 0.
    data->hitTimes = (data->hitTimes + 1) % kShotsPerSeries;
    data->totalBlood = GameRarevuvData::kFullBlood;
    // Uses the doubled value: a doubled shot on target takes 3000, so 10000 becomes 7000. The
    // result may fall below 0; the death checks allow for it and DealBloodSlider shows 0.
    data->leftBlood -= data->hitValue;
}

Routine RarevuvHuntingGame::AfterShot() {
    if (centerAni) centerAni->Restart("rarevuv_huntinggame_center_disappare");
    co_await Seconds(kResolveSeconds);
    Show(needlePrefactEffect, false);
    // After a killing shot the button stays hidden. DeadDie refills leftBlood only at 4.5 seconds,
    // well after this test at 2, so the refill does not bring it back.
    if (data->leftBlood > 0) {
        Show(attackBtn, true);
        canAttack = true;
    }
}

void RarevuvHuntingGame::OnEventHuntingAttack() {
    DealCounter();
    if (effectAni) effectAni->Restart("Play");
    if (huntResultTitleAni) huntResultTitleAni->Restart("show");
    for (size_t i = 0; i < prompting_images.size(); ++i) {
        // The pictures are ordered by result, so index 2 is the one for a shot on target.
        Show(prompting_images[i], static_cast<int>(i) == data->attackType);
    }
    cannonSpine->SetAnimation(0, "launch", false);
    // Queued behind the launch on the same track, so the cannon returns to its looping stand when
    // the launch ends.
    cannonSpine->AddAnimation(0, "Stand", true);
    Show(cannonEffectGo, true);
    Show(doubleImage, data->isDouble);
    InitCannonEffect();
    // Fixed now and handed to the routine, since a message may change leftBlood while the routine
    // waits.
    const bool dies = data->leftBlood < 1;
    StartRoutine(ShowShot(dies));
}

void RarevuvHuntingGame::DealCounter() {
    attackLeftCount = std::max(attackLeftCount - 1, 0);
    attackCounterText->text = std::to_string(attackLeftCount);
    // Each shot shown costs one item. The count is read again right after, so the number is right
    // without waiting for the item event.
    HandlerPlayerProperty::inst()->SubtractItem(data->itemId, 1);
    RefreshCompass();
}

Routine RarevuvHuntingGame::ShowShot(bool dies) {
    co_await Seconds(1);
    PlayAttackTextEffect();
    Audio::PlayEffect("rarevuv_dazhong");
    co_await Seconds(0.1);
    if (dies) {
        sharkSpine->SetAnimation(0, "shoushang_2", false);
        const Ref<Node> shark = sharkSpine->GetNode();
        // Both actions run together for two seconds from the hit at 1.1, so the shark is gone by
        // 3.1 seconds, before the rewards open at 4.5.
        RunAction(shark, GAction::Spawn(GAction::RotateBy(2, 760), GAction::ScaleTo(2, 0, 0, 1)));
    } else {
        sharkSpine->SetAnimation(0, "shoushang_1", false);
        sharkSpine->AddAnimation(0, "da_shayu", true);
    }
    DealBloodSlider();
    co_await Seconds(0.9);
    for (const Ref<Node>& image : prompting_images) Show(image, false);
    Show(cannonEffectGo, false);
    // The series is spent and the pirate lives: shots and blood go back to full and the failure
    // notice opens. A tenth shot that kills skips this, as its leftBlood is 0 or less.
    if (attackLeftCount == 0 && data->leftBlood > 0) {
        attackLeftCount = kShotsPerSeries;
        attackCounterText->text = std::to_string(attackLeftCount);
        data->leftBlood = data->totalBlood;
        DealBloodSlider();
        OnClickMessageFaildPanel();
        // Set by hand because the trailing bar moves downwards only and would otherwise stay below
        // the refilled top bar.
        bloodSliderBottomImage->fillAmount = 1;
    }
    if (!dies) co_return;
    co_await Seconds(kDeathSeconds - 2);
    DeadDie();
}

void RarevuvHuntingGame::PlayAttackTextEffect() {
    if (attackBloodAni) {
        attackBloodAni->Restart(data->isDouble ? "rarevuv_huntinggame_attack_blood_double"
                                               : "rarevuv_huntinggame_attack_blood");
    }
    // hitValue already includes the doubling, so it is printed as it stands.
    attackBloodText->text = "-" + std::to_string(data->hitValue);
}

void RarevuvHuntingGame::InitCannonEffect() {
    for (size_t i = 0; i < bullets.size(); ++i) Show(bullets[i], static_cast<int>(i) == data->attackType);
    // Doubling outranks the aim: a doubled miss shows explosion 2, a plain shot on target 1 and
    // any other 0, while the bullet above still follows the aim.
    const size_t explosion = data->isDouble ? 2 : data->attackType == 2 ? 1 : 0;
    for (size_t i = 0; i < explodeEffects.size(); ++i) Show(explodeEffects[i], i == explosion);
}

void RarevuvHuntingGame::DeadDie() {
    const Ref<Node> panel = Asset::LoadPrefab(GetNode(), RarevuvMain::kBundle, "rarevuv_reward");
    const Ref<RarevuvReward> reward = panel->Get<RarevuvReward>();
    reward->InitItem(data->rewardItems);
    if (const Ref<Button> close = reward->closeBtn ? reward->closeBtn->Get<Button>() : nullptr) {
        // Closing the rewards closes the whole hunt, since this window's node is destroyed and not
        // just the panel.
        close->onClick.Add({this, [this] { Destroy(GetNode()); }});
    }
    data->isOver = true;
    // The shared data outlives the window, so the blood is refilled here and the pirate is marked
    // as over.
    data->leftBlood = GameRarevuvData::kFullBlood;
}

// The bar and the number stop at 0, whatever a last shot took beyond it.
void RarevuvHuntingGame::DealBloodSlider() {
    const int left = std::max(data->leftBlood, 0);
    bloodText->text = Format("{0}/{1}", left, data->totalBlood);
    const float total = static_cast<float>(std::max(data->totalBlood, 1));
    // Moves the top bar at once, to 0.7 for 7000 of 10000; the bottom bar is left behind for
    // DealBloodSliderBottom to bring down.
    bloodSliderTopImage->fillAmount = std::clamp(static_cast<float>(left) / total, 0.0f, 1.0f);
}

void RarevuvHuntingGame::RefreshCompass() {
    compass_text->text = std::to_string(HandlerPlayerProperty::inst()->GetItemCount(data->itemId));
}

void RarevuvHuntingGame::OnClickPanelAppare(int panel) {
    // The index comes from the caller and the list of panels is optional, so a number without a
    // panel does nothing.
    if (panel < 0 || panel >= static_cast<int>(panels.size())) return;
    Show(panels[panel], true);
    Audio::PlayEffect("window_show");
}

void RarevuvHuntingGame::OnClickPanelDisappare(int panel) {
    if (panel < 0 || panel >= static_cast<int>(panels.size())) return;
    Audio::PlayEffect("window_hide");
    StartRoutine(RemovePanel(panels[panel]));
}

// The reference is taken by value, as the routine runs on after its caller has returned. It is
// tested again after the wait, since the panel may be gone by then.
Routine RarevuvHuntingGame::RemovePanel(Ref<Node> panel) {
    if (const Ref<Animator> animator = panel->Get<Animator>()) animator->Restart("corcair_huntinggame_panel_disappare");
    co_await Seconds(1);
    if (panel) panel->SetActive(false);
}

void RarevuvHuntingGame::OnClickGameDisappare() {
    Audio::PlayEffect("window_hide");
    Destroy(GetNode());
}

Ref<Node> RarevuvHuntingGame::PlaceClosable(const char* prefab, const char* closeButtons) {
    Audio::PlayEffect("window_show");
    const Ref<Node> placed = Asset::LoadPrefab(GetNode(), RarevuvMain::kBundle, prefab);
    // The button names come as one list split at commas, such as "stay,leave"; a name that is not
    // found, or has no Button, is passed over.
    for (const std::string& name : Split(closeButtons, ',')) {
        const Ref<Node> button = placed->FindDescendant(name);
        if (const Ref<Button> pressed = button ? button->Get<Button>() : nullptr) {
            // The handler holds its own copy of the reference, because it runs long after this
            // method has returned.
            pressed->onClick.Add({placed, [placed] {
                                      Audio::PlayEffect("window_hide");
                                      Destroy(placed);
                                  }});
        }
    }
    return placed;
}

void RarevuvHuntingGame::OnClickRolePanel() { PlaceClosable("rarevuv_rule_hunting", "ok"); }

// Both buttons close just the notice, so "leave" does not end the hunt here, unlike in
// OnClickMessageItemPanel.
void RarevuvHuntingGame::OnClickMessageFaildPanel() { PlaceClosable("rarevuv_message_faild", "stay,leave"); }

void RarevuvHuntingGame::OnClickMessageItemPanel() {
    // Just "stay" is given as a closing button; "leave" gets its own handler below, which destroys
    // the hunting window itself.
    const Ref<Node> message = PlaceClosable("rarevuv_message_lessitem", "stay");
    if (const Ref<Node> leave = message->FindDescendant("leave")) {
        if (const Ref<Button> button = leave->Get<Button>()) {
            button->onClick.Add({this, [this] {
                                     Audio::PlayEffect("window_hide");
                                     Destroy(GetNode());
                                 }});
        }
    }
}

}  // namespace Fish
