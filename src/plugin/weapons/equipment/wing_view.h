#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// One wing of the wing page's list.
class WingItem : public Component {
public:
    static void Describe(Class<WingItem>& c);

    void SetItemData(int wingId);
    void OnBtnItem();

    Ref<Image> _icon, _selectLight, _lock, _equipment;
    int _itemId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickWingItem(int wingId);
};

/// The switch of the chosen wing's skill, on the scene object "toggleSkill".
class WingViewSkill : public Component {
public:
    static void Describe(Class<WingViewSkill>& c);

    void OnToggleSkill(bool isOn);

    Ref<Toggle> toggle;
    int wingId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickWingItem(int id);
    void OnStateRefused();
};

/// The wing page of the equipment window: the wings on offer, and the chosen one's name, skill, time left and preview,
/// with one button to wear it, take it off or learn how to get it.
class WingView : public Component {
public:
    static void Describe(Class<WingView>& c);

    void OnBtnEquip();
    /// Shows the chosen wing behind the cannon that the player wears, firing.
    void OnBtnPreview();
    /// The label of the time left, in seconds.
    void SetLeftTime(int64_t seconds);

    Ref<Image> wingName;
    Ref<Node> battery;
    Ref<Node> wingRoot;
    Ref<Text> wingDes;
    Ref<ScrollView> scrollGunChange;
    Ref<Text> lebTimeText;
    Ref<Node> desBg;
    Ref<Text> btnText;
    Ref<Text> wearTip;
    int wingId = 0;
    Ref<Node> wing;
    std::string btnTextStr;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ListWings();
    void OnClickWingItem(int id);
    void OnWingDress(int64_t userId, int dressedId);
};

}  // namespace Fish
