#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "plugin/config/weapon_rows.h"
#include "plugin/core/prelude.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace Fish {

/// Beside the local cannon at the table: the diamonds held against the price of the next weapon, which it sells. It
/// slides open when the player can afford it or taps the weapon, and goes once the weapons are forged instead. Once
/// the price is met, the card says what the unlock takes beside what it brings, and the weapon's button, whose tap
/// would do nothing then, hides.
class GameWeaponUpgrade : public Component {
public:
    static constexpr int kLastSoldWeapon = 2135;
    static constexpr float kOpenSeconds = 3;

    static void Describe(Class<GameWeaponUpgrade>& c);

    void Init();
    void OnClickWeapon();
    void OnClickPanel();
    void GotoNextRoom();
    void ShowGuideHint();
    void HideGuideHint();
    void PanelAppare();
    void PanelDisAppare();

    Ref<Animator> animator;
    Ref<Text> textDiamond, textMulpitle, textGold;
    /// The price beside the gold, while it is met.
    Ref<Text> textCost;
    Ref<Slider> slider;
    Ref<Node> effectGo, diamonGo, goldGo, guideGo;
    int64_t diamondNum = 0;
    std::shared_ptr<const Config::WeaponUnlock> config;
    bool isShow = false;
    float timer = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDiamondChange(int64_t userId, int64_t diamonds, bool refreshed);
    void OnWeaponUpgrade(int seatId, int weaponId, int gold);
    bool Affordable() const { return config && diamondNum >= config->unlockCost; }
    void PlaceBesideCannon();
    void RefreshTexts();
    void ShowAffordability();
    /// The price or the award, and the weapon's button only while a tap on it opens the card.
    void ShowParts(bool affordable);
    void PlayUpgradeEffect();
};

}  // namespace Fish
