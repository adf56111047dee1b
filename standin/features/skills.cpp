// The skills at a table: lock, fury, freeze, summon, the lasers and the nuclear bombs, and the weapons that the bomb,
// drill and hammer crabs and the palm boss give to the seat that catches them.

#include "standin/features/table/table.h"

namespace standin {
namespace {

// Handles the skill calls of seats and the grants that special fish bring, keeping what is under
// way in a state per seat and one per table. A skill is paid for first; then it starts a timed
// effect, summons fish or, for a nuclear bomb, stores one blast for a later call. A fish's weapon
// works in two steps: the grant records it on the seat, and the seat's own calls use it up.
// Clients name the fish that they reach, while the catches and the gold are worked out here. Each
// win is broadcast before it is paid.
constexpr int kLock = 5101, kFreeze = 5102, kSummon = 5103, kFury = 5104;
constexpr int kFirstLaser = 5106, kLastLaser = 5109;
constexpr int kNbomb = 5110, kSuperNbomb = 5111;
/// The weapons under which the lasers' catches (the skill less this) and the bombs' blasts are paid and shown.
constexpr int kLaserWeaponOffset = 2905, kBombWeapon = 2205;
constexpr int kRefused = 1;
constexpr char kNoPropsKey[] = "string_daojushuliangbuzu";
constexpr char kNoDiamondsKey[] = "string_zuanshibuzu";
constexpr int kSummonTracks = 4;
constexpr double kSummonDelay = 1;
/// A laser, a bomb or a blast is worth this many shots at each fish that it reaches.
constexpr double kLaserPower = 4, kBombPower = 3, kBlastPower = 2;
constexpr int kDrillEnergy = 12;
constexpr int kBombBursts = 3;
constexpr int kPalmRounds = 3;
constexpr int kPalmMultiple = 200;
constexpr int kDrillCrabs[] = {1401, 1406}, kBombCrabs[] = {1402, 1407}, kHammerCrabs[] = {1403, 1408};
constexpr int kPalmBoss = 1409;

/// What a seat has under way.
struct SeatSkills {
    // The id of the running laser, or 0 when none runs. It bars a second laser, lets Shot and
    // Penetrate act, and picks the weapon at which a catch is valued.
    int laserSkill = 0;
    // The running laser's total, kept only for the release message: Penetrate has paid each catch
    // by then.
    int64_t laserWin = 0;
    // The id of the crab that gave the drill, which the client's drill calls must repeat;
    // DrillExplode sets it back to 0.
    int drillFishId = 0;
    int drillEnergy = 0;
    // Gold from the drill's hits that is still owed; DrillExplode pays it.
    int64_t drillWin = 0;
    // Gold gathered over the bursts of a bomb crab's weapon and still owed until the last one.
    int64_t bombWin = 0;
    /// Nuclear bombs paid for and not yet blasted.
    int bombsReady = 0;
    // The palm's gain, fixed at the grant and owed until PalmFire; 0 means that no palm is
    // waiting.
    int64_t palmChip = 0;
    bool hasHammer = false;
};

/// A table's freeze, which later ones make last longer.
struct TableFreeze {
    // The latest end on the server's clock. Each freeze moves it, and a timer that fires before it
    // leaves the sea frozen.
    double endsAt = 0;
};

// Both ends count, so the four ids 5106 to 5109 are lasers.
bool IsLaser(int skillId) { return skillId >= kFirstLaser && skillId <= kLastLaser; }
bool IsBomb(int skillId) { return skillId == kNbomb || skillId == kSuperNbomb; }

// The prop's id is the skill's less 2000, so lock, 5101, costs prop 3101; the super bomb alone
// breaks the pattern.
int PropOf(int skillId) { return skillId == kSuperNbomb ? 3126 : skillId - 2000; }

const Json& SkillRow(int skillId) {
    // The result is a reference, so the empty row for an unknown skill has to outlive the call.
    static const Json none;
    for (const Json& row : ConfigRows("ct_skill"))
        if (row.GetInt("skillId") == skillId) return row;
    return none;
}

// The table holds the duration as text, and one that is not given counts as 10 seconds. Text that
// does not begin with a number makes std::stod throw.
double Duration(int skillId) { return std::stod(SkillRow(skillId).GetString("duration", "10")); }

// The price stands with the prop's item, not with the skill, hence the step through PropOf.
int DiamondPrice(int skillId) { return ConfigRow("ct_item", "itemId", PropOf(skillId)).GetInt("price"); }

/// What the use of a skill is answered with.
std::string UseKey(int skillId) {
    switch (skillId) {
        case kLock: return "focus_use";
        case kFury: return "storm_use";
        case kFreeze: return "skill_freeze";
        case kSummon: return "magicLamp";
        case kNbomb: return "nbomb_use";
        case kSuperNbomb: return "supper_nbomb_use";
        default: return "laser_use";
    }
}

/// The seat pays for one use, with a prop or with diamonds. False when it cannot.
bool PayForUse(Seat& seat, int skillId, bool withDiamonds) {
    Account& account = seat.account;
    // Only the chosen means is tried: a seat that is short of props is not charged diamonds
    // instead.
    if (withDiamonds ? !account.Spend(kDiamond, DiamondPrice(skillId)) : !account.Spend(PropOf(skillId), 1))
        return false;
    // The whole table hears of the change, and only for the one item that was spent.
    seat.table.Broadcast(account.ChangeMessage({withDiamonds ? kDiamond : PropOf(skillId)}));
    return true;
}

// Goes to the asking seat alone, under the same key as a success would; the client tells them
// apart by the reason, which is 0 on success.
void Refuse(Seat& seat, int skillId, const char* key) {
    seat.Send(UseKey(skillId), {{"reason", kRefused}, {"seatId", seat.id}, {"skillId", skillId}, {"msg_key", key}});
}

void StartLock(Seat& seat, int skillId, bool useDmd) {
    const bool isFury = skillId == kFury;
    seat.table.Broadcast(isFury ? "storm_use" : "focus_use", {{"reason", 0}, {"seatId", seat.id}, {"useDmd", useDmd}});
    // The lambda runs after this call has returned, so it holds isFury by value and takes the seat
    // from its argument.
    seat.After(Duration(skillId), [isFury](Seat& owner) {
        owner.table.Broadcast(isFury ? "storm_release" : "focus_release", {{"seatId", owner.id}});
    });
}

void StartFreeze(Seat& seat, bool useDmd) {
    Table& table = seat.table;
    TableFreeze& freeze = table.State<TableFreeze>();
    // A sea that is already frozen is left as it is; a further use only moves the end.
    if (table.sea.FrozenTime() == 0) table.sea.Freeze();
    freeze.endsAt = table.server.clock.Now() + Duration(kFreeze);
    table.Broadcast("skill_freeze",
                    {{"reason", 0}, {"seatId", seat.id}, {"frozenTime", table.sea.FrozenTime()}, {"useDmd", useDmd}});
    // Each use sets a timer of its own, and the last one thaws. With a duration of 10 seconds and
    // uses at 0 and 4, endsAt becomes 14: the timer at 10 finds the end still ahead and returns,
    // and the one at 14 thaws.
    table.After(Duration(kFreeze), [](Table& frozen) {
        const double now = frozen.server.clock.Now();
        // The small margin lets a timer that fires a rounding error before endsAt still count as
        // due; without it the last timer could return and no other would thaw the sea.
        if (frozen.sea.FrozenTime() == 0 || now + 1e-6 < frozen.State<TableFreeze>().endsAt) return;
        frozen.sea.Thaw();
        frozen.Broadcast("freeze_release", {{"releaseTime", now}});
    });
}

void Summon(Seat& seat, bool useDmd) {
    Table& table = seat.table;
    const std::string track = Format("summon_{0}", table.server.dice.Range(1, kSummonTracks + 1));
    table.Spawn(track, kSummonDelay);
    // The group id is the very track that was spawned, so the clients and the sea speak of the
    // same fish.
    table.Broadcast("magicLamp", {{"reason", 0}, {"seatId", seat.id}, {"groupId", track}, {"useDmd", useDmd}});
}

void StartLaser(Seat& seat, int skillId) {
    SeatSkills& skills = seat.State<SeatSkills>();
    skills.laserSkill = skillId;
    // The sum starts afresh, so the release reports this laser's catches alone.
    skills.laserWin = 0;
    seat.table.Broadcast("laser_use", {{"reason", 0}, {"seatId", seat.id}, {"skillId", skillId}});
    seat.After(Duration(skillId), [](Seat& owner) {
        SeatSkills& running = owner.State<SeatSkills>();
        running.laserSkill = 0;
        // The exchange reads the total for the message and clears it in one step.
        owner.table.Broadcast("laser_release", {{"seatId", owner.id}, {"win", std::exchange(running.laserWin, 0)}});
    });
}

void UseSkill(Request& request, Seat& seat) {
    const int skillId = request.params.GetInt("skillId");
    const bool useDmd = request.params.GetInt("useDmd") == 1;
    // This check comes before the payment, so a laser asked for while another runs costs nothing.
    // It also keeps one release timer pending per seat, which could otherwise end the later laser
    // early.
    if (IsLaser(skillId) && seat.State<SeatSkills>().laserSkill != 0) return Refuse(seat, skillId, kNoPropsKey);
    if (!PayForUse(seat, skillId, useDmd)) return Refuse(seat, skillId, useDmd ? kNoDiamondsKey : kNoPropsKey);
    // Listeners hear of a use only once it is paid, and before its effect starts.
    Tables::Of(seat.table.server).skillUsed(seat, skillId);
    if (skillId == kLock || skillId == kFury) return StartLock(seat, skillId, useDmd);
    if (skillId == kFreeze) return StartFreeze(seat, useDmd);
    if (skillId == kSummon) return Summon(seat, useDmd);
    if (IsLaser(skillId)) return StartLaser(seat, skillId);
    if (IsBomb(skillId)) {
        // A use only stores the blast here; Explode takes it out again. Both kinds of bomb share
        // the one count.
        ++seat.State<SeatSkills>().bombsReady;
        seat.table.Broadcast(UseKey(skillId), {{"reason", 0}, {"seatId", seat.id}, {"useDmd", useDmd}});
    }
}

void LockFish(Request& request, Seat& seat) {
    // The skill id only picks the message: fury's goes out as storm_fish, and whatever else is
    // named as focus_fish.
    const bool isFury = request.params.GetInt("skillId") == kFury;
    seat.table.Broadcast(isFury ? "storm_fish" : "focus_fish",
                         {{"seatId", seat.id}, {"fId", request.params.GetInt("fId")}});
}

// A nuclear bomb's shot goes back to its own client too, which shows the bomb only then.
void Shot(Request& request, Seat& seat) {
    const int skillId = request.params.GetInt("skillId");
    const Json loc = request.params["loc"];
    if (IsBomb(skillId)) {
        seat.table.Broadcast(skillId == kNbomb ? "nbomb_shot" : "supper_nbomb_shot",
                             {{"seatId", seat.id}, {"loc", loc}});
    } else if (seat.State<SeatSkills>().laserSkill != 0) {
        // The shooter is left out of this broadcast, unlike that of a bomb. With no laser running,
        // the shot is dropped.
        seat.table.Broadcast("laser_shot", {{"seatId", seat.id}, {"loc", loc}}, &seat);
    }
}

/// Rolls for each listed fish that lives, kills the caught ones, and gives their gold at the weapon by fish id.
Json Blast(Seat& seat, const Json& fishIds, double power, int64_t& total, int weaponId) {
    Json caught = Json::Object();
    Table& table = seat.table;
    for (const Json& id : fishIds.Items()) {
        const std::optional<LiveFish> fish = table.sea.Find(id.AsInt());
        // Ids of fish that are gone are passed over, and a boss is never caught by a blast, so
        // neither appears in the result.
        if (!fish || fish->type == FishType::Boss || !RollCatch(table.server, *fish, power)) continue;
        // The multiple is widened first, so that the product is reckoned in 64 bits. A fish of
        // multiple 20 at a stake of 100 gives 2000.
        const int64_t gold = int64_t{fish->multiple} * WeaponStake(weaponId);
        // The optional holds its own copy of the fish, so its id can still be read after the kill.
        table.sea.Kill(fish->id);
        caught.Set(std::to_string(fish->id), gold);
        // The total is added to and never reset here. DrillExplode and BombBurst rely on this to
        // carry earlier wins into the sum.
        total += gold;
    }
    return caught;
}

void Penetrate(Request& request, Seat& seat) {
    SeatSkills& skills = seat.State<SeatSkills>();
    const std::optional<LiveFish> fish = seat.table.sea.Find(request.params.GetInt("fId"));
    // A call that comes after the laser has ended, or for a fish already gone, gets no answer at
    // all.
    if (skills.laserSkill == 0 || !fish || fish->type == FishType::Boss) return;
    if (!RollCatch(seat.table.server, *fish, kLaserPower)) {
        // A miss concerns the shooter alone; a catch is told to the whole table.
        return seat.Send("laser_penetrate", {{"isCatched", 0}, {"seatId", seat.id}, {"fId", fish->id}});
    }
    // The laser sets the weapon, not the seat's cannon: skill 5106 less 2905 is weapon 2201, and
    // 5109 gives 2204.
    const Catch caught(seat, *fish, skills.laserSkill - kLaserWeaponOffset);
    skills.laserWin += caught.gold;
    seat.table.Broadcast("laser_penetrate",
                         {{"isCatched", 1}, {"seatId", seat.id}, {"fId", fish->id}, {"gain", {{"chip", caught.gold}}}});
    PayCatch(caught);
}

void Explode(Request& request, Seat& seat) {
    const int skillId = request.params.GetInt("skillId");
    SeatSkills& skills = seat.State<SeatSkills>();
    if (!IsBomb(skillId) || skills.bombsReady <= 0) return;
    // The blast is used up before any fish is rolled for, so a bomb that catches nothing is spent
    // as well.
    --skills.bombsReady;
    int64_t win = 0;
    // A bomb is a weapon of its own, whatever cannon the seat has.
    const Json caught = Blast(seat, request.params["catched"], kBombPower, win, kBombWeapon);
    seat.table.Broadcast(skillId == kNbomb ? "nbomb_explode" : "supper_nbomb_explode",
                         {{"seatId", seat.id}, {"win", win}, {"catched", caught}});
    Pay(seat, win);
}

// The weapons of special fish. The grant goes out while the fish still lives, so that its clients can take hold of
// it; the fish's own catch follows.

void GrantDrill(const Catch& caught) {
    Seat& seat = caught.seat;
    SeatSkills& skills = seat.State<SeatSkills>();
    // The crab's id becomes the key of this drill, and the energy and the win start afresh with
    // it.
    skills.drillFishId = caught.fish.id;
    skills.drillEnergy = kDrillEnergy;
    skills.drillWin = 0;
    seat.table.Broadcast("drill_get",
                         {{"userId", seat.account.userId}, {"seatId", seat.id}, {"fishId", caught.fish.id}});
    AnnounceCatch(caught);
}

void DrillFire(Request& request, Seat& seat) {
    // A call that names another crab than the one recorded is dropped without an answer.
    if (request.params.GetInt("drill_fishId") != seat.State<SeatSkills>().drillFishId) return;
    seat.table.Broadcast("drill_fire", {{"reason", 0},
                                        {"userId", seat.account.userId},
                                        {"seatId", seat.id},
                                        {"drill_fishId", request.params.GetInt("drill_fishId")},
                                        {"loc", request.params["loc"]}});
}

void DrillHit(Request& request, Seat& seat) {
    SeatSkills& skills = seat.State<SeatSkills>();
    const int drillFishId = request.params.GetInt("drill_fishId");
    if (drillFishId != skills.drillFishId || skills.drillEnergy <= 0) return;
    const std::optional<LiveFish> fish = seat.table.sea.Find(request.params.GetInt("fId"));
    // A fish that is already gone costs the drill no energy, since the call ends before the count
    // goes down.
    if (!fish) return;
    // A boss can be hit but not caught: its hit uses energy and brings no gold.
    const bool isCatched = fish->type != FishType::Boss && RollCatch(seat.table.server, *fish, kBlastPower);
    const int64_t gold = isCatched ? int64_t{fish->multiple} * WeaponCost(seat.weaponId) : 0;
    if (isCatched) {
        seat.table.sea.Kill(fish->id);
        skills.drillWin += gold;
    }
    // Hit or miss, a live fish costs one unit, so twelve such hits bring the energy from 12 to 0
    // and the table is told that the drill is over. The recorded id stays, because DrillExplode
    // still needs it.
    --skills.drillEnergy;
    seat.table.Broadcast("drill_hit", {{"userId", seat.account.userId},
                                       {"seatId", seat.id},
                                       {"fId", fish->id},
                                       {"isCatched", isCatched ? 1 : 0},
                                       {"leftEnergy", skills.drillEnergy},
                                       {"gain", {{"chip", gold}}},
                                       {"wpId", seat.weaponId},
                                       {"drill_fishId", drillFishId}});
    if (skills.drillEnergy == 0) {
        seat.table.Broadcast("drill_over",
                             {{"userId", seat.account.userId}, {"seatId", seat.id}, {"drill_fishId", drillFishId}});
    }
}

// The drill's hits are paid together with its blast.
void DrillExplode(Request& request, Seat& seat) {
    SeatSkills& skills = seat.State<SeatSkills>();
    const int drillFishId = request.params.GetInt("drill_fishId");
    // Without a drill the recorded id is 0, so a call that names 0 would match; the second test
    // turns it away.
    if (drillFishId != skills.drillFishId || drillFishId == 0) return;
    // The hits' gold is the starting sum: with 3000 from hits and 1500 from the blast, the gain
    // shown and paid is 4500.
    int64_t total = std::exchange(skills.drillWin, 0);
    const Json caught = Blast(seat, request.params["fIds"], kBlastPower, total, seat.weaponId);
    // Clearing the id ends the drill, so a repeated call is dropped by the check above.
    skills.drillFishId = 0;
    seat.table.Broadcast("drill_explode", {{"userId", seat.account.userId},
                                           {"seatId", seat.id},
                                           {"loc", request.params["loc"]},
                                           {"catchedFids", caught},
                                           {"gain", total},
                                           {"wpId", seat.weaponId},
                                           {"drill_fishId", drillFishId}});
    Pay(seat, total);
}

void GrantBomb(const Catch& caught) {
    Seat& seat = caught.seat;
    // Gold is summed up from zero for each new weapon.
    seat.State<SeatSkills>().bombWin = 0;
    seat.table.Broadcast("sbomb_get", {{"userId", seat.account.userId},
                                       {"seatId", seat.id},
                                       {"fishId", caught.fish.id},
                                       {"burstTimes", kBombBursts}});
    AnnounceCatch(caught);
}

void BombLocations(Request& request, Seat& seat) {
    // The sender already knows its own positions, so they go only to the others; nothing is
    // stored.
    seat.table.Broadcast("sbomb_locs", {{"locs", request.params["locs"]}}, &seat);
}

// The last burst, at position 0, pays the whole.
void BombBurst(Request& request, Seat& seat) {
    SeatSkills& skills = seat.State<SeatSkills>();
    const int loc = request.params.GetInt("loc");
    // The seat's own sum is passed in, so each burst adds to it. Bursts that win 500, 0 and 700
    // leave 1200.
    const Json caught = Blast(seat, request.params["fIds"], kBlastPower, skills.bombWin, seat.weaponId);
    Json result{{"userId", seat.account.userId},
                {"seatId", seat.id},
                {"loc", loc},
                {"catchedFids", caught},
                {"wpId", seat.weaponId}};
    // The gain must be written before the payment below, which empties the sum. Earlier bursts
    // list their fish but carry no gain.
    if (loc == 0) result.Set("gain", {{"chip", skills.bombWin}});
    seat.table.Broadcast("sbomb_burst", result);
    if (loc == 0) Pay(seat, std::exchange(skills.bombWin, 0));
}

void GrantHammer(const Catch& caught) {
    Seat& seat = caught.seat;
    seat.State<SeatSkills>().hasHammer = true;
    seat.table.Broadcast("drammer_get",
                         {{"userId", seat.account.userId}, {"seatId", seat.id}, {"fishId", caught.fish.id}});
    AnnounceCatch(caught);
}

void HammerFire(Request& request, Seat& seat) {
    // Reading the flag also clears it, so one grant allows one strike, even if that strike reaches
    // no fish.
    if (!std::exchange(seat.State<SeatSkills>().hasHammer, false)) return;
    int64_t total = 0;
    const Json caught = Blast(seat, request.params["fIds"], kBlastPower, total, seat.weaponId);
    seat.table.Broadcast("drammer_fire", {{"userId", seat.account.userId},
                                          {"seatId", seat.id},
                                          {"catchedFids", caught},
                                          {"gain", total},
                                          {"wpId", seat.weaponId}});
    Pay(seat, total);
}

// The palm announces its whole gain at once; the fish that its last strike reaches share it.
void GrantPalm(const Catch& caught) {
    Seat& seat = caught.seat;
    // The amount follows the weapon held at the grant: a cost of 100 makes 20000. Changing the
    // weapon before PalmFire does not alter it.
    const int64_t chip = int64_t{kPalmMultiple} * WeaponCost(seat.weaponId);
    seat.State<SeatSkills>().palmChip = chip;
    seat.table.Broadcast("rulaishenzhang_get", {{"userId", seat.account.userId},
                                                {"seatId", seat.id},
                                                {"fishId", caught.fish.id},
                                                {"rounds", kPalmRounds},
                                                {"chip", chip}});
    AnnounceCatch(caught);
}

void PalmFire(Request& request, Seat& seat) {
    // Taking the chip out at once means that a second call finds 0 and returns.
    const int64_t chip = std::exchange(seat.State<SeatSkills>().palmChip, 0);
    if (chip == 0) return;
    Json caught = Json::Object();
    std::vector<int> killed;
    for (const Json& id : request.params["fIds"].Items()) {
        const std::optional<LiveFish> fish = seat.table.sea.Find(id.AsInt());
        // There is no roll here: each listed fish that lives and is no boss is killed. They are
        // collected first because the share depends on how many there are.
        if (fish && fish->type != FishType::Boss) killed.push_back(fish->id);
    }
    for (const int fishId : killed) {
        seat.table.sea.Kill(fishId);
        // The shares are rounded down and only shown. A chip of 20000 over three fish shows 6666
        // for each, while the seat is paid the full 20000. With no fish the loop does not run, so
        // nothing is divided by zero and the chip is still paid.
        caught.Set(std::to_string(fishId), chip / std::ssize(killed));
    }
    seat.table.Broadcast("rulaishenzhang_fire", {{"userId", seat.account.userId},
                                                 {"seatId", seat.id},
                                                 {"catchedFids", caught},
                                                 {"gain", chip},
                                                 {"wpId", seat.weaponId}});
    Pay(seat, chip);
}

// Binds each call's name to its handler when the server is set up; a new skill call needs its line
// here.
const Feature skills("table_skills", [](Server& server) {
    OnSeat(server, "table_call/skill/use", UseSkill);
    OnSeat(server, "table_call/skill/fish", LockFish);
    OnSeat(server, "table_call/skill/shot", Shot);
    OnSeat(server, "table_call/skill/penetrate", Penetrate);
    OnSeat(server, "table_call/skill/explode", Explode);
    OnSeat(server, "table_call/skill/drill_fire", DrillFire);
    OnSeat(server, "table_call/skill/drill_hit", DrillHit);
    OnSeat(server, "table_call/skill/drill_explode", DrillExplode);
    OnSeat(server, "table_call2/sbomb_locs", BombLocations);
    OnSeat(server, "table_call/skill/sbomb_burst", BombBurst);
    OnSeat(server, "table_call/skill/drammer_fire", HammerFire);
    OnSeat(server, "table_call/skill/rulaishenzhang_fire", PalmFire);
    Tables& tables = Tables::Of(server);
    // The grants are entered by the fish's resource id, both ids of each kind of crab alike. Each
    // grant function ends with AnnounceCatch, and one added here must do the same for the catch to
    // be announced after its grant.
    for (const int resId : kDrillCrabs) tables.announcers[resId] = GrantDrill;
    for (const int resId : kBombCrabs) tables.announcers[resId] = GrantBomb;
    for (const int resId : kHammerCrabs) tables.announcers[resId] = GrantHammer;
    tables.announcers[kPalmBoss] = GrantPalm;
});

}  // namespace
}  // namespace standin
