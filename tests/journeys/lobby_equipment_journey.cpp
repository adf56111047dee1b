#include "engine/scene/node.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"
#include "plugin/weapons/equipment/equipment_combine.h"
#include "tests/journeys/fish_journey.h"

namespace Fish {
namespace {

using engine::Ref;

/// The lobby's equipment button, and the preview of a wing behind the worn cannon that the wing page opens.
class LobbyEquipmentJourney : public FishJourney {};

JOURNEY(LobbyEquipmentJourney, LobbyEquipment) {
    LogInToLobby();
    WaitUntil("the lobby has started its popups", [] { return !NoticeFlapData::inst()->isInitFlap; });
    // The greeting popups come first.
    WaitFor("notice");
    Press("notice/close");
    WaitFor("popup_canvas/sign_in");
    Press("sign_in/close");
    WaitUntilGone("popup_canvas/sign_in");
    Wait(1);
    Screenshot("lobby_equipment_button");

    // The button opens the equipment window on its cannon page.
    Press("lobby/gun");
    WaitFor("gun/anchor/changeGun");
    Wait(0.5f);
    Screenshot("lobby_equipment_window");

    // The wing page shows the preview of its wing behind the worn cannon.
    Press("gun/tabs/wingTab");
    WaitFor("gun/anchor/wing");
    Press("wing/stage/preview");
    const Ref<engine::Node> wing = WaitFor("equipment_preview/stage/wingParent/13901");
    Wait(0.5f);
    Screenshot("lobby_equipment_preview_wing");
    const Ref<engine::Node> cannonParent = Find("equipment_preview/stage/cannonParent");
    EXPECT_EQ(cannonParent->ChildCount(), 0) << "the cannon waits for the wing's show";
    WaitUntil("the worn cannon appears", [&] { return cannonParent->ChildCount() > 0; });
    const Ref<EquipmentCannon> cannon = cannonParent->Child(0)->Get<EquipmentCannon>();
    ASSERT_TRUE(cannon);
    EXPECT_EQ(cannon->cannonId, Weapon::Inst()->gunCrgId);
    const auto bulletFlies = [&] {
        for (const Ref<engine::Node>& child : cannon->GetNode()->ChildrenView())
            if (child->Name().starts_with("bullet_")) return true;
        return false;
    };
    WaitUntil("a shot flies", bulletFlies);
    Wait(0.1f);
    Screenshot("lobby_equipment_preview_shot");
    // Cannon 1 has no fury bullet: the second shot finds that out and fires a plain one.
    WaitUntil(
        "the second shot", [&] { return cannon->noFury; }, 4);
    WaitUntil("its bullet flies", bulletFlies);
    Press("equipment_preview/anchor/close");
    WaitUntilGone("equipment_preview");
    EXPECT_TRUE(wing == nullptr) << "the preview went with its window";
}

}  // namespace
}  // namespace Fish
