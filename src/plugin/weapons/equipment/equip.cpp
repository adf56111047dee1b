/*
 * Switches the equipment window between its three pages, of which one at most is loaded. Callers
 * choose the first page through the static showForge and showTap, set before the window starts;
 * OnStart uses them up, and from then on the tab buttons decide. Both ways lead to Show, which
 * replaces the page and recolours the tabs.
 */
#include "plugin/weapons/equipment/equip.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"

namespace Fish {
namespace {

constexpr const char* kWingTab = "翅膀";
constexpr float kTipSeconds = 2;

}  // namespace

void Equip::Describe(Class<Equip>& c) {
    c.Base<WindowBase>()
        .Field("btnForge", &Equip::btnForge)
        .Field("btnChangeGun", &Equip::btnChangeGun)
        .Field("btnWing", &Equip::btnWing)
        .Field("labBtnForge1", &Equip::labBtnForge1)
        .Field("labBtnGun1", &Equip::labBtnGun1)
        .Field("labBtnWing1", &Equip::labBtnWing1)
        .Field("labBtnForge2", &Equip::labBtnForge2)
        .Field("labBtnGun2", &Equip::labBtnGun2)
        .Field("labBtnWing2", &Equip::labBtnWing2)
        .StaticField("showForge", &showForge)
        .StaticField("showTap", &showTap)
        .Method("OnBtnForge", &Equip::OnBtnForge)
        .Method("OnBtnChangeGun", &Equip::OnBtnChangeGun)
        .Method("OnBtnWing", &Equip::OnBtnWing)
        .Method("OnBtnClose", &Equip::OnBtnClose);
}

// showForge is cleared only when the forge can be shown; with a weapon id of 2135 or lower it
// stays set and the cannons appear. The wing request is checked last, so it replaces whichever
// page was just loaded.
void Equip::OnStart() {
    if (showForge && Me::weaponId > kLastDiamondWeapon) {
        showForge = false;
        Show(Tab::kForge);
    } else {
        Show(Tab::kGun);
    }
    if (showTap == kWingTab) {
        showTap.clear();
        Show(Tab::kWing);
    }
}

// The same limit as in OnStart: id 2135 still gets the tip, 2136 opens the forge.
void Equip::OnBtnForge() {
    if (Me::weaponId <= kLastDiamondWeapon)
        return MessageTip::Inst()->Show(Config::Str("string_shengjidao1000beipaokaiqiduanzao"), kTipSeconds);
    Show(Tab::kForge);
}

void Equip::OnBtnChangeGun() { Show(Tab::kGun); }
void Equip::OnBtnWing() { Show(Tab::kWing); }
void Equip::OnBtnClose() { CloseWindow(); }

void Equip::Show(Tab tab) {
    // The old page is removed at once, so that two pages never share the anchor.
    if (content) DestroyImmediate(content);
    const char* page = tab == Tab::kGun ? "changeGun" : tab == Tab::kForge ? "forge" : "wing";
    content = Asset::LoadPrefab(anchor, "ui_lobby", page);
    const struct {
        Tab tab;
        Ref<Image> button;
        Ref<Text> label1, label2;
    } tabs[] = {{Tab::kForge, btnForge, labBtnForge1, labBtnForge2},
                {Tab::kGun, btnChangeGun, labBtnGun1, labBtnGun2},
                {Tab::kWing, btnWing, labBtnWing1, labBtnWing2}};
    // Goes through all three tabs, because the one chosen before has to get its blue look back.
    for (const auto& each : tabs) {
        const bool chosen = each.tab == tab;
        const auto font = Asset::LoadFnt(chosen ? "fnt_btn_yellow" : "fnt_tab_blue", "fnt");
        each.label1->font = font;
        each.label2->font = font;
        each.button->sprite =
            Asset::LoadSprite("atlas_common", chosen ? "common_btn_top_yellow" : "common_btn_top_blue");
    }
}

}  // namespace Fish
