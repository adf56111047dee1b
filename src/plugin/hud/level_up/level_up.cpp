/*
 * Shows the reward popup for each new level, one at a time. LevelUpView queues every EVT_LEVEL_UP
 * and keeps the entry on screen at the front of the queue. LevelUp::Init fills the popup and
 * registers three pending credits, whose ids OnBtnGet later fires through EVENT_ADD_PROPERTY, so
 * Init has to come first. The press also triggers EVT_HIDE_LEVEL_UP, on which the view drops the
 * front entry and opens the next.
 */
#include "plugin/hud/level_up/level_up.h"

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/position.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr float kCreditSeconds = 10;
constexpr int kDiamondItem = 102, kLockItem = 3101, kFreezeItem = 3102;
constexpr float kPropertyRaise = 100, kFlightScale = 0.1f;

// An item missing from the reward counts as 0, and the lookup does not insert it.
int CountOf(const ItemCounts& items, int itemId) {
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second;
}

/// Flies the row to a point of the table's UI, which is the popup's own space.
void Fly(const Ref<Node>& popup, const Ref<Node>& row, Vec2 to, float seconds) {
    // MoveTo works in the space of the row's parent, so the offset of each node from that parent
    // up to the popup is taken off. With a parent at (100, 50) inside a node at (0, -20), the
    // target (500, 300) becomes (400, 270). Only positions are undone, so these nodes must not be
    // scaled or rotated.
    for (Ref<Node> node = row->Parent(); node && node != popup; node = node->Parent()) to -= node->LocalPosition().xy();
    RunAction(row, GAction::Spawn(GAction::MoveTo(seconds, {to.x, to.y, 0})->Ease(EaseType::QuadOut),
                                  GAction::ScaleTo(seconds, kFlightScale, kFlightScale, 1)->Ease(EaseType::QuadOut)));
}

}  // namespace

void LevelUp::Describe(Class<LevelUp>& c) {
    c.Field("anim", &LevelUp::anim)
        .Field("textLevel", &LevelUp::textLevel)
        .Field("count1", &LevelUp::count1)
        .Field("count2", &LevelUp::count2)
        .Field("count3", &LevelUp::count3)
        .Field("icon1", &LevelUp::icon1)
        .Field("icon2", &LevelUp::icon2)
        .Field("icon3", &LevelUp::icon3)
        .OptionalField("recoveryTime", &LevelUp::recoveryTime)
        .RuntimeField("gainDiamond", &LevelUp::gainDiamond)
        .RuntimeField("evtId1", &LevelUp::evtId1)
        .RuntimeField("evtId2", &LevelUp::evtId2)
        .RuntimeField("evtId3", &LevelUp::evtId3)
        .Method("Init", &LevelUp::Init)
        .Method("OnBtnGet", &LevelUp::OnBtnGet);
}

// The second argument, the gold, goes unused: the popup neither shows nor credits it.
void LevelUp::Init(int level, int, int diamonds, const ItemCounts& items) {
    gainDiamond = diamonds;
    gainItems.clear();
    for (const auto& [itemId, count] : items) gainItems[itemId] = count;
    const int locks = CountOf(items, kLockItem), freezes = CountOf(items, kFreezeItem);
    HandlerPlayerProperty& property = *HandlerPlayerProperty::inst();
    // Each registration returns the id by which OnBtnGet can bring that credit forward. A reward
    // without locks or freezes still registers them, with a count of 0.
    evtId1 = property.RegisterPropertyEvent(kCreditSeconds, diamonds, kDiamondItem);
    evtId2 = property.RegisterPropertyEvent(kCreditSeconds, locks, kLockItem);
    evtId3 = property.RegisterPropertyEvent(kCreditSeconds, freezes, kFreezeItem);
    textLevel->text = Format("{0}", level);
    count1->text = Format("{0}", diamonds);
    count2->text = Format("{0}", locks);
    count3->text = Format("{0}", freezes);
    icon1->sprite = Asset::LoadSprite("atlas_icon", "icon_diamond");
    icon2->sprite = Asset::LoadSprite("atlas_icon", "icon_lock");
    icon3->sprite = Asset::LoadSprite("atlas_icon", "icon_frozen");
    anim->Play("level_up_show");
    Audio::PlayEffect("level_up");
}

void LevelUp::OnBtnGet() {
    // A second press would trigger EVT_HIDE_LEVEL_UP again and so drop the next queued level-up
    // unseen.
    if (std::exchange(claimed_, true)) return;
    anim->Play("level_up_hide");
    // The removal waits for the length of the animator's current state, which leaves the hide
    // animation and the flying rows time to be seen.
    Destroy(GetNode(), anim->CurrentState().length);
    EventCenter::Trigger(Events::EVT_HIDE_LEVEL_UP);
    // Seat positions matter only at the table; in other scenes the rows stay where they are and
    // the reward is credited all the same.
    if (Global::currentScene == "game") {
        const int s = Position::GetRelativeSeat(Game::seatId);
        Fly(GetNode(), count1->GetNode()->Parent(), Position::GetPropertyPositionUI(s) + Vec2{0, kPropertyRaise},
            recoveryTime);
        Fly(GetNode(), count2->GetNode()->Parent(), Position::GetCannonPositionUI(s), recoveryTime);
        Fly(GetNode(), count3->GetNode()->Parent(), Position::GetCannonPositionUI(s), recoveryTime);
    }
    // Credits the three rewards now instead of after their 10 s.
    for (const int evtId : {evtId1, evtId2, evtId3}) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId);
}

void LevelUpView::Describe(Class<LevelUpView>&) {}

void LevelUpView::OnEnable() {
    EventCenter::Listen(Events::EVT_LEVEL_UP, {this, &LevelUpView::OnLevelUp});
    EventCenter::Listen(Events::EVT_HIDE_LEVEL_UP, {this, &LevelUpView::OnHideLevelUp});
}

void LevelUpView::OnDisable() {
    EventCenter::Ignore(Events::EVT_LEVEL_UP, {this, &LevelUpView::OnLevelUp});
    EventCenter::Ignore(Events::EVT_HIDE_LEVEL_UP, {this, &LevelUpView::OnHideLevelUp});
}

void LevelUpView::OnLevelUp(int level, int gold, int diamonds, ItemCounts items) {
    _list.push_back({level, gold, diamonds, std::move(items)});
    // A size of 1 means that nothing was on screen. Of three level-ups in a row the first opens
    // here, and the other two wait for OnHideLevelUp.
    if (_list.size() == 1) Open();
}

void LevelUpView::OnHideLevelUp() {
    // The hide event may come when this view has nothing queued, and pop_front on an empty deque
    // is undefined.
    if (_list.empty()) return;
    _list.pop_front();
    if (!_list.empty()) Open();
}

void LevelUpView::Open() {
    const LevelUpData& data = _list.front();
    if (const Ref<LevelUp> popup = Asset::LoadPrefab<LevelUp>(GetNode(), "ui_game", "level_up"))
        popup->Init(data.level, data.chip, data.dmd, data.items);
}

void RegisterLevelUp() { Register<LevelUp, LevelUpView>(); }

}  // namespace Fish
