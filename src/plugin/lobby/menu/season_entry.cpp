/*
 * Hides the entry on its first unlock, plays an effect that flies to it, and shows it again after
 * a fixed delay. On other starts the entry is left as it was loaded. SetShown is the one switch
 * for both directions, and ShowIcon can also be called by name through the registry.
 */
#include "plugin/lobby/menu/season_entry.h"

#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/tutorial/free_guide/free_guide_mgr.h"

namespace Fish {

void SeasonEntry::Describe(Class<SeasonEntry>& c) {
    c.Field("RedPointImg", &SeasonEntry::RedPointImg)
        .Method("ShowIcon", &SeasonEntry::ShowIcon)
        .Method("OnBtnSeason", &SeasonEntry::OnBtnSeason);
}

void SeasonEntry::OnStart() {
    if (!FreeGuideMgr::inst()->RemoveAndCheckFirstUnlock("DockFreeSeason")) return;
    SetShown(false);
    const auto collect = Asset::LoadPrefab<GameEffectItemCollect>(GetNode(), "ui_effect", "item_collect");
    if (collect) {
        collect->SrcBundle = collect->DstBundle = "effect";
        collect->SrcPrefab = "ui_unlock_season00";
        collect->DstPrefab = "ui_unlock_season01";
        collect->SrcPoint = collect->GetBeginPosition().xy();
        // The flight ends at this node's own position, where the icon will appear.
        collect->DstPoint = GetNode()->WorldPosition().xy();
        collect->Play();
    }
    // Started even when the effect prefab did not load, as otherwise the entry would stay hidden.
    StartRoutine(ShowIconLater());
}

Routine SeasonEntry::ShowIconLater() {
    co_await Seconds(kShowIconAfter);
    ShowIcon();
}

void SeasonEntry::ShowIcon() { SetShown(true); }

void SeasonEntry::OnBtnSeason() {
    MessageBox::Inst()->Show(Format(Config::Str("string_activity_no_page"), Config::Str("string_season")));
}

// Switches the parts and leaves the node itself active. Image, button and glow may be absent;
// RedPointImg has to be assigned.
void SeasonEntry::SetShown(bool shown) {
    RedPointImg->SetActive(shown);
    if (const auto image = Get<Image>()) image->SetEnabled(shown);
    if (const auto button = Get<Button>()) button->SetEnabled(shown);
    if (const Ref<Node> glow = GetNode()->Find("saijibuji_eff")) glow->SetActive(shown);
}

}  // namespace Fish
