/*
 * Shows the bag as a grid of cells beside a panel for the chosen item, and carries out the actions
 * that the item offers. Cells and window don't call each other for a choice: EVT_CLICK_BAG_ITEM
 * carries the item id, the cells set their highlight by it and UserBag fills the panel. The panel
 * keeps the names of up to two actions, and OnBtnClick() turns the pressed one into a dialog, a
 * server request or another window. When the bag changes or a new list arrives, the cells are
 * built again from Bag and the choice is announced once more, which also refreshes the panel.
 */
#include "plugin/shop/bag/views/user_bag.h"

#include <functional>
#include <map>
#include <set>

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/net/requests/bag_requests.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/net/requests/weapon_requests.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/bag/views/item_dialogs.h"
#include "plugin/shop/gun_box/cannon_gift_open.h"
#include "plugin/weapons/artifacts/artifact.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_bag";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr int kGoldFrameItem = 3586;
// How many of an item it takes to combine bombs or artifact fragments or to break up a crystal.
// The check is made in OnBtnClick(); the requests that follow are not passed the number.
constexpr int kFullSet = 10;
// From the middle of the item's panel.
constexpr Vec2 kOnlyButton{0, -140}, kLeftButton{-90, -140}, kRightButton{90, -140};
// The VIP level from which FuryLevel() adds one.
constexpr int kVipForMoreFury = 5;
constexpr int kGuardianCannon = 109;

// Picks the button sprite and the label font together in SetButtonText().
enum class Look { Yellow, Green };

/// How an action's button looks: its colour and the display text of its label.
struct ButtonLook {
    Look look;
    const char* label;
};

/// A VIP level that buying an item needs, and what the player is told below it.
struct VipGate {
    int itemId, vipLevel;
    const char* message;
};
// Only the "buy" action consults these. At VIP level 2, buying ItemId::FURY shows its message,
// since 2 < 3; at level 3 the purchase goes on. Items without a row here need no level.
constexpr VipGate kVipGates[] = {
    {ItemId::NBOMB, 2, "string_xuyaoVIP2cainenggoumaihedanjinengo"},
    {ItemId::SUPER_NBOMB, 5, "string_xuyaoVIP5cainenggoumaichaojihedanjinengo"},
    {ItemId::FURY, 3, "string_xuyaoVIP3cainenggoumaikuangbaojinengo"},
    {3135, 4, "string_xuyaoVIP4cainenggoumaigonghuihaojiaoo"},
};

/// The crystals that break up, with the display text of their colour.
const std::map<int, const char*> kCrystalColours{
    {3111, "string_zi"}, {3112, "string_lan"}, {3113, "string_huang"}, {3114, "string_hong"}};

// These three tables run in parallel and are indexed by FuryLevel() - 1, so they need an entry for
// every level from 1 to 3, in the same order.
constexpr const char* kFuryNames[] = {"string_kuangbao1", "string_kuangbao2", "string_kuangbao3"};
constexpr const char* kFuryIcons[] = {"icon_fury1", "icon_fury2", "icon_fury3"};
constexpr const char* kFuryTexts[] = {"string_kuangbao1miaoshu", "string_kuangbao2miaoshu", "string_kuangbao3miaoshu"};

// Built once, on the first call, and shared from then on. SetButtonText() looks actions up here,
// while OnBtnClick() decides what they do, so a new action needs an entry here as well as a branch
// there.
const std::map<std::string, ButtonLook>& Looks() {
    static const std::map<std::string, ButtonLook> looks = [] {
        std::map<std::string, ButtonLook> made{
            {"buy", {Look::Yellow, "string_goumai"}},           {"sell", {Look::Yellow, "string_chushou"}},
            {"give", {Look::Green, "string_zengsong"}},         {"combo", {Look::Green, "string_hecheng"}},
            {"shenqisuipian", {Look::Green, "string_hecheng"}}, {"wishweelsuipian", {Look::Green, "string_hecheng"}},
            {"suipianfenjie", {Look::Yellow, "分解"}},          {"resolve", {Look::Yellow, ""}},
        };
        // The actions in this list share one look, a yellow button with the same label, and differ
        // only in what OnBtnClick() does for them.
        for (const char* use : {"caishen",
                                "dahuangfeng",
                                "hongtaoqishi",
                                "ruishouyingchun",
                                "longtoupao",
                                "longwang",
                                "taotie",
                                "shouhuzhe",
                                "lueduozhe",
                                "zhandouleiting",
                                "dianfengzhanshen",
                                "xueqiu",
                                "labazhou",
                                "ruyifu",
                                "jiaozi",
                                "tanghulu",
                                "shengdanmao",
                                "yuanxiao",
                                "chouma",
                                "jubaopen",
                                "lianjinlu",
                                "fantianyin",
                                "alisuipian",
                                "zhubajiesuipian",
                                "sunwukongsuipian",
                                "nezhasuipian",
                                "pantao",
                                "hatch",
                                "qifuling",
                                "choujiangquan",
                                "yushenhuanyilihe",
                                "rongyaozhiguanglihe",
                                "guangsuchuansuolihe",
                                "zhandouzhiyi",
                                "bainiaochaofenglihe",
                                "hanbinghuanyulihe",
                                "jiguangbaoxiang1",
                                "jiguangbaoxiang2",
                                "jiguangbaoxiang3",
                                "jiguangbaoxiang4",
                                "wujipaotailihe",
                                "xuanwupaotailihe",
                                "jijiazhixin",
                                "phone_card",
                                "shenqisuipianlihe",
                                "suipiantiaozhuan",
                                "pvp_baoxiang",
                                "egg",
                                "torpedo",
                                "haidaobaozang",
                                "shengyanchibanglihe",
                                "xiaolingshi",
                                "jingpinzongzi",
                                "weekly_champion",
                                "putongzongzi",
                                "shop_reset_card",
                                "dalingshi",
                                "cangbaotu",
                                "donghuangzhong",
                                "putongbaoxiang",
                                "zhaohunjing",
                                "small_gold_hammer",
                                "yuquan",
                                "chaojibaoxiang",
                                "nengliangzhixin",
                                "wishweel",
                                "big_firecracker",
                                "small_firecracker",
                                "huanqiubaoxiang"}) {
            // emplace() leaves an existing key alone, so a name that is already in the table above
            // would keep its own look.
            made.emplace(use, ButtonLook{Look::Yellow, "string_shiyong"});
        }
        return made;
    }();
    return looks;
}

Ref<Node> OpenDialog(const char* prefab) { return UIPopup::Load(kBundle, prefab, false); }

// Loads the dialog and hands it the item at once, because its limits and texts come from
// SetData(). If no node comes back, nothing happens. The prefab's node must carry the Dialog
// component, as the result of Get() is used directly.
template <class Dialog>
void OpenDialog(const char* prefab, int itemId) {
    if (const Ref<Node> dialog = OpenDialog(prefab)) dialog->Get<Dialog>()->SetData(itemId);
}

void OpenPopup(const char* bundle, const char* prefab) { UIPopup::Load(bundle, prefab); }

void Box(const std::string& text) { MessageBox::Inst()->Show(text); }

}  // namespace

// Cells

void BagItem::Describe(Class<BagItem>& c) {
    c.Field("_frame", &BagItem::_frame)
        .Field("_icon", &BagItem::_icon)
        .Field("_selectLight", &BagItem::_selectLight)
        .Field("_buy_tip", &BagItem::_buy_tip)
        .Field("_num", &BagItem::_num)
        .RuntimeField("_itemId", &BagItem::_itemId)
        .Method("SetItemData", &BagItem::SetItemData)
        .Method("OnBtnItem", &BagItem::OnBtnItem);
}

// Every enabled cell hears every choice, including its own; that is how the one chosen before
// loses its highlight.
void BagItem::OnEnable() { EventCenter::Listen(Events::EVT_CLICK_BAG_ITEM, {this, &BagItem::ClickBagItem}); }

void BagItem::OnDisable() { EventCenter::Ignore(Events::EVT_CLICK_BAG_ITEM, {this, &BagItem::ClickBagItem}); }

// Fills a newly made cell. The highlight starts off, and the event at the end of
// UserBag::InitScrollView() lights the chosen cell once all of them exist.
void BagItem::SetItemData(const BagItemInfo& entry) {
    _itemId = entry.itemId;
    _icon->sprite = Asset::LoadSprite(kIconAtlas, entry.icon);
    _selectLight->GetNode()->SetActive(false);
    // Only the special frame is set here; other cells keep the one from their prefab. That works
    // because cells are made anew for each rebuild and not handed from one item to another.
    if (_itemId == kGoldFrameItem) _frame->sprite = Asset::LoadSprite(kIconAtlas, "icon_frame_yellow");
    // Must come after the general icon, which it replaces. FuryLevel() gives 1 to 3, so the index
    // is 0 to 2.
    if (_itemId == ItemId::FURY) _icon->sprite = Asset::LoadSprite(kIconAtlas, kFuryIcons[UserBag::FuryLevel() - 1]);
    // An entry may be listed with a count of 0; its cell then shows the buy hint in place of the
    // number.
    const bool none = entry.count < 1;
    _buy_tip->GetNode()->SetActive(none);
    _num->GetNode()->SetActive(!none);
    _num->text = ToText(entry.count);
}

// The cell doesn't light itself: it announces the id, and ClickBagItem() does the rest in all the
// cells.
void BagItem::OnBtnItem() { EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, _itemId); }

void BagItem::ClickBagItem(int itemId) { _selectLight->GetNode()->SetActive(itemId == _itemId); }

// The window

void UserBag::Describe(Class<UserBag>& c) {
    c.Base<WindowBase>()
        .Field("scrollRect", &UserBag::scrollRect)
        .Field("_itemName", &UserBag::_itemName)
        .Field("_itemDes", &UserBag::_itemDes)
        .Field("_itemFrame", &UserBag::_itemFrame)
        .Field("_itemIcon", &UserBag::_itemIcon)
        .Field("_btnLeft", &UserBag::_btnLeft)
        .Field("_btnRight", &UserBag::_btnRight)
        .Field("_labBtnLeft", &UserBag::_labBtnLeft)
        .Field("_labBtnRight", &UserBag::_labBtnRight)
        .RuntimeField("_curSelectItemId", &UserBag::_curSelectItemId)
        .RuntimeField("_curSelectItemNum", &UserBag::_curSelectItemNum)
        .RuntimeField("_action1", &UserBag::_action1)
        .RuntimeField("_action2", &UserBag::_action2)
        .Method("InitScrollView", &UserBag::InitScrollView)
        .Method("ClickBagItem", &UserBag::ClickBagItem)
        .Method("OnBtnLeft", &UserBag::OnBtnLeft)
        .Method("OnBtnRight", &UserBag::OnBtnRight)
        .Method("OnBtnClick", &UserBag::OnBtnClick)
        .Method("OnBagItemBuy", &UserBag::OnBagItemBuy)
        .Method("OnBagItemChange", &UserBag::OnBagItemChange)
        .Static("Open", &UserBag::Open)
        .Static("FuryLevel", &UserBag::FuryLevel);
}

Ref<UserBag> UserBag::Open() { return UIPopup::Load<UserBag>(kBundle, "bag_main"); }

// Gives 1 to 3, one more for the VIP level and one more for the wing, independently of each other.
// VIP level 5 without the wing's bonus and level 1 with it both give 2; level 5 with it gives 3.
int UserBag::FuryLevel() { return 1 + (Me::vipLevel >= kVipForMoreFury ? 1 : 0) + (Wing::Inst()->furyUp() ? 1 : 0); }

// After the window listens, so that it hears its own first choice.
void UserBag::OnStart() {
    // Draws what Bag already holds, then asks the server for the bag. A list that arrives later
    // redraws the window through OnBagItemChange().
    InitScrollView();
    NetSender::BagInfo();
}

// Single changes and whole lists lead to the same full rebuild. OnDisable() has to name the same
// four pairs of event and handler.
void UserBag::OnEnable() {
    EventCenter::Listen(Events::EVT_CLICK_BAG_ITEM, {this, &UserBag::ClickBagItem});
    EventCenter::Listen(Events::EVT_BAG_ITEM_BUY, {this, &UserBag::OnBagItemBuy});
    EventCenter::Listen(Events::EVT_BAG_ITEM_CHANGE, {this, &UserBag::OnBagItemChange});
    EventCenter::Listen(Events::EVT_ITEM_LIST_RECIVE, {this, &UserBag::OnBagItemChange});
}

void UserBag::OnDisable() {
    EventCenter::Ignore(Events::EVT_CLICK_BAG_ITEM, {this, &UserBag::ClickBagItem});
    EventCenter::Ignore(Events::EVT_BAG_ITEM_BUY, {this, &UserBag::OnBagItemBuy});
    EventCenter::Ignore(Events::EVT_BAG_ITEM_CHANGE, {this, &UserBag::OnBagItemChange});
    EventCenter::Ignore(Events::EVT_ITEM_LIST_RECIVE, {this, &UserBag::OnBagItemChange});
}

void UserBag::InitScrollView() {
    // Only forgets the cells; their nodes must have been destroyed before, as OnBagItemChange()
    // does.
    itemList.clear();
    const Ref<Node>& content = scrollRect->content;
    // GetItemArrs() returns its own vector, so the loop doesn't walk the list that the bag itself
    // changes.
    for (const Bag::Entry& entry : Bag::GetItemArrs()) {
        // A cell that can't be loaded is left out, and the others are still shown.
        if (const Ref<BagItem> cell = Asset::LoadPrefab<BagItem>(content, kBundle, "bag_item")) {
            itemList.push_back(cell);
            cell->SetItemData(*entry);
        }
    }
    // Keeps the player's choice across a rebuild while the item is still held. If 3111 was chosen
    // and has left the bag, the lookup gives null and the first item in display order takes its
    // place. The length check guarantees that index 0 exists.
    int selected = 0;
    if (Bag::GetItemsLength() > 0) {
        selected = _curSelectItemId != 0 && Bag::GetItemInfoById(_curSelectItemId) ? _curSelectItemId
                                                                                   : Bag::GetItemInfoByIndex(0)->itemId;
    }
    if (selected == 0) {
        // Nothing to show: the panel stays empty rather than keeping what was chosen before.
        _curSelectItemId = _curSelectItemNum = 0;
        _itemName->text = _itemDes->text = "";
        _itemIcon->GetNode()->SetActive(false);
        _btnLeft->GetNode()->SetActive(false);
        _btnRight->GetNode()->SetActive(false);
    }
    // Announced after all cells are made, so that the chosen one can light up and the window fills
    // its panel. With an empty bag the id is 0, for which ClickBagItem() finds no entry and
    // returns.
    EventCenter::Trigger(Events::EVT_CLICK_BAG_ITEM, selected);
}

// The nodes go first, because InitScrollView() clears itemList, through which the window reaches
// them.
void UserBag::OnBagItemChange() {
    CheckBrokenUp();
    for (const Ref<BagItem>& cell : itemList) {
        if (cell) Destroy(cell->GetNode());
    }
    InitScrollView();
}

void UserBag::ClickBagItem(int itemId) {
    const Bag::Entry entry = Bag::GetItemInfoById(itemId);
    if (!entry) return;
    // The choice is recorded even if the item has no config row. The panel is then left as it was,
    // and OnBtnClick() does nothing, since it looks for the row too.
    _curSelectItemId = itemId;
    // Kept for the checks against kFullSet. It stays current because every rebuild announces the
    // choice again.
    _curSelectItemNum = entry->count;
    const auto row = Config::GetItem(itemId);
    if (!row) return;

    // A special text replaces the configured one, and no expiry is added to it. ItemId::FURY
    // replaces whatever was put together here with the text of its level.
    std::string description = entry->special;
    if (description.empty()) {
        description = Config::Str(row->itemDesc);
        if (entry->expires != 0) description += Bag::GetItemExpiresDes(entry->expires);
    }
    // Unlike a cell, the panel is used for one item after another, so the plain frame has to be
    // set back as well.
    _itemFrame->sprite = Asset::LoadSprite(kIconAtlas, itemId == kGoldFrameItem ? "icon_frame_yellow" : "icon_frame");
    // An empty bag hides the icon, so it has to be shown again here.
    _itemIcon->GetNode()->SetActive(true);
    if (itemId == ItemId::FURY) {
        const int level = FuryLevel() - 1;
        _itemName->text = Config::Str(kFuryNames[level]);
        _itemIcon->sprite = Asset::LoadSprite(kIconAtlas, kFuryIcons[level]);
        description = Config::Str(kFuryTexts[level]);
    } else {
        _itemName->text = Config::Str(row->itemName);
        _itemIcon->sprite = Asset::LoadSprite(kIconAtlas, row->bigIcon);
    }
    _itemDes->text = description;

    const std::vector<std::string>& actions = entry->actions;
    // The size is checked before each index: an item may come with no actions or with one.
    _action1 = actions.empty() ? "" : actions[0];
    _action2 = actions.size() < 2 ? "" : actions[1];
    _btnLeft->GetNode()->SetActive(!actions.empty());
    // A third action has no button of its own; the two first are the ones the item is mostly used for.
    _btnRight->GetNode()->SetActive(actions.size() >= 2);
    if (actions.empty()) return;
    // A single button sits in the middle, at x = 0. With two or more actions the buttons stand at
    // x = -90 and 90.
    _btnLeft->GetNode()->SetAnchoredPosition(actions.size() == 1 ? kOnlyButton : kLeftButton);
    SetButtonText(_btnLeft, _labBtnLeft, _action1);
    if (actions.size() < 2) return;
    _btnRight->GetNode()->SetAnchoredPosition(kRightButton);
    SetButtonText(_btnRight, _labBtnRight, _action2);
}

// Colour and font change together. An action that Looks() doesn't know leaves the button's sprite,
// font and text as they were.
void UserBag::SetButtonText(const Ref<Button>& button, const Ref<Text>& label, const std::string& action) {
    const auto found = Looks().find(action);
    if (found == Looks().end()) return;
    const bool green = found->second.look == Look::Green;
    button->Get<Image>()->sprite = Asset::LoadSprite("atlas_common", green ? "common_btn_green" : "common_btn_yellow");
    label->font = Asset::LoadFnt(green ? "fnt_btn_green" : "fnt_btn_yellow", "fnt");
    // "resolve" gets its label here and not from Looks().
    label->text = Config::Str(action == "resolve" ? "分解" : found->second.label);
}

void UserBag::OnBtnLeft() { OnBtnClick(_action1); }

void UserBag::OnBtnRight() { OnBtnClick(_action2); }

// Gives the entry's own id, or 0 after asking the server for the list. Callers must take 0 as "not
// this time": the press does nothing more, and the player can press again once the list has come.
int UserBag::ServerIdOrRefresh() const {
    const Bag::Entry entry = Bag::GetItemInfoById(_curSelectItemId);
    if (entry && entry->id != 0) return entry->id;
    NetSender::BagInfo();
    return 0;
}

// Entry and row are looked up again, as the bag may have changed since the panel was filled.
// Several checks leave early by returning the result of Box(), which is void.
void UserBag::OnBtnClick(const std::string& action) {
    const Bag::Entry entry = Bag::GetItemInfoById(_curSelectItemId);
    const auto row = Config::GetItem(_curSelectItemId);
    if (!entry || !row) return;
    // The requests below differ in the id they take: itemId, kindId with the server's offset,
    // row->serve_id, or the entry's id from ServerIdOrRefresh(). They are not interchangeable, so
    // a new branch has to pick the one that its request expects.
    const int itemId = _curSelectItemId, kindId = itemId + ItemId::kServerOffset;
    auto close = [this] { CloseWindow(); };
    // Opens the other window first and closes the bag after it.
    auto open = [&close](const char* bundle, const char* prefab) {
        OpenPopup(bundle, prefab);
        close();
    };
    auto showActivity = [&close](const char* tab) {
        EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"), std::string(tab));
        close();
    };

    // Actions that are handled alike are grouped in these sets, which are built once. A name has
    // to be in just one of them, since the first matching branch below wins.
    static const std::set<std::string> kCannonItems{
        "caishen", "dahuangfeng", "hongtaoqishi", "ruishouyingchun", "longtoupao",      "longwang",
        "taotie",  "shouhuzhe",   "lueduozhe",    "zhandouleiting",  "dianfengzhanshen"};
    static const std::set<std::string> kThemeItems{"xueqiu",   "labazhou",    "ruyifu",   "jiaozi",
                                                   "tanghulu", "shengdanmao", "yuanxiao", "chouma"};
    static const std::set<std::string> kArtifacts{"jubaopen", "lianjinlu", "fantianyin"};
    static const std::set<std::string> kWarcraft{"alisuipian", "zhubajiesuipian", "sunwukongsuipian", "nezhasuipian"};
    static const std::set<std::string> kWingBoxes{"yushenhuanyilihe", "rongyaozhiguanglihe", "guangsuchuansuolihe",
                                                  "zhandouzhiyi",     "bainiaochaofenglihe", "hanbinghuanyulihe"};
    static const std::set<std::string> kLaserBoxes{"jiguangbaoxiang1", "jiguangbaoxiang2", "jiguangbaoxiang3",
                                                   "jiguangbaoxiang4"};
    static const std::set<std::string> kGunBoxes{"wujipaotailihe", "xuanwupaotailihe"};
    // The peach, the blessing token and the lottery ticket are used in windows of events that this game does not hold:
    // the press says so, and the bag stays.
    static const std::set<std::string> kItemsOfEventsNotHeld{"pantao", "qifuling", "choujiangquan"};

    if (action == "buy") {
        // The VIP level is checked before the limit, so a player who falls short of both hears
        // about the level. With maxNumber 10 and 10 held, the dialog doesn't open.
        for (const VipGate& gate : kVipGates) {
            if (gate.itemId == itemId && Me::vipLevel < gate.vipLevel) return Box(Config::Str(gate.message));
        }
        if (entry->count >= row->maxNumber) return Box(Config::Str("string_daojushuliangshangxian"));
        OpenDialog<BagBuyItem>("bag_buy", itemId);
    } else if (action == "sell") {
        OpenDialog<BagSellItem>("bag_sell", itemId);
    } else if (action == "give") {
        OpenDialog<BagSendItem>("bag_give", itemId);
    } else if (action == "combo") {
        if (_curSelectItemNum < kFullSet) return Box(Config::Str("string_nindehedanbuzu10ge"));
        // The callback has no owner and captures nothing, so it doesn't depend on this window.
        MessageBox::Inst()->Show({kNoOwner, [] { NetSender::ComboNbomb(); }}, {},
                                 Config::Str("string_shifoushiyong10gehedanhecheng"));
    } else if (action == "shenqisuipian") {
        if (_curSelectItemNum < kFullSet) return Box(Config::Str("string_hechengshenqixuyao10gexiangtong"));
        // Bound to the window, because ComboArtifact() reads _curSelectItemId, and does so when
        // the player confirms, not when the box opens.
        MessageBox::Inst()->Show({this, &UserBag::ComboArtifact}, {},
                                 Config::Str("string_shifoushiyong10geshenqisuipian"));
    } else if (action == "suipianfenjie") {
        BreakUp();
    } else if (action == "resolve") {
        // Only the four crystals in kCrystalColours break up; for another item the press does
        // nothing.
        const auto colour = kCrystalColours.find(itemId);
        if (colour == kCrystalColours.end()) return;
        const std::string name = Config::Str(colour->second);
        if (_curSelectItemNum < kFullSet) return Box(Config::StrFormat("string_nindeshuijingbuzu10ge", name));
        MessageBox::Inst()->Show({this, &UserBag::ResolveCrystal}, {},
                                 Config::StrFormat("string_shifoufenjie10gejingshi", name));
    } else if (kCannonItems.contains(action)) {
        NetSender::SendFishMsg("game", "batteryItemUse", {{"itemId", row->serve_id}});
    } else if (kThemeItems.contains(action)) {
        showActivity("theme_exchange");
    } else if (kArtifacts.contains(action)) {
        // Set before the artifact window opens, and before the bag closes: coming from OnBtnLeft()
        // or OnBtnRight(), action refers to a string that belongs to this window.
        Artifact::initArtifact = action;
        open("ui_artifact", "main");
    } else if (kWarcraft.contains(action)) {
        open("ui_warcraft", "warcraft_main");
    } else if (kItemsOfEventsNotHeld.contains(action)) {
        Box(Config::Str("string_bag_event_not_held"));
    } else if (action == "hatch") {
        open("ui_hatch", "hatch_main");
    } else if (kWingBoxes.contains(action)) {
        NetSender::SendUseWingBox(kindId);
    } else if (kLaserBoxes.contains(action)) {
        // The action's name goes along with the id and tells the four boxes apart.
        NetSender::BagUseLaserBox(action, itemId);
    } else if (kGunBoxes.contains(action)) {
        CannonGiftOpen::Open(itemId);
    } else if (action == "jijiazhixin") {
        NetSender::SendFishMsg("game", "deal_new_battery_level_up",
                               {{"itemId", itemId}, {"rareGunId", kGuardianCannon}});
    } else if (action == "phone_card") {
        // BagUseCard::SetData() takes the first id in idArray. Without one the list is requested
        // instead, and the dialog stays closed.
        if (entry->idArray.empty()) {
            NetSender::BagInfo();
            return;
        }
        OpenDialog<BagUseCard>("bag_card_use", itemId);
    } else if (action == "shenqisuipianlihe") {
        if (const int serverId = ServerIdOrRefresh()) {
            NetSender::SendFishMsg("item", "openrandom", {{"itemId", serverId}});
        }
    } else if (action == "suipiantiaozhuan") {
        EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, std::string("cannon"));
        close();
    } else if (action == "pvp_baoxiang") {
        if (const int serverId = ServerIdOrRefresh()) EventCenter::Trigger(Events::EVT_TO_OPEN_PVP_BAOXIANG, serverId);
    } else if (action == "egg") {
        // The bag closes first. The callback therefore has no owner and captures nothing, so it
        // can run after the window is gone. It shows the activity whatever the flag says, unlike
        // the "torpedo" branch, which waits for a true one.
        close();
        Res::SyncGroups({},
                        {kNoOwner,
                         [](bool) {
                             EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"),
                                                  std::string("鸿运当头"));
                         }},
                        {"activity"});
    } else if (action == "torpedo") {
        Res::SyncGroups({},
                        {kNoOwner,
                         [](bool ok) {
                             if (ok) {
                                 EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, std::string("activity"),
                                                      std::string("狩猎大白鲨"));
                             }
                         }},
                        {"activity"});
        close();
    } else if (action == "haidaobaozang") {
        // A result above 0 shows a message and leaves the bag open; otherwise the view is loaded
        // and the bag goes away.
        if (Res::SyncGroups({}, {}, {"ui_activity_rarevuv"}) > 0) return Box(Config::Str("string_haidaoxiazaitishi"));
        // The canvas stands in as the parent when there is no UI::view.
        Asset::LoadPrefab(UI::view ? UI::view : UI::canvas, "ui_activity_rarevuv", "main");
        Destroy(GetNode());
    }
}

void UserBag::BreakUp() {
    const int serverId = ServerIdOrRefresh();
    if (serverId == 0) return;
    // Noted before the request goes out, so that CheckBrokenUp() can compare the count held then
    // with later ones. Without a server id nothing is noted and no success is expected.
    breakingUpItem_ = _curSelectItemId;
    breakingUpCount_ = Bag::GetItemCount(_curSelectItemId);
    NetSender::SendFishMsg("item", "open", {{"itemId", serverId}});
}

// The fragment counts as broken up once the server has taken it from the bag.
void UserBag::CheckBrokenUp() {
    // With 5 held at the start, a change to some other item still finds 5 and goes on waiting;
    // once 4 are left, the success message appears.
    if (breakingUpItem_ == 0 || Bag::GetItemCount(breakingUpItem_) >= breakingUpCount_) return;
    // Cleared so that later changes don't report the same success again.
    breakingUpItem_ = 0;
    Box(Config::Str("string_fenjiechenggong"));
}

// The code is the index into kResults, from 0 to 7, so the order of the texts carries meaning and
// an entry put in the middle would shift those after it. The range check keeps other codes away
// from the array.
void UserBag::OnBagItemBuy(int code) {
    constexpr const char* kResults[] = {"string_goumaichenggong",     "string_zuanshibuzu",
                                        "string_tishengvipdengjihou", "string_daojubucunzai",
                                        "string_feimaipin",           "string_huodongyiguoqi",
                                        "string_xiangou3ge",          "string_jiarugonghuicainengmai"};
    Box(code >= 0 && code < static_cast<int>(std::size(kResults)) ? Config::Str(kResults[code]) : Config::Str(""));
}

// Runs once the player has confirmed, and sends the item chosen at that moment with the server's
// offset added.
void UserBag::ResolveCrystal() {
    NetSender::SendFishMsg("game", "crystalResolve", {{"itemId", _curSelectItemId + ItemId::kServerOffset}});
}

void UserBag::ComboArtifact() { NetSender::ComboArtifact(_curSelectItemId + ItemId::kServerOffset); }

// Registers the item dialogs along with the window, since OnBtnClick() opens them.
void RegisterBag() {
    Register<UserBag, BagItem>();
    RegisterItemDialogs();
}

}  // namespace Fish
