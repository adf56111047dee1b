#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Fish {

/// One icon of the cannon grid.
class GunItem : public Component {
public:
    static void Describe(Class<GunItem>& c);

    void SetItemData(int cannonId);

    Ref<Image> _icon, _selectLight, _lock, _equipment;
    int gunId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWeaponChanged(int64_t userId, int cannonId);
};

/// The cannon page of the equipment window: every cannon of the game, the chosen one's levels and preview, and one
/// button that gets, wears or levels up the choice.
class ChangeGun : public Component {
public:
    /// What the button does.
    enum BtnState { kGet = 1, kWear = 2, kUpgrade = 3, kGetMaterial = 4 };
    static constexpr int kIconsARow = 3;
    static constexpr float kRowHeight = 130, kLevelHeight = 50;

    static void Describe(Class<ChangeGun>& c);

    void OnSelectGun(int index);
    void OnSelectLevel(int level);
    void OnBtn();
    void Refresh();

    Ref<Image> gunName;
    Ref<Node> gunDescBg;
    Ref<Text> gunDesc;
    Ref<Node> gunBattery;
    Ref<Node> gunList;
    Ref<Node> gunLevelRoot;
    Ref<ScrollView> gunLevelScrollView;
    Ref<Button> btn;
    Ref<Image> btnImage;
    Ref<Text> btnText;
    int selectedGunIndex = 0;
    int selectedGunCrgId = 1;
    int selectedGunLevel = 1;
    int btnState = kGet;

private:
    void OnStart() override;
    void OnDestroy() override;
    void InitGunList();
    void InitGunLevel();
    void RefreshButton();
    void OnBtnGetBattery();
    void OnBtnChangeBattery();
    void OnBtnUpgradeBattery();
    void OnBtnGetItem();
};

}  // namespace Fish
