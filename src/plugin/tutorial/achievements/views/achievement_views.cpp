/*
 * Shows the achievement window, its entry button and the unlock toasts, and turns clicks into
 * requests. The parts talk through EventCenter: a click triggers an event, AchievementMain changes
 * the shared Achievement model and its lists, and a server reply comes back as
 * EVT_SHOW_ACHIEVEMENT_MAIN, which opens the window or, while listType is kRebuild, rebuilds the
 * open one. A claim is quieter: the row reports where its reward stands, then sends the request,
 * and the window animates the gain before it rebinds the rows. The lists reuse a template as row 0
 * and clone it for the others, so rows have to be made in ascending order.
 */
#include "plugin/tutorial/achievements/views/achievement_views.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/frame_clock.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/tutorial_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/payout/gain_displays.h"
#include "plugin/lobby/notices/game_red_dot.h"
#include "plugin/messages/items.h"
#include "plugin/net/requests/lobby_requests.h"
#include "plugin/net/requests/progress_requests.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_achievement";
constexpr const char* kAtlas = "atlas_achievement";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr float kToastSeconds = 3;
/// The toasts' second row stands this much lower, across the middle of the table, for when a seat's win or a dock's
/// button or pane lies where the first would: below the newbie task's pane and above the unlock card.
constexpr float kLowerRow = 110;
/// While they show, the toasts look this often whether something has come under them, and take no notice of less than
/// this much more of it (in world units squared), so that a win that grows in does not move them twice.
constexpr float kLookSeconds = 0.2f, kAreaSlack = 0.01f;

// A pane that has faded away, such as the lottery's card while it is folded, is not in the way.
bool IsFadedOut(const Ref<Node>& part) {
    // Only the part's own group is looked at. A part without one counts as visible.
    const Ref<CanvasGroup> group = part->Get<CanvasGroup>();
    return group && group->alpha <= 0;
}

// The docks' buttons with what hangs from them, which the toasts must leave in view.
std::vector<Rect> DockParts(const Ref<Node>& docks) {
    // Goes down three levels, from dock to button to the button's parts, and measures the parts,
    // not the button's own rectangle. Null docks give an empty list.
    std::vector<Rect> parts;
    for (int i = 0; docks && i < docks->ChildCount(); ++i)
        for (const Ref<Node>& button : docks->Child(i)->Children())
            if (button->IsActiveInHierarchy())
                for (const Ref<Node>& part : button->Children())
                    if (part->IsActiveInHierarchy() && !IsFadedOut(part)) parts.push_back(part->WorldRect());
    return parts;
}

float AreaInBoth(const Rect& a, const Rect& b) {
    const float width = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x),
                height = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    // Both sides must be positive, since two negative ones would multiply to a positive area for
    // rectangles that lie apart. With x from 0 to 10 and from 6 to 20 the shared width is 4; a
    // shared height of 5 then gives 20. Rectangles that merely touch give 0.
    return width > 0 && height > 0 ? width * height : 0;
}

// Delays before ClearGuard and ClearClaimGuard run after a click on a reward button: the first for
// the row clicked, the second for the window.
constexpr float kRowGuardSeconds = 3;
constexpr float kWindowGuardSeconds = 4;
constexpr float kProgressTravel = 420;
constexpr float kMaskFull = 0.8f;
constexpr Vec2 kMaskFullSize{100, 24};
constexpr float kMaskWidth = 500;
constexpr float kMaskHeight = 24;

Color Rgb(int r, int g, int b) { return Color::Bytes(r, g, b); }

void SetSprite(const Ref<Image>& image, const char* name) { image->sprite = Asset::LoadSprite(kAtlas, name); }

void PlaceMask(const Ref<Image>& mask, float fill) {
    mask->GetNode()->SetLocalPosition({kProgressTravel * fill, 0, 0});
    mask->GetNode()->SetSizeDelta(fill >= kMaskFull ? kMaskFullSize : Vec2{(1 - fill) * kMaskWidth, kMaskHeight});
}

float Fill(const Achievement::AchieveDetail& legend) {
    // Cast before dividing, as whole numbers would turn 30 of 120 into 0 instead of 0.25. A total
    // of 0 gives an empty bar and no division by zero.
    return legend.total > 0 ? static_cast<float>(legend.process) / static_cast<float>(legend.total) : 0;
}

}  // namespace

// The view

void AchievementView::Describe(Class<AchievementView>& c) { c.RuntimeField("window", &AchievementView::window); }

void AchievementView::OnStart() {
    if (Game::playing) Asset::LoadPrefab(GetNode(), kBundle, "achievement_unlock_view");
}

// OnDisable undoes exactly these four registrations, so an event added here needs its Ignore there
// too. The last two events share one handler.
void AchievementView::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_MAIN, {this, &AchievementView::OnShowMain});
    EventCenter::Listen(Events::EVT_HIDE_ACHIEVEMENT_MAIN, {this, &AchievementView::OnHideMain});
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_OPEN, {this, &AchievementView::OnShowOpen});
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_START, {this, &AchievementView::OnShowOpen});
}

void AchievementView::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_MAIN, {this, &AchievementView::OnShowMain});
    EventCenter::Ignore(Events::EVT_HIDE_ACHIEVEMENT_MAIN, {this, &AchievementView::OnHideMain});
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_OPEN, {this, &AchievementView::OnShowOpen});
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_START, {this, &AchievementView::OnShowOpen});
}

// The first reply loads the window, whose own OnStart then builds the view from the model. With
// the window open, a reply rebuilds it only after a switch of main category; the refresh after a
// claim comes with listType 0 and leaves the view to AchievementMain::ProgressUpdate.
void AchievementView::OnShowMain() {
    if (!window) {
        window = UIPopup::Load(kBundle, "achievement_main", false);
        return;
    }
    if (Achievement::inst()->listType == Achievement::kRebuild) window->Get<AchievementMain>()->ShowMainView();
}

void AchievementView::OnHideMain() {
    if (window) Destroy(window);
    // Cleared so that the next reply loads a new window instead of addressing the destroyed one.
    window = nullptr;
}

void AchievementView::OnShowOpen() { Asset::LoadPrefab(GetNode(), kBundle, "achievement_unlock"); }

// The banner

void AchievementStart::Describe(Class<AchievementStart>& c) {
    c.Field("go", &AchievementStart::go)
        .Field("bg", &AchievementStart::bg)
        .Field("saoguang", &AchievementStart::saoguang)
        .Field("title", &AchievementStart::title);
}

void AchievementStart::OnStart() {
    // The target lies 40 in from the right edge and 140 up from the bottom, counted from the
    // middle of the screen. With half sizes of 640 and 360 that is (600, -220).
    const Vec3 target{Position::halfUIWidth - 40, 140 - Position::halfUIHeight, 0};
    const Ref<Node> self = GetNode();
    // The trimmings go off before the flight, so that only what is left of the banner shrinks into
    // the corner. The event for the button goes out after the landing, 3.5 seconds from the start,
    // and the banner is destroyed as the last step.
    RunAction(go, GAction::Sequence(GAction::DelayTime(3),
                                    GAction::CallFunc({this,
                                                       [this] {
                                                           saoguang->SetActive(false);
                                                           bg->SetActive(false);
                                                           title->SetActive(false);
                                                       }}),
                                    GAction::Spawn(GAction::MoveTo(0.5f, target)->Ease(EaseType::SineOut),
                                                   GAction::ScaleTo(0.5f, 0.5f, 0.5f, 1)),
                                    GAction::CallFunc({this, [self] {
                                                           EventCenter::Trigger(Events::EVT_SHOW_ACHIEVEMENT_BTN);
                                                           Destroy(self);
                                                       }})));
}

// The entry button

void AchievementBtn::Describe(Class<AchievementBtn>& c) {
    c.Field("redDot", &AchievementBtn::redDot).Method("OnBtnAchievement", &AchievementBtn::OnBtnAchievement);
}

// The dot is bound at the start, after whoever made the button has set it up.
void AchievementBtn::OnStart() {
    redDot->SetDotName("achievement_system");
    redDot->SetDotVisibleDefault();
    // Unless this reports a first unlock, the button stays as it is. Otherwise the button and the
    // badge's picture are hidden while the collect effect plays, with the button's position as its
    // destination.
    if (!FreeGuideMgr::inst()->RemoveAndCheckFirstUnlock("DockFreeAchievement")) return;
    const Ref<Node> button = GetNode()->Find("Button");
    const Ref<Node> notice = GetNode()->Find("badge/Image");
    if (button) button->SetActive(false);
    if (notice) notice->SetActive(false);
    if (const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(GetNode(), "ui_effect", "item_collect")) {
        collect->SrcBundle = collect->DstBundle = "effect";
        collect->SrcPrefab = "ui_unlock_achievement00";
        collect->DstPrefab = "ui_unlock_achievement01";
        collect->SrcPoint = collect->GetBeginPosition().xy();
        if (button) collect->DstPoint = button->WorldPosition().xy();
        collect->Play();
    }
    // Scheduled outside the block above, so that the button and its badge come back even where the
    // effect could not be loaded.
    Schedule::After(FreeGuideDefine::DelayShowIcon, {this, [button, notice] {
                                                         if (button) button->SetActive(true);
                                                         if (notice) notice->SetActive(true);
                                                     }});
}

// Asks for main category 1 with no sub-category. Nothing opens yet: the window comes with the
// reply, through AchievementView::OnShowMain.
void AchievementBtn::OnBtnAchievement() { NetSender::SendGetAchievementInfo(1, 0, 0); }

// The toasts

void AchievementUnlockItem::Describe(Class<AchievementUnlockItem>& c) {
    c.Field("point", &AchievementUnlockItem::point)
        .Field("desc", &AchievementUnlockItem::desc)
        .Field("icon", &AchievementUnlockItem::icon)
        .RuntimeField("slot", &AchievementUnlockItem::slot)
        .Method("OnBtnClose", &AchievementUnlockItem::OnBtnClose)
        .Method("OnBtnLink", &AchievementUnlockItem::OnBtnLink);
}

void AchievementUnlockItem::ShowUnlockView(int index, const MsgAchievementUnlock& record) {
    mainId = record.main_id;
    subId = record.sub_id;
    slot = index;
    point->text = std::to_string(record.achievement_point);
    icon->sprite = Asset::LoadSprite(kIconAtlas, record.icon);
    desc->text = Format("【{0}】", record.title);
    const Ref<Node> node = GetNode();
    // The last showing ended at a scale of 0.2, and one that was cut short may still have steps to
    // run, so both are reset before the new sequence starts.
    node->SetLocalScale({0.5f, 0.5f, 1});
    StopAllActions(node);
    RunAction(
        node,
        GAction::Sequence(
            GAction::Show(), GAction::ScaleTo(0.3f, 1, 1, 1), GAction::DelayTime(kToastSeconds),
            GAction::ScaleTo(0.1f, 0.2f, 0.2f, 1), GAction::Hide(),
            GAction::CallFunc({this, [this] { EventCenter::Trigger(Events::EVT_HIED_ACHIEVEMENT_UNLOCK, slot); }})));
}

void AchievementUnlockItem::OnBtnClose() {
    // Left running, the sequence would trigger the hide event a second time at its end, and could
    // free the slot while a later toast stands in it.
    StopAllActions(GetNode());
    EventCenter::Trigger(Events::EVT_HIED_ACHIEVEMENT_UNLOCK, slot);
    GetNode()->SetActive(false);
}

void AchievementUnlockItem::OnBtnLink() { NetSender::SendGetAchievementInfo(mainId, 0, 0); }

void AchievementUnlock::Describe(Class<AchievementUnlock>& c) {
    c.Field("unlock1", &AchievementUnlock::unlock1).Field("unlock2", &AchievementUnlock::unlock2);
}

void AchievementUnlock::OnEnable() {
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, {this, &AchievementUnlock::OnShow});
    EventCenter::Listen(Events::EVT_HIED_ACHIEVEMENT_UNLOCK, {this, &AchievementUnlock::OnHide});
}

void AchievementUnlock::OnDisable() {
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_UNLOCK, {this, &AchievementUnlock::OnShow});
    EventCenter::Ignore(Events::EVT_HIED_ACHIEVEMENT_UNLOCK, {this, &AchievementUnlock::OnHide});
}

// While a toast is up, new records queue, so that the next wave can fill both slots together. Of
// three records that arrive at once, the first shows alone and the other two follow side by side
// when it has gone.
void AchievementUnlock::OnShow(std::shared_ptr<MsgAchievementUnlock> record) {
    if (unlockStatus[0] || unlockStatus[1]) {
        pendingItems.push_back(std::move(record));
    } else {
        ShowNow(record, 1);
    }
}

// Puts a record into slot 0, or into slot 1 if slot 0 is taken. `wave` is the number of toasts
// about to show together. The row is chosen before the first of them takes its slot and holds for
// the whole wave, so that the second does not shift the first.
void AchievementUnlock::ShowNow(const std::shared_ptr<MsgAchievementUnlock>& record, int wave) {
    if (!unlockStatus[0] && !unlockStatus[1]) ChooseRow(wave);
    if (unlockStatus[0]) {
        unlockStatus[1] = true;
        Audio::PlayEffect("get_achievement_multi");
        unlock2->ShowUnlockView(1, *record);
    } else {
        unlockStatus[0] = true;
        Audio::PlayEffect("get_achievement_single");
        unlock1->ShowUnlockView(0, *record);
    }
}

// How much of the docks' buttons and panes, and then of the seats' wins, the first `toastCount` toasts cover where
// they stand, measured at their whole size.
std::pair<float, float> AchievementUnlock::Covered(int toastCount) const {
    const Ref<Node> toasts[] = {unlock1->GetNode(), unlock2->GetNode()};
    // Gathered once for all toasts, as neither list depends on where the toasts stand.
    const std::vector<Rect> docks = DockParts(Docks()), wins = ShownWinAreas();
    std::pair<float, float> covered;
    for (int slot = 0; slot < toastCount; ++slot) {
        const Ref<Node>& toast = toasts[slot];
        const Vec3 scale = toast->LocalScale();
        // A toast may be anywhere between 0.2 and full scale at this moment, which would make its
        // rectangle too small. The scale is put back within the same call, so the animation goes
        // on undisturbed.
        toast->SetLocalScale({1, 1, 1});
        const Rect at = toast->WorldRect();
        toast->SetLocalScale(scale);
        for (const Rect& dock : docks) covered.first += AreaInBoth(at, dock);
        for (const Rect& win : wins) covered.second += AreaInBoth(at, win);
    }
    return covered;
}

// The table's docks are looked for again only once those found have gone or been hidden.
Ref<Node> AchievementUnlock::Docks() const {
    // While no docks are found, each call searches again. The null result is fine for DockParts,
    // which then reports nothing in the way.
    if (!docks_ || !docks_->IsActiveInHierarchy()) docks_ = Scene::Find("dock_game");
    return docks_;
}

// A wave of toasts stands under the marquee's strip, unless a dock's button or pane or a seat's win lies there: then
// in the row that covers the least of the docks, and then of the wins. Only the `toastCount` first toasts, those that
// show, are in the way of anything.
void AchievementUnlock::ChooseRow(int toastCount) {
    const Ref<Node> toasts[] = {unlock1->GetNode(), unlock2->GetNode()};
    // The home positions are read once, before the toasts are first moved. Read again later, they
    // could already include the lower row's shift, and the toasts would sink by another 110 each
    // time.
    if (!homesKept_) {
        for (int slot = 0; slot < 2; ++slot) homes_[slot] = toasts[slot]->AnchoredPosition();
        homesKept_ = true;
    }
    const auto place = [&](int row) {
        // Both toasts move, even if only one is to show, so that they stay in line. A home at y
        // -60 becomes -170 in row 1.
        for (int slot = 0; slot < 2; ++slot) toasts[slot]->SetAnchoredPosition(homes_[slot] - Vec2{0, row * kLowerRow});
    };
    int chosen = 0;
    std::pair<float, float> least;
    for (int row = 0; row < 2; ++row) {
        place(row);
        const std::pair<float, float> covered = Covered(toastCount);
        // Pairs compare by their first value and look at the second only when the first values are
        // equal. So (0, 5), which covers just wins, beats (0.1, 0), which touches a dock. On a
        // full tie the upper row stays chosen.
        if (row == 0 || covered < least) {
            chosen = row;
            least = covered;
        }
        // Nothing can beat a row that covers nothing, so the lower one is not tried.
        if (least == std::pair<float, float>{}) break;
    }
    // The trials leave the toasts in the last row tried, which need not be the chosen one.
    place(chosen);
    // KeepClearOfNewcomers measures against this value, and its waiting time starts afresh.
    coveredAtChoice_ = least;
    sinceLook_ = 0;
}

// A pane or a win that comes under the toasts while they show, such as a seat's win or a dock's pane that slides out,
// makes them choose their row again.
void AchievementUnlock::KeepClearOfNewcomers() {
    if ((sinceLook_ += FrameClock::Delta()) < kLookSeconds) return;
    sinceLook_ = 0;
    // With slot 1 in use both places are measured, otherwise just the first.
    const int shown = unlockStatus[1] ? 2 : 1;
    const std::pair<float, float> covered = Covered(shown);
    // Growth beyond the slack in either value leads to a new choice. Anything else becomes the new
    // baseline, so that a pane that leaves and later returns counts as a newcomer. From a baseline
    // of 0.5, a measure of 0.505 is merely taken over, while 0.52 makes the toasts choose again.
    if (covered.first > coveredAtChoice_.first + kAreaSlack || covered.second > coveredAtChoice_.second + kAreaSlack)
        ChooseRow(shown);
    else
        coveredAtChoice_ = covered;
}

// Frees the slot that the toast names in its event. ShowPending does nothing until the other slot
// is free as well.
void AchievementUnlock::OnHide(int index) {
    if (index < 0 || index > 1) return;
    unlockStatus[index] = false;
    ShowPending();
}

void AchievementUnlock::ShowPending() {
    if (unlockStatus[0] || unlockStatus[1]) return;
    // Counted before any record is taken out, because the first ShowNow chooses the row and has to
    // know whether a second toast will stand beside it. Five waiting records give a wave of 2 and
    // leave three.
    const int wave = std::min<int>(2, static_cast<int>(pendingItems.size()));
    for (int i = 0; i < 2 && !pendingItems.empty(); ++i) {
        const std::shared_ptr<MsgAchievementUnlock> record = pendingItems.front();
        pendingItems.pop_front();
        ShowNow(record, wave);
    }
}

void AchievementUnlock::OnUpdate() {
    // Tried again each frame while records wait; ShowPending itself holds back as long as a toast
    // is up.
    if (!pendingItems.empty()) ShowPending();
    if (unlockStatus[0] || unlockStatus[1]) KeepClearOfNewcomers();
}

// The main column

void AchievementMainItem::Describe(Class<AchievementMainItem>& c) {
    c.Field("textName", &AchievementMainItem::textName)
        .Field("arrImg", &AchievementMainItem::arrImg)
        .Field("bgImg", &AchievementMainItem::bgImg)
        .Field("dot", &AchievementMainItem::dot)
        .RuntimeField("mainId", &AchievementMainItem::mainId)
        .RuntimeField("isSelected", &AchievementMainItem::isSelected)
        .Method("OnClickItem", &AchievementMainItem::OnClickItem);
}

void AchievementMainItem::OnEnable() {
    EventCenter::Listen(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, {this, &AchievementMainItem::OnOtherClicked});
}

void AchievementMainItem::OnDisable() {
    EventCenter::Ignore(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, {this, &AchievementMainItem::OnOtherClicked});
}

// `i` is a position in the model's achieveMains, and at() throws if it lies outside. The mainId
// taken here becomes the key under which AchievementMain::OnStart files the item. Category 3 gets
// the dot name achievement_system_3, the same name that AchievementMain::CheckRedDot reports.
void AchievementMainItem::SetData(int i) {
    index = i;
    const MsgAchievementInfo::AchieveMain& main = Achievement::inst()->achieveMains.at(i);
    textName->text = main.name;
    mainId = main.main_id;
    dot->SetDotName(Format("achievement_system_{0}", mainId));
    dot->SetDotVisibleDefault();
}

void AchievementMainItem::Paint(bool selected) {
    textName->color = selected ? Rgb(151, 61, 26) : Rgb(10, 66, 178);
    SetSprite(arrImg, selected ? "achievement_arrow_yellow" : "achievement_arrow_blue");
    SetSprite(bgImg, selected ? "achievement_btn_yellow" : "achievement_btn_blue");
}

// Changes the look without triggering the click event. AchievementMain::OnMainClicked calls this
// while handling that very event, so a trigger here would run in a circle.
void AchievementMainItem::SetSelected(bool selected) {
    isSelected = selected;
    Paint(selected);
}

void AchievementMainItem::OnClickItem() {
    // Toggled before the event, so that listeners get the new state. A second click on the open
    // category therefore sends false, which makes the window fold its sub-categories.
    isSelected = !isSelected;
    Paint(isSelected);
    EventCenter::Trigger(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, mainId, isSelected);
}

// Whatever state the other item was switched to, this one loses its selection. The clicked item
// has already painted itself.
void AchievementMainItem::OnOtherClicked(int clicked, bool) {
    if (clicked == mainId) return;
    isSelected = false;
    Paint(false);
}

void AchievementMainScrollView::Describe(Class<AchievementMainScrollView>& c) {
    c.Field("content", &AchievementMainScrollView::content);
}

// The first child of the content serves as the template. Without one, Copy returns null and the
// window stops making rows.
void AchievementMainScrollView::OnCreate() { orignal = content->ChildCount() > 0 ? content->Child(0) : nullptr; }

float AchievementMainScrollView::TopOf() const {
    return rectTransforms.empty() ? 0 : rectTransforms.front()->OffsetMax().y;
}

// Row 0 is the template itself, left where it stands; the others are clones placed below it. Rows
// are stored in the order of the calls, while InsertItem and ResetList take that order as their
// position, so the calls must come with 0, 1, 2 and so on.
Ref<Node> AchievementMainScrollView::Copy(int index) {
    if (!orignal) return nullptr;
    if (index == 0) {
        orignal->SetActive(true);
        rectTransforms.push_back(orignal);
        return orignal;
    }
    const Ref<Node> row = orignal->Clone(content);
    rectTransforms.push_back(row);
    row->SetAnchoredPosition({0, -cellHeight * index});
    return row;
}

// Opens a gap of `subHeight` below row `index` for the sub-categories. All rows first return to
// their plain places, so that an earlier gap is not added to the new one. With a cellHeight of
// 100, four rows, index 1 and a gap of 150, rows 2 and 3 go from -200 and -300 to -350 and -450.
void AchievementMainScrollView::InsertItem(int index, float subHeight) {
    const int n = static_cast<int>(rectTransforms.size());
    for (int i = 1; i < n; ++i) rectTransforms[i]->SetAnchoredPosition({0, -cellHeight * i});
    if (n == 0) return;
    // The lower edge leaves room for one cell more than there are rows, and is lowered again by
    // the gap at the end. Four rows of 100 with their top at 0 give -500, then -650 with a gap of
    // 150.
    content->SetOffsets({0, TopOf() - cellHeight * (n + 1)}, {0, 0});
    for (int i = n - 1; i > index; --i) {
        const Vec2 at = rectTransforms[i]->AnchoredPosition();
        rectTransforms[i]->SetAnchoredPosition({at.x, at.y - subHeight});
    }
    const Vec2 low = content->OffsetMin();
    content->SetOffsets({low.x, low.y - subHeight}, {0, 0});
}

// Closes the gap that InsertItem opened. The content's upper offset is kept here, while InsertItem
// sets it to 0.
void AchievementMainScrollView::ResetList() {
    const int n = static_cast<int>(rectTransforms.size());
    for (int i = 1; i < n; ++i) rectTransforms[i]->SetAnchoredPosition({0, -cellHeight * i});
    if (n > 0) content->SetOffsets({0, TopOf() - cellHeight * (n + 1)}, content->OffsetMax());
}

void AchievementMainScrollView::Clear() {
    rectTransforms.clear();
    mainItemDic.clear();
    Utils::ClearChildren(content, false);
    if (orignal) orignal->SetActive(false);
}

// The sub-categories

void AchievementSubItem::Describe(Class<AchievementSubItem>& c) {
    c.Field("textName", &AchievementSubItem::textName)
        .Field("bgImg", &AchievementSubItem::bgImg)
        .Field("redDot", &AchievementSubItem::redDot)
        .RuntimeField("subId", &AchievementSubItem::subId)
        .RuntimeField("isRedDot", &AchievementSubItem::isRedDot)
        .Method("OnClickItem", &AchievementSubItem::OnClickItem);
}

void AchievementSubItem::OnEnable() {
    EventCenter::Listen(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {this, &AchievementSubItem::OnSubClicked});
    EventCenter::Listen(Events::EVT_SHOW_ACHIEVEMENT_MAIN, {this, &AchievementSubItem::OnShowMain});
}

void AchievementSubItem::OnDisable() {
    EventCenter::Ignore(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {this, &AchievementSubItem::OnSubClicked});
    EventCenter::Ignore(Events::EVT_SHOW_ACHIEVEMENT_MAIN, {this, &AchievementSubItem::OnShowMain});
}

void AchievementSubItem::SetData(const MsgAchievementInfo::AchieveSub& sub) {
    textName->text = sub.name;
    subId = sub.sub_id;
    mainId = sub.main_id;
    textName->color = Rgb(27, 78, 114);
    SetSprite(bgImg, "achievement_btn_blue1");
    // AchievementMain::CheckRedDot reads this stored flag. OnSubClicked and OnShowMain change the
    // visible dot but leave the flag alone.
    isRedDot = CheckRedDot();
    redDot->SetActive(isRedDot);
}

// Only the first achievement of the sub-category counts.
bool AchievementSubItem::CheckRedDot() const {
    const auto& dict = Achievement::inst()->achieveDetailsDict;
    const auto found = dict.find(subId);
    // State 1 means reached but not yet claimed: AchievementDetail::SetData gives such a row an
    // enabled button. A sub-category that is missing from the dictionary, or has an empty list
    // there, shows no dot.
    return found != dict.end() && !found->second.empty() && found->second.front().state == 1;
}

void AchievementSubItem::OnClickItem() { EventCenter::Trigger(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, subId, mainId); }

// Each item hears the click, so one event both marks the new choice and unmarks the old one. The
// chosen item hides its dot; the others take theirs from the model again.
void AchievementSubItem::OnSubClicked(int clicked, int) {
    const bool own = clicked == subId;
    textName->color = own ? Rgb(181, 74, 27) : Rgb(27, 78, 114);
    SetSprite(bgImg, own ? "achievement_btn_yellow1" : "achievement_btn_blue1");
    redDot->SetActive(!own && CheckRedDot());
}

void AchievementSubItem::OnShowMain() {
    const Achievement& model = *Achievement::inst();
    // This is the quiet refresh after a claim, where the items stay and just their dots may have
    // changed. The model is replaced before the event goes out, so the check already reads the new
    // states. The chosen sub-category is left out, as its dot stays hidden.
    if (model.listType == 0 && model.sub_id != subId) redDot->SetActive(CheckRedDot());
}

void AchievementSubView::Describe(Class<AchievementSubView>& c) { c.Field("orignal", &AchievementSubView::orignal); }

// Rebuilds the items from the model and returns the height they take, which the window passes on
// as the gap to open in the main column. Three sub-categories with a cell height of 60 give 180.
float AchievementSubView::InitList() {
    Clear();
    const auto& subs = Achievement::inst()->achieveSubs;
    for (size_t i = 0; i < subs.size(); ++i) {
        const Ref<Node> row = Copy(static_cast<int>(i));
        if (!row) break;
        const Ref<AchievementSubItem> item = row->Get<AchievementSubItem>();
        item->SetData(subs[i]);
        achievementSubItems[subs[i].sub_id] = item;
    }
    return cellHieght * static_cast<float>(subs.size());
}

Ref<Node> AchievementSubView::Copy(int index) {
    if (!orignal) return nullptr;
    if (index == 0) {
        orignal->SetActive(true);
        return orignal;
    }
    const Ref<Node> row = orignal->Clone(GetNode());
    row->SetAnchoredPosition({0, -cellHieght * index});
    row->SetActive(true);
    return row;
}

void AchievementSubView::Clear() {
    achievementSubItems.clear();
    // The template is kept, since the next InitList needs it both as its first row and as the
    // source of its clones.
    for (const Ref<Node>& child : GetNode()->Children())
        if (child != orignal) Destroy(child);
    if (orignal) orignal->SetActive(false);
}

// An achievement row

void AchievementDetail::Describe(Class<AchievementDetail>& c) {
    c.Field("detailNode", &AchievementDetail::detailNode)
        .Field("btnEff", &AchievementDetail::btnEff)
        .Field("rewardPos", &AchievementDetail::rewardPos)
        .Field("RedDot", &AchievementDetail::RedDot)
        .Field("tips", &AchievementDetail::tips)
        .Field("btn", &AchievementDetail::btn)
        .Field("bgImg", &AchievementDetail::bgImg)
        .Field("rewardImg", &AchievementDetail::rewardImg)
        .Field("processImg", &AchievementDetail::processImg)
        .Field("receivedImg", &AchievementDetail::receivedImg)
        .Field("achievePoint", &AchievementDetail::achievePoint)
        .Field("textBtn", &AchievementDetail::textBtn)
        .Field("textReward", &AchievementDetail::textReward)
        .Field("textAchieveName", &AchievementDetail::textAchieveName)
        .Field("textAchieveDetail", &AchievementDetail::textAchieveDetail)
        .Field("textAchieveProcess", &AchievementDetail::textAchieveProcess)
        .Field("textDetailDesc", &AchievementDetail::textDetailDesc)
        .Field("textDetailState", &AchievementDetail::textDetailState)
        .Field("detailrReceivedImg", &AchievementDetail::detailrReceivedImg)
        .Field("detailAchievePoint", &AchievementDetail::detailAchievePoint)
        .Field("detailTextReward", &AchievementDetail::detailTextReward)
        .Field("detailRewardImg", &AchievementDetail::detailRewardImg)
        .RuntimeField("detailId", &AchievementDetail::detailId)
        .RuntimeField("isSelected", &AchievementDetail::isSelected)
        .RuntimeField("isReward", &AchievementDetail::isReward)
        .Method("OnClickDetail", &AchievementDetail::OnClickDetail)
        .Method("OnBtnReward", &AchievementDetail::OnBtnReward);
}

// From creation to destruction, also while culled.
void AchievementDetail::OnCreate() {
    // Scrolling deactivates the rows out of view. If they listened only while enabled, a detail
    // pane left open in such a row would miss the click or the reward that should fold it.
    EventCenter::Listen(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, {this, &AchievementDetail::OnOtherDetail});
    EventCenter::Listen(Events::EVT_GET_ACHIEVEMENT_REWARD, {this, &AchievementDetail::OnRewardGot});
}

void AchievementDetail::OnDestroy() {
    EventCenter::Ignore(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, {this, &AchievementDetail::OnOtherDetail});
    EventCenter::Ignore(Events::EVT_GET_ACHIEVEMENT_REWARD, {this, &AchievementDetail::OnRewardGot});
}

void AchievementDetail::Fold() {
    detailNode->SetActive(false);
    isSelected = false;
}

// Also rebinds rows that are already in use, for RefreshList, so each branch below sets whatever
// the other one changes. `index` is the row's position in the list, kept as detailId; the server's
// own id goes into achievement_id. Clearing isReward lets the row be claimed from again.
void AchievementDetail::SetData(const Achievement::AchieveDetail& detail, int index) {
    isReward = false;
    detailId = index;
    Fold();
    // Items 101 and 102 take one fixed string as both title and description of their tip. Other
    // ids are looked up in the item configuration.
    if (detail.itemId == 102) {
        tips->title = tips->desc = Config::Str("string_zuanshi");
    } else if (detail.itemId == 101) {
        tips->title = tips->desc = Config::Str("string_jinbi");
    } else if (const auto item = Config::GetItem(detail.itemId)) {
        tips->title = Config::Str(item->itemName);
        tips->desc = Config::Str(item->itemDesc);
    }
    // The progress text keeps its template's light colour in both looks: it is written on the bar, whose track is dark.
    const bool claimed = detail.state == 2;
    if (claimed) {
        btnEff->SetActive(false);
        SetSprite(bgImg, "achievement_frame_yellow");
        SetSprite(processImg, "achievement_process_green");
        textAchieveName->color = Rgb(203, 94, 41);
        textAchieveDetail->color = Rgb(133, 89, 53);
        btn->GetNode()->SetActive(false);
        RedDot->SetActive(false);
    } else {
        btn->GetNode()->SetActive(true);
        SetSprite(bgImg, "achievement_frame_blue");
        SetSprite(processImg, "achievement_process_yellow");
        textAchieveName->color = Rgb(21, 107, 181);
        textAchieveDetail->color = Rgb(61, 114, 159);
        // Claimed rows were dealt with above, so a state other than 0 here means that the reward
        // can be taken: the button works, glows and carries a dot.
        const bool open = detail.state != 0;
        btnEff->SetActive(open);
        btn->interactable = open;
        const Ref<Image> image = btn->Get<Image>();
        if (open) {
            Utils::SetNormal(image);
            Utils::SetNormal(textBtn);
        } else {
            Utils::SetGray(image);
            Utils::SetGray(textBtn);
        }
        RedDot->SetActive(open);
    }
    iconName = detail.icon;
    count = detail.count;
    achievement_id = detail.achievement_id;
    rewardImg->sprite = Asset::LoadSprite(kIconAtlas, detail.icon);
    // One side is made a float first, so that 3 of 12 fills 0.25 of the bar instead of 0.
    processImg->fillAmount = detail.total > 0 ? static_cast<float>(detail.process) / detail.total : 0;
    receivedImg->GetNode()->SetActive(claimed);
    achievePoint->text = std::to_string(detail.achievement_point);
    // States other than 0 and 1 get an empty label; for state 2 the button is hidden anyway.
    textBtn->text = detail.state == 1   ? Config::Str("string_lingqu")
                    : detail.state == 0 ? Config::Str("string_weidacheng")
                                        : std::string();
    textReward->text = Utils::AbbrWanGreatThan10000(detail.count);
    textAchieveName->text = detail.title;
    textAchieveDetail->text = detail.desc;
    textAchieveProcess->text = Format("{0}/{1}", detail.process, detail.total);
    textDetailDesc->text = detail.longDesc;
    textDetailState->text = detail.completions_date;
    detailrReceivedImg->GetNode()->SetActive(claimed);
    detailAchievePoint->text = std::to_string(detail.achievement_point);
    detailTextReward->text = Utils::AbbrWanGreatThan10000(detail.count);
    detailRewardImg->sprite = Asset::LoadSprite(kIconAtlas, detail.icon);
}

// A click on an open row folds it again. The row settles its own state before the event, which
// makes the other rows fold and the window shift the rows below.
void AchievementDetail::OnClickDetail() {
    detailNode->SetActive(true);
    if (isSelected) {
        Fold();
    } else {
        isSelected = true;
    }
    EventCenter::Trigger(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, detailId, achievement_id);
}

void AchievementDetail::OnBtnReward() {
    // Further clicks are ignored until the guard is lifted, so that an impatient player sends one
    // request and not several.
    if (isReward) return;
    isReward = true;
    Schedule::After(kRowGuardSeconds, {this, &AchievementDetail::ClearGuard});
    // Goes out before the request, so that the window has stored the starting points and the row's
    // index by the time a reply is handled.
    EventCenter::Trigger(Events::EVT_CLICK_ACHIEVEMENT_REWARD_BTN, rewardPos->WorldPosition(),
                         achievePoint->GetNode()->WorldPosition(), iconName, static_cast<int64_t>(count), detailId);
    NetSender::SendGetAchievementReward(achievement_id, Achievement::inst()->main_id);
}

// Compares positions in the list, not achievement ids. The clicked row has already set its own
// state in OnClickDetail and is left alone.
void AchievementDetail::OnOtherDetail(int index, int64_t) {
    if (index != detailId) Fold();
}

void AchievementDetail::OnRewardGot() { Fold(); }

// The achievement rows

void AchievementDetailScrollView::Describe(Class<AchievementDetailScrollView>& c) {
    c.Field("content", &AchievementDetailScrollView::content)
        .Field("orignal", &AchievementDetailScrollView::orignal)
        .RuntimeField("contentOffsetY", &AchievementDetailScrollView::contentOffsetY);
}

void AchievementDetailScrollView::SetCellVisible(const Ref<Node>& row) const {
    // The row's distance from the top of the view: its y, negative going down, plus how far the
    // content is scrolled up. With a cellHeight of 100, 6 visible cells and a scroll of 500, row 4
    // at -400 gives 100 and is shown. Row 2 gives 300, beyond the limit of 200, and row 11 gives
    // -600, just out at the lower end.
    const int a = contentOffsetY + static_cast<int>(row->AnchoredPosition().y);
    row->SetActive(-cellHeight * visibleCellCount < a && a < 2 * cellHeight);
}

// Puts row i at its plain place and sizes the content to end just below it. The size follows the
// last call, so callers go upwards through the rows to end with room for all of them. The upper
// edge is kept, and with it the scroll position.
void AchievementDetailScrollView::PlaceAt(int i) {
    const Ref<Node>& row = rectTransforms[i];
    row->SetAnchoredPosition({0, -cellHeight * i});
    const Vec2 low = content->OffsetMin(), high = content->OffsetMax();
    content->SetOffsets({low.x, high.y - cellHeight * (i + 1)}, high);
    SetCellVisible(row);
}

// The template becomes row 0 and is moved back to the top; later rows are clones, with the content
// growing at each one. Rows have to be made in ascending order, since their place in both lists
// must match `index`.
Ref<Node> AchievementDetailScrollView::Copy(int index) {
    if (!orignal) return nullptr;
    if (index == 0) {
        orignal->SetActive(true);
        orignal->SetAnchoredPosition({0, 0});
        rectTransforms.push_back(orignal);
        gameObjects.push_back(orignal);
        return orignal;
    }
    const Ref<Node> row = orignal->Clone(content);
    rectTransforms.push_back(row);
    gameObjects.push_back(row);
    row->SetAnchoredPosition({row->AnchoredPosition().x, -cellHeight * index});
    const Vec2 low = content->OffsetMin(), high = content->OffsetMax();
    content->SetOffsets({low.x, high.y - cellHeight * (index + 1)}, high);
    // Comes after the row has been placed, because the check reads its position.
    SetCellVisible(row);
    return row;
}

// Opens room for the detail pane below row `index`. Laying out all rows first closes any earlier
// gap, so going from one open row to another needs no ResetList. With a cellHeight of 100 and a
// detailHeight of 80, three rows and index 0 end at 0, -180 and -280.
void AchievementDetailScrollView::InsertItem(int index) {
    const int n = static_cast<int>(rectTransforms.size());
    for (int i = 0; i < n; ++i) PlaceAt(i);
    for (int i = n - 1; i > index; --i) {
        const Vec2 at = rectTransforms[i]->AnchoredPosition();
        rectTransforms[i]->SetAnchoredPosition({at.x, at.y - detailHeight});
        // The shift can carry a row out of the visible range, so it is checked again.
        SetCellVisible(rectTransforms[i]);
    }
    const Vec2 low = content->OffsetMin(), high = content->OffsetMax();
    // Room for the rows, the pane and one spare cell: 80 plus 4 times 100, or 480, for the three
    // rows above.
    content->SetOffsets({low.x, high.y - detailHeight - cellHeight * (n + 1)}, high);
}

// Closes the gap of the detail pane. The content ends right below the last row again, without the
// spare cell of InsertItem.
void AchievementDetailScrollView::ResetList() {
    for (int i = 0; i < std::ssize(rectTransforms); ++i) PlaceAt(i);
}

// Rebinds the rows after a claim without making new ones, which keeps the scroll position. If the
// model's list is not as long as the rows made so far, for instance with 12 rows and 13
// achievements, the rows are left as they are.
void AchievementDetailScrollView::RefreshList(int index) {
    const auto& list = Achievement::inst()->ShownDetails();
    const int n = static_cast<int>(gameObjects.size());
    if (index >= n || n != std::ssize(list)) return;
    rectTransforms = gameObjects;
    for (int i = 0; i < n; ++i) {
        gameObjects[i]->Get<AchievementDetail>()->SetData(list[i], i);
        PlaceAt(i);
    }
}

void AchievementDetailScrollView::Clear() {
    // Emptied before anything else, so that a scroll callback before the next rows are made finds
    // none to show or hide.
    rectTransforms.clear();
    gameObjects.clear();
    Utils::ClearChildren(content, false);
    if (orignal) orignal->SetActive(false);
    const Vec2 low = content->OffsetMin();
    content->SetOffsets({low.x, 0}, content->OffsetMax());
}

void AchievementDetailScrollView::UpdateItemVisible(const Ref<Node>& scrolled) {
    const int y = static_cast<int>(scrolled->AnchoredPosition().y);
    // The rows are checked again only after the content has moved by more than half a cell since
    // the last check, not at each small scroll step. With a cellHeight of 100, going from 200 to
    // 250 changes nothing, while 251 does.
    if (std::abs(y - contentOffsetY) <= static_cast<int>(cellHeight / 2)) return;
    contentOffsetY = y;
    for (const Ref<Node>& row : rectTransforms) SetCellVisible(row);
}

// The flying reward, the rules and the tip panel

void AchievementReward::Describe(Class<AchievementReward>& c) {
    c.OptionalField("textCount", &AchievementReward::textCount).Field("icon", &AchievementReward::icon);
}

void AchievementReward::SetRewardData(const std::string& iconName, int) {
    icon->sprite = Asset::LoadSprite(kIconAtlas, iconName);
}

void AchievementRules::Describe(Class<AchievementRules>& c) { c.Base<WindowBase>(); }

void AchievementTips::Describe(Class<AchievementTips>& c) {
    c.Field("view", &AchievementTips::view)
        .Field("title", &AchievementTips::title)
        .Field("desc", &AchievementTips::desc);
}

void AchievementTips::OnEnable() {
    events_.Listen(Events::ACTIVITY_TIPS_SHOW, {this, &AchievementTips::OnShow});
    events_.Listen(Events::ACTIVITY_TIPS_HIDE, {this, &AchievementTips::OnHide});
}

void AchievementTips::OnShow(Vec3 position, const std::string& titleText, const std::string& text, bool hideOnRelease) {
    view->SetWorldPosition(position);
    const Vec3 local = view->LocalPosition();
    // The world position may bring a depth of its own; setting the local z to 0 keeps the panel in
    // its parent's plane.
    view->SetLocalPosition({local.x, local.y, 0});
    Open(titleText, text, hideOnRelease);
}

// The window

void AchievementMain::Describe(Class<AchievementMain>& c) {
    c.Base<WindowBase>()
        .Field("mainScroll", &AchievementMain::mainScroll)
        .OptionalField("subView", &AchievementMain::subView)
        .Field("mainScrollRect", &AchievementMain::mainScrollRect)
        .Field("achievePro", &AchievementMain::achievePro)
        .Field("bigReward1", &AchievementMain::bigReward1)
        .Field("bigReward2", &AchievementMain::bigReward2)
        .Field("bigReward3", &AchievementMain::bigReward3)
        .Field("artifact1", &AchievementMain::artifact1)
        .Field("artifact2", &AchievementMain::artifact2)
        .Field("artifact3", &AchievementMain::artifact3)
        .Field("mainRewardTips", &AchievementMain::mainRewardTips)
        .Field("achievementReward", &AchievementMain::achievementReward)
        .Field("obEffect", &AchievementMain::obEffect)
        .Field("proObj", &AchievementMain::proObj)
        .Field("particleAddPoint", &AchievementMain::particleAddPoint)
        .Field("particlePoint", &AchievementMain::particlePoint)
        .Field("proMask", &AchievementMain::proMask)
        .Field("detailScrollView", &AchievementMain::detailScrollView)
        .Field("detailScrollRect", &AchievementMain::detailScrollRect)
        .RuntimeField("mainIndex", &AchievementMain::mainIndex)
        .RuntimeField("isGetReward", &AchievementMain::isGetReward)
        .RuntimeField("batching", &AchievementMain::batching)
        .RuntimeField("batchMade", &AchievementMain::batchMade)
        .Method("OnBtnClose", &AchievementMain::OnBtnClose)
        .Method("OnBtnRules", &AchievementMain::OnBtnRules)
        .Method("ClickSubView", &AchievementMain::ClickSubView)
        .Method("UpdateOffsetsScroll", &AchievementMain::UpdateOffsetsScroll);
}

void AchievementMain::OnEnable() {
    EventCenter::Listen(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, {this, &AchievementMain::OnMainClicked});
    EventCenter::Listen(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {this, &AchievementMain::OnSubClicked});
    EventCenter::Listen(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, {this, &AchievementMain::OnDetailClicked});
    EventCenter::Listen(Events::EVT_CLICK_ACHIEVEMENT_REWARD_BTN, {this, &AchievementMain::OnRewardClicked});
    EventCenter::Listen(Events::EVT_GET_ACHIEVEMENT_REWARD, {this, &AchievementMain::OnRewardGot});
}

void AchievementMain::OnDisable() {
    EventCenter::Ignore(Events::EVT_CLICK_MAIN_ACHIEVEMENT_ITEM, {this, &AchievementMain::OnMainClicked});
    EventCenter::Ignore(Events::EVT_CLICK_SUB_ACHIEVEMENT_ITEM, {this, &AchievementMain::OnSubClicked});
    EventCenter::Ignore(Events::EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM, {this, &AchievementMain::OnDetailClicked});
    EventCenter::Ignore(Events::EVT_CLICK_ACHIEVEMENT_REWARD_BTN, {this, &AchievementMain::OnRewardClicked});
    EventCenter::Ignore(Events::EVT_GET_ACHIEVEMENT_REWARD, {this, &AchievementMain::OnRewardGot});
}

// Fills the main column once, from the model that the reply has set before the window was loaded.
// Later switches of category go through ShowMainView, which leaves these rows in place and changes
// just the selection, the gap and what is shown in it.
void AchievementMain::OnStart() {
    const Achievement& model = *Achievement::inst();
    for (int i = 0; i < std::ssize(model.achieveMains); ++i) {
        const Ref<Node> row = mainScroll->Copy(i);
        if (!row) break;
        const Ref<AchievementMainItem> item = row->Get<AchievementMainItem>();
        item->SetData(i);
        mainScroll->mainItemDic[item->mainId] = item;
    }
    ShowMainView();
}

void AchievementMain::ShowMainView() {
    SetMainProgress();
    Achievement& model = *Achievement::inst();
    // A category missing from the list gives kNoMain, which is negative and fails the test below.
    mainIndex = model.GetAchieveMainDataIndex(model.main_id);
    // A category that the column does not hold opens nothing in it.
    if (mainIndex >= 0) {
        const auto found = mainScroll->mainItemDic.find(model.main_id);
        if (found != mainScroll->mainItemDic.end()) found->second->SetSelected(true);
        // Must come before InsertItem, as it works out the subListHeight that is used for the gap.
        InitSubView();
        mainScroll->InsertItem(mainIndex, subListHeight);
    }
    InitDetail();
}

// The sub-category list is loaded on first use, as a child of the main column's content, and
// refilled from then on.
void AchievementMain::InitSubView() {
    if (!subView) {
        subView = Asset::LoadPrefab<AchievementSubView>(mainScroll->content, kBundle, "sub_detail");
        if (!subView) return;
    }
    subListHeight = subView->InitList();
    // Right below the selected row, in the gap that InsertItem opens. With a cellHeight of 100 and
    // mainIndex 2, whose row stands at -200, the list goes to -300.
    subView->GetNode()->SetAnchoredPosition({0, -AchievementMainScrollView::cellHeight * (mainIndex + 1)});
}

// Copy may return null when there is no template; the row is then skipped.
void AchievementMain::BindRow(int i) {
    if (const Ref<Node> row = detailScrollView->Copy(i)) row->Get<AchievementDetail>()->SetData(achieveDetails[i], i);
}

void AchievementMain::InitDetail() {
    detailScrollView->Clear();
    Achievement& model = *Achievement::inst();
    achieveDetails = model.ShownDetails();
    // The new rows all start folded, so the next click has to count as opening one, even if it is
    // the same achievement as before.
    model.isSubUnfold = false;
    // A batch still making the rows of the list before would go on among the new ones.
    if (batch_) StopRoutine(batch_);
    // Long lists are spread over several frames so that making the rows does not hold up a single
    // one; shorter lists are made at once.
    if (std::ssize(achieveDetails) >= kBatchFrom) {
        // Set before the routine starts, because BuildInBatches checks it ahead of each row and
        // would end at the first.
        batching = true;
        batch_ = StartRoutine(BuildInBatches());
        return;
    }
    for (int i = 0; i < std::ssize(achieveDetails); ++i) BindRow(i);
    // Comes after the rows are made, since the content has its full height only then.
    detailScrollRect->ScrollToTop();
}

// Makes the rows in order and waits for the end of the frame after each kBatchRows of them. If
// that were 5, rows 0 to 4 would come first, then 5 to 9 a frame later.
Routine AchievementMain::BuildInBatches() {
    batchMade = 0;
    for (int i = 0; i < std::ssize(achieveDetails); ++i) {
        // InitSubDetail clears the flag while this routine waits. Without the check, it would
        // resume and add further rows to the new list.
        if (!batching) co_return;
        BindRow(i);
        ++batchMade;
        if ((i + 1) % kBatchRows == 0) co_await EndOfFrame();
    }
    batching = false;
    detailScrollRect->ScrollToTop();
}

// Shows the list of the chosen sub-category, made in one go whatever its length. Clearing
// `batching` ends a batch that still waits to add more rows.
void AchievementMain::InitSubDetail() {
    Achievement& model = *Achievement::inst();
    model.isSubUnfold = false;
    batching = false;
    detailScrollView->Clear();
    achieveDetails = model.ShownDetails();
    for (int i = 0; i < std::ssize(achieveDetails); ++i) BindRow(i);
    detailScrollRect->ScrollToTop();
}

void AchievementMain::OnBtnClose() {
    Audio::PlayEffect("window_hide");
    // Closing goes through the event, so that AchievementView destroys the window and also drops
    // its own reference to it.
    EventCenter::Trigger(Events::EVT_HIDE_ACHIEVEMENT_MAIN);
}

void AchievementMain::OnBtnRules() { UIPopup::Load(kBundle, "achievement_rules"); }

// Sends the click of the sub-category that is already chosen. OnSubClicked returns at once for
// that one, so the effect is just that the sub-items paint themselves again. With sub_id 0, the
// whole main category, there is normally no item to find.
void AchievementMain::ClickSubView() {
    const Achievement& model = *Achievement::inst();
    if (!subView) return;
    const auto found = subView->achievementSubItems.find(model.sub_id);
    if (found != subView->achievementSubItems.end()) found->second->OnClickItem();
}

void AchievementMain::UpdateOffsetsScroll(Vec2) { detailScrollView->UpdateItemVisible(detailScrollView->content); }

// There are three outcomes. A deselected category folds its sub-list; the category already loaded
// unfolds from the model without a request; another one is requested, and the view is rebuilt when
// the reply comes.
void AchievementMain::OnMainClicked(int mainId, bool selected) {
    Achievement& model = *Achievement::inst();
    // The flight ends in ProgressUpdate, which would refresh rows and progress after the player
    // has moved on.
    if (isGetReward) StopAllActions(obEffect);
    if (!selected) {
        if (subView) subView->Clear();
        mainScroll->ResetList();
        // The rows on the right stay as they are; only the choice of sub-category is dropped.
        model.sub_id = 0;
        return;
    }
    // Forgets which row was open, so that the next click on a row is not taken for a second click
    // on it.
    model.achievement_id = -1;
    if (mainId == model.main_id) {
        // Reset before InitDetail, because ShownDetails returns the whole category's list only
        // while sub_id is 0.
        model.sub_id = 0;
        const auto found = mainScroll->mainItemDic.find(mainId);
        if (found != mainScroll->mainItemDic.end()) found->second->SetSelected(true);
        mainIndex = model.GetAchieveMainDataIndex(mainId);
        InitSubView();
        mainScroll->InsertItem(mainIndex, subListHeight);
        InitDetail();
        CheckRedDot();
        return;
    }
    // The effects of a claim belong to the category being left, so they are put out before the
    // switch.
    particlePoint->SetActive(false);
    particleAddPoint->SetActive(false);
    isGetReward = false;
    model.main_id = mainId;
    model.sub_id = 0;
    const int index = model.GetAchieveMainDataIndex(mainId);
    if (index < 0) return;
    mainIndex = index;
    // Set before the request, since AchievementView::OnShowMain looks at it when the reply arrives
    // and otherwise leaves the open window unchanged.
    model.listType = Achievement::kRebuild;
    NetSender::SendGetAchievementInfo(mainId, 0, 0);
}

// Needs no request, as the model already holds the achievements of the sub-categories. The new
// sub_id must be stored before InitSubDetail, which picks its list by it.
void AchievementMain::OnSubClicked(int subId, int) {
    Achievement& model = *Achievement::inst();
    if (subId == model.sub_id) return;
    particlePoint->SetActive(false);
    particleAddPoint->SetActive(false);
    isGetReward = false;
    model.sub_id = subId;
    InitSubDetail();
}

// With a single row there is nowhere to scroll.
void AchievementMain::OnDetailClicked(int index, int64_t achievementId) {
    const int c = detailScrollView->content->ChildCount();
    if (c > 1) {
        // The scroll position runs from 1 at the top to 0 at the bottom. Of five rows, row 0 gives
        // 1, row 2 gives 0.5 and row 4 gives 0.
        const float target = 1 - static_cast<float>(index) / static_cast<float>(c - 1);
        const Ref<ScrollView> scroll = detailScrollRect;
        const float from = scroll->NormalizedPosition().y;
        Tween::Number(scroll, from, target, 0.25f, [scroll](float y) { scroll->SetVerticalPosition(y); });
    }
    Achievement& model = *Achievement::inst();
    // Opens the gap for a first click or for a different row, and closes it for a second click on
    // the same row. The row itself shows or hides its pane in OnClickDetail.
    if (!model.isSubUnfold || achievementId != model.achievement_id) {
        model.isSubUnfold = true;
        model.achievement_id = achievementId;
        detailScrollView->InsertItem(index);
    } else {
        detailScrollView->ResetList();
        model.isSubUnfold = false;
    }
}

// Reports the category's dot by name, but only while that dot is lit and no sub-category carries
// one of its own. If one does, there is still something to claim, and nothing is sent.
void AchievementMain::CheckRedDot() {
    const Achievement& model = *Achievement::inst();
    const auto found = mainScroll->mainItemDic.find(model.main_id);
    if (found == mainScroll->mainItemDic.end() || !found->second->dot->dot || !found->second->dot->dot->IsActiveSelf())
        return;
    if (subView && std::ranges::any_of(subView->achievementSubItems,
                                       [](const auto& entry) { return entry.second && entry.second->isRedDot; }))
        return;
    NetSender::ReportNotify(Format("achievement_system_{0}", model.main_id));
}

// Runs on the click, before the reply: it stores where the points start and which row is claimed,
// and puts the flying reward over the row's picture, hidden until the reply comes.
void AchievementMain::OnRewardClicked(Vec3 reward, Vec3 point, std::string icon, int64_t count, int index) {
    rewardPos = reward.xy();
    particleStartPos = point.xy();
    isGetReward = true;
    rewardIndex = index;
    // A reply with a non-zero code triggers no event, so the claim state cannot rely on
    // OnRewardGot to end it and is given a time limit as well.
    Schedule::After(kWindowGuardSeconds, {this, &AchievementMain::ClearClaimGuard});
    const Ref<Node> rewardNode = achievementReward->GetNode();
    rewardNode->SetWorldPosition({reward.x, reward.y, rewardNode->WorldPosition().z});
    achievementReward->SetRewardData(icon, static_cast<int>(count));
    rewardNode->SetActive(false);
    rewardNode->SetLocalScale({1, 1, 1});
}

void AchievementMain::OnRewardGot(GiftItems rewards, std::shared_ptr<Achievement::AchieveDetail>, int64_t, int points) {
    if (rewards.empty()) return;
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, rewards.front()._evtId);
    Achievement& model = *Achievement::inst();
    // Marks the refresh requested next as a quiet one: its reply updates the model but does not
    // rebuild the window under the running animation.
    model.listType = 0;
    NetSender::SendGetAchievementInfo(model.main_id, 0, model.sub_id);
    pointsAdded_ = points;
    // Remembers the model's version at the claim. If it has grown when the points land, the
    // refresh has already come in.
    claimedVersion_ = model.infoVersion;
    if (obEffect) {
        // The effect flies back to its resting place, so that place is read before the effect is
        // moved to the claimed row.
        desPos = obEffect->LocalPosition();
        obEffect->SetWorldPosition({particleStartPos.x, particleStartPos.y, obEffect->WorldPosition().z});
        StopAllActions(obEffect);
        // The points land after about 0.8 seconds (0.1 to fade in, 0.6 to fly, 0.1 to rest), and
        // only then does the progress change. The particles go out one second later.
        RunAction(obEffect, GAction::Sequence(
                                GAction::Show(), GAction::FadeTo(0.1f, 1),
                                GAction::MoveTo(0.6f, desPos)->Ease(EaseType::SineOut), GAction::DelayTime(0.1f),
                                GAction::CallFunc({this, &AchievementMain::ProgressUpdate}), GAction::Hide(),
                                GAction::DelayTime(1), GAction::CallFunc({this, &AchievementMain::EndPointsEffect})));
    }
    if (achievementReward) {
        const Ref<Node> flyer = achievementReward->GetNode();
        // An earlier flight ended at scale 0, so the reward gets its full size back before it
        // swells to 1.5 and shrinks away on its path.
        flyer->SetLocalScale({1, 1, 1});
        Audio::PlayEffect("achievement_reward");
        StopAllActions(flyer);
        RunAction(flyer,
                  GAction::Sequence(GAction::Show(), GAction::ScaleTo(0.2f, 1.5f, 1.5f, 1)->Ease(EaseType::SineIn),
                                    GAction::Spawn(GAction::MoveTo(1, {0, -331, 0})->Ease(EaseType::SineOut),
                                                   GAction::ScaleTo(1, 0, 0, 1)),
                                    GAction::Hide()));
    }
}

// The refreshed model may already have replaced the legend that the points were claimed from; the new one holds them.
void AchievementMain::ProgressUpdate() {
    proObj->SetActive(true);
    detailScrollView->RefreshList(rewardIndex);
    particlePoint->SetActive(true);
    Achievement& model = *Achievement::inst();
    if (model.legend) {
        Achievement::AchieveDetail& legend = *model.legend;
        // Before the refresh arrives, the points are added by hand so that the bar moves on time;
        // after it, they are already included and would count twice. At 40 with 10 gained, the old
        // model is raised to 50, while a refreshed one that says 50 stays as it is.
        if (model.infoVersion == claimedVersion_) legend.process += pointsAdded_;
        // Copied out, because the text is written over the next second, and a reply in that time
        // may replace the legend.
        const int64_t process = legend.process, total = legend.total;
        const Ref<Text> label = achievePro;
        Tween::Number(label, 0, 1, 1,
                      [label, process, total](float) { label->text = Format("{0}/{1}", process, total); });
        const float fill = Fill(legend);
        const Ref<Node> mask = proMask->GetNode();
        // The same geometry as PlaceMask, except that the mask glides to its new place while its
        // size changes at once.
        Tween::LocalMoveX(mask, kProgressTravel * fill, 0.6f);
        mask->SetSizeDelta(fill >= kMaskFull ? kMaskFullSize : Vec2{(1 - fill) * kMaskWidth, kMaskHeight});
    }
    particleAddPoint->SetActive(true);
    // Each row folded itself when the reward came, so the next click on one has to open it.
    model.isSubUnfold = false;
    if (model.legend) ShowBigReward();
}

void AchievementMain::EndPointsEffect() {
    particlePoint->SetActive(false);
    particleAddPoint->SetActive(false);
    isGetReward = false;
}

void AchievementMain::SetMainProgress() {
    const Achievement& model = *Achievement::inst();
    // ShowBigReward reads the legend without a check of its own, so this test must come first, as
    // in ProgressUpdate.
    if (!model.legend) return;
    ShowBigReward();
    const float fill = Fill(*model.legend);
    proObj->SetActive(fill != 0);
    achievePro->text = Format("{0}/{1}", model.legend->process, model.legend->total);
    PlaceMask(proMask, fill);
}

void AchievementMain::ShowBigReward() {
    const Achievement& model = *Achievement::inst();
    const int itemId = model.legend->itemId;
    const auto item = Config::GetItem(itemId);
    if (!item) return;
    mainRewardTips->title = Config::Str(item->itemName);
    mainRewardTips->desc = Config::Str(item->itemDesc);
    const Ref<Node> pictures[] = {bigReward1, bigReward2, bigReward3};
    const Ref<Node> turning[] = {artifact1, artifact2, artifact3};
    // Item 3555, for example, gives 1, so bigReward2 is shown and artifact2 becomes the node that
    // OnUpdate turns. For other items the pictures stay as they were.
    const int which = itemId == 3554 ? 0 : itemId == 3555 ? 1 : itemId == 3556 ? 2 : -1;
    if (which < 0) return;
    for (int i = 0; i < 3; ++i) pictures[i]->SetActive(i == which);
    artifact = turning[which];
}

void AchievementMain::OnUpdate() {
    if (!artifact) return;
    const Vec3 euler = artifact->LocalEuler();
    // Scaled by the frame's time, so that the speed does not depend on the frame rate: a
    // rotateSpeed of 60 turns by 1.2 in a frame of 0.02 seconds.
    artifact->SetLocalEuler({euler.x, euler.y, euler.z + rotateSpeed * FrameClock::Delta()});
}

// The component types are registered before the handlers listen, so that a reply that opens the
// window finds its components known.
void RegisterAchievementViews() {
    Register<AchievementView, AchievementStart, AchievementBtn, AchievementUnlockItem, AchievementUnlock,
             AchievementMainItem, AchievementMainScrollView, AchievementSubItem, AchievementSubView, AchievementDetail,
             AchievementDetailScrollView, AchievementReward, AchievementTips, AchievementRules, AchievementMain>();
    InitAchievementHandlers();
}

}  // namespace Fish
