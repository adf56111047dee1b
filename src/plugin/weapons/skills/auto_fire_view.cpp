/*
 * Runs the window where a player sets up auto-fire, auto-lock, auto-fury and the target mode.
 * OnStart copies the stored AutoFire settings into the window's own indexes and counts, and
 * toggles, sliders and plus/minus buttons then change those copies. OnBtnStart writes them back
 * and raises the events that set the skills going, so closing the window any other way drops the
 * choices. Lock and fury share one set of helpers, which work on a Uses bundle naming the widgets
 * and the count of one skill. Alongside this, a once-a-second routine shows the membership time
 * left and switches auto-fire off when it runs out.
 */
#include "plugin/weapons/skills/auto_fire_view.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/event_center.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/weapons/fire/auto_fire.h"

namespace Fish {
namespace {

constexpr int64_t kDay = 86400;
// The marker's x is 127 * mode - 254, so mode 0 sits at -254, mode 1 at -127 and mode 2 at 0.
constexpr float kMarkerStep = 127, kMarkerStart = -254;
// These are slots in toggleEffect, so the order of that list has to match them.
constexpr int kFireHighlight = 0, kLockHighlight = 1, kFuryHighlight = 2, kModeMarker = 3;
constexpr char kAtlas[] = "atlas_auto";
// Both sprite lists run in the order of the images in Lock() and Fury(): minus, plus, handle, bar
// background, bar. Grey and Restore index them by image position, so a further image needs an
// entry in each list.
constexpr const char* kGreySprites[] = {"guaji_minusbtn_dis", "guaji_addbtn_dis", "guaji_loading_block02",
                                        "guaji_loading_bg02", "guaji_loading_dis"};
constexpr const char* kLiveSprites[] = {"guaji_minusbtn_nml", "guaji_addbtn_nml", "guaji_loading_block01",
                                        "guaji_loading_bg01", "guaji_loading_bg"};

struct Description {
    const char* title;
    const char* text;
};
// OnBtnDesc and OnBtnMasked look entries up by position, so reordering the table changes which
// text a button's index brings up. In the texts, '#' separates lines.
constexpr Description kDescriptions[] = {
    {"string_zidongkaihuomiaoshubiaoti", "string_zidongkaihuomiaoshu"},
    {"string_zidongsuodingmiaoshubiaoti", "string_zidongsuodingmiaoshu"},
    {"string_zidongkuangbaomiaoshubiaoti", "string_zidongkuangbaomiaoshu"},
    {"string_zhinengsuodingguize", "string_zhinengsuoding"},
};

// The masks and the toggle handlers both ask these three checks, so what is covered and what
// reacts stay in step. A member at VIP level 3, for example, may use auto-lock but not auto-fury,
// and without membership no level is enough.
bool MayAutoFire() { return Me::isMonthMember; }
bool MayAutoLock() { return Me::isMonthMember && Me::vipLevel >= 3; }
bool MayAutoFury() { return Me::isMonthMember && Me::vipLevel >= 4; }

// Drops the fraction, so 7.9 gives 7. The limit to the items held is applied in Slide.
int Clamped(float value) { return static_cast<int>(value); }

}  // namespace

// The registered names are strings of their own: renaming a member in C++ does not rename what is
// registered here.
void AutoFireView::Describe(Class<AutoFireView>& c) {
    c.Base<WindowBase>()
        .Field("groupAutoFire", &AutoFireView::groupAutoFire)
        .Field("groupAutoLock", &AutoFireView::groupAutoLock)
        .Field("groupAutoFury", &AutoFireView::groupAutoFury)
        .Field("groupLockType", &AutoFireView::groupLockType)
        .Field("sliderLock", &AutoFireView::sliderLock)
        .Field("sliderFury", &AutoFireView::sliderFury)
        .Field("btnLockSub", &AutoFireView::btnLockSub)
        .Field("btnLockAdd", &AutoFireView::btnLockAdd)
        .Field("btnFurySub", &AutoFireView::btnFurySub)
        .Field("btnFuryAdd", &AutoFireView::btnFuryAdd)
        .Field("lockSub", &AutoFireView::lockSub)
        .Field("lockAdd", &AutoFireView::lockAdd)
        .Field("lockHandler", &AutoFireView::lockHandler)
        .Field("lockProBg", &AutoFireView::lockProBg)
        .Field("lockPro", &AutoFireView::lockPro)
        .Field("furySub", &AutoFireView::furySub)
        .Field("furyAdd", &AutoFireView::furyAdd)
        .Field("furyHandler", &AutoFireView::furyHandler)
        .Field("furyProBg", &AutoFireView::furyProBg)
        .Field("furyPro", &AutoFireView::furyPro)
        .Field("btnText", &AutoFireView::btnText)
        .Field("textLock", &AutoFireView::textLock)
        .Field("textFury", &AutoFireView::textFury)
        .Field("textTime", &AutoFireView::textTime)
        .Field("mask1", &AutoFireView::mask1)
        .Field("mask2", &AutoFireView::mask2)
        .Field("mask3", &AutoFireView::mask3)
        .Field("toggleEffect", &AutoFireView::toggleEffect)
        .RuntimeField("autoIndex", &AutoFireView::autoIndex)
        .RuntimeField("lockIndex", &AutoFireView::lockIndex)
        .RuntimeField("furyIndex", &AutoFireView::furyIndex)
        .RuntimeField("autoMode", &AutoFireView::autoMode)
        .RuntimeField("sliderLockNum", &AutoFireView::sliderLockNum)
        .RuntimeField("sliderFuryNum", &AutoFireView::sliderFuryNum)
        .RuntimeField("isAuto", &AutoFireView::isAuto)
        .Method("OnSlideLock", &AutoFireView::OnSlideLock)
        .Method("OnSlideFury", &AutoFireView::OnSlideFury)
        .Method("OnBtnLockAdd", &AutoFireView::OnBtnLockAdd)
        .Method("OnBtnLockSub", &AutoFireView::OnBtnLockSub)
        .Method("OnBtnFuryAdd", &AutoFireView::OnBtnFuryAdd)
        .Method("OnBtnFurySub", &AutoFireView::OnBtnFurySub)
        .Method("OnUpHandler", &AutoFireView::OnUpHandler)
        .Method("OnExitHandler", &AutoFireView::OnExitHandler)
        .Method("OnBtnStart", &AutoFireView::OnBtnStart)
        .Method("OnBtnMonthCard", &AutoFireView::OnBtnMonthCard)
        .Method("OnBtnMasked", &AutoFireView::OnBtnMasked)
        .Method("OnBtnClose", &AutoFireView::OnBtnClose)
        .Method("OnBtnDesc", &AutoFireView::OnBtnDesc);
}

// Bundles what the shared helpers need for the lock skill. `chosen` points at the view's own
// count, so a helper that takes the bundle by value still changes the view. `held` is read at the
// time of the call, so build a new bundle for each use instead of keeping one.
AutoFireView::Uses AutoFireView::Lock() {
    return {sliderLock,
            btnLockSub,
            btnLockAdd,
            {lockSub, lockAdd, lockHandler, lockProBg, lockPro},
            &sliderLockNum,
            textLock,
            "string_zidongguajisuodingshengyu",
            "string_zidongguajisuodingbuzu",
            HandlerPlayerProperty::inst()->locking};
}

AutoFireView::Uses AutoFireView::Fury() {
    return {sliderFury,
            btnFurySub,
            btnFuryAdd,
            {furySub, furyAdd, furyHandler, furyProBg, furyPro},
            &sliderFuryNum,
            textFury,
            "string_zidongguajikuangbaoshengyu",
            "string_zidongguajikuangbaobuzu",
            HandlerPlayerProperty::inst()->fury};
}

// A membership bought while the window is open refreshes the time and the masks at once. OnDisable
// has to name the same event and method to undo this.
void AutoFireView::OnEnable() {
    EventCenter::ListenCS(Events::NOBLE_GIFT_BUY.name, {this, &AutoFireView::ShowMonthCard});
}

void AutoFireView::OnDisable() {
    EventCenter::IgnoreCS(Events::NOBLE_GIFT_BUY.name, {this, &AutoFireView::ShowMonthCard});
}

void AutoFireView::OnStart() {
    const AutoFire& settings = AutoFire::inst;
    // A member finds auto-fire preselected even if the settings have it off. Nothing is stored
    // until the start button is pressed.
    autoIndex = settings.isAutoFire || Me::isMonthMember ? 1 : 0;
    lockIndex = settings.isAutoLock ? 1 : 0;
    furyIndex = settings.isAutoFury ? 1 : 0;
    autoMode = static_cast<int>(settings.autoMode);
    ShowMonthCard();

    // Ties each toggle to its position in the group, and that position reaches the handler as
    // `index`. For fire, lock and fury, 1 means on and 0 means off; for the mode group it is the
    // mode itself.
    const auto bind = [this](const Ref<Node>& group, void (AutoFireView::*handler)(int, bool)) {
        const std::vector<Ref<Toggle>> options = Options(group);
        for (int i = 0; i < std::ssize(options); ++i)
            options[i]->onValueChanged.Add({this, [this, handler, i](bool on) { (this->*handler)(i, on); }});
    };
    bind(groupAutoFire, &AutoFireView::OnToggleAutoFire);
    bind(groupAutoLock, &AutoFireView::OnToggleAutoLock);
    bind(groupAutoFury, &AutoFireView::OnToggleAutoFury);
    bind(groupLockType, &AutoFireView::OnToggleAutoMode);
    // Choose sets the toggles silently, so the handlers bound above do not run for these starting
    // values. That is why the highlights are set by hand below.
    Choose(groupAutoFire, autoIndex);
    Choose(groupAutoLock, lockIndex);
    Choose(groupAutoFury, furyIndex);
    Choose(groupLockType, autoMode);
    ShowHighlight(kFireHighlight, autoIndex == 1);
    ShowHighlight(kLockHighlight, lockIndex == 1);
    ShowHighlight(kFuryHighlight, furyIndex == 1);

    // A running skill shows its remaining automatic uses; otherwise the default is offered, cut to
    // the items held. With 5 held, a default of 10 and the skill off, the slider stands at 5 in a
    // range of 0 to 10.
    const auto prepare = [](Uses uses, bool isOn, int running, int defaults) {
        const int value = isOn ? running : std::min(defaults, uses.held);
        // The range covers whichever of the three numbers is largest, so a running count above the
        // items held still fits. It may therefore reach past the items held, which Slide deals
        // with.
        uses.slider->SetRange(0, static_cast<float>(std::max({uses.held, running, defaults})));
        uses.slider->SetValueSilently(static_cast<float>(value));
        *uses.chosen = value;
        if (uses.caption) uses.caption->text = Format("{0}:{1}", Config::Str(uses.captionKey), value);
    };
    prepare(Lock(), settings.isAutoLock, settings.autoLockNum, AutoFire::defaultLock);
    prepare(Fury(), settings.isAutoFury, settings.autoFuryNum, AutoFire::defaultFury);
    if (lockIndex == 1)
        Restore(Lock());
    else
        Grey(Lock());
    if (furyIndex == 1)
        Restore(Fury());
    else
        Grey(Fury());
    // The marker and the start text both depend on the counts, so they come after prepare and Grey
    // have set them.
    PlaceModeMarker();
    RefreshStartText();
}

// Children without a Toggle are skipped, so an index counts toggles, not children. A null group
// gives an empty list, which turns binding and choosing into no-ops.
std::vector<Ref<Toggle>> AutoFireView::Options(const Ref<Node>& group) {
    std::vector<Ref<Toggle>> options;
    if (!group) return options;
    for (const Ref<Node>& child : group->Children())
        if (const Ref<Toggle> toggle = child->Get<Toggle>()) options.push_back(toggle);
    return options;
}

// Sets the group without running the toggle handlers; a caller that needs their effects must call
// the handler itself. An index outside the group leaves every option off.
void AutoFireView::Choose(const Ref<Node>& group, int index) const {
    const std::vector<Ref<Toggle>> options = Options(group);
    if (index >= 0 && index < std::ssize(options)) options[index]->SetOnSilently(true);
    for (int i = 0; i < std::ssize(options); ++i)
        if (i != index) options[i]->SetOnSilently(false);
}

void AutoFireView::ShowHighlight(int index, bool shown) const {
    if (index < std::ssize(toggleEffect) && toggleEffect[index]) toggleEffect[index]->SetActive(shown);
}

// An end time already past counts as zero, so it cannot eat into the membership days. With 100
// seconds to go and 2 days remaining, the result is 100 + 172800 = 172900.
int64_t AutoFireView::SecondsLeft() const {
    const int64_t period = Me::auto_fire_end_ts - Utils::GetTimeStamp();
    return (period >= 1 ? period : 0) + static_cast<int64_t>(Me::monthMemRemainDays) * kDay;
}

// Runs at start and again after a purchase. ShowMasks comes last and so has the final say on
// mask1.
void AutoFireView::ShowMonthCard() {
    const int64_t left = SecondsLeft();
    if (left < 1) {
        textTime->GetNode()->SetActive(false);
        mask1->SetActive(true);
    } else {
        mask1->SetActive(false);
        textTime->GetNode()->SetActive(true);
        // Days are rounded up: 172900 seconds show as 3 days. Exactly one day is not above the
        // limit and shows as a countdown.
        if (left > kDay) {
            const auto days = static_cast<int64_t>(std::ceil(static_cast<double>(left) / kDay));
            textTime->text = Format(Config::Str("剩余时间:{0}天"), days);
        } else {
            textTime->text = Config::Str("剩余时间:") + Utils::FormatCountdown(left);
            // A repeated call would otherwise leave two countdown routines writing to the same
            // text.
            StopRoutine(timer_);
            timer_ = StartRoutine(FireViewTime());
        }
    }
    ShowMasks();
}

void AutoFireView::ShowMasks() const {
    mask1->SetActive(!MayAutoFire());
    mask2->SetActive(!MayAutoLock());
    mask3->SetActive(!MayAutoFury());
}

// Waits before its first update, since ShowMonthCard has already written the text. The time left
// is worked out afresh on each pass, so an extension shows up by itself and can move the text back
// to days. At zero it calls FallBack and ends.
Routine AutoFireView::FireViewTime() {
    for (;;) {
        co_await Seconds(1);
        const int64_t left = SecondsLeft();
        if (left < 1) {
            textTime->GetNode()->SetActive(false);
            FallBack();
            co_return;
        }
        const std::string shown =
            left > kDay
                ? Format(Config::Str("{0}天"), static_cast<int64_t>(std::ceil(static_cast<double>(left) / kDay)))
                : Utils::FormatCountdown(left);
        textTime->text = Config::Str("string_shengyushijian") + shown;
    }
}

// Without the card auto-fire stops spending too, not only showing as off.
void AutoFireView::FallBack() {
    mask1->SetActive(true);
    mask2->SetActive(!MayAutoLock());
    mask3->SetActive(!MayAutoFury());
    EventCenter::Trigger(Events::EVT_ON_SHOW_AUTO_FIRE, false);
    // Unlike the toggles, this changes the live settings directly, without waiting for the start
    // button.
    AutoFire::inst.isAutoFire = false;
    if (Game::play) Game::play->isSkillAuto = false;
    autoIndex = 0;
    Choose(groupAutoFire, 0);
    ShowHighlight(kFireHighlight, false);
    RefreshStartText();
}

// A lock or fury choice counts only with at least one use: with auto-fire off and lock on at 0
// uses, isAuto is false. OnBtnStart sends isAuto on, so call this after any change to the indexes
// or counts.
void AutoFireView::RefreshStartText() {
    isAuto = autoIndex == 1 || (lockIndex == 1 && sliderLockNum > 0) || (furyIndex == 1 && sliderFuryNum > 0);
    btnText->text = Config::Str(isAuto ? "string_guajishezhikaishiguaji" : "string_guajishezhiqueding");
}

void AutoFireView::Grey(const Uses& uses) {
    uses.slider->interactable = false;
    uses.sub->interactable = false;
    uses.add->interactable = false;
    const int value = std::min(AutoFire::defaultLock, uses.held);
    uses.slider->SetValueSilently(static_cast<float>(value));
    *uses.chosen = value;
    for (size_t i = 0; i < uses.images.size(); ++i)
        if (uses.images[i]) uses.images[i]->sprite = Asset::LoadSprite(kAtlas, kGreySprites[i]);
}

// Makes the controls usable again and swaps the sprites back, but leaves the count as it is.
void AutoFireView::Restore(const Uses& uses) {
    uses.slider->interactable = true;
    uses.sub->interactable = true;
    uses.add->interactable = true;
    for (size_t i = 0; i < uses.images.size(); ++i)
        if (uses.images[i]) uses.images[i]->sprite = Asset::LoadSprite(kAtlas, kLiveSprites[i]);
}

// Only the toggle that goes on matters; the one that goes off is ignored. Comparing with autoIndex
// avoids redoing the work when the same option is reported again.
void AutoFireView::OnToggleAutoFire(int index, bool on) {
    if (!MayAutoFire()) return;
    if (on && index != autoIndex) {
        autoIndex = index;
        RefreshStartText();
    }
    if (on) ShowHighlight(kFireHighlight, index == 1);
}

// Auto-lock and auto-fury exclude each other, so turning one on turns the other off. Choose is
// silent, hence the direct call to the other handler. The mutual calls stop there, because index 0
// takes the branch that only greys the controls.
void AutoFireView::OnToggleAutoLock(int index, bool on) {
    if (!MayAutoLock()) return;
    if (on && index != lockIndex) {
        lockIndex = index;
        RefreshStartText();
        if (index == 1) {
            Choose(groupAutoFury, 0);
            OnToggleAutoFury(0, true);
            Restore(Lock());
        } else {
            Grey(Lock());
        }
    }
    if (on) ShowHighlight(kLockHighlight, index == 1);
    PlaceModeMarker();
}

void AutoFireView::OnToggleAutoFury(int index, bool on) {
    if (!MayAutoFury()) return;
    if (on && index != furyIndex) {
        furyIndex = index;
        RefreshStartText();
        if (index == 1) {
            Choose(groupAutoLock, 0);
            OnToggleAutoLock(0, true);
            Restore(Fury());
        } else {
            Grey(Fury());
        }
    }
    if (on) ShowHighlight(kFuryHighlight, index == 1);
    PlaceModeMarker();
}

void AutoFireView::OnToggleAutoMode(int index, bool on) {
    if (!on) return;
    autoMode = index;
    PlaceModeMarker();
}

// Moves the marker under the chosen mode and shows it only while lock or fury is on with uses left
// to spend, since the mode has no bearing otherwise. A shorter toggleEffect list or an empty slot
// is tolerated.
void AutoFireView::PlaceModeMarker() {
    if (std::ssize(toggleEffect) <= kModeMarker || !toggleEffect[kModeMarker]) return;
    const Ref<Node>& marker = toggleEffect[kModeMarker];
    marker->SetLocalPosition({kMarkerStep * static_cast<float>(autoMode) + kMarkerStart, 0, 0});
    marker->SetActive((lockIndex == 1 && sliderLockNum > 0) || (furyIndex == 1 && sliderFuryNum > 0));
}

// Takes over a new slider value as the count. With 8 items held, a value of 12 puts slider and
// count back to 8. The start text is not refreshed here; OnUpHandler does that.
void AutoFireView::Slide(Uses uses, float value, bool tipWhenSetBack) {
    const int wanted = Clamped(value);
    // Past the items held the slider goes back to them, and so does the count that a start stores.
    const bool setBack = wanted > uses.held;
    if (setBack) {
        // Blocks further input on the slider once it has been set back; OnUpHandler makes it
        // usable again.
        uses.slider->interactable = false;
        uses.slider->SetValueSilently(static_cast<float>(uses.held));
        if (tipWhenSetBack) MessageTip::Inst()->Show(Config::Str(uses.notEnoughKey));
    }
    *uses.chosen = setBack ? uses.held : wanted;
    if (uses.caption) uses.caption->text = Format("{0}:{1}", Config::Str(uses.captionKey), *uses.chosen);
    PlaceModeMarker();
}

void AutoFireView::OnSlideLock(float value) { Slide(Lock(), value, false); }

void AutoFireView::OnSlideFury(float value) { Slide(Fury(), value, true); }

// Goes up one at a time to the items held: with 10 held, 9 becomes 10, and the next press shows
// the "not enough" tip instead. The caption is written by Slide, not here.
void AutoFireView::Add(Uses uses) {
    if (uses.slider->MaxValue() < static_cast<float>(*uses.chosen)) return;
    if (*uses.chosen < uses.held) {
        ++*uses.chosen;
        uses.slider->SetValue(static_cast<float>(*uses.chosen));
    } else {
        MessageTip::Inst()->Show(Config::Str(uses.notEnoughKey));
    }
    RefreshStartText();
}

// Stops at 1, so the minus button never takes the count to 0, though the slider's range does start
// there.
void AutoFireView::Sub(Uses uses) {
    if (*uses.chosen <= 1) return;
    --*uses.chosen;
    uses.slider->SetValue(static_cast<float>(*uses.chosen));
    RefreshStartText();
}

void AutoFireView::OnBtnLockAdd() { Add(Lock()); }
void AutoFireView::OnBtnLockSub() { Sub(Lock()); }
void AutoFireView::OnBtnFuryAdd() { Add(Fury()); }
void AutoFireView::OnBtnFurySub() { Sub(Fury()); }

void AutoFireView::OnUpHandler() {
    RefreshStartText();
    sliderLock->interactable = true;
    sliderFury->interactable = true;
}

void AutoFireView::OnExitHandler() { OnUpHandler(); }

void AutoFireView::OnBtnStart() {
    const auto me = Game::players ? Game::players->me() : nullptr;
    // Without a local player, or with less gold than one shot costs, the window closes and the
    // stored settings stay untouched.
    if (!me || HandlerPlayerProperty::inst()->gold < me->curWeapon.costGold) return CloseWindow();
    AutoFire& settings = AutoFire::inst;
    // The counts are stored first because the lock and fury flags below read them: a skill chosen
    // with 0 uses is stored as off.
    settings.autoLockNum = sliderLockNum;
    settings.autoFuryNum = sliderFuryNum;
    settings.isAutoFire = autoIndex == 1;
    settings.isAutoLock = lockIndex == 1 && settings.autoLockNum > 0;
    settings.isAutoFury = furyIndex == 1 && settings.autoFuryNum > 0;
    // The toggle's position is cast straight to the enum, so the options in groupLockType must
    // stand in the order of AutoMode's values.
    settings.autoMode = static_cast<AutoFire::AutoMode>(autoMode);
    if (Game::play) Game::play->isSkillAuto = settings.isAutoFire;
    // The events follow the stored settings, so a listener that reads AutoFire::inst finds the new
    // values.
    if (settings.isAutoLock) EventCenter::Trigger(Events::EVT_ON_START_AUTO_LOCK);
    if (settings.isAutoFury) EventCenter::Trigger(Events::EVT_ON_START_AUTO_FURY);
    EventCenter::Trigger(Events::EVT_ON_SHOW_AUTO_FIRE, isAuto);
    CloseWindow();
}

void AutoFireView::OnBtnMonthCard() { UIPopup::Load("ui_shop", "member"); }

void AutoFireView::OnBtnClose() { CloseWindow(); }

void AutoFireView::OnBtnDesc(int index) {
    if (index < 0 || index >= std::ssize(kDescriptions)) return;
    if (const Ref<AutoFireDesc> desc = UIPopup::Load<AutoFireDesc>("ui_auto_fire", "auto_fire_desc"))
        desc->Init(Config::Str(kDescriptions[index].title), Config::Str(kDescriptions[index].text));
}

// Shows just the last line of the description, the part after the final '#': "A#B#C" gives "C". A
// text without '#' is shown whole.
void AutoFireView::OnBtnMasked(int index) {
    if (index < 0 || index >= std::ssize(kDescriptions)) return;
    const std::string text = Config::Str(kDescriptions[index].text);
    const size_t needs = text.rfind('#');
    MessageTip::Inst()->Show(needs == std::string::npos ? text : text.substr(needs + 1));
}

void AutoFireDesc::Describe(Class<AutoFireDesc>& c) {
    c.Base<WindowBase>()
        .Field("textTitle", &AutoFireDesc::textTitle)
        .Field("textDesc", &AutoFireDesc::textDesc)
        .Method("OnBtnClose", &AutoFireDesc::OnBtnClose);
}

// Turns each '#' into a line break, so "A#B" fills two lines. The work is done on a copy because
// `text` is const.
void AutoFireDesc::Init(const std::string& title, const std::string& text) {
    textTitle->text = title;
    std::string lines = text;
    std::ranges::replace(lines, '#', '\n');
    textDesc->text = lines;
}

}  // namespace Fish
