/*
 * Feeds server replies for equipment to the handlers and checks the local models, the table's
 * seats and the events that follow. Receive takes a message name and its JSON, and the results are
 * read from shared state such as Me, Weapon, Wing and Config, so a test sets the values it depends
 * on before it sends anything. A reply's code or reason of 0 means success. Whether the player
 * sits at a table decides which replies count, and several tests check both sides of that. Items
 * carry a longer id on the wire than in the client: 13106 arrives and 3106 is stored.
 */
#include <gmock/gmock.h>

#include "plugin/battle/table/artifact_data.h"
#include "plugin/battle/table/weapon.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/game_config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/player/property_credits.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "tests/plugin/battle/skill_stage.h"

namespace Fish {
namespace {

using testing::ElementsAre;
using testing::Pair;

using EquipmentHandlers = SkillStage;

// A box's reward names gold and diamonds as currencies and items by their kind id; each line shows and is credited.
TEST_F(EquipmentHandlers, BoxesCreditEveryLineThatTheirRewardNames) {
    // Returns the waiting credits as pairs of item and count, and clears the list, so that each
    // call sees only what came since the one before.
    const auto pending = [] {
        std::vector<std::pair<int, int64_t>> lines;
        for (const PropertyCredit& credit : PropertyCredits::evtLists) lines.emplace_back(credit.itemId, credit.count);
        HandlerPlayerProperty::inst()->ClearEvtList();
        return lines;
    };
    HandlerPlayerProperty::inst()->ClearEvtList();
    const auto line = [](const char* name, int count) { return engine::Json{{"name", name}, {"count", count}}; };
    Receive("game", {{"action", "user_laser_box"},
                     {"gameId", 9999},
                     {"code", 0},
                     {"reward", engine::Json::Array({line("user:chip", 5000), line("user:diamond", 3),
                                                     line("item:13106", 2), line("item:1310x", 1)})}});
    // Gold is credited as item 101 and diamonds as 102. The last line's id isn't a number, so it
    // yields no credit and doesn't stop the others.
    EXPECT_THAT(pending(), ElementsAre(Pair(101, 5000), Pair(102, 3), Pair(3106, 2)));
    // This reply holds bare names with no counts: each valid one is credited once, and "junk" is
    // skipped.
    Receive("item", {{"action", "openrandom"}, {"got_list", engine::Json::Array({"item:13553", "junk"})}});
    EXPECT_THAT(pending(), ElementsAre(Pair(3553, 1)));
}

// The bag may be closed before the answer comes: the shown diamonds are the server's all the same.
TEST_F(EquipmentHandlers, ABagPurchaseShowsTheServersDiamonds) {
    // Me holds the server's 40 while the display still shows 100; the reply must bring the display
    // to 40.
    Me::diamond = 40;
    HandlerPlayerProperty::inst()->diamond = 100;
    Record({"bag_item_buy"});
    Receive("item_fish_buy", {{"code", 0}});
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, 40);
    EXPECT_THAT(Take(), ElementsAre("bag_item_buy 0"));

    // The server's figure holds a credit still on its way: it shows when the credit lands, and once.
    const int credit = HandlerPlayerProperty::inst()->RegisterPropertyEvent(20, 10, ItemId::kDiamond);
    Me::diamond = 30;
    Receive("item_fish_buy", {{"code", 0}});
    // The server's 30 already includes the waiting 10, so 30 - 10 = 20 is shown. When the credit
    // lands the display reaches 30, not 40.
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, 20);
    EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, credit);
    EXPECT_EQ(HandlerPlayerProperty::inst()->diamond, 30);
}

TEST_F(EquipmentHandlers, TheOwnedCannonsComeFirstInTheServersOrder) {
    Sit();
    GameConfig::inst.gunConfig = {1, 2, 3, 4};
    Receive("game_get_new_battery_upgrade_info",
            {{"ret",
              {{"new_batterys", engine::Json::Array({3, 9, 2})},
               {"upgraded_levels", engine::Json::Array({1, 1, 2})},
               {"consumes",
                engine::Json::Array(
                    {engine::Json::Object(), engine::Json::Object(), {{"item:13301", engine::Json::Array({5, 8})}}})},
               {"cur_battery", {{"2", 2}}}}}});
    // Owned cannons come first in the reply's order, then the rest in the configuration's order.
    // Cannon 9 is owned but not configured, so it appears in neither list.
    EXPECT_THAT(Weapon::allGunList, ElementsAre(3, 2, 1, 4));
    std::vector<int> owned;
    for (const auto& entry : Weapon::Inst()->unlockGunList) owned.push_back(entry.crgId);
    EXPECT_THAT(owned, ElementsAre(3, 2));
    // cur_battery is keyed by the cannon's id and holds its level.
    EXPECT_EQ(Weapon::Inst()->gunCrgId, 2);
    EXPECT_EQ(Weapon::Inst()->gunLevel, 2);
}

TEST_F(EquipmentHandlers, ASeatsCannonChangeReachesItsSeatAndTheLocalModel) {
    Sit();
    Record({"weapon_changed", "weapon_changed_view"});
    // The list of known cannons has to be set first, because the seat's cannon is checked against
    // it: 77 isn't in it and falls back to 1, while 11 is accepted.
    Weapon::allGunList = {1, 2, 11};
    Receive("chg_new_battery", {{"reason", 0}, {"userId", kNeighbour}, {"seatId", 2}, {"batteryId", 77}, {"level", 3}});
    EXPECT_EQ(Game::players->Get(2)->cannonId, 1) << "an unknown cannon shows as the default one";
    EXPECT_EQ(Game::players->Get(2)->cannonLevel, 3);
    Receive("chg_new_battery", {{"reason", 0}, {"userId", kMe}, {"seatId", 1}, {"batteryId", 11}, {"level", 2}});
    EXPECT_EQ(Game::players->me()->cannonId, 11);
    EXPECT_EQ(Weapon::Inst()->gunCrgId, 11);
    EXPECT_EQ(Weapon::Inst()->gunLevel, 2);
    Receive("chg_new_battery", {{"reason", 5}, {"userId", kMe}, {"seatId", 1}, {"batteryId", 2}, {"level", 1}});
    EXPECT_EQ(Game::players->me()->cannonId, 11) << "a refusal changes nothing";
    Receive("chgGunCrg", {{"reason", 0}, {"userId", kNeighbour}, {"seatId", 2}, {"crgId", 2}});
    // The event carries the id as it was sent, 77, although the seat shows cannon 1. For the local
    // player the view event comes before the seat's, and the refused change logs nothing but opens
    // a message box.
    EXPECT_THAT(Take(), ElementsAre("weapon_changed 2 77", "weapon_changed_view 10001 11", "weapon_changed 1 11",
                                    "weapon_changed 2 2"));
    EXPECT_TRUE(UIPopup::CheckViewExist("ui_base_message_box"));
}

TEST_F(EquipmentHandlers, ACannonChangeOutsideATableIsIgnored) {
    Me::userId = kMe;
    // With the table gone there is no seat to change, so a chgGunCrg reply must leave the local
    // weapon alone.
    Game::Release();
    Record({"weapon_changed", "weapon_changed_view"});
    Weapon::Inst()->gunCrgId = 1;
    Receive("chgGunCrg", {{"reason", 0}, {"userId", kMe}, {"seatId", 1}, {"crgId", 2}});
    EXPECT_EQ(Weapon::Inst()->gunCrgId, 1);
    Receive("game_chgGunCrg", {{"reason", 0}, {"userId", kMe}, {"crgId", 2}});
    EXPECT_EQ(Weapon::Inst()->gunCrgId, 2) << "the lobby's own answer wears it";
    EXPECT_THAT(Take(), ElementsAre("weapon_changed_view 10001 2"));
}

TEST_F(EquipmentHandlers, TheCannonListMarksWhatIsOwned) {
    Sit();
    Config::RefreshCannon({1, 2, 11});
    Record({"evt_equipment_refresh", "evt_upgrade_cannon"});
    Receive("game_get_cannon_list",
            {{"ret", {{"cannon", 11}, {"list", engine::Json::Array({{{"cannonId", 11}, {"level", 2}}})}}}});
    std::vector<std::string> marks;
    for (const auto& cannon : Config::GetCannons())
        marks.push_back(ToText(cannon->cannonId) + (cannon->unlocked ? "+" : "-") + ToText(cannon->curLevel));
    EXPECT_THAT(marks, ElementsAre("1-0", "2-0", "11+2"));
    EXPECT_EQ(Weapon::Inst()->gunCrgId, 11);
    // The reply replaces the owned set and doesn't add to it: an empty list locks every cannon
    // again and returns its level to 0.
    Receive("game_get_cannon_list", {{"ret", {{"cannon", 1}, {"list", engine::Json::Array()}}}});
    for (const auto& cannon : Config::GetCannons()) EXPECT_FALSE(cannon->unlocked || cannon->curLevel);

    Game::players->me()->cannonId = 2;
    Receive("game_raise_cannon", {{"ret", {{"code", 0}, {"cannon_id", 2}, {"new_level", 3}}}});
    EXPECT_TRUE(Config::GetCannon(2)->unlocked);
    EXPECT_EQ(Game::players->me()->cannonLevel, 3);
    // Cannon 555 isn't configured, so this reply logs nothing. The three events below come from
    // the two lists and the one valid raise.
    Receive("game_raise_cannon", {{"ret", {{"code", 0}, {"cannon_id", 555}, {"new_level", 3}}}});
    EXPECT_THAT(Take(), ElementsAre("evt_equipment_refresh", "evt_equipment_refresh", "evt_upgrade_cannon _"));
}

TEST_F(EquipmentHandlers, ForgingAtATableRaisesTheLocalWeapon) {
    Sit();
    Record({"weapon_forge"});
    // Room 0 stands for the lobby here, where this handler must not touch the weapon; the same
    // reply in room 28001 raises it.
    Game::roomId = 0;
    Receive("wpForge", {{"reason", 0}, {"level", 2137}});
    EXPECT_EQ(Me::weaponId, 2101) << "the lobby's forge page raises it itself";
    Game::roomId = 28001;
    Receive("wpForge", {{"reason", 1}, {"level", 2137}, {"spar", 4}});
    EXPECT_EQ(Me::weaponId, 2101);
    Receive("wpForge", {{"reason", 0}, {"level", 2137}});
    EXPECT_EQ(Me::weaponId, 2137);
    EXPECT_EQ(Game::players->me()->maxWeapon.weaponId, 2137);
    // Every reply logs its event, including the one in the lobby and the refused one.
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(EquipmentHandlers, WingsAndArtifactsFollowTheirReplies) {
    Me::userId = kMe;
    Wing::Inst()->SetAvailableWingIds({3901, 3902});
    Receive("game_update_wing_info", {{"code", 0},
                                      {"udata",
                                       {{"wingsInfo", {{"13902", 3600}}},
                                        {"wing_effect_state", {{"13902", 0}}},
                                        {"have_lock", engine::Json::Array()}}}});
    Receive("game_set_wing_state", {{"ret", {{"code", 0}, {"wingId", 13902}, {"state", 1}}}});
    // The client's state has numbers of its own: the server's 1 is read back as 2.
    EXPECT_EQ(Wing::Inst()->GetWingState(3902), 2);
    Receive("game_dressWing", {{"code", 0}, {"userId", kMe}, {"wingID", 13902}});
    EXPECT_EQ(Wing::Inst()->dressedWingId(), 3902);

    Record({"artifact_update"});
    Receive("game_get_artifact_info",
            {{"artifact_info", engine::Json::Array({{{"itemId", "item:13556"}, {"state", 2}, {"addition", 5}},
                                                    {{"itemId", "item:13555"}, {"state", 1}, {"addition", 9}},
                                                    {{"itemId", "item:13555"}, {"state", 3}, {"addition", 7}}})}});
    // All three entries are kept, but only the active ones give a bonus: 5 for buying from the
    // first and 7 for rewards from the third. The 9 of the entry in state 1 isn't counted.
    EXPECT_EQ(ArtifactData::items.size(), 3u);
    EXPECT_EQ(ArtifactData::buy_addition, 5);
    EXPECT_EQ(ArtifactData::reward_addition, 7) << "an inactive one gives no bonus";
    EXPECT_THAT(Take(), ElementsAre("artifact_update"));
}

}  // namespace
}  // namespace Fish
