/*
 * Shows the player's VIP progress, a strip with a cell for each rank, and a detail page for one
 * rank at a time. A cell announces its press through an event, and the window hears it while
 * enabled and swaps the strip for the detail page. The privilege texts travel from the server's
 * configuration through GameConfig into vipDes when the window starts, and ShowLevel reads them
 * from there. The page arrows step vipId between minVip and maxVip, on which the lookups of names
 * and icons depend.
 */
#include "plugin/lobby/vip/vip_view.h"

#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/config/game_config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/input/back_key.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/sentence_line.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/messages/game_config_records.h"
#include "plugin/net/net_center.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_lobby";
constexpr int kShopFromVip = 120073;
// Room for nine cells at a step of 222; it has to grow with the number of ranks that BuildStrip
// places.
constexpr float kStripWidth = 1998;
constexpr float kFirstCellX = 119, kCellStep = 222;
// The server counts VIP experience in tenths of what the player is shown.
constexpr int kExpUnit = 10;
// Starting places of the two values in the "how much more" sentence, set again by ShowProgress
// before the line is closed up.
constexpr Vec3 kMoreChargePosition{-280.87f, -223, 0};
constexpr Vec3 kNextVipPosition{-104.7f, -223, 0};

void Show(const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); }

// The privileges of each rank are the server's.
void OnMsgGameConfig(const MsgGameConfig& message) {
    // Other kinds of game configuration arrive under the same message key and are passed over
    // here.
    if (message.configType == "vip_desc") GameConfig::inst.SetGameVipConfig(message.configs);
}

}  // namespace

// Cells

void VipCell::Describe(Class<VipCell>& c) {
    c.Field("vipName", &VipCell::vipName)
        .Field("gunIcon", &VipCell::gunIcon)
        .Field("gunName", &VipCell::gunName)
        .RuntimeField("idx", &VipCell::idx)
        .Method("SetItemData", &VipCell::SetItemData)
        .Method("OnBtnItem", &VipCell::OnBtnItem);
}

// The level must lie between minVip and maxVip: the maps have entries for just these ranks, and
// at() throws for others.
void VipCell::SetItemData(int level) {
    idx = level;
    vipName->text = Config::StrFormat("string_VvipXtexuan", level);
    gunIcon->sprite = Asset::LoadSprite("atlas_weapon", VipView::vipGunIcon().at(level));
    gunName->text = Config::Str(VipView::vipGunName().at(level));
}

// Sends the rank through the event centre, so the cell needs no pointer to the window that holds
// it.
void VipCell::OnBtnItem() { EventCenter::Trigger(Events::EVT_CLICK_VIP_ITEM, idx); }

void VipBtn::Describe(Class<VipBtn>& c) { c.Method("OnBtnVIP", &VipBtn::OnBtnVIP); }

void VipBtn::OnBtnVIP() { VipView::Open(); }

// The window

void VipView::Describe(Class<VipView>& c) {
    c.Base<WindowBase>()
        .Field("scrollView", &VipView::scrollView)
        .Field("vipInfo", &VipView::vipInfo)
        .Field("textHigh", &VipView::textHigh)
        .Field("vipDetail", &VipView::vipDetail)
        .Field("slideVip", &VipView::slideVip)
        .Field("textCurVip", &VipView::textCurVip)
        .Field("textNextVip", &VipView::textNextVip)
        .Field("textMoreCharge", &VipView::textMoreCharge)
        .Field("textVip", &VipView::textVip)
        .Field("textVipExp", &VipView::textVipExp)
        .Field("hw_node", &VipView::hw_node)
        .Field("fish_node", &VipView::fish_node)
        .Field("vipName", &VipView::vipName)
        .Field("gunIcon", &VipView::gunIcon)
        .Field("textDes", &VipView::textDes)
        .Field("btnLeft", &VipView::btnLeft)
        .Field("btnRight", &VipView::btnRight)
        .RuntimeField("vipId", &VipView::vipId)
        .RuntimeField("returnTab", &VipView::returnTab)
        .Method("OnClickVipItem", &VipView::OnClickVipItem)
        .Method("OnBtnClose", &VipView::OnBtnClose)
        .Method("OnBtnShop", &VipView::OnBtnShop)
        .Method("OnBtnBack", &VipView::OnBtnBack)
        .Method("OnBtnAdd", &VipView::OnBtnAdd)
        .Method("OnBtnSub", &VipView::OnBtnSub)
        .Static("Open", &VipView::Open);
}

Ref<VipView> VipView::Open() { return UIPopup::Load<VipView>(kBundle, "vip", false); }

const std::map<int, std::string>& VipView::vipGunName() {
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> made;
        // These are keys of the text configuration, not names to show: level 3 gives
        // "string_vip3pao", which SetItemData passes through Config::Str.
        for (int level = minVip; level <= maxVip; ++level) made[level] = Format("string_vip{0}pao", level);
        return made;
    }();
    return names;
}

const std::map<int, std::string>& VipView::vipGunIcon() {
    static const std::map<int, std::string> icons = [] {
        std::map<int, std::string> made;
        // The level is appended to "weapon_1", so level 3 gives the sprite "weapon_13".
        for (int level = minVip; level <= maxVip; ++level) made[level] = Format("weapon_1{0}", level);
        return made;
    }();
    return icons;
}

void VipView::OnCreate() {
    DelBackKey();
    // The back key runs the same method as the close button, so it also returns to the shop when
    // returnTab is set.
    BackKey::RegisterBackKey({this, &VipView::OnBtnClose});
}

// Paired with OnDisable, which must name the same object and method to end the listening.
void VipView::OnEnable() { EventCenter::Listen(Events::EVT_CLICK_VIP_ITEM, {this, &VipView::OnClickVipItem}); }

void VipView::OnDisable() { EventCenter::Ignore(Events::EVT_CLICK_VIP_ITEM, {this, &VipView::OnClickVipItem}); }

void VipView::OnStart() {
    vipDes.clear();
    // One configured text holds the privileges of a rank, parted by '|': "a|b" becomes two lines.
    // Clearing the map first keeps no ranks from an earlier configuration.
    for (const auto& [level, key] : GameConfig::inst.vipConfig) vipDes[level] = Split(Config::Str(key), '|');
    BuildStrip();
    ShowProgress();
}

void VipView::BuildStrip() {
    const Ref<Node>& content = scrollView->content;
    // Keeps the lower offsets and sets just the upper ones, which makes the strip wide enough to
    // scroll through its cells.
    content->SetOffsets(content->OffsetMin(), {kStripWidth, 0});
    for (int level = minVip; level <= maxVip; ++level) {
        const Ref<VipCell> cell = Asset::LoadPrefab<VipCell>(content, kBundle, "vip_cell");
        // A cell that fails to load leaves a gap, since the others are placed by level and not by
        // how many were made.
        if (!cell) continue;
        // Level 1 stands at 119 and level 3 at 119 + 2 * 222 = 563.
        cell->GetNode()->SetLocalPosition({kFirstCellX + kCellStep * (level - 1), 0, 1});
        cell->SetItemData(level);
    }
}

void VipView::ShowProgress() {
    const int level = Me::vipLevel;
    textHigh->SetActive(level >= maxVip);
    vipInfo->SetActive(level < maxVip);
    // At the highest rank there is no next one to name or count towards, so the progress widgets
    // are hidden and left unset.
    if (level >= maxVip) return;
    textCurVip->text = Config::StrFormat("string_vipX", level);
    textNextVip->text = Config::StrFormat("string_vipX", level + 1);
    textVip->text = textNextVip->text;
    hw_node->SetActive(false);
    fish_node->SetActive(true);
    // A rank without a step to the next shows no progress rather than dividing by it.
    slideVip->SetValue(Me::vipExpNext > 0 ? static_cast<float>(Me::vipExp) / Me::vipExpNext : 0);
    // With 250 of 1000 gained, the slider stands at 0.25, this text says 75 and the one below
    // "25/100". The integer divisions drop tenths that don't make a whole unit.
    textMoreCharge->text = ToText((Me::vipExpNext - Me::vipExp) / kExpUnit);
    textVipExp->text = Format("{0}/{1}", Me::vipExp / kExpUnit, Me::vipExpNext / kExpUnit);
    textMoreCharge->GetNode()->SetLocalPosition(kMoreChargePosition);
    textVip->GetNode()->SetLocalPosition(kNextVipPosition);
    const Ref<Node> line = textMoreCharge->GetNode()->Parent();
    // Called after the texts and starting positions are set, because it lays out the four pieces
    // as one sentence. "before" and "middle" must be siblings of the amount's node.
    CloseUpSentence(line->Find("before")->Get<Text>(), textMoreCharge, line->Find("middle")->Get<Text>(), textVip);
}

void VipView::ShowLevel() {
    vipName->text = Config::StrFormat("string_VvipXtexuan", vipId);
    gunIcon->sprite = Asset::LoadSprite("atlas_weapon", vipGunIcon().at(vipId));
    const auto lines = vipDes.find(vipId);
    // A rank without configured texts counts as zero lines, so the loop hides each label instead
    // of leaving those of the rank shown before.
    const size_t count = lines == vipDes.end() ? 0 : lines->second.size();
    // Runs over the labels, not the lines: surplus labels are hidden, and lines beyond the last
    // label are not shown.
    for (size_t i = 0; i < textDes.size(); ++i) {
        const bool shown = i < count;
        textDes[i]->GetNode()->SetActive(shown);
        if (shown) textDes[i]->text = lines->second[i];
    }
}

void VipView::OnClickVipItem(int level) {
    // The level comes with an event, so it is checked before ShowLevel uses it for a lookup that
    // throws outside the range.
    if (level < minVip || level > maxVip) return;
    vipId = level;
    scrollView->GetNode()->SetActive(false);
    vipDetail->SetActive(true);
    ShowLevel();
    // Both arrows are set afresh, because the page may have been left at another rank.
    Show(btnRight, vipId != maxVip);
    Show(btnLeft, vipId > minVip);
}

void VipView::OnBtnAdd() {
    if (vipId >= maxVip) return;
    ++vipId;
    ShowLevel();
    // Stepping up hides the right arrow on reaching the top and brings back the left one, which
    // was hidden at the lowest rank.
    if (vipId == maxVip) Show(btnRight, false);
    if (vipId > minVip) Show(btnLeft, true);
}

void VipView::OnBtnSub() {
    // Stops at rank 1: from 2 the step goes down to 1, and a further press does nothing.
    if (vipId < 2) return;
    --vipId;
    ShowLevel();
    if (vipId == minVip) Show(btnLeft, false);
    if (vipId <= maxVip - 1) Show(btnRight, true);
}

// Returns to the strip without touching vipId; the next press on a cell sets it anew.
void VipView::OnBtnBack() {
    scrollView->GetNode()->SetActive(true);
    vipDetail->SetActive(false);
}

void VipView::OnBtnClose() {
    CloseWindow();
    // Goes back to the shop tab that returnTab names; when it is empty, the window just closes.
    if (!returnTab.empty()) LobbyContext::Inst()->showShop(returnTab, false);
}

// Goes to the "conch" tab whatever returnTab says, which is why it closes the window itself rather
// than through OnBtnClose.
void VipView::OnBtnShop() {
    CloseWindow();
    LobbyContext::Inst()->showShop("conch", true);
    BI::ReportBi(kShopFromVip);
}

// Connects the configuration message at registration, not when the window opens, so the privileges
// can be in GameConfig before OnStart splits them.
void RegisterVip() {
    Register<VipView, VipCell, VipBtn>();
    NetCenter::Listen(Messages::game_config, OnMsgGameConfig);
}

}  // namespace Fish
