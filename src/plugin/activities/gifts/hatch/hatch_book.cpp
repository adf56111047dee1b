/*
 * Draws the hatch book from the shared hatch model and answers presses on it. The tab rebuilds its
 * cells from the model when it opens and when an event reports new data, and a cell keeps only the
 * id or the task record it was given. A pressed egg does not reach the tab directly: it triggers
 * an event with its id and world position, and the tab loads, fills and places a single reusable
 * tip. The guide is driven by events as well, and its second and third steps do nothing until the
 * first has run.
 */
#include "plugin/activities/gifts/hatch/hatch_book.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/activities/gifts/hatch/hatch_parts.h"
#include "plugin/activities/gifts/hatch/hatch_window.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/hatch_requests.h"
#include "plugin/shop/bag/bag.h"

namespace Fish {
namespace {

using namespace HatchParts;

// The two task states that change a row. In kTaskReady the effect shows and a press asks for the
// reward, in kTaskDone the mask and the completed mark show, and with another value the row shows
// neither and a press sends nothing.
constexpr int kTaskReady = 1, kTaskDone = 3;

}  // namespace

void HatchBook::Describe(Class<HatchBook>& c) {
    c.Field("list_task", &HatchBook::list_task)
        .Field("list_egg", &HatchBook::list_egg)
        .Field("content_task", &HatchBook::content_task)
        .Field("content_egg", &HatchBook::content_egg)
        .Field("taskPrefab", &HatchBook::taskPrefab)
        .Field("eggPrefab", &HatchBook::eggPrefab);
}

void HatchBook::OnEnable() {
    Model().tabType = Hatch::TabType::HatchBook;
    EventCenter::Listen(Events::HATCH_GET_HATCH_TASK_REWARD, {this, &HatchBook::RefreshTasks});
    EventCenter::Listen(Events::HATCH_SHOW_BOOK_TIP, {this, &HatchBook::ShowTip});
    EventCenter::Listen(Events::HATCH_TOTAL_INFO, {this, &HatchBook::RefreshAll});
    // Draws what the model already holds, so the tab is not blank while the request below is under
    // way. The listeners come before the request so that its answer finds them in place.
    RefreshAll();
    NetSender::GetHatchTotalInfo();
}

// Mirrors OnEnable pair by pair. A Listen added there needs its Ignore here, or a closed tab would
// go on being called.
void HatchBook::OnDisable() {
    EventCenter::Ignore(Events::HATCH_GET_HATCH_TASK_REWARD, {this, &HatchBook::RefreshTasks});
    EventCenter::Ignore(Events::HATCH_SHOW_BOOK_TIP, {this, &HatchBook::ShowTip});
    EventCenter::Ignore(Events::HATCH_TOTAL_INFO, {this, &HatchBook::RefreshAll});
}

// Also the handler for a collected task reward, where only the task rows are rebuilt and the egg
// grid stays as it is.
void HatchBook::RefreshTasks() {
    const std::vector<HatchTaskInfo>& tasks = Model().hatchTaskInfos;
    BuildCells(content_task, static_cast<int>(tasks.size()), [&](const Ref<Node>& row, int i) {
        if (const Ref<HatchTaskItem> cell = row->Get<HatchTaskItem>()) cell->SetTaskData(tasks[i]);
    });
}

void HatchBook::RefreshAll() {
    RefreshTasks();
    const std::vector<int>& eggs = Model().eggBookList;
    BuildCells(content_egg, static_cast<int>(eggs.size()), [&](const Ref<Node>& row, int i) {
        if (const Ref<HatchBookItem> cell = row->Get<HatchBookItem>()) cell->SetEggData(eggs[i]);
    });
}

// The tip is loaded on the first press and kept, since closing it only hides it. If loading fails,
// bookTips stays null and the next press tries again.
void HatchBook::ShowTip(int eggId, Vec3 worldPosition) {
    if (!bookTips) {
        const Ref<Node> tip = UIPopup::Load(kBundle, "hatch_egg_book_tips", false);
        bookTips = tip ? tip->Get<HatchBookEggTip>() : nullptr;
    }
    if (!bookTips) return;
    bookTips->Init(eggId);
    if (const Ref<Node> bg = bookTips->bg) {
        // The press arrives in world space, but PlaceFor works in the space of the tip's root, so
        // the point is converted first.
        const Vec3 point = bookTips->GetNode()->ToLocal(worldPosition);
        bg->SetLocalPosition(HatchBookEggTip::PlaceFor(point));
    }
    // Shown last, once text and place are set, so the tip does not appear with the egg or the
    // place of the press before.
    bookTips->GetNode()->SetActive(true);
}

void HatchBookItem::Describe(Class<HatchBookItem>& c) {
    c.Field("egg", &HatchBookItem::egg).Method("OnClick", &HatchBookItem::OnClick);
}

// Splits the id into star and kind: 4003 gives star 4 and kind 3, so "hatch_crystal_04". Kind 0,
// as in 7000, has one fixed icon whatever the star. Ids below 1 and kinds above 4 fall back to the
// first gold egg.
std::string HatchBookItem::GetEggIcon(int eggId) {
    if (eggId < 1) return "hatch_gold_01";
    const int star = eggId / Hatch::kEggsPerStar;
    switch (eggId % Hatch::kEggsPerStar) {
        case 0: return "hatch_mysterious_07";
        case 1: return "hatch_gold_0" + std::to_string(star);
        case 2: return "hatch_diamonds_0" + std::to_string(star);
        case 3: return "hatch_crystal_0" + std::to_string(star);
        case 4: return "hatch_laser_0" + std::to_string(star);
        default: return "hatch_gold_01";
    }
}

// The book's places without an egg keep the grid's shape but show nothing, not even their frame, and take no press.
void HatchBookItem::SetEggData(int eggId) {
    _eggId = eggId;
    if (const Ref<Image> frame = Get<Image>()) frame->SetEnabled(eggId != 0);
    if (const Ref<Button> button = Get<Button>()) button->SetEnabled(eggId != 0);
    if (!egg) return;
    egg->GetNode()->SetActive(eggId != 0);
    if (eggId == 0) return;
    const int itemId = Config::GetConfigEggId(eggId);
    // An egg whose item id comes back as 0 counts as not held, without asking the bag.
    const bool held = itemId != 0 && Bag::GetItemInfoById(itemId) != nullptr;
    // Both looks are set explicitly, because a cell that was grey must turn normal again when it
    // is refilled after the player gains the egg.
    held ? Utils::SetNormal(egg) : Utils::SetGray(egg);
    if (auto sprite = Asset::LoadSprite(kAtlas, GetEggIcon(eggId))) egg->sprite = std::move(sprite);
}

void HatchBookItem::OnClick() { EventCenter::Trigger(Events::HATCH_SHOW_BOOK_TIP, _eggId, GetNode()->WorldPosition()); }

void HatchBookEggTip::Describe(Class<HatchBookEggTip>& c) {
    c.Field("labName", &HatchBookEggTip::labName)
        .Field("labDes", &HatchBookEggTip::labDes)
        .Field("nodeDes", &HatchBookEggTip::nodeDes)
        .Field("desItem", &HatchBookEggTip::desItem)
        .Field("bg", &HatchBookEggTip::bg)
        .Method("OnBtnClose", &HatchBookEggTip::OnBtnClose);
}

// The tip's top stays within this box of the screen's middle, so that it never leaves the screen.
Vec3 HatchBookEggTip::PlaceFor(Vec3 point) {
    // A point of (500, 100) becomes (430, 150), while z passes through unchanged.
    constexpr Vec2 kLow{-30, 150}, kHigh{430, 250};
    return {std::clamp(point.x, kLow.x, kHigh.x), std::clamp(point.y, kLow.y, kHigh.y), point.z};
}

void HatchBookEggTip::Init(int eggId) {
    itemId = Config::GetConfigEggId(eggId);
    const auto item = Config::GetItem(itemId);
    if (!item) {
        // An egg that the table does not know shows an empty tip.
        SetText(labName, "");
        SetText(labDes, "");
        // The tip is reused, so the odds rows of the egg shown before have to be cleared here too.
        BuildCells(nodeDes, 0, [](const Ref<Node>&, int) {});
        return;
    }
    SetText(labName, Config::Str(item->itemName));
    SetText(labDes, Config::Str(item->itemDesc));
    const int lines = FillOdds(nodeDes, itemId);
    // The background grows with the number of odds rows: 4 lines give a height of 180 + 30 × 4 =
    // 300.
    if (bg) bg->SetSize(SizeFor(lines));
}

void HatchBookEggTip::OnBtnClose() { GetNode()->SetActive(false); }

void HatchTaskItem::Describe(Class<HatchTaskItem>& c) {
    c.Field("completed", &HatchTaskItem::completed)
        .Field("eggIcon", &HatchTaskItem::eggIcon)
        .Field("labNum", &HatchTaskItem::labNum)
        .Field("labPro", &HatchTaskItem::labPro)
        .Field("pro", &HatchTaskItem::pro)
        .Field("taskDes", &HatchTaskItem::taskDes)
        .Field("taskMask", &HatchTaskItem::taskMask)
        .OptionalField("revEffect", &HatchTaskItem::revEffect)
        .Method("OnBtnReward", &HatchTaskItem::OnBtnReward);
}

void HatchTaskItem::SetTaskData(const HatchTaskInfo& info) {
    // A copy is kept because OnBtnReward needs the state and the task id later.
    _info = info;
    // The percentage runs to 100 but the bar's fill to 1, so 45 becomes 0.45.
    if (pro) pro->fillAmount = info.percent / 100.f;
    SetText(labPro, std::to_string(info.progress) + "/" + std::to_string(info.total));
    const auto found = Model().hatchTaskInfoDict.find(info.taskId);
    // A task without a config entry keeps its earlier description, amount and icon, while its
    // progress and state marks are still updated.
    if (found != Model().hatchTaskInfoDict.end()) {
        const HatchTaskConfigInfo& task = found->second;
        SetText(taskDes, Config::Str(task.desc));
        SetText(labNum, Utils::AbbrWan(task.reward_count));
        const std::string icon = task.reward_id == 102   ? "icon_diamond4"
                                 : task.reward_id == 101 ? "icon_gold4"
                                                         : Config::GetItemIcon(task.reward_id);
        if (eggIcon)
            if (auto sprite = Asset::LoadSprite(kIcons, icon)) eggIcon->sprite = std::move(sprite);
    }
    // The marks are set both on and off, so a row that is filled again drops those of its earlier
    // state.
    if (completed) completed->SetActive(info.state == kTaskDone);
    if (taskMask) taskMask->SetActive(info.state == kTaskDone);
    if (revEffect) revEffect->SetActive(info.state == kTaskReady);
}

void HatchTaskItem::OnBtnReward() {
    if (_info.state == kTaskReady) NetSender::GetHatchTaskRewards(_info.taskId);
}

void HatchDes::Describe(Class<HatchDes>& c) { c.Base<WindowBase>().Method("OnBtnClose", &HatchDes::OnBtnClose); }

void HatchDes::OnBtnClose() { Destroy(GetNode()); }

void HatchGuide::Describe(Class<HatchGuide>& c) {
    c.Field("mask", &HatchGuide::mask)
        .Field("hand", &HatchGuide::hand)
        .Field("step1", &HatchGuide::step1)
        .Field("step2", &HatchGuide::step2)
        .Field("step3", &HatchGuide::step3)
        .Method("OnBtnTips", &HatchGuide::OnBtnTips)
        .Method("OnBtnClose", &HatchGuide::OnBtnClose);
}

// The index counts along the rows from the top left, 100 units apart. Index 4 is row 1, column 1,
// which gives (-248, 44).
Vec3 HatchGuide::HandFor(int index) {
    const int row = index / 3, column = index % 3;  // three pits a row
    return {static_cast<float>(column * 100 - 348), static_cast<float>(144 - row * 100), 0};
}

void HatchGuide::OnStart() {
    EventCenter::Listen(Events::HATCH_GUIDE_CLICK1, {this, &HatchGuide::Step2});
    EventCenter::Listen(Events::HATCH_GUIDE_CLICK2, {this, &HatchGuide::Step3});
    const bool holdsEgg =
        std::ranges::any_of(Model().eggLists, [](int id) { return Bag::GetItemInfoById(id) != nullptr; });
    // Without an egg there is nothing to point at, so the first step waits for the egg list to be
    // updated. The click events may be listened to already, as Step2 and Step3 return until
    // step1Inited is set.
    if (holdsEgg)
        Step1();
    else
        EventCenter::Listen(Events::HATCH_UPDATE_EGG_LIST, {this, &HatchGuide::Step1});
}

void HatchGuide::OnDestroy() {
    EventCenter::Ignore(Events::HATCH_GUIDE_CLICK1, {this, &HatchGuide::Step2});
    EventCenter::Ignore(Events::HATCH_GUIDE_CLICK2, {this, &HatchGuide::Step3});
    // Only registered when no egg was held at the start, but ignored in both cases.
    EventCenter::Ignore(Events::HATCH_UPDATE_EGG_LIST, {this, &HatchGuide::Step1});
}

// Hides the other two steps in the same pass; a step that is not set is skipped.
void HatchGuide::ShowOnly(const Ref<Node>& step) {
    for (const Ref<Node>& each : {step1, step2, step3})
        if (each) each->SetActive(each == step);
}

void HatchGuide::Step1() {
    // The egg list can be updated many times. Only the first call gets through, so a later update
    // cannot pull the guide back from step two or three.
    if (std::exchange(step1Inited, true)) return;
    // Stored as soon as the first step shows and not at the end, so a guide closed halfway is
    // already marked as shown.
    StoredSettings::SetInt("hatch_guide_poped", 1);
    const std::vector<int>& eggs = Model().eggLists;
    const auto held = std::ranges::find_if(eggs, [](int id) { return Bag::GetItemInfoById(id) != nullptr; });
    const int index = held == eggs.end() ? -1 : static_cast<int>(held - eggs.begin());
    if (mask) mask->SetActive(true);
    if (hand) {
        hand->SetLocalPosition(HandFor(index));
        hand->SetActive(true);
    }
    ShowOnly(step1);
}

void HatchGuide::Step2() {
    if (!step1Inited) return;
    if (hand) hand->SetLocalPosition({0, -150, 0});
    ShowOnly(step2);
}

void HatchGuide::Step3() {
    if (!step1Inited) return;
    if (hand) hand->SetActive(false);
    if (mask) {
        // In the last step the mask's image itself becomes a target for presses; the earlier steps
        // leave this setting alone.
        if (const Ref<Image> image = mask->Get<Image>()) image->raycastTarget = true;
    }
    ShowOnly(step3);
}

void HatchGuide::OnBtnTips() { MessageTip::Inst()->Show(Config::Str("请跟随指引操作"), 2); }

void HatchGuide::OnBtnClose() { Destroy(GetNode()); }

}  // namespace Fish
