#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace Fish {

struct BagItemInfo;

/// The table's forge button: it glows while the bag's crystals cover the next forge of the current cannon, and opens
/// the equipment screen on its forge page.
class GameUIForge : public Component {
public:
    static constexpr int kRed = 3114, kBlue = 3112, kYellow = 3113, kPurple = 3111;

    static void Describe(Class<GameUIForge>& c);

    void OnBtnForge();
    /// All four crystals cover their costs, by the last evaluation.
    bool IsShow() const;

    bool hasForge = false;
    int costRed = 0, costBlue = 0, costYellow = 0, costPurple = 0;
    std::shared_ptr<BagItemInfo> itemRed, itemBlue, itemYellow, itemPurple;
    int haveRed = 0, haveBlue = 0, haveYellow = 0, havePurple = 0;
    Ref<Node> par;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Evaluate();
};

/// Opens the forge tip when the local cannon reaches the multiple at which forging opens.
class GameUIForgeView : public Component {
public:
    static constexpr int kForgeWeapon = 2136;

    static void Describe(Class<GameUIForgeView>& c);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWeaponUpgrade(int seatId, int weaponId, int gold);
};

/// The hammer that flies to the forge button; the forge and upgrade buttons change places when it lands.
class GameUIForgeTip : public Component {
public:
    static void Describe(Class<GameUIForgeTip>& c);

    void OnBtnClose();

    Ref<Node> hummer, p04, eff, mask;
    bool isCanTouch = false;

private:
    void OnStart() override;
    void AllowTouch();
    void Landed();
};

void RegisterForge();

}  // namespace Fish
