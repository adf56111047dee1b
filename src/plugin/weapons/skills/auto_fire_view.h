#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// The window in which the local player sets up auto-fire. It edits its own copy of the settings, and stores them
/// only when the player presses start.
class AutoFireView : public WindowBase {
public:
    static void Describe(Class<AutoFireView>& c);

    void OnToggleAutoFire(int index, bool on);
    void OnToggleAutoLock(int index, bool on);
    void OnToggleAutoFury(int index, bool on);
    void OnToggleAutoMode(int index, bool on);
    void OnSlideLock(float value);
    void OnSlideFury(float value);
    void OnBtnLockAdd();
    void OnBtnLockSub();
    void OnBtnFuryAdd();
    void OnBtnFurySub();
    void OnUpHandler();
    void OnExitHandler();
    void OnBtnStart();
    void OnBtnMonthCard();
    void OnBtnClose();
    void OnBtnDesc(int index);
    /// A mode that may not be used says what it needs: the end of its description.
    void OnBtnMasked(int index);

    // Each group's children are its options, in order.
    Ref<Node> groupAutoFire, groupAutoLock, groupAutoFury, groupLockType;
    Ref<Slider> sliderLock, sliderFury;
    Ref<Button> btnLockSub, btnLockAdd, btnFurySub, btnFuryAdd;
    Ref<Image> lockSub, lockAdd, lockHandler, lockProBg, lockPro;
    Ref<Image> furySub, furyAdd, furyHandler, furyProBg, furyPro;
    int autoIndex = 0, lockIndex = 0, furyIndex = 0, autoMode = 0;
    int sliderLockNum = 0, sliderFuryNum = 0;
    Ref<Text> btnText;
    bool isAuto = false;
    Ref<Text> textLock, textFury, textTime;
    Ref<Node> mask1, mask2, mask3;
    std::vector<Ref<Node>> toggleEffect;

private:
    /// The sliders and buttons of one kind of use: lock or fury.
    struct Uses {
        Ref<Slider> slider;
        Ref<Button> sub, add;
        std::array<Ref<Image>, 5> images;  // Minus, plus, handle, track, fill.
        int* chosen;
        Ref<Text> caption;
        const char* captionKey;
        const char* notEnoughKey;
        int held;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Uses Lock();
    Uses Fury();
    void ShowMonthCard();
    Routine FireViewTime();
    void FallBack();
    void ShowMasks() const;
    void RefreshStartText();
    void Grey(const Uses& uses);
    void Restore(const Uses& uses);
    void Slide(Uses uses, float value, bool tipWhenSetBack);
    void Add(Uses uses);
    void Sub(Uses uses);
    static std::vector<Ref<Toggle>> Options(const Ref<Node>& group);
    void Choose(const Ref<Node>& group, int index) const;
    void ShowHighlight(int index, bool shown) const;
    void PlaceModeMarker();
    int64_t SecondsLeft() const;

    RoutineHandle timer_;
};

/// The auto-fire window's description of one of its rows.
class AutoFireDesc : public WindowBase {
public:
    static void Describe(Class<AutoFireDesc>& c);

    void Init(const std::string& title, const std::string& text);
    void OnBtnClose() { Destroy(GetNode()); }

    Ref<Text> textTitle, textDesc;
};

}  // namespace Fish
