/*
 * Declares the forge page, whose public fields hold both the scene references and the state of the
 * forge in progress. `InitData` fills the costs and holdings that `OnBtnForge` checks, and
 * `OnEvtWeaponForge` stores the outcome for the effect to read later.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Fish {

struct MsgWeaponForge;
class WeaponBase;

/// The forge page of the equipment window: raises the weapon above the diamond levels with crystals, with raw crystals
/// too when the player chooses, and plays the server's outcome.
class ForgeView : public Component {
public:
    // Item ids, used to count each crystal in the bag.
    static constexpr int kRed = 3114, kBlue = 3112, kYellow = 3113, kPurple = 3111, kRaw = 3115;
    // Taken off the local diamond count when an answer has reason 0 or 1.
    static constexpr int kDiamondsAStep = 20;

    static void Describe(Class<ForgeView>& c);

    void OnEvtGiftStore();
    void OnBtnForge();
    void ShowShopView();
    void OnBtnUseRawCrystal();
    void OnEvtWeaponForge(std::shared_ptr<MsgWeaponForge> record);
    void OnForgeSuccess();
    void SkipEffect() { OnForgeSuccess(); }
    void InitData();

    Ref<Button> btnForge;
    Ref<Image> selected;
    Ref<Text> curForgeWeapon, forgeText, forgeFailText;
    Ref<Text> redNum, blueNum, yellowNum, purpleNum;
    Ref<Text> weaponFunction1, weaponFunction2;
    Ref<Text> labRawCrystalNum, textRawNum, curWeapon, needDiamondText;
    Ref<Node> battery;
    // 1 when raw crystals are to be spent, otherwise 0; an int because it is sent as it is in the
    // request.
    int isUseRawCrystal = 0;
    int curForgeWeaponId = 0;
    Ref<Animator> ani;
    bool isSuccess = false;
    std::string info;
    // Taken from the preview under `battery`; null when no preview was loaded.
    Ref<WeaponBase> weapon;
    int testGunId = 1;
    Ref<Node> bub1, bub2, bub3, bub4;
    Ref<Node> bg, btn1, btn2, btn3, btn4;
    Ref<Node> btnObj1, btnObj2, btnObj3, btnObj4, particle1, particle2;
    // Lets short crystals raise their bubbles; cleared once `InitData` has filled all four.
    bool isShow = true;
    int costRed = 0, costBlue = 0, costYellow = 0, costPurple = 0;
    int haveRed = 0, haveBlue = 0, haveYellow = 0, havePurple = 0;
    Ref<Node> manji, manjiSp;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool AtTopLevel() const;
    void SetRawCrystal(bool on);
    void SetBusy(bool busy);
    void RefreshRawNum();
    void PlayForgeEffect();
    void Shake();
    void FillCrystal(const Ref<Text>& label, const Ref<Node>& bubble, int have, int need);
};

}  // namespace Fish
