/*
 * Lets the player browse the cannons and turns the choice into a request, a tip or a message box.
 * A choice is an index, a cannon id and a level, held in the selected fields: picking an icon
 * resets the level row, and either kind of pick ends in Refresh, which redraws the texts, the
 * preview and the button. RefreshButton stores what the button means in btnState, and OnBtn later
 * acts on that value. Requests change nothing on the page by themselves; it redraws when one of
 * the two weapon events arrives, and the icons update their worn marks on their own.
 */
#include "plugin/weapons/equipment/change_gun.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/config/equipment_rows.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/weapon_requests.h"
#include "plugin/weapons/equipment/cannon_preview.h"

namespace Fish {
namespace {

constexpr float kToastSeconds = 2;
constexpr float kLayoutDelay = 0.01f;

bool IsWorn(int cannonId) { return cannonId == Weapon::Inst()->gunCrgId; }

// kGet and kGetMaterial share the last caption; only the reaction to the click tells them apart.
std::string ButtonKey(int state) {
    return state == ChangeGun::kWear      ? "string_zhuangbei"
           : state == ChangeGun::kUpgrade ? "string_sheng_jie"
                                          : "string_huoqu";
}

}  // namespace

void GunItem::Describe(Class<GunItem>& c) {
    c.Field("_icon", &GunItem::_icon)
        .Field("_selectLight", &GunItem::_selectLight)
        .Field("_lock", &GunItem::_lock)
        .Field("_equipment", &GunItem::_equipment)
        .RuntimeField("gunId", &GunItem::gunId)
        .Method("SetItemData", &GunItem::SetItemData);
}

// A cannon without a config row keeps the icon of the template, but its lock and worn marks are
// still set.
void GunItem::SetItemData(int cannonId) {
    gunId = cannonId;
    if (const auto row = Config::GetPaotai(cannonId))
        _icon->sprite = Asset::LoadSprite("atlas_weapon", row->weapon_icon);
    _lock->GetNode()->SetActive(!Weapon::Inst()->IsUnlocked(cannonId));
    _equipment->GetNode()->SetActive(IsWorn(cannonId));
}

void GunItem::OnEnable() { EventCenter::Listen(Events::EVT_WEAPON_CHANGED_VIEW, {this, &GunItem::OnWeaponChanged}); }
void GunItem::OnDisable() { EventCenter::Ignore(Events::EVT_WEAPON_CHANGED_VIEW, {this, &GunItem::OnWeaponChanged}); }
// The event's arguments are ignored: each icon compares its own id with the worn cannon, so one
// event both clears the old mark and sets the new one.
void GunItem::OnWeaponChanged(int64_t, int) { _equipment->GetNode()->SetActive(IsWorn(gunId)); }

void ChangeGun::Describe(Class<ChangeGun>& c) {
    c.Field("gunName", &ChangeGun::gunName)
        .Field("gunDescBg", &ChangeGun::gunDescBg)
        .Field("gunDesc", &ChangeGun::gunDesc)
        .Field("gunBattery", &ChangeGun::gunBattery)
        .Field("gunList", &ChangeGun::gunList)
        .Field("gunLevelRoot", &ChangeGun::gunLevelRoot)
        .Field("gunLevelScrollView", &ChangeGun::gunLevelScrollView)
        .Field("btn", &ChangeGun::btn)
        .Field("btnImage", &ChangeGun::btnImage)
        .Field("btnText", &ChangeGun::btnText)
        .RuntimeField("selectedGunIndex", &ChangeGun::selectedGunIndex)
        .RuntimeField("selectedGunCrgId", &ChangeGun::selectedGunCrgId)
        .RuntimeField("selectedGunLevel", &ChangeGun::selectedGunLevel)
        .RuntimeField("btnState", &ChangeGun::btnState)
        .Method("OnSelectGun", &ChangeGun::OnSelectGun)
        .Method("OnSelectLevel", &ChangeGun::OnSelectLevel)
        .Method("OnBtn", &ChangeGun::OnBtn)
        .Method("Refresh", &ChangeGun::Refresh);
}

// The order matters: the list picks the worn cannon, the level row reads that cannon and picks a
// level, and Refresh draws both. The events are listened to last, when there is a complete choice
// to redraw.
void ChangeGun::OnStart() {
    InitGunList();
    InitGunLevel();
    Refresh();
    EventCenter::Listen(Events::EVT_WEAPON_UPGRADE_NEW, {this, &ChangeGun::Refresh});
    EventCenter::Listen(Events::EVT_WEAPON_CHANGED_VIEW, {this, &ChangeGun::Refresh});
}

void ChangeGun::OnDestroy() {
    EventCenter::Ignore(Events::EVT_WEAPON_UPGRADE_NEW, {this, &ChangeGun::Refresh});
    EventCenter::Ignore(Events::EVT_WEAPON_CHANGED_VIEW, {this, &ChangeGun::Refresh});
}

// Builds one icon for each cannon, with its index in Weapon::allGunList as the key that
// OnSelectGun looks up again. If the worn cannon isn't in the list, the selection keeps the values
// it had.
void ChangeGun::InitGunList() {
    DestroyChildren(gunList);
    const std::vector<int> cannons = Weapon::allGunList;
    for (int index = 0; index < static_cast<int>(cannons.size()); ++index) {
        const Ref<GunItem> item = Asset::LoadPrefab<GunItem>(gunList, "ui_lobby", "gun_item");
        if (!item) continue;
        item->SetItemData(cannons[index]);
        const Ref<Toggle> toggle = item->GetNode()->Get<Toggle>();
        toggle->group = gunList->Get<ToggleGroup>();
        if (IsWorn(cannons[index])) {
            selectedGunIndex = index;
            selectedGunCrgId = cannons[index];
            // Switched on silently, because OnStart goes on to fill the level row and the page
            // itself.
            toggle->SetOnSilently(true);
        }
        // A toggle also reports being switched off, which is ignored here; the index check keeps a
        // repeated report for the current icon from reloading the preview.
        toggle->onValueChanged.Add({this, [this, index](bool on) {
                                        if (on && index != selectedGunIndex) OnSelectGun(index);
                                    }});
    }
    // Once the grid has been laid out, or its scroll view would pull the rows back.
    const Vec2 scrolled{0, kRowHeight * std::max(0, selectedGunIndex / kIconsARow - 1)};
    // With the worn cannon at index 7, its row is 7 / 3 = 2 and the offset 130 * (2 - 1) = 130,
    // which leaves one row above it in view. Indices 0 to 5 give 0, so the list is never scrolled
    // by a negative amount.
    RunAction(gunList, GAction::Sequence(
                           GAction::DelayTime(kLayoutDelay),
                           GAction::CallFunc({this, [this, scrolled] { gunList->SetAnchoredPosition(scrolled); }})));
}

// InitGunLevel has to run before Refresh, since it replaces the level left over from the previous
// cannon. An index outside the list throws from at().
void ChangeGun::OnSelectGun(int index) {
    selectedGunIndex = index;
    selectedGunCrgId = Weapon::allGunList.at(index);
    InitGunLevel();
    Refresh();
}

void ChangeGun::OnSelectLevel(int level) {
    selectedGunLevel = level;
    Refresh();
}

// Rebuilds the level row for the selected cannon and chooses the level to start from. A cannon
// that isn't owned, or has a single level, hides the row and stays at level 1.
void ChangeGun::InitGunLevel() {
    selectedGunLevel = 1;
    const Weapon& weapon = *Weapon::Inst();
    const MsgWeaponCrg* owned = weapon.GetWeaponCrg(selectedGunCrgId);
    if (!owned || owned->maxLevel <= 1) {
        gunLevelRoot->SetActive(false);
        return;
    }
    // The worn cannon starts at the level in use, which may differ from the level it has reached;
    // other cannons start at the level reached.
    const int current = IsWorn(selectedGunCrgId) ? weapon.gunLevel : owned->curLevel;
    gunLevelRoot->SetActive(true);
    const Ref<Node>& row = gunLevelScrollView->content;
    const Ref<Node> pattern = row->Child(0);
    // Child 0 is the pattern for the clones and must survive. Counting down keeps the remaining
    // indices valid while children are removed at once.
    for (int i = row->ChildCount() - 1; i > 0; --i) DestroyImmediate(row->Child(i));
    pattern->SetActive(false);
    for (int level = 1; level <= owned->maxLevel; ++level) {
        const Ref<Node> item = pattern->Clone(row);
        item->SetActive(true);
        const Ref<Toggle> toggle = item->Get<Toggle>();
        // The clone may have copied an "on" state from the pattern; it is cleared before the
        // handler is attached.
        toggle->SetOnSilently(false);
        toggle->onValueChanged.Add({this, [this, level](bool on) {
                                        if (on && level != selectedGunLevel) OnSelectLevel(level);
                                    }});
        item->Find("Text")->Get<Text>()->text = level == 1 ? Format("{0}{1}", level, Config::Str("string_jie"))
                                                           : Config::StrFormat("string_jie_many", level);
        if (level == current) {
            selectedGunLevel = level;
            toggle->SetOnSilently(true);
        }
    }
    // Level 5 scrolls by 50 * (5 - 2) = 150; levels 1 and 2 stay at the top.
    row->SetAnchoredPosition({0, kLevelHeight * std::max(0, selectedGunLevel - 2)});
}

// Redraws from the selected fields without touching them, so a weapon event keeps the player's
// choice. Without a config row the name and description stay as they were, while the preview and
// the button still follow the selection.
void ChangeGun::Refresh() {
    const auto row = Config::GetPaotai(selectedGunCrgId);
    if (row) {
        gunName->sprite = Asset::LoadSprite("atlas_gun", row->name);
        if (const Ref<Node> name = gunName->GetNode()->Find("text"))
            name->Get<Text>()->text = Config::Str(Format("string_cannon_{0}", selectedGunCrgId));
        const bool awakened =
            selectedGunCrgId == Weapon::kTransformingCannon && RareLevel(Weapon::rareGunDict, selectedGunCrgId) >= 1;
        const std::string& key = awakened ? row->weapon2_key : row->weapon_key;
        // The text "null" in weapon_key means that there is no description. It is weapon_key that
        // decides this, even when the awakened text from weapon2_key would be shown.
        gunDescBg->SetActive(row->weapon_key != "null");
        // The configured text spells a line break as a backslash and an n, which become a real one
        // here.
        gunDesc->text = row->weapon_key == "null" ? "" : Replace(Config::Str(key), "\\n", "\n");
    }
    LoadCannonPreview(gunBattery, selectedGunCrgId, selectedGunLevel);
    RefreshButton();
}

// Worn means the same cannon at the same level, so another level of the worn cannon can still be
// chosen. With curLevel 3 and maxLevel 5, levels 1 to 3 give kWear, while 4 and 5 give kUpgrade or
// kGetMaterial, depending on CheckConsume.
void ChangeGun::RefreshButton() {
    const Weapon& weapon = *Weapon::Inst();
    const bool worn = IsWorn(selectedGunCrgId) && selectedGunLevel == weapon.gunLevel;
    btn->interactable = !worn;
    worn ? Utils::SetGray(btnImage) : Utils::SetNormal(btnImage);
    // Returns with btnState unchanged; the button can't be pressed in this state.
    if (worn) {
        btnText->text = Config::Str("string_yizhuangbei");
        return;
    }
    const MsgWeaponCrg* owned = weapon.GetWeaponCrg(selectedGunCrgId);
    if (!owned)
        btnState = kGet;
    else if (selectedGunLevel <= owned->curLevel)
        btnState = kWear;
    else
        btnState = owned->CheckConsume() ? kUpgrade : kGetMaterial;
    btnText->text = Config::Str(ButtonKey(btnState));
}

void ChangeGun::OnBtn() {
    switch (btnState) {
        case kGet: OnBtnGetBattery(); break;
        case kWear: OnBtnChangeBattery(); break;
        case kUpgrade: OnBtnUpgradeBattery(); break;
        case kGetMaterial: OnBtnGetItem(); break;
        default: break;
    }
}

void ChangeGun::OnBtnGetBattery() {
    if (const auto row = Config::GetPaotai(selectedGunCrgId))
        MessageTip::Inst()->Show(Config::Str(row->obtain), kToastSeconds);
}

// While a laser or drill skill is running at the table, the change is refused with a tip and no
// request is sent.
void ChangeGun::OnBtnChangeBattery() {
    if (Game::playing && Game::play && Game::play->isSkillLaser)
        return MessageTip::Inst()->Show(Config::Str("string_jigunagpaojieshuhoushiyong"), kToastSeconds);
    if (Game::playing && Game::play && Game::play->isSkillDrill)
        return MessageTip::Inst()->Show(Config::Str("string_zuantoupaojieshuhoushiyong"), kToastSeconds);
    NetSender::ChangeWeaponNew(selectedGunCrgId, selectedGunLevel);
}

// Levels are gained one at a time: with curLevel 3, choosing 5 only brings up a box that names
// level 4. The request carries just the cannon id, so the chosen level has to be checked before
// sending.
void ChangeGun::OnBtnUpgradeBattery() {
    const MsgWeaponCrg* owned = Weapon::Inst()->GetWeaponCrg(selectedGunCrgId);
    if (!owned) return;
    if (selectedGunLevel != owned->curLevel + 1)
        return MessageBox::Inst()->Show(Config::StrFormat("string_qingxianshengjie", owned->curLevel + 1));
    NetSender::SendFishMsg("game", "upgrade_new_battery", {{"batteryId", selectedGunCrgId}});
}

void ChangeGun::OnBtnGetItem() {
    const MsgWeaponCrg* owned = Weapon::Inst()->GetWeaponCrg(selectedGunCrgId);
    if (!owned) return;
    // An item without a config row leaves its name blank in the message, and the amount is still
    // shown.
    const auto item = Config::GetItem(owned->consumeItemId);
    MessageBox::Inst()->Show(
        Config::StrFormat("string_shengjiexuyao", item ? Config::Str(item->itemName) : "", owned->nextLevelConsume()));
}

}  // namespace Fish
