/*
 * Delays the show and the credit of eggs and fragments won from a boss until EVT_BOSS_END names
 * the same fish. The egg and fragment drop components store the message of the begin event by fish
 * id, with the id of its credit, and take it out at the end to send that id and launch the pieces.
 * GameEffectFragment does the same for a single fish, but its creator supplies the data and the
 * credit's id. Landed eggs are also counted, which may bring up a hint that lasts until the egg
 * button is pressed.
 */
#include "plugin/effects/drops/egg_drops.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/events/battle_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/hall.h"
#include "plugin/core/ui/position.h"
#include "plugin/effects/drops/game_effect_drop.h"
#include "plugin/effects/effect_context.h"
#include "plugin/effects/effect_parts.h"
#include "plugin/effects/payout/game_effect_settle_box.h"

namespace Fish {
namespace {

using namespace Effects;

constexpr float kRoundCredit = 60;
// Both ends of each range belong to it, so 3732 is still an egg and 3733 is not.
constexpr int kFirstEgg = 3726, kLastEgg = 3732;
constexpr int kFirstFragment = 3578, kLastFragment = 3581;
constexpr int kHintedEggs = 10;
constexpr const char* kHatchBundle = "ui_hatch";
constexpr const char* kActivity = "egg_collect";

bool IsEgg(int itemId) { return itemId >= kFirstEgg && itemId <= kLastEgg; }
bool IsFragment(int itemId) { return itemId >= kFirstFragment && itemId <= kLastFragment; }

/// A distance in [min, max), to either side.
float EitherWay(int min, int max) {
    const auto distance = static_cast<float>(Random::Range(min, max));
    // The sign is drawn apart from the distance, which keeps the middle free: for 100 and 300 the
    // result lies in -299 to -100 or 100 to 299.
    return Random::Range(-1.f, 1.f) > 0 ? -distance : distance;
}

/// The artifact fragments' own icons; any other item shows the last of them.
std::string FragmentIcon(int itemId) {
    // The ids here repeat the range of kFirstFragment to kLastFragment, and 3581 is served by the
    // default. A wider range needs new cases, or the added items show the last icon.
    switch (itemId) {
        case 3578: return "icon_fragment_ali";
        case 3579: return "icon_fragment_nezha";
        case 3580: return "icon_fragment_bajie";
        default: return "icon_fragment_wukong";
    }
}

/// One fish's fragments may be of any item: one that is no artifact fragment shows its icon of the item table.
std::string ItemFragmentIcon(int itemId) {
    // Without the range test, the default of FragmentIcon would give unrelated items an artifact's
    // icon.
    return itemId >= kFirstFragment && itemId <= kLastFragment ? FragmentIcon(itemId) : Config::GetItemIcon(itemId);
}

Vec2 SeatOf(int seatId) { return Position::GetSeatPositionUI(Position::GetRelativeSeat(seatId)); }

/// Where the local seat's items go: the place of the node that holds the component.
Vec2 Destination(const Component& component, int seatId) {
    // Other seats have no button on this screen, so their items go to the seat itself. The local
    // position below counts from the parent's parent, which is also where both OnBossEnd methods
    // load their pieces.
    if (seatId != Game::seatId) return SeatOf(seatId);
    return component.GetNode()->Parent()->LocalPosition().xy();
}

// Piece i waits 0.3 + 0.05 * i seconds, bursts out for 0.5, rests for 1.5 and dives for 0.5: piece
// 4 sets off at 0.5 and arrives at 3.0. If the image or the sprite is missing, the prefab's own
// picture flies instead.
void FlyFragment(const Ref<Node>& parent, const std::string& icon, int index, Vec2 target) {
    const Ref<Node> piece = Load(parent, "drop_fragment_item");
    if (!piece) return;
    if (const Ref<Image> image = piece->GetInChildren<Image>())
        if (auto sprite = Asset::LoadSprite(kIconAtlas, icon)) image->sprite = std::move(sprite);
    piece->SetLocalScale({});
    // Separate signs for x and y spread the pieces over all four quarters, at least 50 across and
    // 30 up or down from the middle.
    const float signX = Random::Range(-1.f, 1.f) > 0 ? -1.f : 1.f;
    const float signY = Random::Range(-1.f, 1.f) > 0 ? -1.f : 1.f;
    const Vec2 burst{signX * static_cast<float>(Random::Range(50, 400)),
                     signY * static_cast<float>(Random::Range(30, 200))};
    RunAction(piece, GAction::Sequence(GAction::DelayTime(0.05f * index + 0.3f),
                                       GAction::Spawn(GAction::MoveTo(0.5f, Vec3(burst, 0))->Ease(EaseType::CubicOut),
                                                      GAction::Sequence(Zoom(0.4f, 1.5f), Zoom(0.1f, 1.3f))),
                                       GAction::DelayTime(1.5f),
                                       GAction::Spawn(GAction::MoveTo(0.5f, Vec3(target, 0))->Ease(EaseType::CubicIn),
                                                      Zoom(0.5f, 0)->Ease(EaseType::CubicIn)),
                                       GAction::RemoveSelf()));
}

}  // namespace

// Eggs.

void GameEffectEggDrop::Describe(Class<GameEffectEggDrop>& c) {
    // The two optional nodes may be absent from a prefab, so they are tested before each use.
    c.Field("intervalTime", &GameEffectEggDrop::intervalTime)
        .OptionalField("dotClient", &GameEffectEggDrop::dotClient)
        .OptionalField("button", &GameEffectEggDrop::button)
        .Method("OnBtnEgg", &GameEffectEggDrop::OnBtnEgg);
}

void GameEffectEggDrop::OnEnable() {
    EventCenter::Listen(Events::EVT_GAME_DROP_BOSS_BGN, {this, &GameEffectEggDrop::OnDropBegin});
    EventCenter::Listen(Events::EVT_BOSS_END, {this, &GameEffectEggDrop::OnBossEnd});
    EventCenter::Listen(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &GameEffectEggDrop::ShowButton});
    // An activity update sent before this component listened would be missed, so the button's
    // state is also set once here.
    ShowButton();
}

void GameEffectEggDrop::OnDisable() {
    // Each Ignore repeats the event and handler of a Listen in OnEnable; a listener added there
    // needs its partner here.
    EventCenter::Ignore(Events::EVT_GAME_DROP_BOSS_BGN, {this, &GameEffectEggDrop::OnDropBegin});
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &GameEffectEggDrop::OnBossEnd});
    EventCenter::Ignore(Events::EVT_NEW_ACTIVITY_UPDATE, {this, &GameEffectEggDrop::ShowButton});
}

void GameEffectEggDrop::ShowButton() {
    if (button) button->SetActive(Hall::HasActivity(kActivity));
}

void GameEffectEggDrop::OnDropBegin(const std::shared_ptr<CatchSuccessMsg>& drop, int box) {
    if (!Game::playing || !drop) return;
    boxId = 0;
    // Only the first egg drop of a fish is kept while it waits; a repeat would otherwise take a
    // second credit.
    if (dic.contains(drop->fishId) || !IsEgg(drop->item.itemId)) return;
    isMe = drop->seatId == Game::seatId;
    Log::Debug("Egg drop begins: fish {0}, item {1} x {2}, seat {3}", drop->fishId, drop->item.itemId,
               drop->item.itemCount, drop->seatId);
    // Drops of other seats are stored as well, but only for the show: they take no credit here.
    if (isMe) {
        boxId = box;
        drop->evtId = CreditLocalSeat(drop->seatId, kRoundCredit, drop->item.itemCount, drop->item.itemId);
    }
    dic[drop->fishId] = drop;
}

void GameEffectEggDrop::OnBossEnd(int fishId, int) {
    // Taking the entry out first means a repeated end event for this fish finds nothing and cannot
    // credit twice.
    const auto waiting = dic.extract(fishId);
    if (!waiting) return;
    const CatchSuccessMsg& drop = *waiting.mapped();
    Log::Debug("Egg drop ends: fish {0}", fishId);
    // The stored drop's own seat decides here, because isMe follows the latest egg drop, which may
    // be of another fish.
    if (drop.seatId == Game::seatId) {
        if (dotClient) dotClient->SetActive(true);
        EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, drop.evtId);
    }
    const Vec2 target = Destination(*this, drop.seatId);
    const std::string name = EffectContext::inst.eggDropTemplate(drop.item.itemId);
    const Ref<Node> holder = GetNode()->Parent()->Parent();
    const int64_t count = std::max<int64_t>(drop.item.itemCount, 0);
    // With 35 eggs, 20 fly: the first to land counts 16 and the other 19 count one each, which
    // makes 35 again. A negative count has become 0 above and flies nothing.
    const int flown = static_cast<int>(std::min<int64_t>(count, kMaxEggs));
    if (count > flown) Log::Debug("Egg drop: {0} eggs, {1} of them fly", count, flown);
    for (int i = 0; i < flown; ++i) {
        const Ref<Node> egg = Asset::LoadPrefab(holder, kHatchBundle, name);
        if (!egg) return;
        egg->SetLocalScale({});
        // With y at 0 the eggs come to rest on one line, to the left and right of the middle.
        const Vec2 landing{EitherWay(100, 300), 0};
        if (isMe) Audio::PlayEffect("activity_hatch_drop_egg");
        // The first egg to land counts those that do not fly.
        const int counted = i == 0 ? static_cast<int>(count - flown) + 1 : 1;
        // Egg i lands 4 + 0.05 * i seconds after the start, so the last of 20 lands at 4.95.
        // OnLanded is called before RemoveSelf, which takes away the node that runs this sequence.
        RunAction(egg, GAction::Sequence(
                           GAction::DelayTime(0.05f * i),
                           GAction::Spawn(GAction::MoveTo(0.5f, Vec3(landing, 0))->Ease(EaseType::CubicOut),
                                          GAction::Sequence(Zoom(0.4f, 1.1f), Zoom(0.1f, 1))),
                           GAction::DelayTime(2.5f),
                           GAction::Spawn(GAction::MoveTo(1, Vec3(target, 0))->Ease(EaseType::CubicIn),
                                          Zoom(1, 0)->Ease(EaseType::CubicIn)),
                           GAction::CallFunc({this, [this, counted] { OnLanded(counted); }}), GAction::RemoveSelf()));
    }
}

void GameEffectEggDrop::OnLanded(int eggs) {
    if (!isMe) return;
    const int total = EffectContext::inst.countEggDrops(eggs);
    // The hint appears while the returned total is at most 10, and testing guide keeps it to one
    // copy at a time.
    if (total <= kHintedEggs && !guide) guide = Asset::LoadPrefab(GetNode(), kHatchBundle, "hatch_yindao_click");
    GameEffectSettleBox::GetSettleBox(boxId, 0);
}

void GameEffectEggDrop::OnBtnEgg() {
    // Emptying guide along with the node lets OnLanded load the hint again later.
    Destroy(std::exchange(guide, {}));
    EffectContext::inst.openHatch();
    if (dotClient) dotClient->SetActive(false);
}

// Fragments of the local seat.

void GameEffectFragmentDrop::Describe(Class<GameEffectFragmentDrop>& c) {
    c.Field("intervalTime", &GameEffectFragmentDrop::intervalTime)
        .Method("DestroySelf", &GameEffectFragmentDrop::DestroySelf);
}

void GameEffectFragmentDrop::OnEnable() {
    EventCenter::Listen(Events::EVT_GAME_DROP_BOSS_BGN, {this, &GameEffectFragmentDrop::OnDropBegin});
    EventCenter::Listen(Events::EVT_BOSS_END, {this, &GameEffectFragmentDrop::OnBossEnd});
}

void GameEffectFragmentDrop::OnDisable() {
    EventCenter::Ignore(Events::EVT_GAME_DROP_BOSS_BGN, {this, &GameEffectFragmentDrop::OnDropBegin});
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &GameEffectFragmentDrop::OnBossEnd});
}

void GameEffectFragmentDrop::OnDropBegin(const std::shared_ptr<CatchSuccessMsg>& drop, int) {
    if (!drop || dic.contains(drop->fishId)) return;
    // Unlike the eggs, fragments of other seats are not even stored, so this component shows
    // nothing for them.
    if (drop->seatId != Game::seatId || !IsFragment(drop->item.itemId)) return;
    drop->evtId = CreditLocalSeat(drop->seatId, kRoundCredit, drop->item.itemCount, drop->item.itemId);
    dic[drop->fishId] = drop;
    Log::Debug("Fragment drop begins: fish {0}, item {1}", drop->fishId, drop->item.itemId);
}

void GameEffectFragmentDrop::OnBossEnd(int fishId, int) {
    const auto waiting = dic.extract(fishId);
    if (!waiting) return;
    const CatchSuccessMsg& drop = *waiting.mapped();
    if (drop.seatId == Game::seatId) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, drop.evtId);
    const Vec2 target = Destination(*this, drop.seatId);
    // The clamp works on 64 bits before the cast, so a huge count cannot wrap and a negative one
    // gives 0. The credit taken in OnDropBegin covers the full count, however few pieces fly.
    const int flown = static_cast<int>(std::clamp<int64_t>(drop.item.itemCount, 0, kMaxIcons));
    const std::string icon = FragmentIcon(drop.item.itemId);
    for (int i = 0; i < flown; ++i) FlyFragment(GetNode()->Parent()->Parent(), icon, i, target);
    Log::Debug("Fragment drop ends: fish {0}", fishId);
}

void GameEffectFragmentDrop::DestroySelf() { Destroy(GetNode()); }

// One fish's fragments.

void GameEffectFragment::Describe(Class<GameEffectFragment>& c) {
    c.Field("item", &GameEffectFragment::item)
        .RuntimeField("fishId", &GameEffectFragment::fishId)
        .RuntimeField("itemId", &GameEffectFragment::itemId)
        .RuntimeField("seatId", &GameEffectFragment::seatId)
        .RuntimeField("itemCount", &GameEffectFragment::itemCount)
        .RuntimeField("evtId", &GameEffectFragment::evtId)
        .RuntimeField("fishPos", &GameEffectFragment::fishPos)
        .Method("PlayFinalEffect", &GameEffectFragment::PlayFinalEffect)
        .Method("DropEffect", &GameEffectFragment::DropEffect)
        .Method("OnEventBossBossRound", &GameEffectFragment::OnEventBossBossRound)
        .Method("InitItem", &GameEffectFragment::InitItem)
        .Method("DestroySelf", &GameEffectFragment::DestroySelf);
}

void GameEffectFragment::OnEnable() {
    EventCenter::Listen(Events::EVT_BOSS_END, {this, &GameEffectFragment::OnBossEnd});
}

void GameEffectFragment::OnDisable() {
    EventCenter::Ignore(Events::EVT_BOSS_END, {this, &GameEffectFragment::OnBossEnd});
}

void GameEffectFragment::OnBossEnd(int bossFishId, int) {
    if (bossFishId != fishId) return;
    // Nothing in this class takes a credit, so evtId has to be filled in by the creator before the
    // fish's show ends.
    if (seatId == Game::seatId) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
    Drop();
}

// Here the pieces are loaded under this node itself and go to the seat even for the local player,
// not to a button as in Destination.
void GameEffectFragment::Drop() {
    const Vec2 target = SeatOf(seatId);
    const std::string icon = ItemFragmentIcon(itemId);
    for (int i = 0; i < std::clamp(itemCount, 0, kMaxIcons); ++i) FlyFragment(GetNode(), icon, i, target);
}

// This and the two methods below play the flight alone; only OnBossEnd sends the credit.
void GameEffectFragment::PlayFinalEffect() { Drop(); }

void GameEffectFragment::DropEffect() { Drop(); }

void GameEffectFragment::OnEventBossBossRound(int bossFishId) {
    if (bossFishId == fishId) Drop();
}

Ref<Node> GameEffectFragment::Copy(int index) {
    if (!item) return {};
    // Index 0 hands out the template itself and higher ones hand out clones, so Copy(0) to Copy(2)
    // give three nodes with only two cloned.
    return index == 0 ? item : item->Clone(GetNode());
}

// Shows one piece that grows at this node's origin, waits its turn and shrinks on its way to the
// seat. Piece 3 sets off after 0.1 + 0.45 + 0.2 + 0.6 = 1.35 seconds.
void GameEffectFragment::InitItem(int index) {
    const Ref<Node> piece = Load(GetNode(), "drop_fragment_item");
    if (!piece) return;
    if (const Ref<Image> image = piece->GetInChildren<Image>())
        if (auto sprite = Asset::LoadSprite(kIconAtlas, ItemFragmentIcon(itemId))) image->sprite = std::move(sprite);
    piece->SetLocalPosition({});
    piece->SetActive(false);
    piece->SetLocalScale({});
    const Vec2 target = SeatOf(seatId);
    // The piece starts at the origin, so the target's length is the distance to fly, and the speed
    // is 750 units a second for every seat: 1500 units take 2 seconds.
    const float seconds = target.Length() / 750;
    RunAction(piece, GAction::Sequence(GAction::DelayTime(0.1f), GAction::Show(), Zoom(0.45f, 1.1f), Zoom(0.2f, 1),
                                       GAction::DelayTime(0.2f * index),
                                       GAction::Spawn(GAction::MoveTo(seconds, Vec3(target, 0)), Zoom(seconds, 0)),
                                       GAction::RemoveSelf()));
    // The sound runs as an action of its own beside the flight. It comes at 0.5 seconds, while the
    // piece still grows and well before RemoveSelf, which is 0.75 seconds away at the earliest.
    RunAction(piece, GAction::Sequence(GAction::DelayTime(0.5f),
                                       GAction::CallFunc({kNoOwner, [] { Audio::PlayEffect("drop_item"); }})));
}

void GameEffectFragment::DestroySelf() { Destroy(GetNode()); }

}  // namespace Fish
