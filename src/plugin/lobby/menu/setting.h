#pragma once

#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Slider;
}

namespace Fish {

class UIToggleGroup;

/// The settings window: graphics quality, frame rate, the two volumes, the login animation, the legal pages and
/// the deletion of the account. Volumes are stored as the sliders move, levels once they are confirmed.
class Setting : public WindowBase {
public:
    static void Describe(Class<Setting>& c);

    /// Applies the stored volumes and reports the graphics levels.
    static void Init();

    void OnSelectQuality(int level, bool on);
    void OnSelectFPS(int level, bool on);
    void OnSetQualityOK();
    void OnSetQualityCancel();
    void OnSetFPSOK();
    void OnSetFPSCancel();
    void OnSwitchAnimOn(bool on);
    void OnSwitchAnimOff(bool on);
    void OnMusicVolume(float volume);
    void OnEffectVolume(float volume);
    void OnBtnChildren();
    void OnBtnProtocol();
    void OnBtnPrivacy();
    void OnBtnDeleteAccount();

    Ref<UIToggleGroup> groupQuality, groupFPS, groupAnim;
    Ref<Slider> sliderMusic, sliderEffect;
    int currQualityLevel = 1, currFPSLevel = 1;
    int nextQualityLevel = 2, nextFPSLevel = 2;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Shows the stored levels again, when something else has changed them while the window is open.
    void ShowStoredLevels(int);
    void SetUpLevels(const Ref<UIToggleGroup>& group, int current, void (Setting::*select)(int, bool));
};

}  // namespace Fish
