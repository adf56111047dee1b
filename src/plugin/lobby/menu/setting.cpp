/*
 * Ties the controls of the settings window to StoredSettings and passes changes on to the audio,
 * the events and the analytics. A level toggle leads to its OnSelect method, which either commits
 * at once or asks in a message box; the OK method then stores the level, fires the event and
 * reports, while the cancel method turns the old toggle back on. Controls get their stored values
 * silently and before their listeners are added, so opening the window never counts as a choice by
 * the player.
 */
#include "plugin/lobby/menu/setting.h"

#include "engine/base/stored_settings.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "plugin/config/config.h"
#include "plugin/core/analytics/bi.h"
#include "plugin/core/analytics/bi_events.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/widgets/control_widgets.h"

namespace Fish {
namespace {

constexpr int kDefaultLevel = 1;
/// The levels above this one ask first.
constexpr int kLastPlainLevel = 1;
constexpr int kAnimOff = 0, kAnimOn = 1;

int StoredQuality() { return StoredSettings::GetInt("quality_level", kDefaultLevel); }
int StoredFps() { return StoredSettings::GetInt("fps_level", kDefaultLevel); }

void ReportLevels(int quality, int fps) { BI::ReportBi(BIEvents::GRAPHIC_FPS, {{"quality", quality}, {"fps", fps}}); }

// A toggle's position under the group's node is also its level. With three children the levels are
// 0 to 2, and a stored 3 gives null, so callers that pass a stored level must check the result.
Ref<Toggle> ToggleAt(const Ref<UIToggleGroup>& group, int index) {
    const Ref<Node> node = group->GetNode();
    return index >= 0 && index < node->ChildCount() ? node->Child(index)->Get<Toggle>() : nullptr;
}

}  // namespace

void Setting::Describe(Class<Setting>& c) {
    c.Base<WindowBase>()
        .Field("groupQuality", &Setting::groupQuality)
        .Field("groupFPS", &Setting::groupFPS)
        .Field("groupAnim", &Setting::groupAnim)
        .Field("sliderMusic", &Setting::sliderMusic)
        .Field("sliderEffect", &Setting::sliderEffect)
        .Method("OnSetQualityOK", &Setting::OnSetQualityOK)
        .Method("OnSetQualityCancel", &Setting::OnSetQualityCancel)
        .Method("OnSetFPSOK", &Setting::OnSetFPSOK)
        .Method("OnSetFPSCancel", &Setting::OnSetFPSCancel)
        .Method("OnBtnChildren", &Setting::OnBtnChildren)
        .Method("OnBtnProtocol", &Setting::OnBtnProtocol)
        .Method("OnBtnPrivacy", &Setting::OnBtnPrivacy)
        .Method("OnBtnDeleteAccount", &Setting::OnBtnDeleteAccount)
        .Static("Init", &Init);
}

// Needs no window, so LobbyMusic calls it before it starts its first tune, which then begins at
// the stored volume.
void Setting::Init() {
    Audio::SetMusicVolume(StoredSettings::GetFloat("music_volume", 1));
    Audio::SetEffectVolume(StoredSettings::GetFloat("effect_volume", 1));
    ReportLevels(StoredQuality(), StoredFps());
}

void Setting::OnStart() {
    currQualityLevel = StoredQuality();
    SetUpLevels(groupQuality, currQualityLevel, &Setting::OnSelectQuality);
    currFPSLevel = StoredFps();
    SetUpLevels(groupFPS, currFPSLevel, &Setting::OnSelectFPS);

    groupAnim->Refresh();
    // Any value from 1 up means on, and so does a setting that was never stored.
    const bool animOn = StoredSettings::GetInt("prefs_login_anim_open", kAnimOn) >= 1;
    // The group must hold the "off" toggle as child 0 and the "on" toggle as child 1.
    ToggleAt(groupAnim, kAnimOff)->SetOnSilently(!animOn);
    ToggleAt(groupAnim, kAnimOn)->SetOnSilently(animOn);
    ToggleAt(groupAnim, kAnimOn)->onValueChanged.Add({this, &Setting::OnSwitchAnimOn});
    ToggleAt(groupAnim, kAnimOff)->onValueChanged.Add({this, &Setting::OnSwitchAnimOff});

    const float music = StoredSettings::GetFloat("music_volume", 1);
    const float effect = StoredSettings::GetFloat("effect_volume", 1);
    Audio::SetMusicVolume(music);
    Audio::SetEffectVolume(effect);
    sliderMusic->SetValueSilently(music);
    sliderEffect->SetValueSilently(effect);
    sliderMusic->onValueChanged.Add({this, &Setting::OnMusicVolume});
    sliderEffect->onValueChanged.Add({this, &Setting::OnEffectVolume});
}

void Setting::OnEnable() { EventCenter::Listen(Events::SET_GRAPHIC_QUALITY, {this, &Setting::ShowStoredLevels}); }

void Setting::OnDisable() { EventCenter::Ignore(Events::SET_GRAPHIC_QUALITY, {this, &Setting::ShowStoredLevels}); }

// The argument is ignored because both OK methods fire this event, one with a quality level and
// one with a frame rate level. Reading both from storage gives the right pair in either case.
void Setting::ShowStoredLevels(int) {
    currQualityLevel = StoredQuality();
    currFPSLevel = StoredFps();
    for (const auto& [group, current] : {std::pair{groupQuality, currQualityLevel}, std::pair{groupFPS, currFPSLevel}})
        for (int i = 0; i < group->GetNode()->ChildCount(); ++i) ToggleAt(group, i)->SetOnSilently(i == current);
}

// A stored level that has no toggle leaves them all off.
void Setting::SetUpLevels(const Ref<UIToggleGroup>& group, int current, void (Setting::*select)(int, bool)) {
    group->Refresh();
    for (int i = 0; i < group->GetNode()->ChildCount(); ++i) {
        const Ref<Toggle> toggle = ToggleAt(group, i);
        toggle->SetOnSilently(i == current);
        // The index and the method are captured by value, since the loop variable and the
        // parameter are gone by the time a toggle fires.
        toggle->onValueChanged.Add({this, [this, i, select](bool on) { (this->*select)(i, on); }});
    }
}

void Setting::OnSelectQuality(int level, bool on) {
    // A toggle that goes off reports too, with on as false; only the one that goes on carries the
    // choice. Picking the level already in force does nothing.
    if (!on || level == currQualityLevel) return;
    // The message box callbacks carry no level, so the choice waits here for the answer. From
    // level 1, picking 0 is committed at once, while picking 2 asks first and leaves
    // currQualityLevel at 1 until OK.
    nextQualityLevel = level;
    if (level <= kLastPlainLevel) return OnSetQualityOK();
    // A question closed by the back key, unanswered, leaves the level in force shown, as its cancel does.
    MessageBox::Inst()->ShowWithDestroy({this, &Setting::OnSetQualityOK}, {this, &Setting::OnSetQualityCancel},
                                        Config::Str("string_shangtiaohuazhi"), {this, &Setting::OnSetQualityCancel});
}

void Setting::OnSelectFPS(int level, bool on) {
    if (!on || level == currFPSLevel) return;
    nextFPSLevel = level;
    if (level <= kLastPlainLevel) return OnSetFPSOK();
    MessageBox::Inst()->ShowWithDestroy({this, &Setting::OnSetFPSOK}, {this, &Setting::OnSetFPSCancel},
                                        Config::Str("string_shangtiaozhenlv"), {this, &Setting::OnSetFPSCancel});
}

// The level is stored before the event fires, because ShowStoredLevels answers that event by
// reading storage. In the other order it would put the toggles back to the old level.
void Setting::OnSetQualityOK() {
    currQualityLevel = nextQualityLevel;
    StoredSettings::SetInt("quality_level", currQualityLevel);
    EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, currQualityLevel);
    ReportLevels(currQualityLevel, currFPSLevel);
}

// Keeps the same order as OnSetQualityOK, for the same reason. The report carries both levels, so
// the quality goes along unchanged.
void Setting::OnSetFPSOK() {
    currFPSLevel = nextFPSLevel;
    StoredSettings::SetInt("fps_level", currFPSLevel);
    EventCenter::Trigger(Events::SET_GRAPHIC_QUALITY, currFPSLevel);
    ReportLevels(currQualityLevel, currFPSLevel);
}

// Asking changed only nextQualityLevel, so currQualityLevel still names the toggle to go back to.
// Setting it silently keeps the cancel from being taken for a new choice.
void Setting::OnSetQualityCancel() {
    if (const Ref<Toggle> toggle = ToggleAt(groupQuality, currQualityLevel)) toggle->SetOnSilently(true);
}

void Setting::OnSetFPSCancel() {
    if (const Ref<Toggle> toggle = ToggleAt(groupFPS, currFPSLevel)) toggle->SetOnSilently(true);
}

// One handler stores both outcomes: 1 when its toggle goes on, 0 when it goes off.
void Setting::OnSwitchAnimOn(bool on) { StoredSettings::SetInt("prefs_login_anim_open", on ? kAnimOn : kAnimOff); }

// The group switches "on" off, which stores the choice.
void Setting::OnSwitchAnimOff(bool) {}

// Runs on every change while the slider is dragged, so the volume is heard at once and nothing is
// left to save when the window closes.
void Setting::OnMusicVolume(float volume) {
    Audio::SetMusicVolume(volume);
    StoredSettings::SetFloat("music_volume", volume);
}

void Setting::OnEffectVolume(float volume) {
    Audio::SetEffectVolume(volume);
    StoredSettings::SetFloat("effect_volume", volume);
}

void Setting::OnBtnChildren() { UIPopup::Load("ui_login", "child_privacy"); }
void Setting::OnBtnProtocol() { UIPopup::Load("ui_login", "user_protocol"); }
void Setting::OnBtnPrivacy() { UIPopup::Load("ui_login", "privacy"); }
void Setting::OnBtnDeleteAccount() { LobbyContext::Inst()->deleteAccount(); }

}  // namespace Fish
