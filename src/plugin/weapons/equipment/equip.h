#pragma once

#include <string>

#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The equipment window: one page at a time of the cannons, the forge and the wings.
class Equip : public WindowBase {
public:
    static constexpr int kLastDiamondWeapon = 2135;

    static void Describe(Class<Equip>& c);

    void OnBtnForge();
    void OnBtnChangeGun();
    void OnBtnWing();
    void OnBtnClose();

    Ref<Image> btnForge, btnChangeGun, btnWing;
    Ref<Text> labBtnForge1, labBtnGun1, labBtnWing1;
    Ref<Text> labBtnForge2, labBtnGun2, labBtnWing2;
    /// The next opening shows the forge, when it is open to the player.
    static inline bool showForge = false;
    /// Set to the wings' tab name, the next opening shows the wings.
    static inline std::string showTap;
    Ref<Node> content;

private:
    enum class Tab { kGun, kForge, kWing };

    void OnStart() override;
    void Show(Tab tab);
};

}  // namespace Fish
