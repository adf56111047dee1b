#include "tests/journeys/effects_journey.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/battle/table/fish_manager.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/util/utils.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/game_effect_settle_box.h"

namespace Fish {
namespace {

constexpr char kSea[] = R"(
name: Root3D
children:
  sea: {use: effect/scene_bg_1}
  view:
    GameView: {fishRoot: fishes, bulletRoot: bullets, lockRoot: locks}
    children: {fishes: {}, bullets: {}, locks: {}}
)";

MsgTableInfo::Player Seated(int64_t userId, int seatId, int weaponId) {
    return {.uid = userId, .sid = seatId, .gLv = weaponId, .gLvNow = weaponId, .crgId = 1};
}

}  // namespace

void EffectsJourney::Boot() {
    FishJourney::Boot();
    Scenes::LoadNow("stage");
    // The stage's own sea goes before kSea is instantiated further down, so that only the plain
    // one remains.
    DestroyImmediate(Scene::Find("/sea"));
    Step();
    UI::canvas = UI::view = Scene::Find("/Canvas");
    Position::Init();
    LogIn();
    Audio::InitAudio();

    MsgTableInfo table;
    table.seatId = kMine;
    // The second player's id is the local one plus 1, so the two seats cannot share an id.
    table.players = {Seated(Me::userId, kMine, kWeaponX10), Seated(Me::userId + 1, kTheirs, kWeaponX300)};
    const double now = Utils::GetServerNowTime() / 1000.0;
    Utils::SetServerTime(now, now);
    Game::isSingleMode = false;  // the networked table, whatever a journey before this one played
    Game::Init(table);
    Me::weaponId = kWeaponX10;

    Template::Parse({"fish/built.yaml", "fish/built", kSea})->Instantiate({});
    effects = Effects::Load<GameEffect>(UI::canvas, "effect_layer");
    drops = effects->Get<GameEffectDrop>();
    // Counted before any effect plays; IsLayerClear compares against this baseline, so an effect
    // already showing here would pass as a fixture.
    fixtures_ = ShownChildren();
    shown = HandlerPlayerProperty::inst();
    shown->SyncUserData();
    Step();
}

int EffectsJourney::LetIn(const std::string& track) {
    // Ids step by 1000 from the initial 1000: the first call gives 2000, the second 3000.
    const int fishId = nextFishId_ += 1000;
    Game::fishManager->Cache(track, fishId, Utils::GetServerTimeElapse());
    WaitUntil("the fish has entered", [&] { return GameView::inst->GetFishResID(fishId) != 0; });
    return fishId;
}

void EffectsJourney::Catch(int seatId, int fishId, const CommonItems& items, int boxId) {
    // Only the local seat registers its box, and does so before the event, so it is already there
    // when listeners run.
    if (seatId == kMine) GameEffectSettleBox::AddSettleBox(boxId);
    EventCenter::Trigger(Events::CATCH_SUCCESS, DieReason::CATCH, seatId, 1, fishId, items, kWeaponX10, true, boxId);
}

// The peak counts, because the display falls back to the server's balance once nothing is paying out.
int64_t EffectsJourney::GoldGainedIn(float seconds) {
    int64_t gained = 0;
    for (float time = 0; time < seconds; time += kFrameSeconds) {
        Step();
        // Me::gold is read afresh each frame. With a balance of 1000 and a display going 1000,
        // 1250, 1000, the result is 250; a display that never exceeds the balance gives 0.
        gained = std::max(gained, shown->gold - Me::gold);
    }
    return gained;
}

std::vector<int> EffectsJourney::Claims() {
    // Two frames pass first, so that claims still on their way can reach the server.
    Step(2);
    std::vector<int> boxes;
    for (const Json& claim : standIn->fish.Received("table_call2/get_settle_box"))
        boxes.push_back(claim.GetInt("boxId"));
    return boxes;
}

// An effect that has gone back to its pool stays on the layer, hidden; the wins stand on a node of their own.
int EffectsJourney::ShownChildren() const {
    return static_cast<int>(std::ranges::count_if(effects->GetNode()->ChildrenView(),
                                                  [](const Ref<Node>& child) { return child->IsActiveSelf(); }));
}

// The wins need their own check, since ShownChildren counts only direct children of the layer.
bool EffectsJourney::IsLayerClear() const { return ShownChildren() == fixtures_ && effects->wins->ChildCount() == 0; }

}  // namespace Fish
