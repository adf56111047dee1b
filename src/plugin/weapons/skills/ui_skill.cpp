/*
 * Runs the skill buttons with their counts, prices and cool-downs, and beside them the auto-fire
 * button, the weapon panel and the wing's animation. A click asks the server through
 * NetSender::UseSkill; the cost is taken and the cool-down begun when the matching event arrives
 * for the local seat. UI_Skill holds the shared course: OnEnable calls SetIds, then Init, which
 * looks the item up by that id, then Listen, where subclasses hook their own events. The weapon
 * panel folds through HideWeapon, whatever the cause.
 */
#include "plugin/weapons/skills/ui_skill.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/base/frame_clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/text/typeface.h"
#include "plugin/battle/table/arena.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/module_unlocks.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/skill_id.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/hud_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/input/touch_engine.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/net/requests/skill_requests.h"
#include "plugin/weapons/fire/auto_fire.h"
#include "plugin/weapons/wings/wing_tip.h"

namespace Fish {
namespace {

// The longer value of each pair applies while the wing's prolong is on: three seconds more, for
// freeze as for the other skills.
constexpr float kSkillSeconds = 18, kProlongedSkillSeconds = 21;
constexpr float kFreezeSeconds = 10, kProlongedFreezeSeconds = 13;
constexpr float kSummonSeconds = 2;
constexpr float kArenaFuryScale = 1.3f;
constexpr float kWeaponSeconds = 18;  ///< Lasers and bombs.
constexpr float kMaskHeight = 19;
constexpr float kDiamondPad = 25, kCountPad = 10;
constexpr float kFoldSeconds = 0.1f;
// Sent with TABLE_FOLD_OUT when this panel opens. The panel hears its own event too and knows by
// this name not to fold.
constexpr char kFoldOutName[] = "weapons";
constexpr int kRightSeat = 2;  ///< The local player sits at the bottom, on the left (1) or on the right (2).
constexpr int kLockItem = 3101, kFreezeItem = 3102, kSummonItem = 3103, kFuryItem = 3104;
constexpr int kFirstLaserItem = 3105;  ///< A laser item minus it numbers its "no laser" text.

bool IsLocalSeat(int seatId) { return seatId == Game::seatId; }

// Counts on the four laser ids lying next to each other, in order, with no other skill between
// them.
bool IsLaser(int skillId) { return skillId >= SkillId::LASER1 && skillId <= SkillId::LASER4; }

bool IsBomb(int skillId) { return skillId == SkillId::NBOMB || skillId == SkillId::SUPER_NBOMB; }

void ShowSkillTip(std::string_view key) {
    MessageTip2::Inst()->Show(Config::Str(key), MessageTip2::MessageTypes::skill);
}

// Plain auto-fire does not count here: it shoots without using a skill.
bool IsAutoSkillOn() { return AutoFire::inst.isAutoLock || AutoFire::inst.isAutoFury; }

}  // namespace

void UI_Skill::Describe(Class<UI_Skill>& c) {
    c.Field("numText", &UI_Skill::numText)
        .OptionalField("maskImage", &UI_Skill::maskImage)
        .OptionalField("textMask", &UI_Skill::textMask)
        .Field("textMaskNumberWidth", &UI_Skill::textMaskNumberWidth)
        .OptionalField("diamondIcon", &UI_Skill::diamondIcon)
        .OptionalField("effectGo", &UI_Skill::effectGo)
        .Field("skillId", &UI_Skill::skillId)
        .Field("itemID", &UI_Skill::itemID)
        .RuntimeField("bCD", &UI_Skill::bCD)
        .RuntimeField("cdTimer", &UI_Skill::cdTimer)
        .RuntimeField("count", &UI_Skill::count)
        .RuntimeField("costDiamonds", &UI_Skill::costDiamonds)
        .RuntimeField("isUseDiamond", &UI_Skill::isUseDiamond)
        .Method("OnClick", &UI_Skill::OnClick)
        .Method("SetUseDiamondWarning", &UI_Skill::SetUseDiamondWarning);
}

void UI_Skill::OnEnable() {
    SetIds();
    Init();
    Listen(true);
    EventCenter::Listen(Events::EVT_ITEM_INFO_CHG, {this, &UI_Skill::OnEventCountChange});
}

void UI_Skill::OnDisable() {
    Listen(false);
    EventCenter::Ignore(Events::EVT_ITEM_INFO_CHG, {this, &UI_Skill::OnEventCountChange});
}

// The cool-down itself survives a new `Init`; only its clock starts again.
void UI_Skill::Init() {
    const auto item = Config::GetItem(itemID);
    // An item without a row costs 0, which also rules out paying with diamonds in OnClick.
    costDiamonds = item ? item->price : 0;
    count = HandlerPlayerProperty::inst()->GetItemCount(itemID);
    // Comes after the price is set, because it chooses between showing the count and showing the
    // price.
    CheckItemCount();
    // If bCD is still set, the zero timer lets the next OnUpdate end the cool-down.
    cdTotal = cdTimer = 0;
    FitTextMask();
}

// Shows what the next use will take. With 3 in stock the text is 3; with none and a price of 20 it
// is 20, beside the diamond icon. A skill without a price or an icon always shows its count.
void UI_Skill::CheckItemCount() {
    count = HandlerPlayerProperty::inst()->GetItemCount(itemID);
    if (numText) numText->text = std::to_string(count);
    if (costDiamonds == 0 || !diamondIcon) return;
    diamondIcon->SetActive(count <= 0);
    isUseDiamond = count <= 0;
    if (isUseDiamond && numText) numText->text = std::to_string(costDiamonds);
}

// Adds up the advances of the digits at the text's font size. With an advance of 0.5 and a size of
// 20, the number 120 is 3 x 0.5 x 20 = 30 wide. Without a text the width is 0.
float UI_Skill::GetTextCodeWidth(int number) {
    const float size = numText ? numText->fontSize : 0;
    float width = 0;
    for (const char digit : std::to_string(number)) width += Typeface::Advance(digit, FontWeight::Normal) * size;
    return width;
}

// Sizes the mask to the number shown: digits 30 wide give 55 with the diamond icon and 40 without
// it.
void UI_Skill::FitTextMask() {
    if (!textMask) return;
    const bool withDiamonds = isUseDiamond && diamondIcon && diamondIcon->IsActiveSelf();
    const float width =
        GetTextCodeWidth(withDiamonds ? costDiamonds : count) + (withDiamonds ? kDiamondPad : kCountPad);
    textMask->GetNode()->SetSizeDelta({width, kMaskHeight});
}

// Starting again during a cool-down replaces the remaining time; it does not add to it.
void UI_Skill::StartCD(float seconds) {
    bCD = true;
    cdTotal = cdTimer = seconds;
    CheckItemCount();
}

void UI_Skill::StopCD() {
    if (maskImage) maskImage->fillAmount = 0;
    bCD = false;
    CheckItemCount();
}

// The timer is tested first and reduced last, so the button is freed one update after the time has
// run out. With 9 of 18 seconds left, the mask is half filled.
void UI_Skill::OnUpdate() {
    if (!bCD) return;
    if (cdTimer > 0) {
        if (maskImage) maskImage->fillAmount = cdTotal > 0 ? std::clamp(cdTimer / cdTotal, 0.f, 1.f) : 0;
    } else {
        StopCD();
    }
    cdTimer -= FrameClock::Delta();
}

void UI_Skill::OnClick() {
    // Only a warning: the click goes on with id 0.
    if (skillId == 0) Log::Warning("{0}   Error : UI_Skill.skillId == 0", GetNode()->Name());
    if (bCD) return ShowSkillTip("string_jinengzhengzailengquezhong");
    if (count > 0) {
        // The second argument says how the use is paid: 0 with an item from stock, 1 with
        // diamonds. Nothing is taken here; that waits for the server's event.
        NetSender::UseSkill(skillId, 0);
        isUseDiamond = false;
        return;
    }
    // No stock and no price: the skill cannot be bought, and the click has no effect.
    if (costDiamonds == 0) return;
    // Once the player has asked not to be reminded, diamonds are spent without the box.
    if (!Me::isShowSkillUseDiamond) return UseSkillDiamond();
    // The box names what has run out and what it costs in diamonds instead.
    const auto item = Config::GetItem(itemID);
    // The first callback buys, the second is left empty, and the third receives the choice about
    // further reminders.
    MessageBox::Inst()->Show(
        {this, &UI_Skill::UseSkillDiamond}, {}, {this, &UI_Skill::SetUseDiamondWarning},
        Config::StrFormat("string_zuanshigoumai", item ? Config::Str(item->itemName) : "", costDiamonds));
}

void UI_Skill::UseSkillDiamond() {
    // Having exactly the price is enough. With less, the shop opens and no request is sent.
    if (HandlerPlayerProperty::inst()->diamond < costDiamonds) {
        LobbyContext::Inst()->showShop("diamond", true);
        BI::ReportBi(BIEvents::POP_SHOP_USE_DIAMOND);
        return;
    }
    NetSender::UseSkill(skillId, 1);
    isUseDiamond = true;
}

// The flag is shared by all skill buttons, so declining the reminder on one silences it for the
// others. A call with false leaves it as it is.
void UI_Skill::SetUseDiamondWarning(bool dontRemind) {
    if (dontRemind) Me::isShowSkillUseDiamond = false;
}

void UI_Skill::OnEventCountChange() {
    CheckItemCount();
    // The number may have gained or lost a digit, or changed from count to price, so the mask is
    // fitted after the text.
    FitTextMask();
}

// Takes the cost from the local property, in the way the event says it was paid. One use costs the
// item's price in diamonds or one item from stock.
void UI_Skill::Pay(bool withDiamonds) {
    const auto property = HandlerPlayerProperty::inst();
    if (withDiamonds) {
        const auto item = Config::GetItem(itemID);
        property->SubtractDiamond(item ? item->price : 0);
    } else {
        property->SubtractItem(itemID, 1);
    }
}

// Asked when a skill starts, so a wing changed later does not alter a cool-down already running.
float UI_Skill::SkillSeconds(float usual, float prolonged) { return Wing::Inst()->prolong() ? prolonged : usual; }

void UI_Skill::ShowAutoEffect(bool shown) {
    if (effectGo) effectGo->SetActive(shown);
}

// Lock.

void UI_Lock::Describe(Class<UI_Lock>& c) { c.Base<UI_Skill>().Method("OnShowAutoFile", &UI_Lock::OnShowAutoFile); }

void UI_Lock::SetIds() {
    skillId = SkillId::LOCK;
    itemID = kLockItem;
}

// OnEnable calls this with true and OnDisable with false. An event added to one branch needs its
// partner in the other, or the handler stays registered after the button is disabled. The same
// holds for the other buttons' Listen.
void UI_Lock::Listen(bool on) {
    if (on) {
        EventCenter::Listen(Events::SET_LOCK_STAT, {this, &UI_Lock::OnSetLock});
        EventCenter::Listen(Events::SET_FURY_STAT, {this, &UI_Lock::OnSetFury});
        EventCenter::Listen(Events::EVT_ON_START_AUTO_LOCK, {this, &UI_Lock::OnEventAutoLock});
    } else {
        EventCenter::Ignore(Events::SET_LOCK_STAT, {this, &UI_Lock::OnSetLock});
        EventCenter::Ignore(Events::SET_FURY_STAT, {this, &UI_Lock::OnSetFury});
        EventCenter::Ignore(Events::EVT_ON_START_AUTO_LOCK, {this, &UI_Lock::OnEventAutoLock});
    }
}

void UI_Lock::OnSetLock(int seatId, bool on, bool isUseDiamond) {
    if (!IsLocalSeat(seatId)) return;
    if (on) {
        Pay(isUseDiamond);
        StartCD(SkillSeconds(kSkillSeconds, kProlongedSkillSeconds));
        if (Wing::Inst()->prolong()) WingTip::Show(WingTip::Types::proLong);
        if (IsAutoSkillOn()) ShowAutoEffect(true);
        return;
    }
    // Fury keeps this button cooling too, so the end of lock must not free it while fury runs.
    if (Game::play && Game::play->isSkillFury) return;
    StopCD();
    ShowAutoEffect(false);
}

void UI_Lock::OnSetFury(int seatId, bool on, bool /*isUseDiamond*/) {
    if (!IsLocalSeat(seatId)) return;
    if (on) {
        // Fury includes the lock button's cool-down, but no lock item is used, so nothing is paid
        // here.
        StartCD(SkillSeconds(kSkillSeconds, kProlongedSkillSeconds));
        if (IsAutoSkillOn()) ShowAutoEffect(true);
        return;
    }
    if (Game::play && Game::play->isSkillFury) return;
    StopCD();
    ShowAutoEffect(false);
}

void UI_Lock::OnShowAutoFile() { UIPopup::Load("ui_auto_fire", "auto_fire"); }

// Freeze.

void UI_Freeze::Describe(Class<UI_Freeze>& c) { c.Base<UI_Skill>(); }

void UI_Freeze::SetIds() {
    skillId = SkillId::FREEZE;
    itemID = kFreezeItem;
}

void UI_Freeze::Listen(bool on) {
    if (on) {
        EventCenter::Listen(Events::EVT_FREEZE, {this, &UI_Freeze::OnFreeze});
        EventCenter::Listen(Events::EVT_UNFREEZE, {this, &UI_Freeze::OnUnfreeze});
    } else {
        EventCenter::Ignore(Events::EVT_FREEZE, {this, &UI_Freeze::OnFreeze});
        EventCenter::Ignore(Events::EVT_UNFREEZE, {this, &UI_Freeze::OnUnfreeze});
    }
}

void UI_Freeze::OnFreeze(int seatId, double beginTime, bool isUseDiamond) {
    if (!IsLocalSeat(seatId)) return;
    Log::Info("Start freeze CD {0}", beginTime);
    // Paid first, because StartCD reads the stock again for the number it shows.
    Pay(isUseDiamond);
    StartCD(SkillSeconds(kFreezeSeconds, kProlongedFreezeSeconds));
    if (Wing::Inst()->prolong()) WingTip::Show(WingTip::Types::proLong);
}

// The event names no seat, so the end of a freeze frees this button whoever started it.
void UI_Freeze::OnUnfreeze(double /*beginTime*/, double /*endTime*/) { StopCD(); }

// Summon.

void UI_Summon::Describe(Class<UI_Summon>& c) { c.Base<UI_Skill>(); }

void UI_Summon::SetIds() {
    skillId = SkillId::SUMMON;
    itemID = kSummonItem;
}

void UI_Summon::Listen(bool on) {
    if (on)
        EventCenter::Listen(Events::SKILL_SUMMON, {this, &UI_Summon::OnSummon});
    else
        EventCenter::Ignore(Events::SKILL_SUMMON, {this, &UI_Summon::OnSummon});
}

void UI_Summon::OnClick() {
    // A start other than 0 means that a freeze runs, and no summons is sent until it is over.
    if (Game::play && Game::play->frozenBgnTime != 0) return ShowSkillTip("string_qingbingdongjieshuzaishiyongba");
    UI_Skill::OnClick();
}

void UI_Summon::OnSummon(int seatId, const std::string& /*track*/, bool isUseDiamond) {
    if (!IsLocalSeat(seatId)) return;
    StartCD(kSummonSeconds);
    Pay(isUseDiamond);
}

// Fury.

void UI_Fury::Describe(Class<UI_Fury>& c) {
    c.Base<UI_Skill>()
        .OptionalField("iconImage", &UI_Fury::iconImage)
        .Method("OnShowAutoFile", &UI_Fury::OnShowAutoFile);
}

void UI_Fury::SetIds() {
    skillId = SkillId::FURY;
    itemID = kFuryItem;
}

void UI_Fury::Listen(bool on) {
    if (on) {
        // The VIP level or the wing may have changed while the button was disabled and heard no
        // events, so the icon is set anew on each enabling.
        SetIcon();
        EventCenter::Listen(Events::SET_FURY_STAT, {this, &UI_Fury::OnSetFury});
        EventCenter::Listen(Events::EVT_VIP_INFO_CHANGE, {this, &UI_Fury::SetIcon});
        EventCenter::Listen(Events::EVT_ON_START_AUTO_FURY, {this, &UI_Fury::OnEventAutoFury});
    } else {
        EventCenter::Ignore(Events::SET_FURY_STAT, {this, &UI_Fury::OnSetFury});
        EventCenter::Ignore(Events::EVT_VIP_INFO_CHANGE, {this, &UI_Fury::SetIcon});
        EventCenter::Ignore(Events::EVT_ON_START_AUTO_FURY, {this, &UI_Fury::OnEventAutoFury});
    }
}

void UI_Fury::OnClick() {
    // Only buying is tied to the VIP level. At level 2 with none in stock the box appears; at
    // level 3 the click goes on to the diamond purchase, and with stock any level may use the
    // skill.
    if (count <= 0 && Me::vipLevel <= 2)
        return MessageBox::Inst()->Show(Config::Str("string_xuyaoVIP3cainenggoumaikuangbaojinengo"));
    UI_Skill::OnClick();
}

void UI_Fury::SetIcon() {
    // Runs from 1 to 3. VIP 5 with the wing's furyUp gives 1 + 1 + 1 = 3, while VIP 4 without it
    // stays at 1.
    const int level = 1 + (Me::vipLevel > 4 ? 1 : 0) + (Wing::Inst()->furyUp() ? 1 : 0);
    Me::furyLevel = level;
    if (iconImage) iconImage->sprite = Asset::LoadSprite("atlas_icon", "icon_fury" + std::to_string(level));
}

void UI_Fury::OnSetFury(int seatId, bool on, bool isUseDiamond) {
    if (!IsLocalSeat(seatId)) return;
    if (!on) {
        StopCD();
        ShowAutoEffect(false);
        return;
    }
    Pay(isUseDiamond);
    StartCD(SkillSeconds(kSkillSeconds, kProlongedSkillSeconds));
    // Only auto-fury lights this button, whereas the lock button lights for auto-lock as well.
    if (AutoFire::inst.isAutoFury) ShowAutoEffect(true);
    if (Wing::Inst()->furyUp()) WingTip::Show(WingTip::Types::furyUp);
    if (Wing::Inst()->prolong()) WingTip::Show(WingTip::Types::proLong);
}

void UI_Fury::OnShowAutoFile() { UIPopup::Load("ui_auto_fire", "auto_fire"); }

// Lasers.

void UI_Laser::Describe(Class<UI_Laser>& c) { c.Base<UI_Skill>(); }

void UI_Laser::Listen(bool on) {
    if (on) {
        EventCenter::Listen(Events::LASER_BEGIN, {this, &UI_Laser::OnLaserBegin});
        EventCenter::Listen(Events::LASER_FIRE, {this, &UI_Laser::OnLaserFire});
    } else {
        EventCenter::Ignore(Events::LASER_BEGIN, {this, &UI_Laser::OnLaserBegin});
        EventCenter::Ignore(Events::LASER_FIRE, {this, &UI_Laser::OnLaserFire});
    }
}

void UI_Laser::OnClick() {
    if (count <= 0) {
        // The number in the key counts from 0: item 3105 asks for the text ending in 0, item 3107
        // for the one ending in 2.
        MessageBox::Inst()->Show(Config::Str("string_meiyoujiguang" + std::to_string(itemID - kFirstLaserItem)));
        return;
    }
    UI_Skill::OnClick();
}

// Lasers are never paid with diamonds.
void UI_Laser::OnLaserBegin(int seatId, int skill) {
    if (!IsLocalSeat(seatId) || !IsLaser(skill)) return;
    // Any laser of the local seat covers all the laser buttons at once, but just the one that was
    // used pays for it.
    if (maskImage) maskImage->fillAmount = 1;
    if (skill == skillId) Pay(false);
}

void UI_Laser::OnLaserFire(int seatId, Vec2 /*point*/, int skill) {
    // The cool-down runs from the shot, not from the moment the laser is readied, and each laser
    // button takes it.
    if (IsLocalSeat(seatId) && IsLaser(skill)) StartCD(kWeaponSeconds);
}

// Nuclear bombs.

void UI_Nbomb::Describe(Class<UI_Nbomb>& c) { c.Base<UI_Skill>(); }

// Both bomb buttons hear the same events; this id lets each tell its own bomb from the other one.
int UI_Nbomb::OwnSkill() const { return SkillId::NBOMB; }

void UI_Nbomb::Listen(bool on) {
    if (on) {
        EventCenter::Listen(Events::NBOMB_BEGIN, {this, &UI_Nbomb::OnNbombBegin});
        EventCenter::Listen(Events::NBOMB_FIRE, {this, &UI_Nbomb::OnNbombFire});
    } else {
        EventCenter::Ignore(Events::NBOMB_BEGIN, {this, &UI_Nbomb::OnNbombBegin});
        EventCenter::Ignore(Events::NBOMB_FIRE, {this, &UI_Nbomb::OnNbombFire});
    }
}

void UI_Nbomb::OnClick() {
    // VipNeeded is the highest level still refused: a player without stock must be above it to
    // buy. With stock, the level is not asked.
    if (count <= 0 && Me::vipLevel <= VipNeeded()) return MessageBox::Inst()->Show(Config::Str(VipText()));
    UI_Skill::OnClick();
}

void UI_Nbomb::OnNbombBegin(int seatId, int skill, int /*reason*/, bool isUseDiamond) {
    if (!IsLocalSeat(seatId) || !IsBomb(skill)) return;
    // Either bomb covers both buttons; the test below then leaves the payment to the button it
    // belongs to.
    if (maskImage) maskImage->fillAmount = 1;
    if (skill != OwnSkill()) return;
    if (isUseDiamond)
        HandlerPlayerProperty::inst()->SubtractDiamond(DiamondPrice());
    else
        HandlerPlayerProperty::inst()->SubtractItem(itemID, 1);
}

// Either bomb cools both buttons down.
void UI_Nbomb::OnNbombFire(int seatId, Vec2 /*percent*/) {
    if (IsLocalSeat(seatId)) StartCD(kWeaponSeconds);
}

void UI_SuperNbomb::Describe(Class<UI_SuperNbomb>& c) { c.Base<UI_Nbomb>(); }

int UI_SuperNbomb::OwnSkill() const { return SkillId::SUPER_NBOMB; }

// Auto-fire.

void SkillColumn::Describe(Class<SkillColumn>& c) {
    c.Field("freeze", &SkillColumn::freeze).Field("summon", &SkillColumn::summon).Field("fury", &SkillColumn::fury);
}

void SkillColumn::OnStart() {
    // Outside the arena the column stays as it is laid out.
    if (!Arena::inArena) return;
    freeze->SetActive(false);
    summon->SetActive(false);
    // A button 100 high grows by 30 at this scale, and that same 30 is added to the layout's
    // spacing below.
    fury->SetLocalScale({kArenaFuryScale, kArenaFuryScale, kArenaFuryScale});
    // The layout places sizes, not scales: the larger button keeps its caption clear of the button above.
    if (const Ref<ColumnLayout> layout = GetNode()->Get<ColumnLayout>())
        layout->spacing += fury->Size().y * (kArenaFuryScale - 1);
}

void UI_AutoFire::Describe(Class<UI_AutoFire>& c) {
    c.OptionalField("effect", &UI_AutoFire::effect)
        .OptionalField("maskGo", &UI_AutoFire::maskGo)
        .OptionalField("frame", &UI_AutoFire::frame)
        .Method("OnClick", &UI_AutoFire::OnClick)
        .Method("ShowIcon", &UI_AutoFire::ShowIcon);
}

// On a newbie table the button comes with the effect of its unlock, and shows itself when that is over.
void UI_AutoFire::OnStart() {
    if (!ModuleUnlocks::RemoveAndCheckFirstUnlock("DockFreeAutoFire")) return;
    // Hidden before the unlock effect starts, so that the button and the icon flying to it are not
    // seen together.
    SetShown(false);
    BattleContext::inst.flyUnlockedIcon(GetNode(), "ui_unlock_zidong00", "ui_unlock_zidong01");
    StartRoutine(ShowIconLater());
}

Routine UI_AutoFire::ShowIconLater() {
    co_await Seconds(FreeGuideDefine::DelayShowIcon);
    ShowIcon();
}

// Switches the image, the button and the frame, not the node. The node stays active, so the
// routine that is to show the button again can go on.
void UI_AutoFire::SetShown(bool shown) {
    if (const Ref<Image> image = GetNode()->Get<Image>()) image->SetEnabled(shown);
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->SetEnabled(shown);
    if (frame) frame->SetActive(shown);
}

void UI_AutoFire::OnEnable() {
    EventCenter::Listen(Events::EVT_ON_SHOW_AUTO_FIRE, {this, &UI_AutoFire::OnShowAutoFire});
    // The event may have been missed while the button was disabled, so the present state is read
    // directly.
    const bool running = AutoFire::inst.isAutoFire || AutoFire::inst.isAutoLock || AutoFire::inst.isAutoFury;
    OnShowAutoFire(running);
}

void UI_AutoFire::OnDisable() {
    EventCenter::Ignore(Events::EVT_ON_SHOW_AUTO_FIRE, {this, &UI_AutoFire::OnShowAutoFire});
}

void UI_AutoFire::OnShowAutoFire(bool shown) {
    if (effect) effect->SetActive(shown);
    if (maskGo) maskGo->SetActive(shown);
}

void UI_AutoFire::OnClick() { UIPopup::Load("ui_auto_fire", "auto_fire"); }

void UI_AutoFire::ShowIcon() { SetShown(true); }

// The weapon panel.

void UI_WeaponPanel::Describe(Class<UI_WeaponPanel>& c) {
    c.Field("root", &UI_WeaponPanel::root)
        .OptionalField("toggle", &UI_WeaponPanel::toggle)
        .RuntimeField("isOpen", &UI_WeaponPanel::isOpen)
        .Method("OnClick", &UI_WeaponPanel::OnClick)
        .Method("ShowWeapon", &UI_WeaponPanel::ShowWeapon);
}

void UI_WeaponPanel::OnStart() {
    const int seat = Position::GetRelativeSeat(Game::seatId);
    GetNode()->SetLocalPosition(Position::GetSeatPositionUI(seat));
    // Done once, at the start: a second pass would turn the children back to the left.
    if (seat == kRightSeat) MirrorChildren();
    listener = std::make_shared<TouchListener>();
    listener->onTouchBegin.Add(this, &UI_WeaponPanel::HideWeapon);
    TouchEngine::Add(listener);
    // Needs the listener made above, as folding also closes it until the panel is opened.
    HideWeapon({});
}

void UI_WeaponPanel::OnEnable() {
    EventCenter::Listen(Events::LASER_BEGIN, {this, &UI_WeaponPanel::OnLaserBegin});
    EventCenter::Listen(Events::NBOMB_BEGIN, {this, &UI_WeaponPanel::OnNbombBegin});
    EventCenter::Listen(Events::TABLE_FOLD_OUT, {this, &UI_WeaponPanel::OnFoldOut});
}

void UI_WeaponPanel::OnDisable() {
    EventCenter::Ignore(Events::LASER_BEGIN, {this, &UI_WeaponPanel::OnLaserBegin});
    EventCenter::Ignore(Events::NBOMB_BEGIN, {this, &UI_WeaponPanel::OnNbombBegin});
    EventCenter::Ignore(Events::TABLE_FOLD_OUT, {this, &UI_WeaponPanel::OnFoldOut});
    if (listener) TouchEngine::Remove(std::exchange(listener, nullptr));
    // Given up here as well, since the panel may be disabled while open and the back key would
    // still call it.
    BackKey::DelBackKey({this, &UI_WeaponPanel::Fold});
}

// The template is laid out for the seat on the left; the seat on the right keeps it clear of the screen's edge.
void UI_WeaponPanel::MirrorChildren() {
    for (const Ref<Node>& child : GetNode()->ChildrenView()) {
        Vec3 position = child->LocalPosition();
        // A child at x 120 moves to -120; its height and depth stay.
        position.x = -position.x;
        child->SetLocalPosition(position);
    }
}

// The touch goes on to the table: folding the panel takes nothing from it.
bool UI_WeaponPanel::HideWeapon(Vec2 /*point*/) {
    if (!root) return false;
    if (listener) listener->enable = false;
    RunAction(root, GAction::Sequence(GAction::ScaleTo(kFoldSeconds, 0, 0, 1)));
    isOpen = false;
    BackKey::DelBackKey({this, &UI_WeaponPanel::Fold});
    return false;
}

// While it is out, the back key folds it, as it closes a window.
void UI_WeaponPanel::ShowWeapon() {
    RunAction(root, GAction::Sequence(GAction::ScaleTo(kFoldSeconds, 1, 1, 1)));
    isOpen = true;
    // The listener works only while the panel is out, so touches on a folded panel do not run the
    // folding again.
    if (listener) listener->enable = true;
    BackKey::RegisterBackKey({this, &UI_WeaponPanel::Fold});
    // Lets the table's other fold-outs give way. isOpen is already set, so OnFoldOut has to
    // recognise this panel's own name.
    EventCenter::Trigger(Events::TABLE_FOLD_OUT, std::string(kFoldOutName));
}

void UI_WeaponPanel::Fold() { HideWeapon({}); }

// A press on the sea reaches the touch listener; one on another control of the table, a skill or the stake's buttons,
// folds the tray as well, after the control has had it. Presses on the tray and on its own button leave it be.
void UI_WeaponPanel::OnUpdate() {
    if (!isOpen) {
        // Cleared while folded, so a press noted during one opening cannot fold the next one.
        foldAfterPress_ = false;
        return;
    }
    if (Input::PointerWentDown()) {
        // A node that is missing or hidden counts as not pressed.
        const auto pressed = [](const Ref<Node>& node) {
            return node && node->IsActiveInHierarchy() &&
                   node->LocalRect().Contains(Canvas::ScreenToLocal(node, Input::PointerPosition()));
        };
        // The tray is the child called "backing" where there is one; otherwise the whole root
        // stands in for it.
        const Ref<Node> tray = root ? root->Find("backing") : Ref<Node>{};
        // The press is only noted. Folding waits for the release, so the panel does not move while
        // the control under the pointer is still being pressed.
        if (!pressed(toggle) && !pressed(tray ? tray : root)) foldAfterPress_ = true;
    } else if (foldAfterPress_ && !Input::PointerHeld()) {
        foldAfterPress_ = false;
        HideWeapon({});
    }
}

void UI_WeaponPanel::OnFoldOut(std::string name) {
    if (isOpen && name != kFoldOutName) HideWeapon({});
}

void UI_WeaponPanel::OnClick() {
    if (isOpen) {
        HideWeapon({});
        return;
    }
    // A running drill keeps the panel from opening, but comes after the test above, so an open
    // panel can still be folded.
    if (Game::play && Game::play->isSkillDrill) return;
    ShowWeapon();
}

void UI_WeaponPanel::OnLaserBegin(int /*seatId*/, int /*skillId*/) { HideWeapon({}); }

void UI_WeaponPanel::OnNbombBegin(int /*seatId*/, int /*skillId*/, int /*reason*/, bool /*isUseDiamond*/) {
    HideWeapon({});
}

void UIWing::Describe(Class<UIWing>& c) { c.Method("Loop", &UIWing::Loop); }

// Each skeleton begins with "start" and has "standby" queued behind it on the same track. Of the
// animators, just the one that GetInChildren finds is played.
void UIWing::Loop() {
    for (const Ref<Skeleton>& skeleton : GetNode()->GetAllInChildren<Skeleton>()) {
        skeleton->SetAnimation(0, "start", true);
        skeleton->AddAnimation(0, "standby", true);
    }
    if (const Ref<Animator> animator = GetNode()->GetInChildren<Animator>()) animator->Play("Show2");
}

}  // namespace Fish
