/*
 * Runs the free coins: a timed claim, a die and a roulette. A claim goes to the server, and its
 * reply is copied into the shared model, turned into a reward list and announced by an event. On
 * that event timed coins show their reward at once, while the other two open a popup that plays
 * from the model and shows the reward after a delay. The tiles change state only on info messages,
 * so each accepted claim is followed by a new info request. The Warcraft popups reuse the same
 * parts but get their figures from OpenWarcraftGame.
 */
#include "plugin/activities/gifts/free_coin/free_coin.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/free_coin_records.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/gift_requests.h"

namespace Fish {
namespace {

constexpr char kBundle[] = "ui_activity_daily_free_coin";
constexpr char kMusic[] = "activity_free_coin_bgm";
constexpr int kBigDigits = 15, kTileDigits = 9;
// A tile is ready when its counter is above its number here, not when it reaches it.
constexpr int kDiceFull = 4, kRouletteFull = 3;
constexpr float kUnlockSeconds = 1, kEndSeconds = 1;
// Seconds on the popup's own clock, which starts when its data has been set.
constexpr float kRouletteStartsAt = 10;
/// The refusal of a claim that has been taken already today.
constexpr int kTakenToday = 6;

ActivityFreeCoin& Model() { return *ActivityFreeCoin::inst(); }

// The tiles read the model as soon as the event reaches them, so the fields are filled before it
// is sent.
void OnMsgFreeCoinGetInfo(const MsgFreeCoinGetInfo& record) {
    ActivityFreeCoin& coins = Model();
    coins.coinSeconds = record.freeCoinCounter;
    coins.rouletteCounter = record.rouletteCounter;
    coins.diceCounter = record.diceCounter;
    coins.coinGain = record.freeCoinGain;
    EventCenter::Trigger(Events::EVT_FREE_COIN_INFO);
}

// Handles the replies for all three kinds of claim; the listeners tell them apart by the type
// stored in the model.
void OnMsgFreeCoinReward(const MsgFreeCoinReward& record) {
    if (record.code == kTakenToday) return MessageBox::Inst()->Show(Config::Str("string_mianfeijinbitishi"));
    // Any other refusal leaves the model as it was and sends no event, so nothing opens.
    if (record.code != 0) return;
    ActivityFreeCoin& coins = Model();
    coins.type = record.type;
    // The artifact's part is taken out of the gain on show, and SetReward adds it again for the
    // payout. Of 1200 with 200 from the artifact, the popup shows 1000 and the reward is 1200.
    coins.gain = record.gain - record.artifactChip;
    coins.vipLevel = record.vipLevel;
    coins.vipReward = record.vipReward;
    coins.baseChip = record.baseChip;
    coins.factor = record.factor;
    coins.msgArtifactAddition = record.artifactItem;
    coins.artifactChip = record.artifactChip;
    // Has to come after gain and artifactChip are set, as it adds them up, and before the hold
    // below, which needs the finished list.
    coins.SetReward();
    // The server's next balance holds the gold already; it shows when the reward popup does.
    HandlerPlayerProperty::inst()->HoldUntilCredited(coins.rewards);
    EventCenter::Trigger(Events::EVT_FREE_COIN_REWARD);
}

void EndMusic() { EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_END, std::string(kMusic)); }

// Shows the one frame whose index is the level. A level outside the list hides them all and is
// logged, which is also what happens with an empty list.
void ShowVipFrame(const std::vector<Ref<Node>>& frames, int level) {
    for (int i = 0; i < std::ssize(frames); ++i) frames[i]->SetActive(i == level);
    if (level < 0 || level >= std::ssize(frames)) Log::Warning("No VIP frame for level {0}", level);
}

}  // namespace

// The model.

void ActivityFreeCoin::Describe(Class<ActivityFreeCoin>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("coinSeconds", &ActivityFreeCoin::coinSeconds)
        .RuntimeField("rouletteCounter", &ActivityFreeCoin::rouletteCounter)
        .RuntimeField("diceCounter", &ActivityFreeCoin::diceCounter)
        .RuntimeField("coinGain", &ActivityFreeCoin::coinGain)
        .RuntimeField("type", &ActivityFreeCoin::type)
        .RuntimeField("gain", &ActivityFreeCoin::gain)
        .RuntimeField("factor", &ActivityFreeCoin::factor)
        .Method("SetReward", &ActivityFreeCoin::SetReward);
}

const std::shared_ptr<ActivityFreeCoin>& ActivityFreeCoin::inst() {
    static const auto coins = std::make_shared<ActivityFreeCoin>();
    return coins;
}

// Clears the list first, because the model lives on from one claim to the next. The sum is taken
// in 64 bits.
void ActivityFreeCoin::SetReward() {
    rewards.clear();
    rewards.emplace_back(ItemId::kGold, int64_t{artifactChip} + gain);
}

// The multiplier picks a pair of sectors, and the coin one of the pair.
int RouletteSector(int multiplier, int coin) {
    // A coin of 0 takes the first sector and any other value the second, so equal multipliers can
    // stop at different places: 5 ends at sector 9 or 3. The cases below use each of the sectors 0
    // to 15 once; a change has to keep them in step with the wheel's picture.
    const auto pair = [coin](int a, int b) { return coin == 0 ? a : b; };
    switch (multiplier) {
        case 1: return pair(6, 11);
        case 2: return pair(2, 14);
        case 3: return pair(5, 10);
        case 4: return pair(1, 13);
        case 5: return pair(9, 3);
        case 10: return pair(4, 12);
        case 20: return pair(7, 15);
        // This multiplier and the next have one sector each, so the coin makes no difference.
        case 40: return 0;
        case 100: return 8;
        // A multiplier without a case falls back to sector 1, which also serves 4.
        default: return 1;
    }
}

// The panel.

void FreeCoinMain::Describe(Class<FreeCoinMain>& c) { c.OptionalField("meshRenderers", &FreeCoinMain::meshRenderers); }

// The request brings the info event that fills the tiles. The meshes are put on the popup layer in
// code, and empty entries of the optional list are skipped.
void FreeCoinMain::OnStart() {
    NetSender::FreeCoinInfo();
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (!renderer) continue;
        renderer->sortingLayer = SortingLayer::Popup;
        renderer->sortingOrder = 0;
    }
}

void FreeCoinMain::OnEnable() {
    EventCenter::Listen(Events::EVT_FREE_COIN_INFO, {this, &FreeCoinMain::Nothing});
    EventCenter::Listen(Events::EVT_FREE_COIN_REWARD, {this, &FreeCoinMain::OnReward});
}

void FreeCoinMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_FREE_COIN_INFO, {this, &FreeCoinMain::Nothing});
    EventCenter::Ignore(Events::EVT_FREE_COIN_REWARD, {this, &FreeCoinMain::OnReward});
}

// Leaves timed coins to FreeCoinMoney, which hears the same event. For the other two it opens the
// popup, asks for new counters for the tiles behind it and starts the music, which the popup's End
// stops again.
void FreeCoinMain::OnReward() {
    const int type = Model().type;
    if (type != ActivityFreeCoin::kDice && type != ActivityFreeCoin::kRoulette) return;
    UIPopup::Load(kBundle, type == ActivityFreeCoin::kDice ? "dice" : "roulette", false);
    NetSender::FreeCoinInfo();
    EventCenter::Trigger(Events::SPECIAL_GAME_MUSIC_BGN, std::string(kMusic));
}

// The timed coins.

void FreeCoinMoney::Describe(Class<FreeCoinMoney>& c) {
    c.Field("btnGo", &FreeCoinMoney::btnGo)
        .Field("counterGo", &FreeCoinMoney::counterGo)
        .Field("secondsText", &FreeCoinMoney::secondsText)
        .Field("gainText", &FreeCoinMoney::gainText)
        .RuntimeField("seconds", &FreeCoinMoney::seconds)
        .RuntimeField("alreadyGetInfo", &FreeCoinMoney::alreadyGetInfo)
        .Method("OnBtnGet", &FreeCoinMoney::OnBtnGet);
}

void FreeCoinMoney::OnEnable() {
    EventCenter::Listen(Events::EVT_FREE_COIN_INFO, {this, &FreeCoinMoney::OnInfo});
    EventCenter::Listen(Events::EVT_FREE_COIN_REWARD, {this, &FreeCoinMoney::OnReward});
}

void FreeCoinMoney::OnDisable() {
    EventCenter::Ignore(Events::EVT_FREE_COIN_INFO, {this, &FreeCoinMoney::OnInfo});
    EventCenter::Ignore(Events::EVT_FREE_COIN_REWARD, {this, &FreeCoinMoney::OnReward});
}

// Takes the server's time as the new start of the local countdown, so any drift is corrected with
// each info message.
void FreeCoinMoney::OnInfo() {
    seconds = static_cast<float>(Model().coinSeconds);
    gainText->text = Utils::MoneyFormat(Model().coinGain, kTileDigits);
    const bool ready = seconds == 0;
    btnGo->SetActive(ready);
    counterGo->SetActive(!ready);
    // Arms the single request that OnUpdate sends when this countdown runs out. When the coins are
    // ready the flag is left alone, so a tile that waits for a press doesn't ask the server again
    // in every frame.
    if (!ready) alreadyGetInfo = false;
}

// Counts down locally between messages. Reaching zero doesn't make the tile ready; it only asks
// the server once, and OnInfo shows the button when the answer says 0.
void FreeCoinMoney::OnUpdate() {
    if (seconds <= 0) {
        if (!std::exchange(alreadyGetInfo, true)) NetSender::FreeCoinInfo();
        return;
    }
    seconds -= FrameClock::Delta();
    secondsText->text = FormatSeconds(static_cast<int>(seconds));
}

// For 3725 seconds the hours are 1, the minutes 62 - 60 = 2 and the seconds 5, which reads "01 :
// 02 : 05". Hours aren't wrapped at 24.
std::string FreeCoinMoney::FormatSeconds(int total) {
    const int hours = total / 3600, minutes = total / 60 - 60 * hours, secs = total % 60;
    const auto part = [](int value) { return value < 10 ? Format("0{0}", value) : std::to_string(value); };
    return Format("{0} : {1} : {2}", part(hours), part(minutes), part(secs));
}

void FreeCoinMoney::OnBtnGet() { NetSender::FreeCoinGet(ActivityFreeCoin::kCoins); }

// Passes over the replies for the dice and the roulette, which come by the same event. The info
// request starts the next countdown.
void FreeCoinMoney::OnReward() {
    if (Model().type != ActivityFreeCoin::kCoins) return;
    NetSender::FreeCoinInfo();
    GameReward::Inst().ShowReward(Model().rewards, Model().msgArtifactAddition, true);
}

// The dice and the roulette tiles.

void FreeCoinDrawTile::Describe(Class<FreeCoinDrawTile>& c) {
    c.Field("btnGo", &FreeCoinDrawTile::btnGo)
        .Field("counterGo", &FreeCoinDrawTile::counterGo)
        .Field("countersGo", &FreeCoinDrawTile::countersGo);
}

void FreeCoinDrawTile::OnEnable() {
    EventCenter::Listen(Events::EVT_FREE_COIN_INFO, {this, &FreeCoinDrawTile::OnInfo});
}

void FreeCoinDrawTile::OnDisable() {
    EventCenter::Ignore(Events::EVT_FREE_COIN_INFO, {this, &FreeCoinDrawTile::OnInfo});
}

// Shows either the button or the row of markers. With `full` at 4, a counter of 5 shows the
// button, while a counter of 3 lights the first three markers and turns the rest off. The markers
// aren't touched when the tile is ready, as they are hidden then.
void FreeCoinDrawTile::Show(int counter, int full) {
    const bool ready = counter > full;
    btnGo->SetActive(ready);
    counterGo->SetActive(!ready);
    if (ready) return;
    for (int i = 0; i < std::ssize(countersGo); ++i) countersGo[i]->SetActive(i < counter);
}

// Locks the other tiles' buttons for a second, so that a different claim isn't sent right behind
// this one. The lock ends by time and doesn't wait for the reply.
void FreeCoinDrawTile::Claim(int kind, const std::vector<Ref<Button>>& others) {
    NetSender::FreeCoinGet(kind);
    for (const Ref<Button>& button : others) button->interactable = false;
    // The callback keeps its own copy of the list, since the caller's is gone by the time it runs.
    // A button may have been destroyed in that second too, hence the test before it is unlocked.
    RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kUnlockSeconds),
                                           GAction::CallFunc({this, [others] {
                                                                  for (const Ref<Button>& button : others)
                                                                      if (button) button->interactable = true;
                                                              }})));
}

void FreeCoinDice::Describe(Class<FreeCoinDice>& c) {
    c.Base<FreeCoinDrawTile>()
        .Field("rouletteBtn", &FreeCoinDice::rouletteBtn)
        .Field("moneyBtn", &FreeCoinDice::moneyBtn)
        .Method("OnBtnGet", &FreeCoinDice::OnBtnGet);
}

void FreeCoinDice::OnInfo() { Show(Model().diceCounter, kDiceFull); }

void FreeCoinDice::OnBtnGet() { Claim(ActivityFreeCoin::kDice, {rouletteBtn, moneyBtn}); }

void FreeCoinRoulette::Describe(Class<FreeCoinRoulette>& c) {
    c.Base<FreeCoinDrawTile>()
        .Field("diceButton", &FreeCoinRoulette::diceButton)
        .Field("moneyButton", &FreeCoinRoulette::moneyButton)
        .OptionalField("rouletteUIGo", &FreeCoinRoulette::rouletteUIGo)
        .Method("OnBtnGet", &FreeCoinRoulette::OnBtnGet);
}

void FreeCoinRoulette::OnInfo() { Show(Model().rouletteCounter, kRouletteFull); }

void FreeCoinRoulette::OnEnable() {
    // The base listens for the info event that drives the counter; without this call the tile
    // would never change. OnDisable mirrors it.
    FreeCoinDrawTile::OnEnable();
    EventCenter::Listen(Events::EVT_FREE_COIN_REWARD, {this, &FreeCoinRoulette::OnEventReward});
}

void FreeCoinRoulette::OnDisable() {
    FreeCoinDrawTile::OnDisable();
    EventCenter::Ignore(Events::EVT_FREE_COIN_REWARD, {this, &FreeCoinRoulette::OnEventReward});
}

void FreeCoinRoulette::OnEventReward() { Log::Debug("OnEventReward_Roulette"); }

void FreeCoinRoulette::OnBtnGet() { Claim(ActivityFreeCoin::kRoulette, {diceButton, moneyButton}); }

void WarcraftFreeCoinRoulette::Describe(Class<WarcraftFreeCoinRoulette>& c) { c.Base<FreeCoinRoulette>(); }

// The die.

void DiceController::Describe(Class<DiceController>& c) {
    c.Field("diceGo", &DiceController::diceGo)
        .Field("shadow", &DiceController::shadow)
        .Field("topFace", &DiceController::topFace)
        .Method("SetAngel", &DiceController::SetAngel)
        .Method("ShadowScaleFlash", &DiceController::ShadowScaleFlash);
}

void DiceController::OnCreate() { StartRoutine(Sounds()); }

// The sounds follow fixed times from the die's creation, at 1.9 and 9.9 seconds, and not the
// animation itself, so a change in the animation's length means a change here.
Routine DiceController::Sounds() {
    co_await Seconds(1.9);
    Audio::PlayEffect("activity_free_coin_dice");
    co_await Seconds(8);
    Audio::PlayEffect("activity_free_coin_roulette_over");
}

// Set in world space in each frame, so the shadow keeps its offset and doesn't swing round with
// the die's own turn.
void DiceController::OnUpdate() { shadow->SetWorldPosition(diceGo->WorldPosition() + Vec3{-0.5f, -0.5f, 1}); }

// Gives the turn that brings a number up. 1 has no case of its own: it shares the default with
// every number outside 2 to 6.
Vec3 DiceController::GetEularAngle(int num) {
    switch (num) {
        case 2: return {90, 0, 0};
        case 3: return {180, 0, 270};
        case 4: return {180, 0, 90};
        case 5: return {270, 0, 0};
        case 6: return {0, 0, 0};
        default: return {180, 0, 0};
    }
}

// The die is seen from above, and the table is drawn flat: the face that the turn brings up is shown on top.
void DiceController::SetAngel(int num) {
    diceGo->SetLocalEuler(GetEularAngle(num));
    for (const Ref<Node>& face : diceGo->Children()) {
        const Ref<Image> image = face->Get<Image>();
        // A face looks along its local -z, so the upper one is that whose direction points up in
        // the world after the turn. The limit of 0.5 accepts a tilt of up to 60 degrees. The die
        // has to be turned before this test, or it would find the old face.
        if (image && topFace && (face->WorldRotation() * Vec3{0, 0, -1}).y > 0.5f) topFace->sprite = image->sprite;
    }
}

void DiceController::ShadowScaleFlash() { StartRoutine(Shrink()); }

// After 6.267 seconds the shadow shrinks to nine tenths in x and y, over 0.9 seconds.
Routine DiceController::Shrink() {
    co_await Seconds(6.267);
    RunAction(shadow, GAction::ScaleBy(0.9f, 0.9f, 0.9f, 1));
}

// The roulette.

void RouletteController::Describe(Class<RouletteController>& c) {
    c.Field("startBtn", &RouletteController::startBtn)
        .Field("turntableTran", &RouletteController::turntableTran)
        .Field("needleTran", &RouletteController::needleTran)
        .Field("angleInterval", &RouletteController::angleInterval)
        .Field("rotateTime", &RouletteController::rotateTime)
        .Field("TurnNum", &RouletteController::TurnNum)
        .Field("bottomPanelGo", &RouletteController::bottomPanelGo)
        .Field("finishEffect", &RouletteController::finishEffect)
        .Field("startEffect", &RouletteController::startEffect)
        .Field("BtnEffectGo", &RouletteController::BtnEffectGo)
        .Field("BtnNormalGo", &RouletteController::BtnNormalGo)
        .RuntimeField("isStart", &RouletteController::isStart)
        .RuntimeField("destAngle", &RouletteController::destAngle)
        .RuntimeField("needleCounter", &RouletteController::needleCounter)
        .Method("OnStartRotate", &RouletteController::OnStartRotate);
}

void RouletteController::OnCreate() { Audio::PlayEffect("activity_free_coin_roulette_appare"); }

void RouletteController::OnStartRotate(int index) { OnStartRotateEffect(index); }

// Plays the button's part before the wheel moves: 0.3 + 0.2 seconds of scaling, the start effect,
// then a pause of 0.8, so the panel starts 1.3 seconds after this call. The index is only passed
// along.
void RouletteController::OnStartRotateEffect(int index) {
    BtnEffectGo->SetActive(false);
    BtnNormalGo->SetActive(true);
    RunAction(BtnNormalGo, GAction::Sequence(GAction::ScaleTo(0.3f, 0.7f, 0.7f, 1), GAction::ScaleTo(0.2f, 1, 1, 1),
                                             GAction::CallFunc({this, [this] { startEffect->SetActive(true); }}),
                                             GAction::DelayTime(0.8f),
                                             GAction::CallFunc({this, [this, index] { OnStartRotatePanel(index); }})));
}

void RouletteController::OnStartRotatePanel(int index) {
    destAngle = {0, 0, CalcStopAngle(index)};
    startBtn->interactable = false;
    // Swings the wheel 20 degrees out and back within 0.6 seconds, which leaves it where it was.
    // isStart is set only after that, because OnUpdate writes the wheel's absolute angle and would
    // overrule the swing.
    RunAction(turntableTran, GAction::Sequence(GAction::RotateBy(0.4f, 20)->Ease(EaseType::QuadOut),
                                               GAction::RotateBy(0.2f, -20)->Ease(EaseType::QuadIn),
                                               GAction::CallFunc({this, [this] { isStart = true; }})));
    Audio::PlayEffect("activity_free_coin_roulette_rotate");
}

// Drives the spin frame by frame while isStart is set. The check against rotateTime comes before
// the angle is worked out, so the progress passed to CalcAngleSlerp doesn't go above 1.
void RouletteController::OnUpdate() {
    if (!isStart) return;
    timer += FrameClock::Delta();
    if (timer > rotateTime) {
        isStart = false;
        timer = 0;
        needleCounter = 0;
        return OnFinishRotateEffect();
    }
    const float a = CalcAngleSlerp(timer / rotateTime);
    // Runs from 180 degrees to the stop angle as `a` goes from 0 to 1. With a stop angle of -1800,
    // an `a` of 0.5 gives 180 - 1980 * 0.5 = -810 for the wheel, and the needle gets 900 as its
    // distance.
    turntableTran->SetLocalEuler({0, 0, 180 + (destAngle.z - 180) * a});
    CalcNeedleRotate(a * -destAngle.z);
}

// Makes the needle jump and fall back as the wheel passes under it. `p` is the distance turned so
// far and `d` what was added since the last call, so a fast wheel throws the needle higher and
// also pulls it back faster.
void RouletteController::CalcNeedleRotate(float p) {
    const float d = p - preNeedleAngle;
    // The marks lie at 0.45, 1.45, 2.45 intervals and so on, and one call passes at most one of
    // them. A step of 4 degrees throws the needle to the root of 1600, which is 40, and the lines
    // below take 4 off again in the same call. The maximum keeps a negative step out of the root.
    if (p >= angleInterval * (static_cast<float>(needleCounter) + 0.45f)) {
        ++needleCounter;
        needleTran->SetLocalEuler({0, 0, std::sqrt(std::max(0.0f, 400 * d))});
    }
    // Brings the angle into 0 to 360 first. A needle that has fallen just below zero then reads as
    // nearly 360, fails the test and rests until the next jump.
    float needle = std::fmod(needleTran->LocalEuler().z, 360.0f);
    if (needle < 0) needle += 360;
    if (needle >= 0 && needle <= 180) needleTran->SetLocalEuler({0, 0, needle - d});
    preNeedleAngle = p;
}

void RouletteController::OnFinishRotateEffect() {
    finishEffect->SetActive(true);
    StartRoutine(Finish());
}

// The bottom panel with the figures appears a second after the finish effect, together with the
// closing sound.
Routine RouletteController::Finish() {
    co_await Seconds(1);
    Audio::PlayEffect("activity_free_coin_roulette_over");
    bottomPanelGo->SetActive(true);
}

void WarcraftRouletteController::Describe(Class<WarcraftRouletteController>& c) { c.Base<RouletteController>(); }

// The dice popup.

void FreeCoinDiceSetData::Describe(Class<FreeCoinDiceSetData>& c) {
    c.Field("textBase", &FreeCoinDiceSetData::textBase)
        .Field("textDice", &FreeCoinDiceSetData::textDice)
        .Field("textVip", &FreeCoinDiceSetData::textVip)
        .Field("textGain", &FreeCoinDiceSetData::textGain)
        .OptionalField("vipFrames", &FreeCoinDiceSetData::vipFrames)
        .Field("diceController", &FreeCoinDiceSetData::diceController)
        .Field("animation_bg", &FreeCoinDiceSetData::animation_bg)
        .Field("animation_bottom", &FreeCoinDiceSetData::animation_bottom)
        .Field("delayTime", &FreeCoinDiceSetData::delayTime)
        .RuntimeField("timer", &FreeCoinDiceSetData::timer)
        .RuntimeField("isTiming", &FreeCoinDiceSetData::isTiming);
}

// Relies on the model being filled before the popup is loaded, as OnMsgFreeCoinReward does. The
// factor is both the number in the text and the face that the die shows. Setting isTiming starts
// the clock in OnUpdate.
void FreeCoinDiceSetData::OnStart() {
    const ActivityFreeCoin& coins = Model();
    textBase->text = Utils::MoneyFormat(coins.baseChip, kBigDigits);
    textDice->text = Utils::MoneyFormat(coins.factor, kBigDigits);
    textVip->text = Utils::MoneyFormat(coins.vipReward, kBigDigits);
    textGain->text = Utils::MoneyFormat(coins.gain, kBigDigits);
    ShowVipFrame(vipFrames, coins.vipLevel);
    diceController->SetAngel(coins.factor);
    isTiming = true;
}

// isTiming is cleared before the reward is given, so later frames can't give it again.
void FreeCoinDiceSetData::OnUpdate() {
    if (!isTiming) return;
    timer += FrameClock::Delta();
    if (timer <= delayTime) return;
    isTiming = false;
    GetReward();
}

// The closing animations and the reward start together; the popup's node stays for kEndSeconds so
// that they can play out.
void FreeCoinDiceSetData::GetReward() {
    EndEffect();
    ShowReward();
}

void FreeCoinDiceSetData::ShowReward() {
    GameReward::Inst().ShowReward(Model().rewards, Model().msgArtifactAddition, true);
}

void FreeCoinDiceSetData::EndEffect() {
    animation_bg->Play("free_coin_dice_bg_end");
    animation_bottom->Play("free_coin_bottom_panel_dice_end");
    StartRoutine(End());
}

// Destroying the node comes last: the routine belongs to it, and the music has to be told to end
// first.
Routine FreeCoinDiceSetData::End() {
    co_await Seconds(kEndSeconds);
    EndMusic();
    Destroy(GetNode());
}

// The roulette popup.

void FreeCoinRouletteSetData::Describe(Class<FreeCoinRouletteSetData>& c) {
    c.Field("textBase", &FreeCoinRouletteSetData::textBase)
        .Field("textVip", &FreeCoinRouletteSetData::textVip)
        .Field("textGain", &FreeCoinRouletteSetData::textGain)
        .Field("textBaseReward", &FreeCoinRouletteSetData::textBaseReward)
        .OptionalField("startButton", &FreeCoinRouletteSetData::startButton)
        .OptionalField("vipFrames", &FreeCoinRouletteSetData::vipFrames)
        .Field("rouletteController", &FreeCoinRouletteSetData::rouletteController)
        .Field("animationRoulette", &FreeCoinRouletteSetData::animationRoulette)
        .Field("animationBottom", &FreeCoinRouletteSetData::animationBottom)
        .Field("delayTime", &FreeCoinRouletteSetData::delayTime)
        .RuntimeField("timer", &FreeCoinRouletteSetData::timer)
        .RuntimeField("isTiming", &FreeCoinRouletteSetData::isTiming)
        .RuntimeField("isStart", &FreeCoinRouletteSetData::isStart);
}

// textBase holds the product and textBaseReward the bare base: 500 with a factor of 20 shows 10000
// and 500. The product is taken in 64 bits.
void FreeCoinRouletteSetData::OnStart() {
    const ActivityFreeCoin& coins = Model();
    textBase->text = Utils::MoneyFormat(int64_t{coins.baseChip} * coins.factor, kBigDigits);
    textVip->text = Utils::MoneyFormat(coins.vipReward, kBigDigits);
    textGain->text = Utils::MoneyFormat(coins.gain, kBigDigits);
    textBaseReward->text = Utils::MoneyFormat(coins.baseChip, kBigDigits);
    ShowVipFrame(vipFrames, coins.vipLevel);
    isTiming = true;
}

int FreeCoinRouletteSetData::Factor() const { return Model().factor; }

int FreeCoinRouletteSetData::GetIndex(int multiplier) { return RouletteSector(multiplier, Random::Range(0, 2)); }

// One clock times two steps: the wheel starts after ten seconds and the reward comes after
// delayTime. For the wheel to stop first, delayTime has to be more than 10 + 1.3 + 0.6 seconds and
// rotateTime together. isStart keeps the later frames from starting the wheel again.
void FreeCoinRouletteSetData::OnUpdate() {
    if (!isTiming) return;
    timer += FrameClock::Delta();
    if (timer > kRouletteStartsAt && !isStart) StartRotate();
    if (timer <= delayTime) return;
    isTiming = false;
    GetReward();
}

void FreeCoinRouletteSetData::StartRotate() {
    rouletteController->OnStartRotate(GetIndex(Factor()));
    isStart = true;
}

void FreeCoinRouletteSetData::GetReward() {
    EndEffect();
    ShowReward();
}

void FreeCoinRouletteSetData::ShowReward() {
    GameReward::Inst().ShowReward(Model().rewards, Model().msgArtifactAddition, true);
}

void FreeCoinRouletteSetData::EndEffect() {
    animationRoulette->Play("free_coin_roulette_end");
    animationBottom->Play("free_coin_bottom_panel_roulette_end");
    StartRoutine(End());
}

// Ends as the dice popup does, with the music stopped before the node goes.
Routine FreeCoinRouletteSetData::End() {
    co_await Seconds(kEndSeconds);
    EndMusic();
    Destroy(GetNode());
}

// The themed skin.

void WarcraftDiceSetData::Describe(Class<WarcraftDiceSetData>& c) {
    c.Base<FreeCoinDiceSetData>().Method("Init", &WarcraftDiceSetData::Init);
}

// Does for the themed dice what the model does for the plain ones: the figures come from the
// caller, and the reward list is built here from their product. There is no VIP part, so its text
// is emptied.
void WarcraftDiceSetData::Init(int dice, int base) {
    diceNum = dice;
    baseNum = base;
    gain = dice * base;
    rewards = {MsgGiftItem(ItemId::kGold, gain)};
    textBase->text = Utils::MoneyFormat(base, kBigDigits);
    textDice->text = Utils::MoneyFormat(dice, kBigDigits);
    textVip->text = "";
    textGain->text = Utils::MoneyFormat(gain, kBigDigits);
    // A dice number of 50 is shown as the face of 1, and the others are passed on as they are.
    // Init(50, 200) shows 50 in the text, turns up a 1 and gives 10000.
    diceController->SetAngel(dice == 50 ? 1 : dice);
    isTiming = true;
}

// Pays the list that Init built instead of the model's, without an artifact addition.
void WarcraftDiceSetData::ShowReward() { GameReward::Inst().ShowReward(rewards, std::nullopt, true); }

void WarcraftFreeCoinRouletteSetData::Describe(Class<WarcraftFreeCoinRouletteSetData>& c) {
    c.Base<FreeCoinRouletteSetData>().Method("InitData", &WarcraftFreeCoinRouletteSetData::InitData);
}

// Sets up the themed roulette from the caller's figures, with textVip showing the multiplier. A
// multiplier of 20 on a base of 500 gives a total of 10000, multiplied in 64 bits. The factor is
// kept for OnUpdate, which needs it to choose the sector.
void WarcraftFreeCoinRouletteSetData::InitData(int diceNum, int baseChip) {
    totalReward = int64_t{diceNum} * baseChip;
    factor = diceNum;
    textBase->text = Utils::MoneyFormat(baseChip, kTileDigits);
    textGain->text = Utils::MoneyFormat(totalReward, kTileDigits);
    textBaseReward->text = Utils::MoneyFormat(baseChip, 12);
    textVip->text = std::to_string(diceNum);
    rewards = {MsgGiftItem(ItemId::kGold, totalReward)};
    isTiming = true;
}

// Keeps the plain roulette's timing, but chooses the sector by the factor from InitData and not by
// the model's, which may belong to an earlier claim.
void WarcraftFreeCoinRouletteSetData::OnUpdate() {
    if (!isTiming) return;
    timer += FrameClock::Delta();
    if (timer > kRouletteStartsAt && !isStart) {
        rouletteController->OnStartRotateEffect(GetIndex(factor));
        isStart = true;
    }
    if (timer <= delayTime) return;
    isTiming = false;
    GetReward();
}

void WarcraftFreeCoinRouletteSetData::ShowReward() { GameReward::Inst().ShowReward(rewards, std::nullopt, true); }

void WarcraftMainCS::Describe(Class<WarcraftMainCS>& c) { c.Base<WindowBase>(); }

// Loads the popup and gives the figures to the component that it carries, looking for the dice
// first. If the popup doesn't load nothing happens, and one with neither component stays open
// without figures.
void OpenWarcraftGame(const std::string& bundle, const std::string& prefab, int diceNum, int baseChip) {
    const Ref<Node> popup = UIPopup::Load(bundle, prefab, false);
    if (!popup) return;
    if (const Ref<WarcraftDiceSetData> dice = popup->Get<WarcraftDiceSetData>()) return dice->Init(diceNum, baseChip);
    if (const Ref<WarcraftFreeCoinRouletteSetData> roulette = popup->Get<WarcraftFreeCoinRouletteSetData>())
        roulette->InitData(diceNum, baseChip);
}

// Registers the classes and then listens for the two messages that fill the model. A class that
// builds on another one in these lists stands after it.
void RegisterFreeCoin() {
    Register<ActivityFreeCoin, FreeCoinMain, FreeCoinMoney, FreeCoinDrawTile, FreeCoinDice, FreeCoinRoulette>();
    Register<WarcraftFreeCoinRoulette, DiceController, RouletteController, WarcraftRouletteController>();
    Register<FreeCoinDiceSetData, FreeCoinRouletteSetData, WarcraftDiceSetData, WarcraftFreeCoinRouletteSetData,
             WarcraftMainCS>();
    NetCenter::Listen(Messages::game_get_free_coin_info, OnMsgFreeCoinGetInfo);
    NetCenter::Listen(Messages::game_get_free_coin_rewards, OnMsgFreeCoinReward);
}

}  // namespace Fish
