/*
 * Runs the field of a table: each frame tests the bullets against the fish, takes the waves that
 * are due and fires at most one queued shot for each seat. A fish is held by id, by age and by
 * draw priority at once; SpawnFish fills these containers and DelFish empties them together. A
 * shot passes from the seat's queue through CommitShot and SpawnBullet to the bullet list, and
 * leaves it in DelBullet. Events run listeners in the middle of this work, so code that follows
 * one looks its fish up again.
 */
#include "plugin/battle/field/battle_view.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/bullets/bullet_node.h"
#include "plugin/battle/field/fish/fish_controller.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/field/fish/fish_view.h"
#include "plugin/battle/field/robots/robot_model.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/table/bullet_manager.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/config/fish_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/weapon_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

// Bounds the loop of GenFish, so that a long backlog is spread over several frames. Waves that
// fail the time check count as well.
constexpr int kMaxWavesPerFrame = 20;
// The template for a kind that has a table row but no prefab of its own.
constexpr char kFallbackFish[] = "1101";
/// The fish table's types above this one are bosses and crabs, which no blast catches.
constexpr int kBonusFishType = 2;

// The bound itself is left out: 1200 is not worth locking, 1201 is.
bool IsWorthLocking(int fishResId) { return fishResId > 1200; }

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Lays out side x side points, with side rounded down. A radius of 100 and an interval of 50 give
// side 4 and half 2, so the offsets on each axis are -100, -50, 0 and 50, which makes 16 points.
// An interval of 0 or less gives no points, and spares the division.
std::vector<Vec2> GridAround(Vec2 center, float radius, float interval) {
    const int side = interval > 0 ? static_cast<int>(2 * radius / interval) : 0;
    const int half = side / 2;
    std::vector<Vec2> points;
    for (int column = 0; column < side; ++column)
        for (int row = 0; row < side; ++row)
            points.push_back(center +
                             Vec2{static_cast<float>(column - half), static_cast<float>(row - half)} * interval);
    return points;
}

}  // namespace

void BattleView::Describe(Class<BattleView>& c) {
    c.Field("fishRoot", &BattleView::fishRoot)
        .Field("bulletRoot", &BattleView::bulletRoot)
        .OptionalField("lockRoot", &BattleView::lockRoot)
        .Method("GetFishByFishId", &BattleView::GetFishByFishId)
        .Method("GetFishResID", &BattleView::GetFishResID)
        .Method("GetFishPosUI", &BattleView::GetFishPosUI)
        .Method("GetFishesInScreen", &BattleView::GetFishesInScreen)
        .Method("GetFishAtPosition", &BattleView::GetFishAtPosition)
        .Method("GetFishAtLine", &BattleView::GetFishAtLine)
        .Method("GetFishesInRangeEvenly", &BattleView::GetFishesInRangeEvenly)
        .Method("FishDie", &BattleView::FishDie)
        .Method("BulletDie", &BattleView::BulletDie)
        .Method("SetFishLockMark", &BattleView::SetFishLockMark)
        .Method("ClearFishLockMark", &BattleView::ClearFishLockMark)
        .Method("SetMatchMark", &BattleView::SetMatchMark)
        .Method("ClearMatchMark", &BattleView::ClearMatchMark)
        .Method("SetTargetMark", &BattleView::SetTargetMark)
        .Method("ClearTargetMark", &BattleView::ClearTargetMark);
}

BattleView::BattleView() {
    Always(Hook::Create, &BattleView::Open);
    Always(Hook::Destroy, &BattleView::Close);
}

void BattleView::Open() {
    RobotModel::Inst().Init();
    current_ = this;
    const std::string& model = Device::Current().model;
    // False on these two models only, where OnUpdate then tests collisions in even frames alone.
    notiPhone6_ = model != "iPhone7,2" && model != "iPhone7,1";
}

void BattleView::Close() { RobotModel::Inst().Release(); }

// Any listener may end the table, so each step asks again.
void BattleView::OnUpdate() {
    if (Game::playing && (notiPhone6_ || FrameClock::FrameCount() % 2 == 0)) CheckCollision();
    // While isSkillFrozen is set no wave is taken from the queue, but bullets still hit and seats
    // still fire.
    if (Game::playing && !Game::play->isSkillFrozen) GenFish();
    for (int seatId = 1; seatId <= kSeatCount && Game::playing; ++seatId) GenBullet(seatId);
}

// Fish

void BattleView::GenFish() {
    const double elapsed = Utils::GetServerTimeElapse();
    bool spawned = false;
    for (int taken = 0; taken < kMaxWavesPerFrame && Game::playing; ++taken) {
        const FishWavePtr wave = SpawnQueue().Fetch(elapsed);
        // No wave, or one whose fish already lives, ends the intake for this frame, so that an id
        // never enters the containers twice.
        if (!wave || FindFish(wave->fishId)) break;
        if (Path::CheckTime(wave->pathId, wave->enterTime, wave->frozenTime)) spawned |= SpawnFish(wave);
    }
    // Once for the whole batch, since restacking walks every live fish.
    if (spawned) RestackFish();
}

bool BattleView::SpawnFish(const FishWavePtr& wave) {
    // The copy carries the mapped kind, which picks the table row, the prefab and the draw
    // priority. The marks and the FISH_NEW event go by the kind that the wave itself names.
    FishWave shown = *wave;
    shown.fishResId = Utils::GetFishResId(wave->fishResId);
    Ref<FishNode> fish;
    // A kind without a table row isn't even tried with the fallback, and the wave is dropped with
    // a warning.
    if (Config::GetFish(shown.fishResId)) {
        fish = Asset::LoadPrefab<FishNode>(fishRoot, "fish", std::to_string(shown.fishResId));
        if (!fish) fish = Asset::LoadPrefab<FishNode>(fishRoot, "fish", kFallbackFish);
    }
    if (!fish) {
        Log::Warning("fish {0} is skipped: kind {1} has no table row or no template", wave->fishId, shown.fishResId);
        return false;
    }

    fish->Init(shown);
    MarkNewFish(*fish, wave->fishResId);
    fishes_[wave->fishId] = fish;
    fishList_.push_back(fish);
    fish->controller->SetInSea(true);
    fishSorted_[Config::GetFishPriority(shown.fishResId)].push_back(fish);
    // Comes last, so that a listener that looks the fish up finds it in all the containers.
    EventCenter::Trigger(Events::FISH_NEW, wave->fishId, wave->fishResId, wave->isLastWave, wave);
    return true;
}

// Each fish sits in the middle of a slice of its own, with the highest priorities in front.
void BattleView::RestackFish() {
    float z = 0;
    for (const auto& [priority, group] : fishSorted_) {
        for (const Ref<FishNode>& fish : group) {
            if (!fish) continue;
            // With depths 5 and then 10, the first fish fills 0 to 10 and sits at 5, and the
            // second fills 10 to 30 and sits at 20. A fish whose node has gone takes no slice.
            fish->SetZ(z + fish->zDepth);
            z += 2 * fish->zDepth;
        }
    }
}

void BattleView::FishDie(int fishId, int reason, int seatId, const CommonItems& items, float dirx, float diry) {
    const Ref<FishNode> fish = FindFish(fishId);
    if (!fish) return;
    // Goes out before the removal, so that listeners can still ask for the fish's position and
    // kind by its id.
    EventCenter::Trigger(Events::FISH_DIE, fishId, fish->fishResId, reason);
    DelFish(fishId, fish);
    // Asked again, since listeners have run in between and the node may have gone.
    if (fish) fish->Die(reason, seatId, items, dirx, diry);
}

void BattleView::DelFish(int fishId, const Ref<FishNode>& fish) {
    // Must come before the erasing: a link beam reports its hit as it is released, and BulletHit
    // finds the fish by id only while it is still registered.
    ReleasLock(fish);
    fishes_.erase(fishId);
    std::erase(fishList_, fish);
    if (fish && fish->controller) fish->controller->SetInSea(false);
    for (auto& [priority, group] : fishSorted_) std::erase(group, fish);
}

void BattleView::FishOutScreen(int fishId) {
    // The fish stays alive and registered; only the bullets that were locked on it let go.
    if (const Ref<FishNode> fish = FindFish(fishId)) ReleasLock(fish);
}

// From the back, since a beam that is released removes itself from the list.
void BattleView::ReleasLock(const Ref<FishNode>& fish) {
    for (size_t i = bulletList_.size(); i-- > 0;) {
        // One release can run listeners that take more bullets off the list, so the index is
        // checked against the size of the moment.
        BulletNode* bullet = i < bulletList_.size() ? bulletList_[i].Peek() : nullptr;
        if (bullet && bullet->fishNode == fish) bullet->MoveFreely();
    }
}

void BattleView::Freeze() {
    for (const Ref<FishNode>& fish : fishList_)
        if (fish) fish->Freeze();
}

void BattleView::Unfreeze(double frozenBgnTime, double frozenEndTime) {
    for (const Ref<FishNode>& fish : fishList_)
        if (fish) fish->Unfreeze(frozenBgnTime, frozenEndTime);
}

// Bullets

void BattleView::GenBullet(int seatId) {
    const PlayerPtr player = Game::players->Get(seatId);
    // A shared pointer of its own keeps the queues alive until RemoveFired below, even if a
    // listener ends the table during the shot. Without a player nothing is fetched, and the seat's
    // shots stay queued.
    const std::shared_ptr<BulletManager> queues = Game::bulletManager;
    std::optional<BulletInfo> shot = player ? queues->Fetch(seatId) : std::nullopt;
    // A shot that is refused or can't be made is taken off the fired ones again, or it would go on
    // counting against the seat's limit. CommitShot comes first, and its refusal means that
    // SpawnBullet isn't tried.
    if (shot && !(CommitShot(*shot, *player) && SpawnBullet(*shot, *player)))
        queues->RemoveFired(seatId, shot->bulletId);
}

bool BattleView::AimAsLocalPlayer(BulletInfo& shot) const {
    // A reference, so the aim chosen below is also remembered, and a later free shot without a new
    // target repeats it.
    Vec2& aim = Game::play->lastFirePtUI;
    // The shot may have waited in its queue while the player changed the lock, so the present lock
    // replaces the queued one. With no lock the id becomes 0, the position (0, 0), and the shot is
    // refused.
    if (shot.fishId > 0) {
        const PlayerPtr me = Game::players->me();
        shot.fishId = me ? me->lockFishId : 0;
        const Vec2 target = GetFishPosUI(shot.fishId);
        if (target == Vec2()) return false;
        aim = target;
    } else if (aim == Vec2()) {
        // (0, 0) stands for no aim so far; the cannon's own position takes its place.
        aim = Position::GetCannonPositionUI(Position::GetRelativeSeat(Game::seatId));
    }
    shot.ptUI = aim;
    return true;
}

bool BattleView::SpawnBullet(const BulletInfo& shot, const PlayerInfo& player) {
    const bool isLocked = shot.fishId > 0;
    const Vec2 ptUI = isLocked ? GetFishPosUI(shot.fishId) : shot.ptUI;
    // Tested before the events, so that a shot whose fish has gone neither turns the cannon nor
    // shows it firing.
    if (isLocked && ptUI == Vec2()) return false;

    EventCenter::Trigger(Events::ROTATE_BATTERY, player.userId, ptUI);
    EventCenter::Trigger(Events::FIRE_BATTERY, player.userId);
    EventCenter::Trigger(Events::PLAYER_FIRE, player.userId);

    // A bullet still flying under the same seat and id makes way without a net, since DelBullet
    // finds only the first match and the pair has to stay unique.
    DelBullet(shot.seatId, shot.bulletId, false);
    const Ref<BulletNode> bullet = LoadBullet(shot, player);
    if (!bullet) return false;
    // The fish is looked up anew after the events. If a listener has removed it, the bullet gets
    // no fish and flies freely towards the point worked out above.
    bullet->Init(shot.seatId, shot.bulletId, shot.weaponId, Position::UI2View(Position::ConvertPtUI(ptUI)),
                 isLocked ? FindFish(shot.fishId) : nullptr);
    bulletList_.push_back(bullet);
    OnShotFired(player);
    return true;
}

// The hits are applied after the test, since each one takes a bullet off the list.
void BattleView::CheckCollision() {
    hits_.clear();
    const auto collides = [](const Ref<BulletNode>& bullet) { return bullet && bullet->enableCollide; };
    // Spares filling the grid when no bullet can hit by touch. Locked bullets have enableCollide
    // off and report their hit on arrival instead.
    if (std::ranges::none_of(bulletList_, collides)) return;
    // Each bullet hits the oldest fish that holds it: the grid lists its candidates oldest first.
    fishGrid_.Fill(SwimmingFish::All());
    for (const Ref<BulletNode>& bullet : bulletList_) {
        if (!collides(bullet)) continue;
        const Vec3 point = bullet->GetNode()->WorldPosition();
        // The grid only narrows the choice; the fish's own CheckCollision decides.
        for (const uint32_t place : fishGrid_.Near(point.xy())) {
            const Ref<FishNode> fish = FindFish(SwimmingFish::At(place).fishId);
            if (!fish || !fish->CheckCollision(point)) continue;
            // Ids are kept rather than handles, so that a fish killed by an earlier hit of the
            // same frame is simply not found when its turn comes.
            hits_.push_back({bullet->seatId, bullet->bulletId, fish->fishId, bullet->dir()});
            // A bullet is spent on one fish, even where several overlap.
            break;
        }
    }
    for (const CollisionInfo& hit : hits_) BulletHit(hit.seatId, hit.bulletId, hit.fishId, hit.bulletDir);
}

// Listeners hear of the hit while the bullet is still on the list. The fish is looked up only
// after they have run and the bullet has died, and it reacts to the local player's hits alone.
void BattleView::BulletHit(int seatId, int bulletId, int fishId, Vec2 bulletDir) {
    EventCenter::Trigger(Events::INNER_BULLET_HIT_FISH, seatId, bulletId, fishId, bulletDir);
    BulletDie(seatId, bulletId);
    if (const Ref<FishNode> fish = FindFish(fishId); fish && seatId == Game::seatId) fish->OnBulletHit();
}

void BattleView::BulletDie(int seatId, int bulletId) {
    if (!Game::playing) return;
    // Done even when the bullet is no longer on the list, so that the seat's count is freed in any
    // case.
    Game::bulletManager->RemoveFired(seatId, bulletId);
    if (bulletId != 0) return DelBullet(seatId, bulletId, true);

    // Walks a copy, because DelBullet erases from the list itself.
    for (const Ref<BulletNode>& bullet : std::vector(bulletList_)) {
        if (!bullet || bullet->seatId != seatId) continue;
        // Or it would count against the seat's ten for ever.
        Game::bulletManager->RemoveFired(seatId, bullet->bulletId);
        DelBullet(seatId, bullet->bulletId, false);
    }
}

void BattleView::DelBullet(int seatId, int bulletId, bool hasEffect) {
    const auto found = std::ranges::find_if(bulletList_, [&](const Ref<BulletNode>& bullet) {
        return bullet && bullet->seatId == seatId && bullet->bulletId == bulletId;
    });
    if (found == bulletList_.end()) return;
    // The handle is copied out first, since the erase invalidates the iterator. The bullet leaves
    // the list before it dies because its node may linger for a while, and must not be tested or
    // released in that time.
    const Ref<BulletNode> bullet = *found;
    bulletList_.erase(found);
    bullet->Die(hasEffect);
}

// Queries

Ref<FishNode> BattleView::FindFish(int fishId) const {
    const auto found = fishes_.find(fishId);
    return found == fishes_.end() ? nullptr : found->second;
}

Ref<FishView> BattleView::GetFishByFishId(int fishId) const {
    const Ref<FishNode> fish = FindFish(fishId);
    return fish ? fish->fishView : nullptr;
}

int BattleView::GetFishResID(int fishId) const {
    const Ref<FishNode> fish = FindFish(fishId);
    return fish ? fish->fishResId : 0;
}

// (0, 0) is the answer for a missing fish, and callers here read it as no target.
Vec2 BattleView::GetFishPosUI(int fishId) const {
    const Ref<FishNode> fish = FindFish(fishId);
    return fish ? Position::View2UI(Position::ConvertPtView(fish->GetAnchor())) : Vec2();
}

std::vector<Ref<FishNode>> BattleView::GetFishesInScreen() const {
    std::vector<Ref<FishNode>> found;
    for (const Ref<FishNode>& fish : fishList_)
        if (fish && fish->IsInScreen()) found.push_back(fish);
    return found;
}

// Follows the same order as RestackFish, so that where fish overlap, the one in front answers. 0
// means that none was touched.
int BattleView::GetFishAtPosition(Vec2 ptView) const {
    for (const auto& [priority, group] : fishSorted_)
        for (const Ref<FishNode>& fish : group)
            if (fish && fish->CheckCollision(ptView)) return fish->fishId;
    return 0;
}

std::vector<int> BattleView::GetFishAtLine(Vec2 ptA, Vec2 ptB, float width) const {
    std::vector<int> found;
    for (const auto& [priority, group] : fishSorted_)
        for (const Ref<FishNode>& fish : group)
            if (fish && fish->CheckCollision(ptA, ptB, width)) found.push_back(fish->fishId);
    return found;
}

std::vector<int> BattleView::GetFishesInRangeEvenly(Vec2 ptWorld, float radius, float interval) const {
    // Stands for a squared distance as it is: how much a blast catches has been tuned to that.
    const float reach = interval / 2;
    std::vector<Vec2> grid = GridAround(ptWorld, radius, interval);
    std::vector<int> found;
    for (const Ref<FishNode>& fish : fishList_) {
        // Fish off the screen are passed over, as are the types above kBonusFishType.
        if (!fish || !fish->IsInScreen() || fish->controller->fishType > kBonusFishType) continue;
        const auto point = std::ranges::find_if(grid, [&](Vec2 point) { return fish->CheckInRange(point, reach); });
        if (point == grid.end()) continue;
        // A used point catches nothing more, so a crowd round one point yields one fish for each
        // free point in reach. The oldest fish choose first, and an empty grid catches none.
        grid.erase(point);
        found.push_back(fish->fishId);
    }
    return found;
}

// Marks

void BattleView::MarkNewFish(FishNode& fish, int waveResId) const {
    // Gives a fish that enters late the marks that are still standing; each of the three is
    // independent of the others.
    if (showLockMark_ && IsWorthLocking(waveResId)) fish.SetLockMark(false);
    if (Contains(showMatchMark_, waveResId)) fish.SetMatchMark();
    if (Contains(showTargetMark_, waveResId)) fish.SetTargetMark();
}

void BattleView::SetFishLockMark(int fishId, bool isAnim, int excludeFishId) {
    EventCenter::Trigger(Events::SET_LOCK_MARK, fishId);
    // Only a call for all fish without animation stays in force for newcomers: (0, false) sets the
    // flag, while (0, true) or any single fish clears it.
    showLockMark_ = fishId == 0 && !isAnim;
    if (fishId != 0) {
        // A fish named by its id is marked whatever its kind; IsWorthLocking filters only the call
        // for all.
        if (const Ref<FishNode> fish = FindFish(fishId)) fish->SetLockMark(isAnim);
        return;
    }
    for (const Ref<FishNode>& fish : fishList_)
        if (fish && IsWorthLocking(fish->fishResId) && fish->fishId != excludeFishId) fish->SetLockMark(false);
}

void BattleView::ClearFishLockMark() {
    // The flag goes too, or the next fish to enter would be marked again.
    showLockMark_ = false;
    for (const Ref<FishNode>& fish : fishList_)
        if (fish) fish->ClearLockMark();
}

void BattleView::SetMatchMark(std::vector<int> fishResIds) {
    // The new kinds replace the old ones for fish still to come, but no mark is taken off a live
    // fish here; ClearMatchMark does that.
    showMatchMark_ = std::move(fishResIds);
    for (const Ref<FishNode>& fish : fishList_)
        if (fish && Contains(showMatchMark_, fish->fishResId)) fish->SetMatchMark();
}

void BattleView::ClearMatchMark() {
    showMatchMark_.clear();
    for (const Ref<FishNode>& fish : fishList_)
        if (fish) fish->ClearMatchMark();
}

void BattleView::SetTargetMark(std::vector<int> fishResIds) {
    // Kept apart from the match kinds, so that setting or clearing one sort of mark leaves the
    // other alone.
    showTargetMark_ = std::move(fishResIds);
    for (const Ref<FishNode>& fish : fishList_)
        if (fish && Contains(showTargetMark_, fish->fishResId)) fish->SetTargetMark();
}

void BattleView::ClearTargetMark() {
    showTargetMark_.clear();
    for (const Ref<FishNode>& fish : fishList_)
        if (fish) fish->ClearTargetMark();
}

}  // namespace Fish
