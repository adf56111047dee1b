/*
 * Shows the wing behind a seat's cannon and changes it when its player dresses another.
 * Separately, it picks a target for the local cannon while the auto-lock wing works. A lock mark
 * of fish 0 starts the search routine, which announces its choice through AUTO_LOCK_FISH and tries
 * again until it finds a fish or the waiting skill ends.
 */
#include "plugin/battle/seats/player_wing.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/scene/registry.h"
#include "plugin/battle/field/battle_view.h"
#include "plugin/battle/field/fish/fish_node.h"
#include "plugin/battle/table/play.h"
#include "plugin/battle/table/players.h"
#include "plugin/battle/table/wing.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/weapon_events.h"

namespace Fish {
namespace {

constexpr float kFirstChoiceAfter = 0.1f;
constexpr float kRetryAfter = 1;

/// The local cannon waits for a target while its lock or its fury runs, and only then.
bool AwaitsTarget() { return Game::play && (Game::play->isSkillLock || Game::play->isSkillFury); }

int ScoreOf(const Ref<FishNode>& fish) {
    // A fish without a row scores 0, so it is chosen only when no fish on screen scores higher.
    const auto row = Config::GetFish(fish->fishResId);
    return row ? row->score : 0;
}

}  // namespace

Ref<Node> LoadWingFigure(const Ref<Node>& parent, int serverWingId) {
    const Ref<Node> wing = Asset::LoadPrefab(parent, "ui_wing", ToText(serverWingId));
    if (!wing) return {};
    for (const Ref<Skeleton>& skeleton : wing->GetAllInChildren<Skeleton>()) skeleton->AddAnimation(0, "standby", true);
    return wing;
}

void WingProperty::Describe(Class<WingProperty>& c) { c.Field("showTime", &WingProperty::showTime); }

void PlayerWing::Init(const PlayerInfo& player) {
    userId_ = player.userId;
    // The player's record already holds the server id, with 0 for no wing, so nothing is added to
    // it here.
    if (player.dressWing != 0) wing_ = LoadWingFigure(GetNode(), player.dressWing);
}

void PlayerWing::OnEnable() { EventCenter::Listen(Events::EVT_WING_DRESS, {this, &PlayerWing::OnEventWingDress}); }

void PlayerWing::OnDisable() { EventCenter::Ignore(Events::EVT_WING_DRESS, {this, &PlayerWing::OnEventWingDress}); }

void PlayerWing::OnEventWingDress(int64_t userId, int wingId) {
    if (userId != userId_) return;
    Destroy(wing_);
    // The event's id lacks the server offset, which is added before loading. Id 0 takes the wing
    // off and leaves none.
    wing_ = wingId == 0 ? nullptr : LoadWingFigure(GetNode(), ItemId::kServerOffset + wingId);
}

void PlayerWingAutoLock::Describe(Class<PlayerWingAutoLock>& c) {
    c.Field("treasureTarget", &PlayerWingAutoLock::treasureTarget)
        .Field("matchTarget", &PlayerWingAutoLock::matchTarget)
        .Method("OnEventAutoLock", &PlayerWingAutoLock::OnEventAutoLock);
}

// The lock and the fury mark every fish worth locking, fish 0, while they wait for the player to choose one.
void PlayerWingAutoLock::OnEnable() {
    EventCenter::Listen(Events::SET_LOCK_MARK, {this, &PlayerWingAutoLock::OnEventAutoLock});
}

void PlayerWingAutoLock::OnStart() { seatId = Game::seatId; }

void PlayerWingAutoLock::OnDisable() {
    EventCenter::Ignore(Events::SET_LOCK_MARK, {this, &PlayerWingAutoLock::OnEventAutoLock});
}

void PlayerWingAutoLock::OnEventAutoLock(int fishId) {
    // Repeated marks start no second search while search_ is still set.
    if (fishId == 0 && !search_) search_ = StartRoutine(Search());
}

// The choice stops with the skill that waits for it: a fish chosen later would be locked with no lock running.
Routine PlayerWingAutoLock::Search() {
    co_await Seconds(kFirstChoiceAfter);
    // Checked again after every wait, since the wing or the skill may have ended in between.
    while (Wing::Inst()->autoLock() && AwaitsTarget()) {
        const int fishId = ChooseFish();
        // The event goes out even when no fish was found, with id 0; the search then waits a
        // second and chooses again.
        EventCenter::Trigger(Events::AUTO_LOCK_FISH, fishId, seatId);
        if (fishId != 0) break;
        co_await Seconds(kRetryAfter);
    }
}

int PlayerWingAutoLock::ChooseFish() const {
    const Ref<BattleView> field = BattleView::Current();
    if (!field) return 0;
    const std::vector<Ref<FishNode>> fishes = field->GetFishesInScreen();
    // Kinds form the outer loop, so their order outranks the order of the fish: with kinds 7, 3
    // and fish of kinds 3, 7 on screen, the one of kind 7 wins. A treasure list without a match
    // falls through to the score, not to the match list.
    for (const int kind : treasureTarget.empty() ? matchTarget : treasureTarget)
        for (const Ref<FishNode>& fish : fishes)
            if (fish->fishResId == kind) return fish->fishId;
    // Among equal scores the first fish in the list is taken.
    return fishes.empty() ? 0 : (*std::ranges::max_element(fishes, {}, ScoreOf))->fishId;
}

}  // namespace Fish
