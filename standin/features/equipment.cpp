// The player's equipment: the cannons owned and worn (a product may bring one), the forge that raises the weapon above
// the diamond levels with crystals, the wings with their skill switches, and the artifacts that pieces activate and
// level up.

#include <algorithm>

#include "standin/features/fish_login.h"
#include "standin/features/store.h"
#include "standin/features/table/table.h"
#include "standin/features/vip.h"

namespace standin {
namespace {

// The client names wings and artifacts by their item id plus this offset: wing 3901 travels as
// 13901. The outfit keeps plain ids, so the offset is added on the way out and taken off on the
// way in.
constexpr int kKindOffset = 10000;
constexpr int kFirstForged = 2136;
constexpr int kRed = 3114, kBlue = 3112, kYellow = 3113, kPurple = 3111, kRaw = 3115;
constexpr int kForgeFailed = 1, kFewCrystals = 2, kFewRaw = 3, kFewDiamonds = 4, kTopLevel = 5;
constexpr int kRawOnFailure = 2;
constexpr int kSkillOff = 0;
// No expiry is stored for wings; each answer reports these same seven days as left.
constexpr int64_t kWingSeconds = 7 * 86400;

/// The account's cannons and wings.
struct Outfit {
    static constexpr const char* kSavedAs = "outfit";
    Json Save() const {
        return {{"cannonId", cannonId},
                {"level", level},
                {"cannons", SaveMap(cannons)},
                {"wingId", wingId},
                {"wingSkills", SaveMap(wingSkills)},
                {"artifacts", SaveMap(artifacts)}};
    }
    // A scalar absent from the saved data falls back to the value the field already has, so a
    // fresh outfit keeps cannon 1 at level 1 and no wings.
    void Load(const Json& saved) {
        cannonId = saved.GetInt("cannonId", cannonId);
        level = saved.GetInt("level", level);
        wingId = saved.GetInt("wingId", wingId);
        LoadMap(saved["cannons"], cannons);
        LoadMap(saved["wingSkills"], wingSkills);
        LoadMap(saved["artifacts"], artifacts);
    }

    // The worn cannon and its level change together in Wear, which checks them against the cannons
    // owned.
    int cannonId = 1;
    int level = 1;
    std::map<int, int> cannons{{1, 1}};  ///< Level by cannon id; the VIP ranks' cannons join as they are reached.
    int wingId = 0;                      ///< Plain, or 0.
    // The keys double as the list of wings owned: Dress and SwitchWingSkill refuse a wing that is
    // not here. The value is its skill switch, 1 for on and 0 for off.
    std::map<int, int> wingSkills{{3901, 1}, {3902, 0}};
    /// Level by artifact; 0 is not activated.
    std::map<int, int> artifacts{{3554, 0}, {3555, 0}, {3556, 0}};
};

/// An artifact: its pieces' item, its display texts, and the pieces that each activation or level takes.
struct ArtifactKind {
    int itemId;
    const char* icon;
    const char* name;
};
// Each item id here needs an entry in Outfit::artifacts, because ArtifactList reads the level with
// at(), which throws for a missing key.
const ArtifactKind kArtifacts[] = {{3554, "icon_lihe", "string_artifact_lianjinlu"},
                                   {3555, "icon_compass", "string_artifact_jubaopen"},
                                   {3556, "icon_horn", "string_artifact_fantianyin"}};
// Activation counts as the first level, so an artifact goes from 0 to 3 in three uses and takes 30
// pieces in all.
constexpr int kArtifactTop = 3;
constexpr int kPiecesALevel = 10;
/// The pieces of an artifact are an item of their own.
int PiecesOf(int artifactId) { return artifactId + 100; }

const std::vector<int> kShownCannons{1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 108, 109, 110, 113, 100};
// What is on show is wider than what a new account owns: 3903 and 3904 are listed here but are not
// among the outfit's initial wings.
const std::vector<int> kShownWings{3901, 3902, 3903, 3904};
/// The cannons that come with a weapon, by the weapon that brings them.
const std::map<int, int> kCannonOfWeapon{{2, 2114}};
/// The item that levels up a cannon: a crystal of the items table.
const std::map<int, int> kUpgradeMaterial{{11, 3111}};
// The entry at index level - 1 pays for leaving that level: 5 crystals from 1 to 2, then 8 from 2
// to 3. The length of the list therefore sets the top level, here 3.
const std::vector<int> kUpgradeCosts{5, 8};

/// VIP rank n brings cannon 10 + n.
constexpr int kTopVip = 9, kVipCannons = 10;

// Use this rather than State<Outfit>() directly, since the VIP cannons are filled in on access and
// a direct read could miss those of a rank just reached.
Outfit& OutfitOf(Account& account) {
    Outfit& outfit = account.State<Outfit>();
    // At VIP 3 this adds cannons 11, 12 and 13; ranks above 9 add nothing beyond cannon 19.
    // try_emplace leaves a cannon already owned at its level, so repeated calls never undo an
    // upgrade. Nothing is removed if the rank falls.
    for (int rank = 1; rank <= std::min(account.vipLevel, kTopVip); ++rank)
        outfit.cannons.try_emplace(kVipCannons + rank, 1);
    return outfit;
}

Json CannonInfo(Account& account) {
    Outfit& outfit = OutfitOf(account);
    // The three lists are parallel: the same index in each speaks of the same cannon, so every
    // pass of the loop must add one entry to all of them.
    Json ids = Json::Array(), levels = Json::Array(), consumes = Json::Array();
    for (const auto& [cannonId, level] : outfit.cannons) {
        ids.Add(cannonId);
        levels.Add(level);
        const auto material = kUpgradeMaterial.find(cannonId);
        // A cannon that cannot be upgraded still gets an empty object, which keeps the lists
        // aligned. For cannon 11 the entry holds the whole cost list, 5 and 8, whatever level it
        // has reached.
        consumes.Add(material == kUpgradeMaterial.end() ? Json::Object()
                                                        : Json{{RewardName(material->second), Json(kUpgradeCosts)}});
    }
    return {{"ret",
             {{"new_batterys", ids},
              {"upgraded_levels", levels},
              {"consumes", consumes},
              {"cur_battery", {{std::to_string(outfit.cannonId), outfit.level}}}}}};
}

Json WingInfo(Account& account) {
    Json left = Json::Object(), states = Json::Object();
    for (const auto& [wingId, state] : OutfitOf(account).wingSkills) {
        // Both objects are keyed by the client's id as text, such as "13901".
        left.Set(std::to_string(kKindOffset + wingId), kWingSeconds);
        states.Set(std::to_string(kKindOffset + wingId), state);
    }
    return {{"code", 0}, {"udata", {{"wingsInfo", left}, {"wing_effect_state", states}, {"have_lock", Json::Array()}}}};
}

// The client asks for its wings once its configs are asked for; the answer brings the cannons and wings on show and
// the cannons owned as well.
void SendWings(Request& request) {
    Session& session = request.session;
    Account& account = session.GetAccount();
    session.Send("game_get_game_config",
                 {{"code", 0}, {"config_type", "display_gun_crg_new"}, {"config", Json(kShownCannons)}});
    session.Send("game_get_game_config",
                 {{"code", 0}, {"config_type", "display_wing_new"}, {"config", Json(kShownWings)}});
    session.Send("game_get_new_battery_upgrade_info", CannonInfo(account));
    request.Reply(WingInfo(account));
}

/// Wears a cannon that the account owns, at a level that it has reached.
bool Wear(Account& account, int cannonId, int level) {
    Outfit& outfit = OutfitOf(account);
    const auto owned = outfit.cannons.find(cannonId);
    // The ownership test comes first because owned may be end(). A refusal leaves the outfit as it
    // was; any level from 1 up to the one reached may be worn, not just the highest.
    if (owned == outfit.cannons.end() || level < 1 || level > owned->second) return false;
    outfit.cannonId = cannonId;
    outfit.level = level;
    return true;
}

void WearInLobby(Request& request) {
    Account& account = request.GetAccount();
    const int cannonId = request.params.GetInt("batteryId"), level = request.params.GetInt("level");
    if (!Wear(account, cannonId, level)) return request.Reply({{"userId", account.userId}, {"ret", {{"code", 1}}}});
    request.Reply(
        {{"userId", account.userId}, {"ret", {{"code", 0}, {"cur_battery", {{std::to_string(cannonId), level}}}}}});
}

void WearAtTable(Request& request, Seat& seat) {
    const int cannonId = request.params.GetInt("batteryId"), level = request.params.GetInt("level");
    // A refusal goes to this seat alone, while a change is broadcast so that the whole table
    // redraws the cannon.
    if (!Wear(seat.account, cannonId, level)) return seat.Send("chg_new_battery", {{"reason", 1}, {"seatId", seat.id}});
    // The seat holds its own copy of the cannon, apart from the account's outfit, and both must
    // follow the change.
    seat.cannonId = cannonId;
    seat.table.Broadcast("chg_new_battery", {{"reason", 0},
                                             {"userId", seat.account.userId},
                                             {"seatId", seat.id},
                                             {"batteryId", cannonId},
                                             {"level", level}});
}

/// Wears a cannon that the account owns, at the level that it has reached there. A cannon that a weapon brings is
/// the account's from that weapon on.
bool WearOwned(Account& account, int cannonId) {
    std::map<int, int>& cannons = OutfitOf(account).cannons;
    const auto weapon = kCannonOfWeapon.find(cannonId);
    // The test is a threshold, so later weapons count too: with weapon 2120 a request for cannon 2
    // adds it at level 1, and with 2113 it does not. The cannon then stays in the saved outfit,
    // and asking again does not reset its level.
    if (weapon != kCannonOfWeapon.end() && account.weaponId >= weapon->second) cannons.try_emplace(cannonId, 1);
    const auto owned = cannons.find(cannonId);
    // Here the client names no level, so the highest one reached is worn.
    return owned != cannons.end() && Wear(account, cannonId, owned->second);
}

void ChangeInLobby(Request& request) {
    Account& account = request.GetAccount();
    const int cannonId = request.params.GetInt("crgId");
    const int reason = WearOwned(account, cannonId) ? 0 : 1;
    request.Reply({{"reason", reason}, {"userId", account.userId}, {"crgId", cannonId}});
}

void ChangeAtTable(Request& request, Seat& seat) {
    const int cannonId = request.params.GetInt("crgId");
    if (!WearOwned(seat.account, cannonId))
        return seat.Send("chgGunCrg", {{"reason", 1}, {"userId", seat.account.userId}, {"seatId", seat.id}});
    seat.cannonId = cannonId;
    seat.table.Broadcast("chgGunCrg",
                         {{"reason", 0}, {"userId", seat.account.userId}, {"seatId", seat.id}, {"crgId", cannonId}});
}

/// A product that names a cannon brings it, at its first level; the client hears of the cannons now owned.
void GrantCannon(Session& session, const Json& product) {
    const int cannonId = product.GetInt("cannon");
    // Zero stands for a product that brings no cannon.
    if (cannonId == 0) return;
    // Buying a cannon already owned keeps its level. The new cannon is not put on; the player has
    // to choose it.
    OutfitOf(session.GetAccount()).cannons.try_emplace(cannonId, 1);
    session.Send("game_get_new_battery_upgrade_info", CannonInfo(session.GetAccount()));
}

void LevelUp(Request& request) {
    Account& account = request.GetAccount();
    Outfit& outfit = OutfitOf(account);
    const int cannonId = request.params.GetInt("batteryId");
    const auto owned = outfit.cannons.find(cannonId);
    const auto material = kUpgradeMaterial.find(cannonId);
    // With two costs, levels 1 and 2 can grow and level 3 cannot, which also keeps the index into
    // the cost list within range.
    const bool canGrow = owned != outfit.cannons.end() && material != kUpgradeMaterial.end() &&
                         owned->second <= static_cast<int>(kUpgradeCosts.size());
    // canGrow must be tested before Spend, because its arguments dereference both iterators. Spend
    // comes last, so crystals are taken only when the upgrade goes through.
    if (!canGrow || !account.Spend(material->second, kUpgradeCosts.at(owned->second - 1)))
        return request.Reply({{"userId", account.userId}, {"ret", {{"code", 1}}}});
    // This raises the level owned, not the level worn: outfit.level stays as it is until the
    // cannon is worn again at the new level.
    ++owned->second;
    request.Reply(
        {{"userId", account.userId}, {"ret", {{"code", 0}, {"batteryId", cannonId}, {"new_level", owned->second}}}});
    request.session.Send(account.ChangeMessage({material->second}));
}

/// Forges the account's weapon one step, and says how it went. Raw crystals make it certain; without them it holds
/// with the chance of the weapon's row.
Json Forge(Server& server, Account& account, bool addRaw) {
    // The row for the current weapon gives the costs of the next step and the weapon it leads to.
    const Json step = ConfigRow("ct_weapon_upgrade", "current_weapon", account.weaponId);
    // A weapon below the forge's range and one with no further step get the same answer.
    if (account.weaponId < kFirstForged || step.IsAbsent()) return {{"reason", kTopLevel}};
    const std::pair<int, const char*> crystals[] = {
        {kRed, "redcrystal"}, {kBlue, "bluecrystal"}, {kYellow, "yellowcrystal"}, {kPurple, "purplecrystal"}};
    // All crystals are counted before anything is spent, so a shortage of the last kind cannot
    // leave the first ones already taken.
    for (const auto& [itemId, column] : crystals)
        if (account.Count(itemId) < step.GetInt(column)) return {{"reason", kFewCrystals}};
    if (addRaw && account.Count(kRaw) < step.GetInt("eldstone")) return {{"reason", kFewRaw}};
    // This is the first charge, placed after the other checks so that a refusal costs nothing.
    // From here on the diamonds are gone, even if the forging fails.
    if (!account.Spend(kDiamond, step.GetInt("diamond"))) return {{"reason", kFewDiamonds}};
    // The rate is a percentage: 35 becomes a chance of 0.35. Where no rate is given, 100 applies
    // and the step is certain.
    const double chance = ConfigRow("ct_weapon_forge", "weaponId", account.weaponId).GetInt("rate", 100) / 100.0;
    // With raw crystals the dice are not thrown at all.
    if (!addRaw && !server.dice.Chance(chance)) {
        // A failure costs the diamonds only: the four coloured crystals are kept and two raw ones
        // are added, which count towards a later certain attempt.
        account.Add(kRaw, kRawOnFailure);
        return {{"reason", kForgeFailed}, {"spar", kRawOnFailure}};
    }
    // The results of these calls can be ignored because the counts were checked above and nothing
    // has touched them since.
    for (const auto& [itemId, column] : crystals) account.Spend(itemId, step.GetInt(column));
    if (addRaw) account.Spend(kRaw, step.GetInt("eldstone"));
    account.weaponId = step.GetInt("weapon_unlock");
    // The level reported is the id of the new weapon.
    return {{"reason", 0}, {"level", account.weaponId}};
}

Json ForgeChanges(const Account& account) {
    // These are all the items a forging can change. The message follows a refusal or a failure as
    // well, so the client's counts match the account's after any outcome.
    return account.ChangeMessage({kDiamond, kRed, kBlue, kYellow, kPurple, kRaw});
}

void ForgeInLobby(Request& request) {
    Account& account = request.GetAccount();
    request.ReplyAs("wpForge", Forge(request.session.server, account, request.params.GetInt("spar") == 1));
    request.session.Send(ForgeChanges(account));
}

void ForgeAtTable(Request& request, Seat& seat) {
    const Json result = Forge(seat.table.server, seat.account, request.params.GetInt("spar") == 1);
    // The seat has its own copy of the weapon, which would otherwise stay at the old one until it
    // is set anew.
    if (result.GetInt("reason") == 0) seat.weaponId = seat.account.weaponId;
    seat.Send("wpForge", result);
    request.session.Send(ForgeChanges(seat.account));
}

Json Dress(Account& account, int kindId) {
    // Zero takes the wings off and must not have the offset subtracted; 13902 becomes wing 3902.
    const int wingId = kindId == 0 ? 0 : kindId - kKindOffset;
    Outfit& outfit = OutfitOf(account);
    if (wingId != 0 && !outfit.wingSkills.contains(wingId)) return {{"code", 1}, {"userId", account.userId}};
    outfit.wingId = wingId;
    return {{"code", 0}, {"userId", account.userId}, {"wingID", kindId}};
}

void DressInLobby(Request& request) { request.Reply(Dress(request.GetAccount(), request.params.GetInt("wingID"))); }

void DressAtTable(Request& request, Seat& seat) {
    seat.table.Broadcast("game_dressWing", Dress(seat.account, request.params.GetInt("wingID")));
}

void SwitchWingSkill(Request& request) {
    Outfit& outfit = OutfitOf(request.GetAccount());
    const int kindId = request.params.GetInt("wingId"), state = request.params.GetInt("state");
    const auto wing = outfit.wingSkills.find(kindId - kKindOffset);
    // Only 0 and 1 are accepted as states. The wing need not be worn for its skill to be switched.
    if (wing == outfit.wingSkills.end() || (state != kSkillOff && state != 1))
        return request.Reply({{"ret", {{"code", 1}}}});
    wing->second = state;
    request.Reply({{"ret", {{"code", 0}, {"wingId", kindId}, {"state", state}}}});
}

void ArtifactConfig(Request& request) {
    Json levels = Json::Object(), tips = Json::Object();
    for (const ArtifactKind& kind : kArtifacts) {
        // Four texts for the levels 0 to 3, the first empty because an artifact at level 0 is not
        // activated.
        levels.Set(RewardName(kind.itemId),
                   Json::Array({"", "string_artifact_lv1", "string_artifact_lv2", "string_artifact_lv3"}));
        tips.Set(RewardName(kind.itemId), "string_artifact_desc");
    }
    request.Reply({{"conf", levels}, {"tips", tips}});
}

Json ArtifactList(Account& account) {
    Json list = Json::Array();
    for (const ArtifactKind& kind : kArtifacts) {
        const int level = OutfitOf(account).artifacts.at(kind.itemId);
        // State 1 is not activated, 2 is activated with levels still to gain, and 3 is the top
        // level.
        const int state = level == 0 ? 1 : level >= kArtifactTop ? 3 : 2;
        list.Add({{"itemId", RewardName(kind.itemId)},
                  {"itemIcon", kind.icon},
                  {"itemName", kind.name},
                  {"level", level},
                  {"state", state},
                  {"currCount", account.Count(PiecesOf(kind.itemId))},
                  {"needCount", kPiecesALevel},
                  {"addition", level * 5}});
    }
    return {{"artifact_info", list}};
}

void ArtifactInfo(Request& request) { request.Reply(ArtifactList(request.GetAccount())); }

void UseArtifact(Request& request) {
    Account& account = request.GetAccount();
    // The client sends the offset id: 13554 becomes artifact 3554, whose pieces are item 3654.
    const int artifactId = request.params.GetInt("itemId") - kKindOffset;
    auto& levels = OutfitOf(account).artifacts;
    const auto level = levels.find(artifactId);
    // Spend stands last, so an unknown artifact or one at the top level loses no pieces.
    if (level == levels.end() || level->second >= kArtifactTop || !account.Spend(PiecesOf(artifactId), kPiecesALevel))
        return request.Reply({{"code", 1}});
    // The same step activates an artifact, from 0 to 1, and levels it up afterwards.
    ++level->second;
    request.Reply({{"code", 0}});
}

const Feature equipment("equipment", [](Server& server) {
    OnGameData(server, [](Account& account, int gameId, Json& gdata) {
        // The outfit belongs to the fishing game, so the data of other games is left untouched.
        if (gameId != kFishGameId) return;
        const Outfit& outfit = OutfitOf(account);
        gdata.Set("gunCrgId", outfit.cannonId).Set("dressWing", outfit.wingId == 0 ? 0 : kKindOffset + outfit.wingId);
    });
    server.fish.On("game/update_wing_info", SendWings);
    Tables::Of(server).describeSeat.Add([](Seat& seat, Json& player) {
        if (seat.IsRobot()) return;  // A robot wears the cannon of its looks.
        const Outfit& outfit = OutfitOf(seat.account);
        // Describing a seat also sets its cannon from the outfit, so a choice made in the lobby
        // reaches the table here.
        seat.cannonId = outfit.cannonId;
        player.Set("crgId", outfit.cannonId).Set("newBattery", {{std::to_string(outfit.cannonId), outfit.level}});
        if (outfit.wingId != 0) player.Set("dressWing", kKindOffset + outfit.wingId);
    });
    server.State<StoreDeliveries>().before.push_back(GrantCannon);
    // A new VIP rank brings its cannon, which the client hears of at once.
    server.State<VipRankUps>().after.push_back(
        [](Session& session) { session.Send("game_get_new_battery_upgrade_info", CannonInfo(session.GetAccount())); });
    server.fish.On("game/chg_new_battery", WearInLobby);
    // Most actions are registered twice: the lobby's version answers the request, and the table's
    // version also has the seat to update or the table to tell.
    OnSeat(server, "table_call2/chg_new_battery", WearAtTable);
    server.fish.On("game/upgrade_new_battery", LevelUp);
    server.fish.On("game/wpForge", ForgeInLobby);
    OnSeat(server, "table_call2/wpForge", ForgeAtTable);
    server.fish.On("game/dressWing", DressInLobby);
    OnSeat(server, "table_call2/dressWing", DressAtTable);
    server.fish.On("game/set_wing_state", SwitchWingSkill);
    server.fish.On("game/chgGunCrg", ChangeInLobby);
    OnSeat(server, "table_call2/chgGunCrg", ChangeAtTable);
    server.fish.On("game/get_artifact_upgrade_conf", ArtifactConfig);
    server.fish.On("game/get_artifact_info", ArtifactInfo);
    server.fish.On("game/use_artifact", UseArtifact);
});

}  // namespace
}  // namespace standin
