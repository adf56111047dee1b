/*
 * Queues rewards and shows them as popup pages, opening the next from the queue only when none of
 * its pages is up. GameReward takes a reward in and loads a page, and the page fills one slot per
 * item. After its countdown or a press on the close button the page sends the items flying and
 * destroys itself. Its OnDestroy reports back to GameReward, which puts the items that did not fit
 * at the head of the queue and opens the next page. Each slot carries the id of a pending credit
 * and releases it when the slot is disabled.
 */
#include "plugin/lobby/reward/game_reward.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/application/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/position.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_common";
constexpr const char* kIconAtlas = "atlas_icon";
constexpr int kFewItems = 6;  // Below this the five-slot page does.
constexpr float kOwnCreditSeconds = 6;
constexpr float kIconScale = 0.8f;
constexpr float kFlightEndScale = 0.2f;
constexpr float kCloseButtonDelay = 1;
constexpr int64_t kForever = 999999;
constexpr int kHoursPerDay = 24;

// Timed items count hours.
constexpr int kFirstTimedItem = 3901, kLastTimedItem = 3999;
constexpr int kFuryItem = 3104;
constexpr int kMedalItem = 103;

constexpr float kGlowAfter = 1, kGlowEffectSeconds = 2, kGlowLightAfter = 0.5f;

// Kinds of item that have a voice line, as bits; the highest wins.
enum Kind { kDraw = 1, kCannon = 2, kWing = 4, kArtifact = 8 };

bool IsDraw(int id) { return (id >= ItemId::LASER1 && id <= 3110) || id == 3553; }

// Draw items are known by their id, so they count even without a row in the item table; the other
// kinds are read from the start of the icon's name and need the row.
int KindsOf(const MsgGiftItem& item) {
    int kinds = IsDraw(item._id) ? kDraw : 0;
    const Config::Row<Config::Item> row = Config::GetItem(item._id);
    if (!row) return kinds;
    if (row->icon.starts_with("icon_lihe")) kinds |= kWing;
    if (row->icon.starts_with("icon_sq")) kinds |= kArtifact;
    if (row->icon.starts_with("icon_paotai")) kinds |= kCannon;
    return kinds;
}

std::string BonusKey(int itemId) {
    if (itemId == 3555) return "string_shenqijubaopenshengxiao";
    if (itemId == ItemId::kAllPrivilege) return "string_zongjinbijiachengshengxiao";
    return "string_shenqichibangshengxiao";
}

}  // namespace

// Slots

void GameRewardItem::Describe(Class<GameRewardItem>& c) {
    c.Field("icon", &GameRewardItem::icon)
        .Field("num", &GameRewardItem::num)
        .OptionalField("lightCheng", &GameRewardItem::lightCheng)
        .OptionalField("lightZi", &GameRewardItem::lightZi)
        .RuntimeField("count", &GameRewardItem::count)
        .RuntimeField("evtId", &GameRewardItem::evtId);
}

void GameRewardItem::SetItemData(const MsgGiftItem& item) {
    count = item._count;
    num->text = Utils::AbbrWan(count);
    // Whole days are shown, rounded down: 72 hours read as 3 days and 30 hours as 1. From 999999
    // upwards the text says that the item lasts for good.
    if (item._id >= kFirstTimedItem && item._id <= kLastTimedItem) {
        num->text = count >= kForever ? Config::Str("永久") : Format(Config::Str("{0}天"), count / kHoursPerDay);
    }

    // OnDisable later sends evtId to release the amount. An item without a credit gets -1, one
    // that leaves the credit to the page has it registered here, and any other brings the id of a
    // credit made earlier.
    if (item._evtId == MsgGiftItem::kNoCredit) {
        evtId = -1;
    } else if (item._evtId == MsgGiftItem::kCreditByView) {
        evtId = HandlerPlayerProperty::inst()->RegisterPropertyEvent(kOwnCreditSeconds, count, item._id);
    } else {
        evtId = item._evtId;
    }

    std::string sprite;
    // Besides the sprite, each branch sets itemType, which FlyToSeat reads: gold and diamonds fly
    // to the player's balance, everything else to the cannon.
    if (item._id == ItemId::kGold) {
        sprite = "icon_gold5", itemType = ItemType::gold;
    } else if (item._id == ItemId::kDiamond) {
        sprite = "icon_diamond4", itemType = ItemType::diamond;
    } else if (item._id == kMedalItem) {
        sprite = "icon_medal", itemType = ItemType::medal;
    } else if (item._id == kFuryItem) {
        sprite = "icon_fury_none", itemType = ItemType::medal;
    } else if (const Config::Row<Config::Item> row = Config::GetItem(item._id)) {
        itemInfo = row;
        itemType = ItemType::item;
        // Falls back to the large icon's name when the atlas has no sprite under the normal one.
        sprite = Asset::LoadSprite(kIconAtlas, row->icon) ? row->icon : row->bigIcon;
        if (row->light_effect2 != 0) StartRoutine(Glow(row->light_effect2));
    }
    // An id that is neither listed above nor in the item table leaves the name empty, and the slot
    // keeps the picture it was loaded with.
    if (!sprite.empty()) icon->sprite = Asset::LoadSprite(kIconAtlas, sprite);
    icon->GetNode()->SetLocalScale({kIconScale, kIconScale, 1});
}

// The burst appears after 1 second and is removed 2 seconds later; the steady light comes on at
// 1.5 seconds, while the burst is still there. Only the values 1 and 2 have effects. The lights
// are optional fields, so a slot may lack them.
Routine GameRewardItem::Glow(int lightEffect) {
    co_await Seconds(kGlowAfter);
    const char* effect = lightEffect == 1 ? "reward_5_derive_cheng" : lightEffect == 2 ? "reward_5_derive_zi" : nullptr;
    if (effect) {
        if (const Ref<Node> shine = Asset::LoadPrefab(icon->GetNode(), kBundle, effect))
            Destroy(shine, kGlowEffectSeconds);
    }
    co_await Seconds(kGlowLightAfter);
    if (lightEffect == 1 && lightCheng) lightCheng->SetActive(true);
    if (lightEffect == 2 && lightZi) lightZi->SetActive(true);
}

// Whenever the slot leaves the screen, its amount reaches the displayed balance.
void GameRewardItem::OnDisable() { EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, evtId); }

// The page

void GameRewardView::Describe(Class<GameRewardView>& c) {
    c.Base<WindowBase>()
        .Field("timeText", &GameRewardView::timeText)
        .Field("bg", &GameRewardView::bg)
        .Field("ani", &GameRewardView::ani)
        .Field("artifactImg", &GameRewardView::artifactImg)
        .Field("artifactAdd", &GameRewardView::artifactAdd)
        .Field("recoveryTime", &GameRewardView::recoveryTime)
        .RuntimeField("countTime", &GameRewardView::countTime)
        .Method("OnBtnClose", &GameRewardView::OnBtnClose);
}

// Has to run before OnStart, since an empty list makes the page leave at once and OnStart then
// must not begin the countdown.
void GameRewardView::ShowReward(std::vector<MsgGiftItem> msgGiftItems,
                                std::optional<MsgArtifactAddition> artifactAddition, bool isPlaySound) {
    const int total = static_cast<int>(msgGiftItems.size());
    // The items past the first page wait here until the page is gone: kPerPage + 3 items leave 3
    // for the page after it.
    if (total > GameReward::kPerPage)
        giftItemTmp.emplace(msgGiftItems.begin() + GameReward::kPerPage, msgGiftItems.end());
    if (total == 0) {
        Leave(recoveryTime);
    } else {
        const int shown = std::min(total, GameReward::kPerPage);
        // The animation is picked by the number of filled slots, three items playing "reward_3",
        // so the animator needs a state for each count that the page can show.
        ani->Play("reward_" + ToText(shown));
        int kinds = 0;
        for (int i = 0; i < shown; ++i) {
            // Slots are children of bg named from "1" upwards. A page prefab with fewer slots than
            // items ends in the error below.
            const Ref<Node> slot = bg->Find(ToText(i + 1));
            const Ref<GameRewardItem> item = slot ? slot->Get<GameRewardItem>() : nullptr;
            if (!item) throw Error(Format("the reward page has no slot {0}", i + 1));
            item->SetItemData(msgGiftItems[i]);
            itemList.push_back(item);
            kinds |= KindsOf(msgGiftItems[i]);
            // Kept as it was: the voice of the highest kind so far, once for each item.
            if (Game::isQvdAudioOpen && isPlaySound) PlayVoice(kinds);
        }
    }
    // An addition with a ratio of 0 counts as no bonus and hides the bonus picture.
    const bool bonus = artifactAddition && artifactAddition->ratio != 0;
    artifactImg->SetActive(bonus);
    if (bonus) artifactAdd->text = Config::StrFormat(BonusKey(artifactAddition->itemId), artifactAddition->ratio);
    Audio::PlayEffect("reward");
}

// Tests from the highest bit down and plays one voice at most: kinds of 5, a draw item and a wing,
// plays the wing's.
void GameRewardView::PlayVoice(int kinds) const {
    if (kinds & kArtifact) {
        Audio::PlayEffect("tessaly_activity_shenqi");
    } else if (kinds & kWing) {
        Audio::PlayEffect("tessaly_activity_chibang");
    } else if (kinds & kCannon) {
        Audio::PlayEffect("tessaly_activity_paotai");
    } else if (kinds & kDraw) {
        Audio::PlayEffect("tessaly_activity_draw");
    }
}

void GameRewardView::OnStart() {
    if (!leaving_) countDown_ = StartRoutine(CountDown());
}

// The number drops before it is shown. Starting from 5, the text reads 4, 3, 2, 1, with three
// waits of one second between them, and the page leaves as soon as 1 appears. Leave stops this
// very routine, so it has to stay the last step.
Routine GameRewardView::CountDown() {
    while (true) {
        --countTime;
        timeText->text = ToText(countTime);
        if (countTime <= 1) break;
        co_await Seconds(1);
    }
    Leave(recoveryTime);
}

void GameRewardView::OnBtnClose() { Leave(kCloseButtonDelay); }

// While its items fly away the popup takes no touch and leaves the back key, so that a press meant for the window
// beneath it is not lost.
void GameRewardView::Leave(float delay) {
    // The countdown and the close button both lead here, and the button may be pressed twice. Only
    // the first call goes through, so the items fly once and the first delay holds.
    if (std::exchange(leaving_, true)) return;
    StopAllRoutines();
    DelBackKey();
    for (const Ref<Graphic>& graphic : GetNode()->GetAllInChildren<Graphic>(Search::All))
        graphic->raycastTarget = false;
    FlyToSeat();
    Destroy(GetNode(), delay);
}

// In the lobby the items simply vanish with the page. Scenes other than the lobby and the game get
// an event instead of a flight.
void GameRewardView::FlyToSeat() {
    if (Global::currentScene == "lobby") return;
    if (Global::currentScene != "game") {
        EventCenter::Trigger(Events::MAGIC_RESULT_FINISH);
        return;
    }
    // A player who has left the table has no seat to fly to.
    if (!UI::canvas || Game::seatId < 1 || Game::seatId > kSeatCount) return;
    const int seat = Position::GetRelativeSeat(Game::seatId);
    for (const Ref<GameRewardItem>& item : itemList) {
        // The slot's first child does the flying, so a slot without children is passed over.
        if (!item || item->GetNode()->ChildCount() == 0) continue;
        const bool currency = item->itemType == ItemType::gold || item->itemType == ItemType::diamond;
        const Vec2 target = currency ? Position::GetPropertyPositionUI(seat) : Position::GetCannonPositionUI(seat);
        const Ref<Node> flyer = item->GetNode()->Child(0);
        // The target is a point on the canvas, while the move works in the space of the flyer's
        // parent, so it is converted through world space.
        const Vec3 local = flyer->Parent()->ToLocal(UI::canvas->ToWorld({target.x, target.y, 0}));
        RunAction(flyer, GAction::Spawn(GAction::MoveTo(recoveryTime, local)->Ease(EaseType::QuadOut),
                                        GAction::ScaleTo(recoveryTime, kFlightEndScale, kFlightEndScale, 1)));
    }
}

// Gives the leftover items to the caller and marks the page, so that OnPageGone does not treat the
// emptied list as the end of the reward. The items return to the queue through
// OnHandedOverPageGone.
std::optional<std::vector<MsgGiftItem>> GameRewardView::HandOver() {
    handedOver_ = true;
    return std::exchange(giftItemTmp, std::nullopt);
}

void GameRewardView::OnDestroy() { GameReward::Inst().OnPageGone(*this, handedOver_); }

// The entry

void GameReward::Describe(Class<GameReward>& c) {
    // The scripts reach the one instance through a pointer that owns nothing, since it lives as long as the program.
    c.StaticProperty(
         "Inst",
         +[] {
             static const std::shared_ptr<GameReward> shared(std::shared_ptr<GameReward>(), &Inst());
             return shared;
         })
        .Method("ShowReward", &GameReward::ShowReward)
        .Method("ShowRewardHorizontal", &GameReward::ShowRewardHorizontal);
}

GameReward& GameReward::Inst() {
    static GameReward inst;
    return inst;
}

void GameReward::ShowReward(std::vector<MsgGiftItem> items, std::optional<MsgArtifactAddition> artifactAddition,
                            bool isPlaySound) {
    Enqueue({false, std::move(items), artifactAddition, isPlaySound});
}

void GameReward::ShowRewardHorizontal(std::vector<MsgGiftItem> items,
                                      std::optional<MsgArtifactAddition> artifactAddition, bool isPlaySound) {
    Enqueue({true, std::move(items), artifactAddition, isPlaySound});
}

void GameReward::Enqueue(Reward reward) {
    if (reward.items.empty()) {
        Log::Error("rewards count err!");
        return;
    }
    // The comparison is not a plain equality because GoOnWith puts leftovers into the queue
    // without checking the limit, so the queue can be longer than kMostWaiting. The newest entry
    // takes the merge, which keeps the earlier rewards in order.
    if (waiting_.size() >= kMostWaiting) {
        Merge(waiting_.back(), std::move(reward));
    } else {
        waiting_.push_back(std::move(reward));
    }
    if (!shown_) OpenNext();
}

// Adds the lines of one reward to another that is still waiting. The result keeps the layout of
// the waiting one.
void GameReward::Merge(Reward& into, Reward from) {
    // All real credit ids fall into one class, 0, so two such lines of the same item can merge.
    // For example, 10 pieces under credit 7 and 20 under credit 9 become one line of 30 under
    // credit 7, with credit 9 joined to it. Lines without a credit, or with one made by the page,
    // merge only with their own sort, because one line can be credited in only one way.
    const auto creditClass = [](int evtId) {
        return evtId == MsgGiftItem::kNoCredit || evtId == MsgGiftItem::kCreditByView ? evtId : 0;
    };
    for (const MsgGiftItem& line : from.items) {
        const auto same = std::ranges::find_if(into.items, [&](const MsgGiftItem& kept) {
            return kept._id == line._id && creditClass(kept._evtId) == creditClass(line._evtId);
        });
        if (same != into.items.end()) {
            // The kept line shows the sum, and its credit pays the sum; a credit that cannot join runs out by itself.
            same->_count += line._count;
            if (line._evtId > 0) HandlerPlayerProperty::inst()->JoinCredits(same->_evtId, line._evtId);
        } else if (into.items.size() < kMostWaitingLines) {
            into.items.push_back(line);
        } else {
            // Unseen, as when a page cannot load: a line's own credit runs out by itself, and one that a page would
            // have credited is credited now.
            if (line._evtId == MsgGiftItem::kCreditByView)
                HandlerPlayerProperty::inst()->AddProperty(line._count, line._id);
            // Logged for the first unseen line only; OpenNext reports the total and resets it once
            // the queue is empty.
            if (unseen_++ == 0) Log::Warning("The reward popup is full: further rewards reach the counters unseen.");
        }
    }
    // The waiting reward's own bonus wins, and the newcomer's is taken only where there was none.
    if (!into.artifactAddition) into.artifactAddition = from.artifactAddition;
    into.isPlaySound = into.isPlaySound || from.isPlaySound;
}

void GameReward::OpenNext() {
    // Open leaves shown_ unset when a page cannot load, and the loop then goes on to the next
    // reward, so one failed page does not hold up the queue.
    while (!waiting_.empty() && !shown_) {
        // Moved out and removed before Open runs, since pop_front destroys the entry.
        Reward next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(std::move(next));
    }
    if (waiting_.empty() && unseen_ > 0)
        Log::Warning("The reward popup credited {0} reward lines without showing them.", std::exchange(unseen_, 0));
}

void GameReward::Open(Reward reward) {
    // Five items still use the small page; six need the large one.
    const char* prefab = static_cast<int>(reward.items.size()) < kFewItems
                             ? (reward.horizontal ? "reward_5_horizontal_screen" : "reward_5")
                             : (reward.horizontal ? "reward_horizontal_screen" : "reward");
    // When the page cannot load, the lines' own credits run out by themselves.
    const Ref<GameRewardView> view = UIPopup::Load<GameRewardView>(kBundle, prefab, false);
    if (!view) return;
    // Set before the page is filled, so that a reward arriving in the meantime waits in the queue
    // instead of opening a second page.
    shown_ = view;
    view->ShowReward(std::move(reward.items), reward.artifactAddition, reward.isPlaySound);
}

void GameReward::GoOnWith(std::optional<std::vector<MsgGiftItem>> rest) {
    if (rest) {
        // The rest of the list goes before the rewards that came after it, without the bonus line.
        waiting_.push_front({false, std::move(*rest), std::nullopt, true});
    } else {
        // Triggered only when nothing is left over, so listeners do not hear of an end between two
        // pages of the same reward.
        EventCenter::Trigger(Events::LOTTERY_REWARD_ANI_FINISH);
    }
}

void GameReward::OnHandedOverPageGone(std::optional<std::vector<MsgGiftItem>> rest) {
    GoOnWith(std::move(rest));
    // Another page may already be up, and it will open the next one when it goes. While the
    // program quits, no new popup is loaded.
    if (shown_ || Application::IsQuitting()) return;
    OpenNext();
}

void GameReward::OnPageGone(const GameRewardView& page, bool handedOver) {
    // The leftovers are queued before OpenNext below, so the rest of a long reward is what opens
    // next. A handed-over page skips this, as its leftovers are with whoever took them.
    if (!handedOver) GoOnWith(page.giftItemTmp);
    // A page that a feature loaded itself may go while another shows; the rewards then wait for that one.
    if (shown_ && !(shown_ == &page)) return;
    shown_ = nullptr;
    if (Application::IsQuitting()) return;
    OpenNext();
}

void RegisterReward() {
    RegisterEnum<ItemType>({{"gold", ItemType::gold},
                            {"diamond", ItemType::diamond},
                            {"medal", ItemType::medal},
                            {"item", ItemType::item}});
    Register<GameReward, GameRewardView, GameRewardItem>();
}

}  // namespace Fish
