/*
 * Drives the cannon, forge and wing pages, the weapon unlock panel and the artifact window the way
 * a player and the server would. A test first fills the shared models, such as Weapon, Wing, Bag,
 * Me and ArtifactData, then loads the window, because the window reads them as it opens. After
 * that it presses nodes by path, triggers events on EventCenter or hands a server answer to
 * NetCenter::OnRecv, and steps some frames before looking at the result. The models are static or
 * single instances and keep their values between tests, so a test has to set those it depends on.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "plugin/battle/table/artifact_data.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/player_info.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/config.h"
#include "plugin/config/game_config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/events/shop_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/messages/cannon_records.h"
#include "plugin/net/net_center.h"
#include "plugin/shop/bag/bag.h"
#include "plugin/shop/windows/shop.h"
#include "plugin/shop/windows/shop_gift.h"
#include "plugin/tutorial/free_guide/free_guide_hint_mgr.h"
#include "plugin/weapons/artifacts/artifact.h"
#include "plugin/weapons/equipment/change_gun.h"
#include "plugin/weapons/equipment/equip.h"
#include "plugin/weapons/equipment/forge_view.h"
#include "plugin/weapons/equipment/wing_view.h"
#include "plugin/weapons/privilege/weapon_privilege.h"
#include "plugin/weapons/unlock/game_weapon_upgrade.h"
#include "tests/support/fish/fish_stage.h"

namespace Fish {
namespace {

class EquipmentWindows : public FishStage {
protected:
    static constexpr int kMaterial = 3301;

    /// Cannon 1 worn at level 1; cannon 11 owned at level 1 of 3, with material for level 2.
    void Outfit() {
        // The wing events carry a player id, and the page compares it with this one.
        Me::userId = 10001;
        Weapon::allGunList = {1, 2, 11, 12, 13, 14, 15, 16, 17};
        Config::RefreshCannon(Weapon::allGunList);
        Weapon& weapon = *Weapon::Inst();
        // The costs go by step: 5 pieces lead from level 1 to 2 and 8 from 2 to 3. The 6 pieces
        // held below therefore pay for the first step only.
        weapon.unlockGunList = {
            {.crgId = 1, .maxLevel = 1, .curLevel = 1},
            {.crgId = 11, .maxLevel = 3, .curLevel = 1, .consumeItemId = kMaterial, .consumes = {5, 8}}};
        weapon.gunCrgId = 1;
        weapon.gunLevel = 1;
        Hold(kMaterial, 6);
    }

    // Sets the count instead of adding to it: the old entry is dropped from the list, and list and
    // map then share the new one. Holding 6 and then 1 leaves 1. No event is raised, so an open
    // page has to be made to read the bag again.
    static void Hold(int itemId, int count) {
        auto entry = std::make_shared<BagItemInfo>();
        entry->itemId = itemId;
        entry->count = count;
        std::erase_if(Bag::itemArr, [itemId](const Bag::Entry& e) { return e->itemId == itemId; });
        Bag::itemArr.push_back(entry);
        Bag::itemMap[itemId] = entry;
    }

    // Needs Outfit first, and works only when the window opens on the cannon page, since it waits
    // for that page. The extra frames let the window settle before anything is read or pressed.
    Ref<ChangeGun> OpenCannons() {
        UIPopup::Load("ui_lobby", "gun");
        WaitFor("gun/changeGun");
        Step(20);
        return Find("changeGun")->Get<ChangeGun>();
    }
};

TEST_F(EquipmentWindows, TheCannonPageOffersWhatTheChoiceAllows) {
    Outfit();
    const Ref<ChangeGun> page = OpenCannons();
    Screenshot("equipment-cannons");
    EXPECT_EQ(FindAll("changeGun/grid/viewport/content/gun_item").size(), 9u);
    // The worn cannon is selected at the start; cannon 1 is the first in allGunList, hence index
    // 0.
    EXPECT_EQ(page->selectedGunIndex, 0);
    EXPECT_FALSE(page->btn->interactable) << "the worn cannon at its level";
    EXPECT_EQ(TextOf("changeGun/action/label"), Config::Str("string_yizhuangbei"));
    EXPECT_FALSE(IsShown("changeGun/levels")) << "a cannon of one level has no level row";

    // The argument is an index into allGunList, not a cannon id: index 2 of {1, 2, 11, ...} is
    // cannon 11.
    page->OnSelectGun(2);  // cannon 11, owned at level 1 of 3
    Step(2);
    EXPECT_TRUE(IsShown("changeGun/levels"));
    EXPECT_EQ(FindAll("changeGun/levels/row/viewport/content/level").size(), 3u);
    EXPECT_EQ(page->selectedGunLevel, 1);
    EXPECT_EQ(page->btnState, ChangeGun::kWear);
    // Levels are passed as they are, counted from 1. Level 3 lies above the owned level 1, so the
    // button turns from wearing to upgrading.
    page->OnSelectLevel(3);
    EXPECT_EQ(page->btnState, ChangeGun::kUpgrade);
    EXPECT_EQ(TextOf("changeGun/action/label"), Config::Str("string_sheng_jie"));
    // From level 1 the cannon can't jump to level 3. The press only brings a message that names
    // level 2 as the one to reach first.
    Press("changeGun/action");
    WaitForText(Config::StrFormat("string_qingxianshengjie", 2));
    Step(10);
    Screenshot("equipment-cannon-levels");
    Press("message_box/ok");
    // One piece is less than the 5 that level 2 costs. Selecting the level afterwards makes the
    // page count the material again.
    Hold(kMaterial, 1);
    page->OnSelectLevel(2);
    EXPECT_EQ(page->btnState, ChangeGun::kGetMaterial);

    page->OnSelectGun(1);  // cannon 2, not owned
    EXPECT_EQ(page->btnState, ChangeGun::kGet);
    EXPECT_FALSE(IsShown("changeGun/levels"));
}

TEST_F(EquipmentWindows, TheGridShowsTheWornCannonsRowSecond) {
    Outfit();
    // Replaces the nine cannons of Outfit, so it has to come after that call. Cannon 13 is the
    // fifth here and needs no scrolling, while 17 is the ninth and moves the grid up by 130.
    Weapon::allGunList = {1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 108, 109, 110, 113};
    const struct {
        int worn;
        float y;
    } cases[] = {{17, 130}, {13, 0}, {1, 0}};
    for (const auto& c : cases) {
        // The worn cannon must be set before the window opens, as the grid is placed on opening.
        Weapon::Inst()->gunCrgId = c.worn;
        const Ref<ChangeGun> page = OpenCannons();
        EXPECT_FLOAT_EQ(page->gunList->AnchoredPosition().y, c.y) << c.worn;
        Press("gun/anchor/close");
        // The old window has to be gone before the next round, or the search for changeGun could
        // find its page.
        WaitUntilGone("gun");
    }
}

TEST_F(EquipmentWindows, TheForgeOpensAboveTheDiamondLevels) {
    Outfit();
    // The last weapon before the forge opens; 2136 below is the first that may use it.
    Me::weaponId = 2135;
    // Asks the window to open on the forge. With weapon 2135 that can't be met, so the cannon page
    // comes up and the request stays set.
    Equip::showForge = true;
    OpenCannons();
    EXPECT_TRUE(Equip::showForge) << "kept for an opening that can show the forge";
    Press("gun/tabs/forgeTab");
    WaitForText(Config::Str("string_shengjidao1000beipaokaiqiduanzao"));
    EXPECT_TRUE(IsShown("gun/changeGun"));

    // The window is still open: the tab looks at the weapon on each press, so no reopening is
    // needed.
    Me::weaponId = 2136;
    for (const int id : {ForgeView::kRed, ForgeView::kBlue, ForgeView::kYellow}) Hold(id, 9);
    // Purple is the one crystal that falls short, 2 of the 5 needed, and so the only one of the
    // two checked below that gets a bubble.
    Hold(ForgeView::kPurple, 2);
    Hold(ForgeView::kRaw, 4);
    Step(150);  // the tip goes
    Press("gun/tabs/forgeTab");
    WaitFor("gun/anchor/forge");
    Step(20);
    EXPECT_FALSE(IsShown("gun/changeGun"));
    const Ref<ForgeView> forge = Find("forge")->Get<ForgeView>();
    EXPECT_EQ(TextOf("forge/gems/purple/num"), "2/5");
    EXPECT_TRUE(IsShown("forge/gems/purple/bubble")) << "the first fill points at what is short";
    EXPECT_FALSE(IsShown("forge/gems/red/bubble"));
    Screenshot("equipment-forge");

    // Four raw crystals are too few to be used: the press brings a message and the choice stays at
    // 0. With 10 held, the same press further down sets it to 1.
    Press("forge/raw/box");
    WaitForText(Config::Str("string_yuanjingshibuzu"));
    Press("message_box/ok");
    EXPECT_EQ(forge->isUseRawCrystal, 0);
    Hold(ForgeView::kRaw, 10);
    forge->InitData();
    forge->GetNode()->SetActive(false);  // as the tab is shown again: the held raw crystals are counted anew
    forge->GetNode()->SetActive(true);
    Press("forge/raw/box");
    EXPECT_EQ(forge->isUseRawCrystal, 1);
    EXPECT_TRUE(IsShown("forge/raw/box/tick"));
    forge->InitData();
    EXPECT_TRUE(IsShown("forge/raw/box/tick")) << "the tick follows the choice";
    EXPECT_FALSE(IsShown("forge/note"));

    // Purple still stands at 2 of 5, and choosing the raw crystals doesn't make up for it, so the
    // forge answers with a message instead of starting.
    Press("forge/go");
    WaitForText(Config::Str("string_shuijingbuzu2"));
    Step(10);
    Screenshot("equipment-forge-short");
    // The way to the shop opens its gifts on the crystals.
    Press("message_box/ok");
    // Which shop opens depends on this flag. Either way it must land on the crystals: the newer
    // shop on its tab 1, the gift page by scrolling to them.
    if (ShopData::inst.isNewStoreOpen) {
        WaitFor("newer_shop");
        EXPECT_EQ(Shop::newerShopTab, 1);
    } else {
        EXPECT_TRUE(WaitFor("shop_gift")->Get<ShopGift>()->scrollToCrystal);
    }
}

TEST_F(EquipmentWindows, TheForgeTellsItsOutcome) {
    Outfit();
    Me::weaponId = 2136;
    // With weapon 2136 this request can be met, so the window opens straight on the forge.
    // OpenCannons would wait for a cannon page that isn't shown, hence the direct load below.
    Equip::showForge = true;
    for (const int id : {ForgeView::kRed, ForgeView::kBlue, ForgeView::kYellow, ForgeView::kPurple}) Hold(id, 9);
    UIPopup::Load("ui_lobby", "gun");
    WaitFor("gun/forge");
    Step(5);
    const Ref<ForgeView> forge = Find("forge")->Get<ForgeView>();
    auto failure = std::make_shared<MsgWeaponForge>();
    failure->reason = 3;
    // The text for the player is looked up by the reason: 3 finds "no raw".
    failure->errorInfo = {{3, "no raw"}};
    EventCenter::Trigger(Events::EVT_WEAPON_FORGE, failure);
    WaitForText("no raw");
    // A failure must hand the button back and leave the weapon as it was, so that the player can
    // try again.
    EXPECT_TRUE(forge->btnForge->interactable);
    EXPECT_EQ(Me::weaponId, 2136);

    auto success = std::make_shared<MsgWeaponForge>();
    // On success the level holds the id of the new weapon, which ends up in Me::weaponId.
    success->level = 2137;
    EventCenter::Trigger(Events::EVT_WEAPON_FORGE, success);
    Step(60);
    Screenshot("equipment-forge-success");
    // The success animation has to run out first; the button and the numbers are read once it is
    // over.
    Wait(3);
    EXPECT_EQ(Me::weaponId, 2137);
    EXPECT_TRUE(forge->btnForge->interactable) << "the success animation ends the forge";
    EXPECT_EQ(TextOf("forge/steps/now/value"), "15000") << "the page shows the forged weapon";
}

// Whatever the outcome, the crystals flare and their light gathers on the cannon, then the cannon is struck.
TEST_F(EquipmentWindows, TheForgeShowsItsWorkOnTheCrystalsAndTheCannon) {
    Outfit();
    Me::weaponId = 2136;
    Equip::showForge = true;
    UIPopup::Load("ui_lobby", "gun");
    WaitFor("gun/forge");
    Step(5);
    auto failure = std::make_shared<MsgWeaponForge>();
    failure->reason = 3;
    EventCenter::Trigger(Events::EVT_WEAPON_FORGE, failure);
    // Measured from the answer, the checks fall at 0.3 seconds while the light gathers, at 0.7
    // when the cannon is struck, and at 2.7 when all is over. A change to the length of either
    // effect has to keep these moments inside their phase.
    Wait(0.3f);
    Screenshot("equipment-forge-gathering");
    EXPECT_TRUE(IsShown("forge/stage/paotai_juli_eff_fly"));
    for (const char* gem : {"red/slot/baoshi_1", "blue/slot/baoshi_2", "yellow/slot/baoshi_3", "purple/slot/baoshi_4"})
        EXPECT_TRUE(IsShown(std::string("forge/gems/") + gem)) << gem;
    Wait(0.4f);
    Screenshot("equipment-forge-strike");
    EXPECT_TRUE(IsShown("forge/stage/paotai_juli_eff_main"));
    EXPECT_FALSE(IsShown("forge/stage/paotai_juli_eff_fly"));
    EXPECT_FALSE(IsShown("forge/gems/red/slot/baoshi_1"));
    Wait(2);
    EXPECT_FALSE(IsShown("forge/stage/paotai_juli_eff_main"));
}

// A bought gift is over: the refresh that each forge brings neither shows its button again nor offers it.
TEST_F(EquipmentWindows, ABoughtPrivilegeGiftIsNotOfferedAgain) {
    const Ref<WeaponPrivilege> panel = Asset::LoadPrefab<WeaponPrivilege>(UI::canvas, "ui_lobby", "weapon_privilege");
    Step(2);
    auto record = std::make_shared<MsgWeaponPrivilege>();
    record->privilegeUnlocked = {"More gold from every catch"};
    record->countdown = 600;
    record->price = 68;
    record->prodId = "VK28G00680801";
    // The record alone brings up the promotion window; nothing is pressed for it.
    EventCenter::Trigger(Events::EVT_WEAPON_PRIVILEGE, record);
    WaitFor("weapon_promotion");
    Step(2);
    EXPECT_TRUE(IsShown("weapon_privilege/offer"));
    // The purchase is announced by the product id, the same one that the record offered.
    EventCenter::Trigger(Events::EVT_WEAPON_GIFT_BUY, record->prodId);
    WaitUntilGone("weapon_promotion");
    EXPECT_FALSE(IsShown("weapon_privilege/offer"));

    panel->Refresh();
    Step(5);
    EXPECT_FALSE(IsShown("weapon_promotion"));
    EXPECT_FALSE(IsShown("weapon_privilege/offer"));
}

TEST_F(EquipmentWindows, TheWingPageFollowsTheModel) {
    Outfit();
    Wing& wings = *Wing::Inst();
    wings.SetAvailableWingIds({3901, 3902, 3905});
    // 5400 seconds are an hour and a half, and the page counts whole hours, so it shows 1. 90000
    // seconds are 25 hours, for which it shows a fixed text without a number. Wing 3902 is offered
    // but has no end time here, and the page treats it as expired.
    wings.InitWingsInfo({{3901, Utils::GetTimeStamp() + 5400}, {3905, Utils::GetTimeStamp() + 90000}},
                        {{3901, WingInfo::kSkillOn}});
    // Nothing is worn, so the page falls back to the first wing in the available list.
    wings.SetDressedWingId(0);
    UIPopup::Load("ui_lobby", "gun");
    WaitFor("gun/changeGun");
    Press("gun/tabs/wingTab");
    WaitFor("gun/wing");
    Step(30);
    Screenshot("equipment-wings");
    const Ref<WingView> page = Find("wing")->Get<WingView>();
    EXPECT_EQ(page->wingId, 3901) << "the first offered wing when none is worn";
    EXPECT_EQ(TextOf("wing/time"), Config::StrFormat("string_youxiaoqishengyuXxiaoshi", 1));
    EXPECT_TRUE(IsShown("wing/toggleSkill"));
    EXPECT_EQ(page->btnTextStr, "string_zhuangbei");

    // Stands for a tap on a wing in the list; the event carries the wing's id.
    EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, 3902);
    EXPECT_EQ(page->btnTextStr, "string_huoqu") << "an expired wing";
    EXPECT_FALSE(IsShown("wing/time"));
    EXPECT_FALSE(IsShown("wing/toggleSkill"));
    EventCenter::Trigger(Events::EVT_CLICK_WING_ITEM, 3905);
    EXPECT_EQ(TextOf("wing/time"), Config::Str("永久"));

    EventCenter::Trigger(Events::EVT_WING_DRESS, int64_t{77}, 3901);
    EXPECT_EQ(page->wingId, 3905) << "another player's wing changes nothing here";
    // The model changes before the event is sent, so the page finds 3901 already worn when it
    // refreshes and offers to take it off.
    wings.SetDressedWingId(3901);
    EventCenter::Trigger(Events::EVT_WING_DRESS, int64_t{10001}, 3901);
    Step(2);
    EXPECT_EQ(page->wingId, 3901);
    EXPECT_EQ(page->btnTextStr, "string_xiezai");
}

// The switch moves under the finger before the server answers; a refusal puts it back where the server keeps it.
TEST_F(EquipmentWindows, ARefusedSkillSwitchShowsTheKeptState) {
    Outfit();
    Wing& wings = *Wing::Inst();
    wings.SetAvailableWingIds({3901});
    wings.InitWingsInfo({{3901, Utils::GetTimeStamp() + 5400}}, {{3901, WingInfo::kSkillOn}});
    wings.SetDressedWingId(0);
    UIPopup::Load("ui_lobby", "gun");
    WaitFor("gun/changeGun");
    Press("gun/tabs/wingTab");
    // The switch belongs to a wing that still runs and has a skill state, so waiting for it also
    // tells that wing 3901 is on the page.
    WaitFor("gun/wing/toggleSkill");
    Step(5);
    const Ref<Toggle> toggle = Find("wing/toggleSkill")->Get<Toggle>();
    ASSERT_TRUE(toggle->IsOn());
    Press("wing/toggleSkill");
    EXPECT_FALSE(toggle->IsOn()) << "the finger moved it";
    // Any code but 0 would do as a refusal only if the handler says so; 1 is the one used here.
    // The answer names neither wing nor state, so the page has to take the position of the switch
    // from the Wing model.
    NetCenter::OnRecv(engine::Json{{"cmd", "game_set_wing_state"}, {"result", {{"ret", {{"code", 1}}}}}});
    Step(2);
    EXPECT_TRUE(toggle->IsOn()) << "the server kept the skill on";
    EXPECT_EQ(wings.GetWingState(3901), WingInfo::kSkillOn);

    Press("wing/toggleSkill");
    // The answer names the wing as 13901 while the model keeps it as 3901, so the id is brought
    // down by 10000 on the way in.
    NetCenter::OnRecv(engine::Json{{"cmd", "game_set_wing_state"},
                                   {"result", {{"ret", {{"code", 0}, {"wingId", 13901}, {"state", 0}}}}}});
    Step(2);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(wings.GetWingState(3901), WingInfo::kSkillOff);
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

// Tests the panel that offers the next cannon for diamonds. Its tests change the count first and
// then trigger the event that announces it.
class WeaponUnlockPanel : public FishStage {
protected:
    /// As the counters show them.
    static void SetDiamonds(int64_t diamonds) {
        Me::diamond = diamonds;
        HandlerPlayerProperty::inst()->diamond = diamonds;
    }

    // The weapon and the diamonds must be in place before the panel is loaded, because it picks
    // its price and its first state from them. One diamond is short of the price of 2 and leaves
    // it closed.
    Ref<GameWeaponUpgrade> Open(int64_t diamonds) {
        Me::userId = 10001;
        Me::weaponId = 2101;  // the next costs 2 diamonds
        SetDiamonds(diamonds);
        const Ref<GameWeaponUpgrade> panel =
            Asset::LoadPrefab<GameWeaponUpgrade>(UI::canvas, "ui_game_ui", "game_ui_weapon_upgrade");
        Step(20);
        return panel;
    }
};

TEST_F(WeaponUnlockPanel, ItOpensWhenTappedAndClosesUnlessAffordable) {
    const Ref<GameWeaponUpgrade> panel = Open(1);
    EXPECT_FALSE(panel->isShow);
    EXPECT_TRUE(IsShown("game_ui_weapon_upgrade/card/price"));
    EXPECT_FALSE(IsShown("game_ui_weapon_upgrade/card/award"));
    EXPECT_EQ(TextOf("card/price/num"), "1/2");
    EXPECT_EQ(TextOf("card/multiple"), "x20");
    EXPECT_TRUE(IsShown("game_ui_weapon_upgrade/weapon"));
    Press("game_ui_weapon_upgrade/weapon");
    EXPECT_TRUE(panel->isShow);
    Wait(1);
    Screenshot("weapon-unlock-short");
    // Sent a second after the tap with an unchanged count. Had it restarted the card, the timer
    // would be back near 0 and not above 0.5.
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, int64_t{10001}, int64_t{1}, false);
    EXPECT_GT(panel->timer, 0.5f) << "the same count neither reopens it nor resets its time";
    // Together with the second before, 3.5 seconds have passed since the tap, by which time a card
    // that can't be paid has closed itself.
    Wait(2.5f);
    EXPECT_FALSE(panel->isShow);

    // Now the price is met, so the card opens without a tap and shows the award in place of the
    // price.
    SetDiamonds(2);
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, int64_t{10001}, int64_t{2}, false);
    EXPECT_TRUE(panel->isShow);
    EXPECT_TRUE(IsShown("card/award"));
    EXPECT_TRUE(IsShown("card/glow"));
    EXPECT_EQ(TextOf("card/award/num"), "+400");
    EXPECT_EQ(TextOf("card/award/cost/num"), "-2") << "what the unlock takes stands beside what it brings";
    EXPECT_FALSE(IsShown("game_ui_weapon_upgrade/weapon"))
        << "a tap on the weapon would do nothing while the price is met";
    // Longer than the 3.5 seconds after which the unaffordable card had closed.
    Wait(4);
    EXPECT_TRUE(panel->isShow);
    Screenshot("weapon-unlock-affordable");
}

TEST_F(WeaponUnlockPanel, ACannonThatOpensARoomShowsTheNewRoomsPopup) {
    Open(5);
    // The first argument of the upgrade event is a seat. Only an upgrade at the player's own seat
    // concerns this panel, so the seat has to be set before the event.
    Game::seatId = 1;
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, 1, 2102, 0);
    Step(2);
    EXPECT_FALSE(IsShown("unlock_fishroom")) << "2102 opens no room";
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, 1, 2127, 0);
    Wait(0.5f);
    EXPECT_TRUE(IsShown("unlock_fishroom/headline/room3"));
    EXPECT_TRUE(IsShown("game_ui_weapon_upgrade/weapon")) << "short of the next price, the button opens the card again";
    Screenshot("weapon-unlock-opens-a-room");
}

TEST_F(WeaponUnlockPanel, ItsHandStaysOnTheCardAndItsBurstNamesTheMultipleUnlocked) {
    // The hint manager has to be there before the card opens, since the hand is registered with
    // it.
    const Ref<FreeGuideHintMgr> hints = UI::canvas->Add<FreeGuideHintMgr>();
    const Ref<GameWeaponUpgrade> panel = Open(1);  // closed, so the card waits where it slides from
    SetDiamonds(2);
    EventCenter::Trigger(Events::EVT_DIAMOND_INFO_CHG, int64_t{10001}, int64_t{2}, false);
    // Lets the card finish its slide, so that the positions below are taken at rest.
    Wait(1);
    ASSERT_EQ(hints->_hints.size(), 1);
    // In the canvas's units, where the card slides 30.
    const Vec3 hand = UI::canvas->ToLocal(hints->_hints[0].Go->WorldPosition()),
               corner = UI::canvas->ToLocal(panel->guideGo->WorldPosition());
    // A tolerance of 1 is small against the slide of 30, so a hand at the wrong end of it fails
    // here.
    EXPECT_NEAR(hand.x, corner.x, 1);
    EXPECT_NEAR(hand.y, corner.y, 1) << "the hand stays where the card slid from";
    Screenshot("weapon-unlock-hand");

    // The tagged node gives the burst a place to appear and must exist before the upgrade is told.
    Build("{anchor: fill, tag: EffectRoot}");
    Game::seatId = 1;
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, 1, 2103, 600);  // x30: the tutorial's burst says x20
    Step(2);
    EXPECT_EQ(TextOf("guide_level_up/text"), "Cannon x30!");
}

TEST_F(WeaponUnlockPanel, ItGoesOnceTheForgeTakesOver) {
    const Ref<GameWeaponUpgrade> panel = Open(5);
    Game::seatId = 1;
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, 1, 2102, 400);
    // The panel moves on to the weapon just reached and stays open for the next one.
    EXPECT_EQ(panel->config->weaponId, 2102);
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, 2, 2136, 0);
    // Destroyed nodes go with the frames that follow, so each check of the Ref comes after some
    // steps. The Ref turns false once its panel is gone.
    Step(2);
    EXPECT_TRUE(panel) << "another seat's upgrade";
    EventCenter::Trigger(Events::EVT_WEAPON_UPGRADE, 1, 2136, 0);
    Step(2);
    EXPECT_FALSE(panel);
    Me::weaponId = 2140;
    Asset::LoadPrefab(UI::canvas, "ui_game_ui", "game_ui_weapon_upgrade");
    Step(2);
    EXPECT_FALSE(IsShown("game_ui_weapon_upgrade")) << "a forged weapon has nothing to unlock";
}

}  // namespace
}  // namespace Fish

namespace Fish {
namespace {

TEST(ArtifactCarousel, AMoveBringsTheRightItemToTheFront) {
    // With three slots, the item now in front is i = 0; where it ends up says how far the carousel turned.
    const struct {
        float delta;
        int frontSlot;
    } cases[] = {{0.9f, 1}, {-0.9f, 2}, {1.0f, 0}, {1.5f, 1}, {1.6f, 2}, {-1.5f, 2}, {-1.6f, 1}, {0.4f, 0}};
    // Slots wrap around: -0.9 is one step back, from 0 to slot 2, and -1.6 is two steps back, to
    // slot 1. A move of 1.5 still counts as one step, 1.6 as two, and 0.4 is too short to turn
    // anything.
    for (const auto& c : cases) EXPECT_EQ(CarouselStep::Of(c.delta).SlotOf(0, 3, true), c.frontSlot) << c.delta;
}

class ArtifactWindow : public FishStage {
protected:
    // Sends the answer through NetCenter under its command name, so the artifact data is filled by
    // the same handlers as in play.
    static void Receive(const std::string& key, engine::Json result) {
        NetCenter::OnRecv(engine::Json{{"cmd", key}, {"result", std::move(result)}});
    }

    // Only the first of the three artifacts follows the arguments; the others stay at level 0 with
    // nothing held. The need is fixed at 10, so 12 held are enough and 3 are not.
    static engine::Json Info(int state, int level, int have) {
        return {{"artifact_info", engine::Json::Array({{{"itemId", "item:13554"},
                                                        {"itemIcon", "icon_lihe"},
                                                        {"itemName", "string_artifact_lianjinlu"},
                                                        {"level", level},
                                                        {"state", state},
                                                        {"currCount", have},
                                                        {"needCount", 10}},
                                                       {{"itemId", "item:13555"},
                                                        {"itemIcon", "icon_compass"},
                                                        {"itemName", "string_artifact_jubaopen"},
                                                        {"level", 0},
                                                        {"state", 0},
                                                        {"currCount", 0},
                                                        {"needCount", 10}},
                                                       {{"itemId", "item:13556"},
                                                        {"itemIcon", "icon_horn"},
                                                        {"itemName", "string_artifact_fantianyin"},
                                                        {"level", 0},
                                                        {"state", 0},
                                                        {"currCount", 0},
                                                        {"needCount", 10}}})}};
    }
};

TEST_F(ArtifactWindow, AWindowOpenedBeforeTheListLoadsItsModelsWhenItComes) {
    // Data left by another test would let the window initialise at once, and the late arrival
    // could not be seen.
    ArtifactData::items.clear();
    ArtifactData::config.clear();
    const Ref<Artifact> window = UIPopup::Load<Artifact>("ui_artifact", "main", false);
    Step(10);
    EXPECT_FALSE(window->inited);
    EXPECT_FALSE(IsShown("slot0/artifact_3554"));
    // The texts are listed by level: at level 1 the page shows entry 1 as current and entry 2 as
    // next. They are sent before the list, so they are known when the window fills itself.
    Receive("game_get_artifact_upgrade_conf",
            {{"conf",
              {{"item:13554",
                engine::Json::Array({"", "string_artifact_lv1", "string_artifact_lv2", "string_artifact_lv3"})}}},
             {"tips", {{"item:13554", "string_artifact_desc"}}}});
    Receive("game_get_artifact_info", Info(0, 0, 3));
    Step(10);
    EXPECT_TRUE(window->inited);
    // The model's name uses the item id less 10000: item:13554 becomes artifact_3554.
    EXPECT_TRUE(IsShown("slot0/artifact_3554"));
    EXPECT_EQ(TextOf("info/next/text"), "???") << "an inactive artifact hides what it gives";
    // With 3 of 10 pieces the artifact can't be activated yet.
    EXPECT_FALSE(window->btnUse->interactable);
    EXPECT_EQ(TextOf("info/use/label"), "Activate");

    Receive("game_get_artifact_info", Info(2, 1, 12));
    Step(30);
    Screenshot("artifact-window");
    EXPECT_EQ(TextOf("info/name"), Config::Str("string_artifact_lianjinlu") + "1" + Config::Str("string_ji"));
    EXPECT_EQ(TextOf("info/current/text"), Config::Str("string_artifact_lv1"));
    EXPECT_EQ(TextOf("info/next/text"), Config::Str("string_artifact_lv2"));
    EXPECT_EQ(TextOf("info/frame/count"), "12/10");
    EXPECT_TRUE(window->btnUse->interactable);
    // The press doesn't upgrade at once; a message box asks for confirmation first.
    Press("info/use");
    WaitForText(Config::Str("string_querenshengjishenqi"));
    Press("message_box/ok");
    Press("info/about_button");
    WaitForText("Each level raises its bonus.");
    Press("about/close");
    EXPECT_FALSE(IsShown("about"));
}

TEST_F(ArtifactWindow, AFingerOnTheFrontModelTurnsItAndItsTrailsGlowWhileItIsInFront) {
    ArtifactData::items.clear();
    // Here the list comes before the window, the reverse of the test above, so the window is ready
    // soon after loading.
    Receive("game_get_artifact_info", Info(1, 1, 3));
    const Ref<Artifact> window = UIPopup::Load<Artifact>("ui_artifact", "main", false);
    Step(10);
    ASSERT_TRUE(window->inited);
    const Ref<ArtifactItem> front = window->items.at(0), side = window->items.at(1);
    ASSERT_EQ(front->trailEffects.size(), 2u);
    EXPECT_TRUE(front->spin);
    EXPECT_TRUE(front->trailEffects[0]->IsActiveInHierarchy());
    // The side model has trails as well, but they stay off until it comes to the front.
    EXPECT_FALSE(side->trailEffects[0]->IsActiveInHierarchy());
    Step(30);
    Screenshot("artifact-trails");

    const Vec2 at = ScreenPoint("carousel/center");
    FingerDown(at);
    Step();
    EXPECT_FALSE(front->spin);
    // Taken after the finger has stopped the spin, so the difference below comes from the drag
    // alone.
    const float before = front->model->LocalEuler().y;
    // The finger moves 120 to the left in 6 parts, which must turn the model by more than 20
    // degrees.
    FingerTo(at + Vec2{-120, 0}, 6);
    Step();
    EXPECT_GT(front->model->LocalEuler().y - before, 20) << "a drag to the left turns it to the left";
    EXPECT_TRUE(front->trailEffects[0]->IsActiveInHierarchy()) << "its effects stay while it is turned";
    FingerUp();
    // The two looks at 0.5 and 1.2 seconds after the release enclose the one second of rest.
    Wait(0.5f);
    EXPECT_FALSE(front->spin);
    Wait(0.7f);
    EXPECT_TRUE(front->spin) << "it spins again a second after the finger left";
    EXPECT_EQ(window->currItem, 0) << "turning the model is no swipe";
}

}  // namespace
}  // namespace Fish
