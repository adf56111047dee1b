/*
 * Holds back an accepted boss drop from its begin event until the end event of the same fish, then
 * credits it and scatters icons that dive to the winner's seat. OnDrop files the message under its
 * fish id and writes the credit's id into it; OnBossEnd takes the message out again and uses both.
 * The subclasses decide which items are accepted, which prefab shows them and how many icons may
 * fly.
 */
#include "plugin/effects/drops/boss_round_drops.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "plugin/battle/table/battle_context.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/cannon_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/drops/game_effect_drop.h"
#include "plugin/effects/effect_parts.h"

namespace Fish {
namespace {

using namespace Effects;

/// The credit lands after this long even if the round never ends.
constexpr float kRoundCredit = 60;
constexpr int kMaxCakeIcons = 31;

float EitherWay(int min, int max) {
    const auto distance = static_cast<float>(Random::Range(min, max));
    return Random::Range(-1.f, 1.f) > 0 ? -distance : distance;
}

// Icon i starts after 0.3 + 0.05 * i seconds and takes 2.5 more: icon 10 starts at 0.8 and is gone
// at 3.3. RemoveSelf has to stay last, since nothing else here frees the icon.
ActionPtr IconFlight(int index, Vec2 target) {
    const Vec2 rest{EitherWay(50, 400), EitherWay(30, 200)};
    return GAction::Sequence(
        GAction::DelayTime(0.3f + 0.05f * index),
        GAction::Spawn(GAction::MoveTo(0.5f, rest)->Ease(EaseType::CubicOut),
                       GAction::Sequence(Zoom(0.4f, 1), Zoom(0.1f, 0.8f))),
        GAction::DelayTime(1.5f),
        GAction::Spawn(GAction::MoveTo(0.5f, target)->Ease(EaseType::CubicIn), Zoom(0.5f, 0)->Ease(EaseType::CubicIn)),
        GAction::RemoveSelf());
}

}  // namespace

void BossRoundDrop::OnEnable() {
    EventCenter::Listen(Events::EVT_GAME_DROP_BOSS_BGN, {this, &BossRoundDrop::OnDrop});
    EventCenter::Listen(Events::EVT_BOSS_END, {this, &BossRoundDrop::OnBossEnd});
}

void BossRoundDrop::OnDisable() {
    EventCenter::Ignore(Events::EVT_GAME_DROP_BOSS_BGN, {this, &BossRoundDrop::OnDrop});
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &BossRoundDrop::OnBossEnd});
}

void BossRoundDrop::OnDrop(const std::shared_ptr<CatchSuccessMsg>& drop, int) {
    // One drop is kept per fish, so a later one with the same id is ignored until OnBossEnd has
    // taken the first out.
    if (!drop || dic.contains(drop->fishId) || !Accepts(drop->item.itemId)) return;
    drop->evtId = CreditLocalSeat(drop->seatId, kRoundCredit, drop->item.itemCount, drop->item.itemId);
    dic[drop->fishId] = drop;
}

void BossRoundDrop::OnBossEnd(int fishId, int) {
    const auto waiting = dic.extract(fishId);
    if (!waiting) return;
    const CatchSuccessMsg& drop = *waiting.mapped();
    // The credit goes before the icons, so a prefab that fails to load costs only the show.
    if (drop.seatId == Game::seatId) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, drop.evtId);

    const Vec2 target = Position::GetSeatPositionUI(Position::GetRelativeSeat(drop.seatId));
    for (int i = 0; i < std::min<int64_t>(drop.item.itemCount, maxIcons_); ++i) {
        const Ref<Node> icon = LoadIcon(GetNode()->Parent()->Parent(), drop.item.itemId);
        if (!icon) return;
        // Hidden by its zero scale, the icon waits out its delay until the first Zoom.
        icon->SetLocalScale({});
        RunAction(icon, IconFlight(i, target));
    }
}

GameEffectCakeDrop::GameEffectCakeDrop() : BossRoundDrop(kMaxCakeIcons) {}

bool GameEffectCakeDrop::Accepts(int itemId) const {
    return itemId == ItemId::CAKE && std::ranges::count(Hall::activities, "anniversary_celebration2021") > 0;
}

Ref<Node> GameEffectCakeDrop::LoadIcon(const Ref<Node>& parent, int) const {
    return Load(parent, "drop_cakechip_item");
}

GameEffectCannonChipDrop::GameEffectCannonChipDrop() : BossRoundDrop(kMaxIcons) {}

bool GameEffectCannonChipDrop::Accepts(int itemId) const {
    return Hall::is_new_cannon && std::ranges::any_of(Config::GetCannons(), [itemId](const auto& cannon) {
               return cannon->frag_id == itemId && BattleContext::inst.isKnownCannon(cannon->cannonId);
           });
}

Ref<Node> GameEffectCannonChipDrop::LoadIcon(const Ref<Node>& parent, int itemId) const {
    const Ref<Node> icon = Load(parent, "drop_cannonchip_item");
    const std::string name = Config::GetItemIcon(itemId);
    // Without a name or a matching sprite the prefab keeps its own picture; a name such as abc
    // looks for abc_drop.
    if (!icon || name.empty()) return icon;
    if (auto sprite = Asset::LoadSprite("atlas_equipment", name + "_drop"))
        icon->GetInChildren<Image>()->sprite = sprite;
    return icon;
}

}  // namespace Fish
