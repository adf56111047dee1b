/*
 * Turns catches, laser hits, skill explosions and in-game drops into flying gold, diamonds, items,
 * crystals and laser cards. The fish handlers build one CatchSuccessMsg from the fish's place, and
 * all but the skill's, which deals in gold alone, pass each item through DropCommon first. What
 * that leaves goes to DropFromCatch for a catch, while a laser hit shows only its gold. Items that
 * no branch knows are sent on as EVT_GAME_DROP_BOSS_BGN for listeners that hold them back until
 * the boss ends. Gold is credited by the effect told to carry it, the other flights through
 * CreditLocalSeat.
 */
#include "plugin/effects/drops/game_effect_drop.h"

#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "plugin/battle/field/game_view.h"
#include "plugin/config/fish_rows.h"
#include "plugin/config/item_id.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/effects/drops/item_flights.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/game_effect.h"

namespace Fish {
namespace {

using namespace Effects;
using Self = GameEffectDrop;

/// A catch as any sender may write it: scripts leave out the box.
using CatchEvent = Event<int, int, int, int, CommonItems, int, bool, std::optional<int>>;
// OnEnable and OnDisable both walk this table, so an event added here is listened for and ignored
// alike.
constexpr CatchEvent kCatchEvents[] = {{Events::CATCH_SUCCESS.name}, {Events::BIG_MONSTER_DROP.name}};

// These delays go to CreditLocalSeat with each credit.
constexpr float kDiamondCredit = 2, kItemCredit = 3;
/// This boss hands out its laser cards in a show of its own.
constexpr int kLaserBossResId = 1510;
constexpr int kLastOrdinaryFishResId = 1200;

// The range tests need the ItemId values between their ends to belong to the same kind: an
// unrelated id placed among them would be dropped as a prop, laser or crystal. Play also counts on
// the laser ids being consecutive when it names their icons.
bool IsProp(int itemId) { return itemId >= ItemId::LOCK && itemId <= ItemId::FURY; }
bool IsLaser(int itemId) { return itemId >= ItemId::LASER1 && itemId <= ItemId::LASER4; }
bool IsCrystal(int itemId) { return itemId >= ItemId::CRYSTAL_PURPLE && itemId <= ItemId::CRYSTAL_RED; }
bool IsTorpedo(int itemId) { return itemId == ItemId::TORPEDO_SHARK || itemId == ItemId::TORPEDO_SHARK_FREE; }

// Narrows the count for flights that take an int. Gold, NUMBER and diamonds pass the 64-bit
// itemCount instead.
int CountOf(const MsgCommonItem& item) { return static_cast<int>(item.itemCount); }

/// A drop from that fish, still without its item; nothing when the fish has gone.
std::optional<CatchSuccessMsg> DropOf(const Ref<BattleView>& view, int fishId, int seatId, int weaponId,
                                      bool isRecovery) {
    // A missing view and a missing fish both give 0, so past the next line the view is known to
    // exist and can be asked for the position.
    const int fishResId = view ? view->GetFishResID(fishId) : 0;
    if (fishResId == 0) return std::nullopt;
    return CatchSuccessMsg{.fishId = fishId,
                           .fishResId = fishResId,
                           .seatId = seatId,
                           .weaponId = weaponId,
                           .isRecovery = isRecovery,
                           .fishPos = view->GetFishPosUI(fishId)};
}

template <class Flight>
Ref<Flight> LoadFlight(const Ref<Node>& layer, std::string_view prefabName, int seatId, Vec2 from, bool isRecovery) {
    // A recovery flies to the seat's fire point; otherwise the target is the boss score panel,
    // whichever seat it is.
    const Vec2 target = isRecovery ? FirePoint(seatId) : Position::GetBossScorePanelPositionUI();
    const auto flight = Load<Flight>(layer, prefabName);
    if (!flight) return {};
    flight->ptFrom = from;
    flight->ptTo = target;
    flight->seatId = seatId;
    return flight;
}

void PlayForLocalSeat(int seatId, std::string_view sound) {
    if (seatId == Game::seatId) Audio::PlayEffect(sound);
}

/// A card leaps out of the fish, waits for those behind it and dives to the seat.
ActionPtr CardFlight(int index, int cards, Vec2 from, Vec2 seat) {
    // Each call draws anew, so x and y stray independently by -90 to 89.
    const auto stray = [] { return static_cast<float>(Random::Range(-90, 90)); };
    // The move lasts 1.5 seconds and the zooms 0.65 together, so the leap as a whole takes 1.5.
    const ActionPtr leap =
        GAction::Spawn(GAction::Sequence(Zoom(0.5f, 1.15f), Zoom(0.15f, 1)),
                       GAction::MoveTo(1.5f, from + Vec2{stray(), stray()})->Ease(EaseType::ExpoOut));
    // Cards appear 0.15 seconds apart but dive only 0.05 apart, since a later card waits less. Of
    // five cards, the first dives at 0 + 1.5 + 0.5 = 2.0 seconds and the last at 0.6 + 1.5 + 0.1 =
    // 2.2.
    return GAction::Sequence(GAction::DelayTime(index * 0.15f), GAction::Show(),
                             GAction::CallFunc([] { Audio::PlayEffect("boss_1510_reward_item"); }), leap,
                             GAction::DelayTime((cards - index) * 0.1f),
                             GAction::MoveTo(0.3f, seat)->Ease(EaseType::QuadIn), GAction::RemoveSelf());
}

}  // namespace

void CatchSuccessMsg::Describe(Class<CatchSuccessMsg>& c) {
    c.RuntimeField("item", &CatchSuccessMsg::item)
        .RuntimeField("fishId", &CatchSuccessMsg::fishId)
        .RuntimeField("fishResId", &CatchSuccessMsg::fishResId)
        .RuntimeField("reason", &CatchSuccessMsg::reason)
        .RuntimeField("seatId", &CatchSuccessMsg::seatId)
        .RuntimeField("weaponId", &CatchSuccessMsg::weaponId)
        .RuntimeField("evtId", &CatchSuccessMsg::evtId)
        .RuntimeField("isRecovery", &CatchSuccessMsg::isRecovery)
        .RuntimeField("fishPos", &CatchSuccessMsg::fishPos);
}

void GameEffectDrop::Describe(Class<GameEffectDrop>& c) {
    c.Field("bossEndTime", &Self::bossEndTime)
        .Method("IsBossTime", &Self::IsBossTime)
        .Method("DropNum", &Self::DropNum)
        .Method("DropGold", &Self::DropGold)
        .Method("DropDiamond", &Self::DropDiamond)
        .Method("DropItem", &Self::DropItem)
        .Method("DropCrystal", &Self::DropCrystal)
        .Method("DropLaser", &Self::DropLaser);
}

void GameEffectDrop::OnEnable() {
    for (const CatchEvent event : kCatchEvents) EventCenter::Listen(event, {this, &Self::OnEventCatchSuccess});
    // Listened for by name alone, this event and EVT_DROP_IN_GAME hand over a plain ValueList,
    // which their handlers read by position.
    EventCenter::Listen(Events::INNER_SKILL_EXPLODE_FISH.name, {this, &Self::OnSkillExplodeFish});
    EventCenter::Listen(Events::INNER_LASER_HIT_FISH, {this, &Self::OnLaserHitFish});
    EventCenter::Listen(Events::EVT_DROP_IN_GAME.name, {this, &Self::OnDropInGame});
}

void GameEffectDrop::OnDisable() {
    for (const CatchEvent event : kCatchEvents) EventCenter::Ignore(event, {this, &Self::OnEventCatchSuccess});
    EventCenter::Ignore(Events::INNER_SKILL_EXPLODE_FISH.name, {this, &Self::OnSkillExplodeFish});
    EventCenter::Ignore(Events::INNER_LASER_HIT_FISH, {this, &Self::OnLaserHitFish});
    EventCenter::Ignore(Events::EVT_DROP_IN_GAME.name, {this, &Self::OnDropInGame});
}

void GameEffectDrop::OnEventCatchSuccess(int reason, int seatId, int, int fishId, const CommonItems& items,
                                         int weaponId, bool isRecovery, std::optional<int> boxId) {
    auto drop = DropOf(BattleView::Current(), fishId, seatId, weaponId, isRecovery);
    if (!drop) return;
    drop->reason = reason;
    // One message serves all items of the catch and only its item changes, so whoever keeps it
    // beyond the loop needs a copy, as DropFromCatch makes.
    for (const MsgCommonItem& item : items) {
        drop->item = item;
        // DropCommon must come first: DropFromCatch would send a diamond or a prop on as a boss
        // drop. A sender that leaves out the box gets box 0.
        if (!DropCommon(*drop)) DropFromCatch(*drop, boxId.value_or(0));
    }
}

// The gold of a hit is only shown: the weapon's own effect credits the sum.
void GameEffectDrop::OnLaserHitFish(int, int seatId, int, int fishId, const CommonItems& items, int weaponId) {
    auto drop = DropOf(GameView::inst, fishId, seatId, weaponId, true);
    if (!drop) return;
    for (const MsgCommonItem& item : items) {
        drop->item = item;
        // Other items that DropCommon does not take are ignored for a hit. The false keeps every
        // gold effect from carrying the sum, which would otherwise be credited twice.
        if (!DropCommon(*drop) && item.itemId == ItemId::COIN) DropFishGold(*drop, false, 0);
    }
}

void GameEffectDrop::OnSkillExplodeFish(ValueList arguments) {
    // Positions in the sender's argument list; they must follow its order. A missing recovery flag
    // counts as true.
    enum { kSeat = 1, kFish = 3, kGold = 4, kWeapon = 6, kRecovery = 7 };
    const auto number = [&](size_t index) { return ArgumentAt(arguments, index).As<int>(); };
    const bool isRecovery = ArgumentAt(arguments, kRecovery).As<std::optional<bool>>().value_or(true);
    auto drop = DropOf(GameView::inst, number(kFish), number(kSeat), number(kWeapon), isRecovery);
    // The limit itself still passes: a fish of 1200 shows its gold here and one of 1201 does not.
    if (!drop || drop->fishResId > kLastOrdinaryFishResId) return;
    drop->item = {ItemId::COIN, GoldOf(ArgumentAt(arguments, kGold))};
    DropFishGold(*drop, false, 0);
}

void GameEffectDrop::OnDropInGame(ValueList arguments) {
    const auto items = ArgumentAt(arguments, 0).As<CommonItems>();
    // The test protects front() below, and only that first item is dropped.
    if (items.empty()) return;
    const auto point = ArgumentAt(arguments, 1).As<Vec2>();
    const int seatId = Game::seatId, itemId = items.front().itemId;
    const int64_t count = items.front().itemCount;

    if (itemId == ItemId::COIN) return GameEffect::inst->GoldPieNodelay(seatId, point, count, true, true, 0);
    if (itemId == ItemId::DIAMOND) return DropDiamond(seatId, count, point, true);
    // Each icon stands for one item and DropItem credits that one. The line after the loop credits
    // the rest without icons: for kMaxIcons + 5 items, the loop credits kMaxIcons and that line
    // the other 5.
    for (int i = 0; i < std::min<int64_t>(count, kMaxIcons); ++i)
        DropItem(seatId, itemId, 1, point + Vec2{Random::Range(-100.f, 100.f), Random::Range(-60.f, 30.f)}, true);
    if (count > kMaxIcons) CreditLocalSeat(seatId, kItemCredit, count - kMaxIcons, itemId);
}

// Handles the items that a catch and a laser hit treat alike and returns whether it took this one.
// Gold, torpedoes, laser cards and unknown items give false and are left to the caller.
bool GameEffectDrop::DropCommon(const CatchSuccessMsg& drop) {
    const int itemId = drop.item.itemId, count = CountOf(drop.item);
    if (itemId == ItemId::NUMBER)
        DropNum(drop.seatId, drop.fishPos, drop.item.itemCount);
    else if (itemId == ItemId::DIAMOND)
        DropDiamond(drop.seatId, drop.item.itemCount, drop.fishPos, drop.isRecovery);
    else if (itemId == ItemId::MINI_GAME_CARD)
        EventCenter::Trigger(Events::DROP_MINI_CARD, drop.seatId, drop.fishPos, drop.fishId, drop.isRecovery);
    else if (itemId == ItemId::ARENA_SCORE)
        EventCenter::Trigger(Events::ARENA_SYNC_SCORE, drop.seatId, count);
    else if (itemId == ItemId::ARENA_BULLET)
        EventCenter::Trigger(Events::ARENA_SYNC_BULLET, drop.seatId, count);
    else if (IsProp(itemId))
        DropItem(drop.seatId, itemId, count, drop.fishPos, drop.isRecovery);
    else if (IsCrystal(itemId))
        DropCrystal(drop.seatId, itemId, count, drop.fishPos, drop.isRecovery);
    else
        return false;
    return true;
}

// Handles what DropCommon left of a catch. Listeners may keep the message until the boss ends and
// write their credit's id into it, so they get a shared copy instead of the caller's object, which
// the next item overwrites. The test for lasers comes before the one for the boss, so that its
// cards are not sent on as a boss drop.
void GameEffectDrop::DropFromCatch(const CatchSuccessMsg& drop, int boxId) {
    const int itemId = drop.item.itemId, count = CountOf(drop.item);
    if (itemId == ItemId::COIN)
        DropFishGold(drop, true, boxId);
    else if (IsTorpedo(itemId))
        DropItem(drop.seatId, itemId, count, drop.fishPos, drop.isRecovery);
    else if (!IsLaser(itemId))
        EventCenter::Trigger(Events::EVT_GAME_DROP_BOSS_BGN, std::make_shared<CatchSuccessMsg>(drop), boxId);
    else if (drop.fishResId != kLaserBossResId)
        DropLaser(drop.seatId, itemId, count, drop.fishPos, 0, false);
}

void GameEffectDrop::DropFishGold(const CatchSuccessMsg& drop, bool isPropertyChange, int boxId) {
    const auto fish = Config::GetFish(drop.fishResId);
    // The fish's row lists the gold effects to play; without a row nothing is shown or carried.
    if (!fish) return;
    DropGold(drop.seatId, drop.fishResId, drop.fishId, drop.fishPos, fish->moneyEffect, drop.item.itemCount,
             drop.weaponId, isPropertyChange, drop.isRecovery, boxId);
}

void GameEffectDrop::DropNum(int seatId, Vec2 fishPos, int64_t gold) {
    GameEffect::inst->GoldNum(seatId, fishPos, gold);
}

// Plays each gold effect the fish lists, all with the full sum, so at most one of them may bring
// the property change.
void GameEffectDrop::DropGold(int seatId, int fishResId, int fishId, Vec2 fishPos, const std::vector<int>& moneyEffect,
                              int64_t gold, int weaponId, bool isPropertyChange, bool isRecovery, int boxId) {
    GameEffect& effects = *GameEffect::inst;
    bool isOwed = isPropertyChange;
    for (const int code : moneyEffect) {
        if (code < GoldEffect::GOLD_FLY || code > GoldEffect::FLOAT_TURNTABLE) continue;
        // The change goes to the first playable code not below the last one listed. For GOLD_FLY
        // followed by a higher code, the second carries it; for GOLD_FLY listed twice, the first
        // does and the exchange leaves nothing for the second. An empty list never gets here, so
        // back() is valid.
        const bool carry = code >= moneyEffect.back() && std::exchange(isOwed, false);
        switch (code) {
            case GoldEffect::GOLD_FLY:
                effects.GoldFly(seatId, fishResId, fishPos, gold, weaponId, carry, isRecovery, boxId);
                break;
            case GoldEffect::GOLD_FLY_BIG: effects.GoldPie(seatId, fishPos, gold, carry, isRecovery, boxId); break;
            case GoldEffect::GOLD_SCROLL:
                effects.GoldScroll(seatId, fishPos, fishId, fishResId, gold, carry, isRecovery, boxId);
                break;
            case GoldEffect::GOLD_TURNTABLE:
                effects.GoldTurntable(seatId, fishPos, fishId, fishResId, gold, weaponId, carry, isRecovery, boxId);
                break;
            case GoldEffect::FLOAT_SCROLL:
                // The float effects take the box before carry, the others after it. Since int and
                // bool convert into each other, swapped arguments would still compile.
                effects.FloatScroll(seatId, fishId, fishResId, fishPos, gold, boxId, carry);
                break;
            case GoldEffect::FLOAT_TURNTABLE:
                effects.FloatTurntable(seatId, fishId, fishResId, fishPos, gold, boxId, carry);
                break;
        }
    }
}

void GameEffectDrop::DropDiamond(int seatId, int64_t count, Vec2 fishPos, bool isRecovery) {
    const auto flight = LoadFlight<GameEffectDiamondFly>(GetNode(), "diamond_fly", seatId, fishPos, isRecovery);
    if (!flight) return;
    flight->count = count;
    // The diamond flight is given the id of its credit, unlike the item and crystal flights.
    flight->evtId = CreditLocalSeat(seatId, kDiamondCredit, count, ItemId::kDiamond);
    PlayForLocalSeat(seatId, "drop_diamond");
}

void GameEffectDrop::DropItem(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery) {
    const auto flight = LoadFlight<GameEffectItemFly>(GetNode(), "item_fly", seatId, fishPos, isRecovery);
    if (!flight) return;
    flight->itemId = itemId;
    flight->itemCount = itemCount;
    // Only the local player gets the torpedo window; the flight itself is shown for any seat.
    if (seatId == Game::seatId && IsTorpedo(itemId)) UIPopup::Load("ui_activity_hunt_shark", "drop_torpedo", false);
    CreditLocalSeat(seatId, kItemCredit, itemCount, itemId);
    PlayForLocalSeat(seatId, "drop_item");
}

void GameEffectDrop::DropCrystal(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery) {
    const auto flight = LoadFlight<GameEffectCrystalFly>(GetNode(), "crystal_fly", seatId, fishPos, isRecovery);
    if (!flight) return;
    flight->itemId = itemId;
    flight->itemCount = itemCount;
    CreditLocalSeat(seatId, kItemCredit, itemCount, itemId);
    PlayForLocalSeat(seatId, "drop_crystal");
}

// The last two arguments have no effect: Play is told to add the property whatever the caller
// passes.
void GameEffectDrop::DropLaser(int seatId, int itemId, int itemCount, Vec2 fishPos, int64_t, bool) {
    const auto cards = Load<GameEffectDropLaser>(GetNode(), "drop_laser");
    if (!cards) return;
    cards->Play(seatId, itemId, itemCount, fishPos, true);
    PlayForLocalSeat(seatId, "drop_crystal");
}

void GameEffectDropLaser::Describe(Class<GameEffectDropLaser>& c) {
    c.Field("wheel", &GameEffectDropLaser::wheel)
        .Field("animator", &GameEffectDropLaser::animator)
        .Field("icon", &GameEffectDropLaser::icon)
        .Field("item", &GameEffectDropLaser::item)
        .Method("Play", &GameEffectDropLaser::Play)
        .Method("DestroySelf", &GameEffectDropLaser::DestroySelf);
}

// Card 0 is the template itself, so Play has to set its picture, place and scale before the first
// copy; the clones start from them.
Ref<Node> GameEffectDropLaser::Copy(int i) const { return i == 0 ? item : item->Clone(GetNode()); }

void GameEffectDropLaser::Play(int seatId, int itemId, int count, Vec2 fishPosUI, bool isAddProperty) {
    if (!IsLaser(itemId)) return DestroySelf();
    // The cards fly under this node, so it must outlive them. Of ten cards the last reaches the
    // seat after 1.35 + 1.5 + 0.1 + 0.3 = 3.25 seconds; that time grows with kMaxIcons, so check
    // this delay when raising it.
    Destroy(GetNode(), 4);
    // The credit covers the full count although the cards are capped below. A count of 0 or less
    // brings neither credit nor cards, only the wheel.
    if (isAddProperty && count > 0) CreditLocalSeat(seatId, kItemCredit, count, itemId);

    const int relativeSeat = Position::GetRelativeSeat(seatId);
    // The icons are numbered from 1, so LASER1 shows icon_laser_fall_1.
    icon->sprite = Asset::LoadSprite(kIconAtlas, Format("icon_laser_fall_{0}", itemId - ItemId::LASER1 + 1));
    wheel->SetLocalPosition(Position::GetSwingPositionUI(relativeSeat));
    animator->Play("ui_turntable_anim");

    item->Child(0)->At("icon_laser")->Get<Image>()->sprite = icon->sprite;
    // The card stays hidden through its delay until CardFlight shows it, and then grows from
    // nothing at the fish.
    item->SetActive(false);
    item->SetLocalPosition(fishPosUI);
    item->SetLocalScale({});
    const int cards = std::min(count, kMaxIcons);
    for (int i = 0; i < cards; ++i)
        RunAction(Copy(i), CardFlight(i, cards, fishPosUI, Position::GetSeatPositionUI(relativeSeat)));
}

}  // namespace Fish
