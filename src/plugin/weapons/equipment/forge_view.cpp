/*
 * Runs the forge page from the stock check to the end of the effect. `InitData` copies the crystal
 * holdings and the cost of the next step into fields, and `OnBtnForge` judges a press by those
 * copies, so it relies on an earlier `InitData`. A press greys the button and sends a request; the
 * answer arrives as `EVT_WEAPON_FORGE`, which records the outcome in `isSuccess` and `info` and
 * starts a timed effect. The end of that effect reads both fields: a failure frees the button
 * there, while a success hands over to the animator and waits for `OnForgeSuccess`.
 */
#include "plugin/weapons/equipment/forge_view.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/room_list.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/config/config.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/cannon_records.h"
#include "plugin/net/requests/weapon_requests.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/weapons/cannons/weapon_base.h"
#include "plugin/weapons/equipment/cannon_preview.h"
#include "plugin/weapons/privilege/weapon_privilege.h"

namespace Fish {
namespace {

constexpr int kArenaRoom = 28010;
/// After a forge, the seconds before the privileges are read again.
constexpr float kPrivilegeDelay = 0.4f;
// The weapon whose present bonus is written as a fixed 0%, without using its forge row.
constexpr int kFirstForgedWeapon = 2136;
// One below `kDiamondsAStep`: a player with 19 diamonds sees the price in the short colour, a
// player with 20 does not trigger it.
constexpr int kFewDiamonds = 19;
constexpr float kToastSeconds = 2;
constexpr Color kShort = Color::Bytes(0xea, 0x32, 0x32);
// Where the forge label sits: at height 4 with raw crystals chosen, at height 15 without them.
constexpr Vec2 kLabelWithRaw{0, 4}, kLabelAlone{0, 15};
constexpr float kShakeStep = 0.04f;
constexpr int kShakeTimes = 9;

// A weapon id without a config row gives 0, so the labels show "0" instead of failing.
int Multiple(int weaponId) {
    const auto row = Config::GetWeapon(weaponId);
    return row ? row->multiple : 0;
}

void Toast(const std::string& text) { MessageTip::Inst()->Show(text, kToastSeconds); }

}  // namespace

// The string names stand apart from the C++ names: renaming a member leaves its entry here
// unchanged, and whatever looks it up by string goes on using the old name.
void ForgeView::Describe(Class<ForgeView>& c) {
    c.Field("btnForge", &ForgeView::btnForge)
        .Field("selected", &ForgeView::selected)
        .Field("curForgeWeapon", &ForgeView::curForgeWeapon)
        .Field("forgeText", &ForgeView::forgeText)
        .Field("forgeFailText", &ForgeView::forgeFailText)
        .Field("redNum", &ForgeView::redNum)
        .Field("blueNum", &ForgeView::blueNum)
        .Field("yellowNum", &ForgeView::yellowNum)
        .Field("purpleNum", &ForgeView::purpleNum)
        .Field("weaponFunction1", &ForgeView::weaponFunction1)
        .OptionalField("weaponFunction2", &ForgeView::weaponFunction2)
        .Field("labRawCrystalNum", &ForgeView::labRawCrystalNum)
        .Field("textRawNum", &ForgeView::textRawNum)
        .Field("curWeapon", &ForgeView::curWeapon)
        .Field("needDiamondText", &ForgeView::needDiamondText)
        .Field("battery", &ForgeView::battery)
        .RuntimeField("isUseRawCrystal", &ForgeView::isUseRawCrystal)
        .RuntimeField("curForgeWeaponId", &ForgeView::curForgeWeaponId)
        .Field("ani", &ForgeView::ani)
        .RuntimeField("isSuccess", &ForgeView::isSuccess)
        .RuntimeField("info", &ForgeView::info)
        .RuntimeField("testGunId", &ForgeView::testGunId)
        .Field("bub1", &ForgeView::bub1)
        .Field("bub2", &ForgeView::bub2)
        .Field("bub3", &ForgeView::bub3)
        .Field("bub4", &ForgeView::bub4)
        .Field("bg", &ForgeView::bg)
        .Field("btn1", &ForgeView::btn1)
        .Field("btn2", &ForgeView::btn2)
        .Field("btn3", &ForgeView::btn3)
        .Field("btn4", &ForgeView::btn4)
        .RuntimeField("isShow", &ForgeView::isShow)
        .Field("manji", &ForgeView::manji)
        .Field("manjiSp", &ForgeView::manjiSp)
        .Method("OnBtnForge", &ForgeView::OnBtnForge)
        .Method("ShowShopView", &ForgeView::ShowShopView)
        .Method("OnBtnUseRawCrystal", &ForgeView::OnBtnUseRawCrystal)
        .Method("OnForgeSuccess", &ForgeView::OnForgeSuccess)
        .Method("SkipEffect", &ForgeView::SkipEffect)
        .Method("InitData", &ForgeView::InitData);
}

// The failure text to show until an answer from the server replaces it in `OnEvtWeaponForge`.
void ForgeView::OnCreate() { info = Config::Str("string_duanzaoshibai"); }

void ForgeView::OnEnable() {
    InitData();
    RefreshRawNum();
    // The preview is rebuilt at each enable, because `OnDisable` destroys the children of
    // `battery`. Its `WeaponBase` is kept for `Shake`, which does nothing when there was no
    // preview to take it from.
    const Ref<Node> preview = LoadCannonPreview(battery, Weapon::Inst()->gunCrgId, Weapon::Inst()->gunLevel);
    weapon = preview ? preview->Get<WeaponBase>() : nullptr;
    EventCenter::Listen(Events::EVT_WEAPON_FORGE, {this, &ForgeView::OnEvtWeaponForge});
    EventCenter::Listen(Events::EVT_GET_GIFT_STORE, {this, &ForgeView::OnEvtGiftStore});
    EventCenter::Listen(Events::EVT_GET_NEW_GIFT_STORE, {this, &ForgeView::OnEvtGiftStore});
}

void ForgeView::OnDisable() {
    DestroyChildren(battery);
    EventCenter::Ignore(Events::EVT_WEAPON_FORGE, {this, &ForgeView::OnEvtWeaponForge});
    EventCenter::Ignore(Events::EVT_GET_GIFT_STORE, {this, &ForgeView::OnEvtGiftStore});
    EventCenter::Ignore(Events::EVT_GET_NEW_GIFT_STORE, {this, &ForgeView::OnEvtGiftStore});
}

// Gifts can change the crystal holdings, so the counts and their colours are read again while the
// page is open.
void ForgeView::OnEvtGiftStore() { InitData(); }

// Ids above the maximum count as top level too, so no next step is looked up for them.
bool ForgeView::AtTopLevel() const { return Me::weaponId >= PlayerInfo::WeaponInfo::maxWeaponId; }

void ForgeView::RefreshRawNum() { textRawNum->text = ToText(Bag::GetItemCount(kRaw)); }

// Writes "have/need" with only the first number coloured: 3 of 5 gives a red 3 and a white "/5",
// while 5 of 5 is white throughout. A short crystal also raises its bubble, as long as `isShow` is
// still set.
void ForgeView::FillCrystal(const Ref<Text>& label, const Ref<Node>& bubble, int have, int need) {
    const bool enough = have >= need;
    label->text =
        Format("{0}{1}</color><color=white>/{2}</color>", enough ? "<color=white>" : "<color=#ea3232>", have, need);
    if (enough || !isShow) return;
    bubble->SetActive(true);
    // The zero-length fade makes the bubble transparent before it fades in over 1 s. It then stays
    // 5 s, fades out in 0.5 s and is hidden.
    RunAction(bubble, GAction::Sequence(GAction::FadeTo(0, 0), GAction::FadeTo(1, 1), GAction::DelayTime(5),
                                        GAction::FadeTo(0.5f, 0), GAction::Hide()));
}

void ForgeView::InitData() {
    haveRed = Bag::GetItemCount(kRed);
    haveBlue = Bag::GetItemCount(kBlue);
    haveYellow = Bag::GetItemCount(kYellow);
    havePurple = Bag::GetItemCount(kPurple);
    // With no step left, "--" stands for both the cost and the next weapon, and `manjiSp` takes
    // the place of `manji`. The return skips the cost fields, which is why `OnBtnForge` tests for
    // the top level before it compares crystals.
    if (AtTopLevel()) {
        redNum->text = Format("{0}/--", haveRed);
        blueNum->text = Format("{0}/--", haveBlue);
        yellowNum->text = Format("{0}/--", haveYellow);
        purpleNum->text = Format("{0}/--", havePurple);
        curForgeWeapon->text = "--";
        curWeapon->text = ToText(Multiple(Me::weaponId));
        needDiamondText->text = "0";
        weaponFunction1->GetNode()->SetActive(false);
        manji->SetActive(false);
        manjiSp->SetActive(true);
        return;
    }
    // The step is keyed by the weapon held now and names the weapon it unlocks. If either row is
    // missing, the labels and costs below keep their earlier values.
    const auto step = Config::GetForge(Me::weaponId);
    const auto next = step ? Config::GetWeapon(step->weapon_unlock) : nullptr;
    if (!step || !next) return;
    // The tick shows the choice as it stands, so that raw crystals are never spent unseen.
    selected->GetNode()->SetActive(isUseRawCrystal == 1);
    manji->SetActive(true);
    manjiSp->SetActive(false);
    curForgeWeapon->text = ToText(next->multiple);
    curWeapon->text = ToText(Multiple(Me::weaponId));
    costRed = step->redcrystal;
    costBlue = step->bluecrystal;
    costYellow = step->yellowcrystal;
    costPurple = step->purplecrystal;
    labRawCrystalNum->text = ToText(step->eldstone);
    needDiamondText->text = ToText(step->diamond);
    FillCrystal(redNum, bub1, haveRed, costRed);
    FillCrystal(blueNum, bub2, haveBlue, costBlue);
    FillCrystal(yellowNum, bub3, haveYellow, costYellow);
    FillCrystal(purpleNum, bub4, havePurple, costPurple);
    // Cleared after all four crystals have had their turn, so that every short one gets its bubble
    // in the first full pass and later refreshes stay quiet.
    isShow = false;
    if (HandlerPlayerProperty::inst()->diamond <= kFewDiamonds) needDiamondText->color = kShort;
    // The bonus line concerns the settlement of this room, so it is hidden when the room list does
    // not hold the room.
    if (!RoomList::inst()->GetRoomInfo(kArenaRoom)) {
        weaponFunction1->GetNode()->SetActive(false);
        return;
    }
    weaponFunction1->GetNode()->SetActive(true);
    const auto current = Config::GetWeaponForge(Me::weaponId);
    // The closing part of the line gives the bonus of the present weapon, next to that of the
    // coming step. With 20 for the step and 15 for the present weapon it reads 20%, then 15% in
    // brackets; a present weapon without a forge row counts as 0.
    const std::string tail = Me::weaponId == kFirstForgedWeapon
                                 ? Config::Str("%</color>  <color=#77EF52FF>(当前提升0%)</color>")
                                 : Config::StrFormat("%</color>  <color=#77EF52FF>(当前提升{0}%)</color>",
                                                     current ? current->scoreMultiple : 0);
    weaponFunction1->text = Config::StrFormat("<color=#F3E51D>炮台能力:</color><color=#46FFFFFF>竞技场结算加成提升{0}",
                                              step->score_multiple) +
                            tail;
}

// Each of the four crystals must cover its cost; one short crystal is enough to offer the shop and
// send nothing.
void ForgeView::OnBtnForge() {
    if (AtTopLevel()) return Toast(Config::Str("string_zuigaobeilvwufaduanzao"));
    if (haveRed < costRed || haveBlue < costBlue || haveYellow < costYellow || havePurple < costPurple) {
        MessageBox::Inst()->ShowWithChangeBtnText({this, &ForgeView::ShowShopView}, {},
                                                  Config::Str("string_shuijingbuzu2"),
                                                  Config::Str("string_qianwangshangcheng"));
        return;
    }
    Audio::PlayEffect("forge_battery", false, nullptr);
    // The button stays locked from here until the outcome has been played, so one press cannot
    // send a second request meanwhile.
    SetBusy(true);
    // A room id below 1 means the player is in no room; inside a room the forge goes out as a
    // different request. Both carry the raw crystal choice as 0 or 1.
    if (Game::roomId < 1)
        NetSender::WeaponForge(isUseRawCrystal);
    else
        NetSender::WeaponForgeFish(isUseRawCrystal);
}

// The crystals are short: the gift tab, on the crystal gifts.
void ForgeView::ShowShopView() { LobbyContext::Inst()->showShopWithScrollGift("gift", true, true); }

// The one place that changes the choice, so the flag, the tick, the extra label and the label
// position stay in step. `forgeFailText` shows only while raw crystals are off.
void ForgeView::SetRawCrystal(bool on) {
    isUseRawCrystal = on ? 1 : 0;
    forgeFailText->GetNode()->SetActive(!on);
    selected->GetNode()->SetActive(on);
    forgeText->GetNode()->SetAnchoredPosition(on ? kLabelWithRaw : kLabelAlone);
}

// Switching off needs no check. Switching on compares the two numbers as they stand on the labels,
// where text that does not parse counts as 0: 3 held against 5 needed shows the message and leaves
// the choice off.
void ForgeView::OnBtnUseRawCrystal() {
    if (isUseRawCrystal == 1) return SetRawCrystal(false);
    const std::optional<int> held = TryParseInt(textRawNum->text);
    const std::optional<int> needed = TryParseInt(labRawCrystalNum->text);
    if (held.value_or(0) < needed.value_or(0)) return MessageBox::Inst()->Show(Config::Str("string_yuanjingshibuzu"));
    SetRawCrystal(true);
}

// Locks the button and greys its image and both labels together; a graphic that is absent is
// passed over.
void ForgeView::SetBusy(bool busy) {
    btnForge->interactable = !busy;
    for (const Ref<Graphic>& graphic :
         {Ref<Graphic>(btnForge->GetNode()->Get<Image>()), Ref<Graphic>(forgeText), Ref<Graphic>(forgeFailText)}) {
        if (!graphic) continue;
        busy ? Utils::SetGray(graphic) : Utils::SetNormal(graphic);
    }
}

// Reason 0 is a success, and `level` is then the id of the new weapon. Reasons 0 and 1 both take
// `kDiamondsAStep` off the local diamond count; reasons 0 and 2 switch the raw crystal choice off.
// Any other reason changes no balance here and just gives its text.
void ForgeView::OnEvtWeaponForge(std::shared_ptr<MsgWeaponForge> record) {
    if (record->reason == 0) {
        Me::weaponId = record->level;
        isSuccess = true;
        SetRawCrystal(false);
        HandlerPlayerProperty::inst()->SubtractDiamond(kDiamondsAStep);
        PlayForgeEffect();
        EventCenter::Trigger(Events::EVT_WEAPON_FORGE_SUCCESS);
        return;
    }
    if (record->reason == 2) SetRawCrystal(false);
    // The effect may start before `info` and `isSuccess` are set, because its sequence reads them
    // about 2 s later.
    PlayForgeEffect();
    // A reason without a text of its own leaves `info` empty.
    const auto text = record->errorInfo.find(record->reason);
    info = text == record->errorInfo.end() ? "" : text->second;
    isSuccess = false;
    if (record->reason == 1) HandlerPlayerProperty::inst()->SubtractDiamond(kDiamondsAStep);
}

// Timeline from the answer: at 0.1 s the gems and the gathering effect load, at 0.53 s they give
// way to the main effect and the cannon shakes, at 2.0 s the outcome shows, and at 2.5 s the main
// effect is removed. Success and failure look alike until 2.0 s.
void ForgeView::PlayForgeEffect() {
    const Ref<Node> page = GetNode();
    const std::vector<Ref<Node>> anchors = {btn1, btn2, btn3, btn4};
    RunAction(page,
              GAction::Sequence(
                  GAction::DelayTime(0.1f),
                  GAction::CallFunc({this,
                                     [this, anchors] {
                                         particle1 = Asset::LoadPrefab(bg, "ui_effect", "paotai_juli_eff_fly");
                                         // Pointers to the members, so that the loop stores each
                                         // gem where the next step finds it for removal. Index 0
                                         // loads "baoshi_1".
                                         std::vector<Ref<Node>*> gems = {&btnObj1, &btnObj2, &btnObj3, &btnObj4};
                                         for (size_t i = 0; i < gems.size(); ++i)
                                             *gems[i] = Asset::LoadPrefab(anchors[i], "ui_effect",
                                                                          Format("baoshi_{0}", i + 1));
                                     }}),
                  GAction::DelayTime(0.43f),
                  GAction::CallFunc({this,
                                     [this] {
                                         Shake();
                                         particle2 = Asset::LoadPrefab(bg, "ui_effect", "paotai_juli_eff_main");
                                         for (const Ref<Node>& gone : {btnObj1, btnObj2, btnObj3, btnObj4, particle1})
                                             if (gone) Destroy(gone);
                                     }}),
                  GAction::DelayTime(1.47f),
                  GAction::CallFunc({this,
                                     [this] {
                                         // After a success the button remains locked and the
                                         // labels remain as they are; `OnForgeSuccess` frees and
                                         // refreshes them. A failure has no such second stage, so
                                         // everything is restored right here.
                                         if (isSuccess) {
                                             ani->SetInteger("aniType", 1);
                                             return;
                                         }
                                         SetBusy(false);
                                         Toast(info);
                                         RefreshRawNum();
                                         InitData();
                                     }}),
                  GAction::DelayTime(0.5f), GAction::CallFunc({this, [this] {
                                                                   if (particle2) Destroy(particle2);
                                                               }})));
}

// One round takes four moves of 0.04 s, or 0.16 s, and nine rounds take 1.44 s. With the 0.03 s
// return that makes 1.47 s, the same as the delay before the outcome, so a change to either should
// keep them matched. The sign `c` picks one of two mirrored directions.
void ForgeView::Shake() {
    if (!weapon) return;
    const Ref<Node> cannon = weapon->GetNode();
    const float c = Random::Range(0, 2) == 0 ? 1.f : -1.f;
    // Taken before the first move because a round does not close: its moves add up to (-c, -c), so
    // nine rounds drift by nine units on both axes. The last action goes back to this position.
    const Vec3 rest = cannon->LocalPosition();
    const auto move = [](Vec2 by) { return GAction::MoveBy(kShakeStep, by)->Ease(EaseType::BounceIn); };
    RunAction(cannon, GAction::Sequence(GAction::Repeat(GAction::Sequence(move({-c, c}), move({2 * c, 0}),
                                                                          move({-c, -2 * c}), move({-c, 0})),
                                                        kShakeTimes),
                                        GAction::MoveTo(0.03f, rest)->Ease(EaseType::BackInOut)));
}

// Completes a success: unlocks the button, puts the animator back to 0 and redraws the page for
// the `Me::weaponId` that the answer set. `SkipEffect` ends up here as well.
void ForgeView::OnForgeSuccess() {
    SetBusy(false);
    ani->SetInteger("aniType", 0);
    InitData();
    RefreshRawNum();
    // The privileges of the new level, once the page has settled.
    if (const Ref<WeaponPrivilege> privilege = GetNode()->GetInChildren<WeaponPrivilege>())
        RunAction(privilege->GetNode(), GAction::Sequence(GAction::DelayTime(kPrivilegeDelay),
                                                          GAction::CallFunc({privilege, &WeaponPrivilege::Refresh})));
}

}  // namespace Fish
