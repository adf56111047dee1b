/*
 * Runs the magic box window and the lobby button that opens it. A press on the button asks for the
 * box's state, the replies arrive as events, and the prize list makes the button load the window
 * and fill it through InitMaigc. A draw goes from OnBtnSlot to the server, then from
 * GetMagicSlotResultSuccess through the Draw animation to ShowSlotResultFunc, which shows the
 * reward and asks for fresh state. The steps share the records in AllMagicData, while
 * canSlotBtnUse blocks further presses and drawHold_ keeps the balances back until the prize is
 * shown.
 */
#include "plugin/activities/gifts/magic_box/activity_magic_box.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/activities/gifts/magic_box/all_magic_data.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/actions/g_action.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/audio/audio.h"
#include "plugin/core/events/gift_events.h"
#include "plugin/core/events/player_events.h"
#include "plugin/core/lobby_context.h"
#include "plugin/core/res/res.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/sorting_node.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/items.h"
#include "plugin/net/requests/gift_requests.h"

namespace Fish {
namespace {

constexpr const char* kBundle = "ui_activity_magic_box";
// The digit 1 belongs to the prefix, so "item:13554" leaves the id 3554.
constexpr std::string_view kItemPrefix = "item:1";
constexpr int kFirstWing = 3901;
constexpr int kLastWing = 3910;
// Ids up to kLastWing have a picture in the wing atlas; ids up to this one have their count shown
// in days.
constexpr int kLastWingId = 3999;
constexpr int kHoursPerDay = 24;
constexpr int kFuryItem = 3104;
constexpr int kFirstLargeItem = 3111;
constexpr float kFlashSeconds = 0.12f;
constexpr float kSparkSeconds = 0.3f;
// One wait follows each splash on the won slot: five of 0.14 s and a last one of 0.2 s, 0.9 s in
// all.
constexpr std::array<float, 6> kSplashWaits{0.14f, 0.14f, 0.14f, 0.14f, 0.14f, 0.2f};
constexpr float kShopRetrySeconds = 0.5f;
constexpr std::array<const char*, 3> kSpecialNames{"item:13554", "item:13555", "item:13556"};
constexpr float kRuleMaskAlpha = 0.97f;

// Does nothing for a null reference, so callers can pass optional scene nodes unchecked.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

/// The first text on or below a node: a button's label, a badge's number.
Ref<Text> TextIn(const Ref<Node>& node) { return node ? node->GetInChildren<Text>(Search::All) : Ref<Text>(); }

// Empty for a name without the prefix, which InitMagicItem then draws as diamonds or gold, and for
// a remainder that is not a number.
std::optional<int> ClientId(const std::string& name) {
    if (!name.starts_with(kItemPrefix)) return std::nullopt;
    return TryParseInt(std::string_view(name).substr(kItemPrefix.size()));
}

// Null until the first state reply. The pointer belongs to the stored record, so it must not be
// kept across a wait, where a new reply can replace that record.
const MsgMagicBoxInfo* Info() { return AllMagicData::inst()->msgMagicBoxInfo.get(); }

bool IsUsed(const MsgMagicBoxInfo& info, int position) {
    return info.usedPositions && std::ranges::count(*info.usedPositions, position) > 0;
}

}  // namespace

void MagicItem::Describe(Class<MagicItem>& c) {
    c.Field("_pointer", &MagicItem::_pointer)
        .Field("img_item", &MagicItem::img_item)
        .Field("img_light", &MagicItem::img_light)
        .Field("mask", &MagicItem::mask)
        .Field("countText", &MagicItem::countText)
        .Field("objEffect", &MagicItem::objEffect)
        .Field("effectLizhi", &MagicItem::effectLizhi);
}

// The range 3901 to 3999 is counted in hours and shown in whole days: 72 gives 3, and 30 gives 1
// because the division drops the rest. A single piece of anything else shows no number.
std::string MagicItem::GetCount(const std::string& name, int count) {
    const int id = Config::GetItemId(name);
    if (id == ItemId::kGold || id == ItemId::kDiamond) return Utils::AbbrWan(count);
    if (id >= kFirstWing && id <= kLastWingId) return Format(Config::Str("{0}天"), count / kHoursPerDay);
    return count == 1 ? std::string() : std::to_string(count);
}

// Fills one slot from its prize entry. The special positions get no sprite or count here, because
// SetSpecial switches ready-made nodes for them; their tips and mask are still set below.
void MagicItem::InitMagicItem(const rewardItem& entry, bool used) {
    const std::string& name = entry.reward.name;
    const Config::Row<Config::Item> item = Utils::GetItem(name);
    // An item without a config row keeps its former picture and tip, but the mask must still
    // follow the state.
    if (!item) return SetMask(used);
    std::string title = Config::Str(item->itemName);
    // The config text marks line breaks with "|".
    std::string desc = Replace(Config::Str(item->itemDesc), "|", "\n");
    const bool special = entry.pos == ActivityMagicBox::kSpecialFirst || entry.pos == ActivityMagicBox::kSpecialSecond;
    if (!special && img_item) {
        Vec2 size = chipSize;
        std::shared_ptr<Sprite> sprite;
        if (const std::optional<int> id = ClientId(name)) {
            // Id 3905 takes wing_3905 at 90 by 50. Id 3950 falls to the other branch and takes its
            // config icon at 70 by 70, although GetCount shows both in days.
            if (*id >= kFirstWing && *id <= kLastWing) {
                size = wingSize;
                sprite = Asset::LoadSprite("atlas_wing", Format("wing_{0}", *id));
            } else {
                // Ids below 3111 are drawn at 60 by 60, the others at 70 by 70. The fury item
                // replaces both the icon and the title of its row.
                size = *id < kFirstLargeItem ? itemSize : normalSize;
                sprite = Asset::LoadSprite("atlas_icon", *id == kFuryItem ? "icon_fury_none" : item->icon);
                if (*id == kFuryItem) title = Config::Str("string_kuangbao");
            }
        } else {
            const bool diamonds = Config::GetItemId(name) == ItemId::kDiamond;
            sprite = Asset::LoadSprite("atlas_icon", diamonds ? "icon_diamond2" : "icon_gold2");
        }
        img_item->GetNode()->SetSize(size);
        img_item->sprite = sprite;
        // A sprite that did not load hides the image instead of leaving an empty one on the slot.
        img_item->GetNode()->SetActive(sprite != nullptr);
        if (countText) countText->text = GetCount(name, entry.reward.count);
    }
    // The light is looked up under the parent, as a sibling named for instance img_light_pos15,
    // while the two other nodes are children of this slot.
    if (special && used) {
        const Ref<Node> parent = GetNode()->Parent();
        SetActive(parent ? parent->Find(Format("img_light_pos{0}", entry.pos)) : Ref<Node>(), false);
        SetActive(GetNode()->Find("maskShenqi"), true);
        SetActive(GetNode()->Find("shenqiParent"), false);
    }
    if (_pointer) {
        _pointer->title = title;
        _pointer->desc = desc;
    }
    SetMask(used);
}

void MagicItem::SetMask(bool won) { SetActive(mask, won); }

// The sparks go out by themselves, as a burst of particles would.
void MagicItem::ShowEffectFunc() {
    // The sparks last 0.3 s but Draw flashes a new slot every 0.12 s, so up to three slots sparkle
    // at once and leave a trail.
    SetActive(effectLizhi, true);
    if (effectLizhi) RunAction(effectLizhi, GAction::Sequence(GAction::DelayTime(kSparkSeconds), GAction::Hide()));
    // Switching off first gives the effect a fresh activation even if an earlier flash left it on.
    SetActive(objEffect, false);
    SetActive(objEffect, true);
}

// Used on the won slot, six times in a row. It drops the sparks that a random flash may have left
// there and starts the effect anew.
void MagicItem::ShowSplashFunc() {
    SetActive(effectLizhi, false);
    SetActive(objEffect, false);
    SetActive(objEffect, true);
}

void ActivityMagicBox::Describe(Class<ActivityMagicBox>& c) {
    c.Base<WindowBase>()
        .Field("items", &ActivityMagicBox::items)
        .Field("slotBtn", &ActivityMagicBox::slotBtn)
        .Field("img_time", &ActivityMagicBox::img_time)
        .Field("txt_frame", &ActivityMagicBox::txt_frame)
        .Field("slotAnim_mask", &ActivityMagicBox::slotAnim_mask)
        .Field("donghuangzhong_3554_pos1", &ActivityMagicBox::donghuangzhong_3554_pos1)
        .Field("jubaopen_3555_pos1", &ActivityMagicBox::jubaopen_3555_pos1)
        .Field("fantianyin_3556_pos1", &ActivityMagicBox::fantianyin_3556_pos1)
        .Field("donghuangzhong_lightEffect_pos1", &ActivityMagicBox::donghuangzhong_lightEffect_pos1)
        .Field("jubaopen_lightEffect_pos1", &ActivityMagicBox::jubaopen_lightEffect_pos1)
        .Field("fantianyin_lightEffect_pos1", &ActivityMagicBox::fantianyin_lightEffect_pos1)
        .Field("fantianyin_shandian_pos1", &ActivityMagicBox::fantianyin_shandian_pos1)
        .Field("donghuangzhong_3554_pos2", &ActivityMagicBox::donghuangzhong_3554_pos2)
        .Field("jubaopen_3555_pos2", &ActivityMagicBox::jubaopen_3555_pos2)
        .Field("fantianyin_3556_pos2", &ActivityMagicBox::fantianyin_3556_pos2)
        .Field("donghuangzhong_lightEffect_pos2", &ActivityMagicBox::donghuangzhong_lightEffect_pos2)
        .Field("jubaopen_lightEffect_pos2", &ActivityMagicBox::jubaopen_lightEffect_pos2)
        .Field("fantianyin_lightEffect_pos2", &ActivityMagicBox::fantianyin_lightEffect_pos2)
        .Field("fantianyin_shandian_pos2", &ActivityMagicBox::fantianyin_shandian_pos2)
        .Field("splashTime", &ActivityMagicBox::splashTime)
        .RuntimeField("totalSecond", &ActivityMagicBox::totalSecond)
        .RuntimeField("canSlotBtnUse", &ActivityMagicBox::canSlotBtnUse)
        .Method("InitMaigc", &ActivityMagicBox::InitMaigc)
        .Method("OnBtnSlot", &ActivityMagicBox::OnBtnSlot)
        .Method("OnBtnRuleOpen", &ActivityMagicBox::OnBtnRuleOpen)
        .Method("OnBtnClose", &ActivityMagicBox::OnBtnClose);
}

void ActivityMagicBox::OnEnable() {
    // Each special prize holds its artifact's own picture.
    for (const Ref<Node>& prize : {donghuangzhong_3554_pos1, jubaopen_3555_pos1, fantianyin_3556_pos1,
                                   donghuangzhong_3554_pos2, jubaopen_3555_pos2, fantianyin_3556_pos2}) {
        // Four characters after the first underscore name the artifact: a node called
        // jubaopen_3555_pos1 must contain artifact_3555. A missing one is logged and the window
        // goes on.
        if (prize && !prize->Find(Format("artifact_{0}", prize->Name().substr(prize->Name().find('_') + 1, 4)))) {
            Log::Warning("The magic box's prize {0} lacks its artifact", prize->Name());
        }
    }
    EventCenter::Listen(Events::MAGIC_SLOT_RESULT, {this, &ActivityMagicBox::GetMagicSlotResultSuccess});
    EventCenter::Listen(Events::MAGIC_BASE_INFO, {this, &ActivityMagicBox::InitMaigc});
    EventCenter::Listen(Events::MAGIC_FINISH, {this, &ActivityMagicBox::OnFinish});
}

// Each listener of OnEnable has its counterpart here; one added there must be removed here too.
void ActivityMagicBox::OnDisable() {
    EventCenter::Ignore(Events::MAGIC_SLOT_RESULT, {this, &ActivityMagicBox::GetMagicSlotResultSuccess});
    EventCenter::Ignore(Events::MAGIC_BASE_INFO, {this, &ActivityMagicBox::InitMaigc});
    EventCenter::Ignore(Events::MAGIC_FINISH, {this, &ActivityMagicBox::OnFinish});
    EndDrawHold();  // The draw is not shown any more.
}

// Zero means that no hold is open. The field is cleared before the event goes out, so a repeated
// call releases nothing twice.
void ActivityMagicBox::EndDrawHold() {
    if (const int hold = std::exchange(drawHold_, 0); hold != 0) EventCenter::Trigger(Events::EVENT_ADD_PROPERTY, hold);
}

// Redraws the whole window from the stored state. It runs on every state reply and once from the
// button after loading. The null check here also covers InitItem, InitSlotBtn and InitFrameText,
// which use Info() unchecked.
void ActivityMagicBox::InitMaigc() {
    const MsgMagicBoxInfo* info = Info();
    if (!info) return;
    if (!info->isOpen) {
        // Closed while the window is open: the window says so, and the draw button stays blocked.
        canSlotBtnUse = false;
        InitFrameText();
        return;
    }
    InitItem();
    InitSlotBtn();
    InitFrameText();
    canSlotBtnUse = true;
}

// Positions count from 1 and the list from 0, so position 30 is items[29]. A position outside the
// list gives null, which callers have to handle.
Ref<MagicItem> ActivityMagicBox::ItemAt(int position) const {
    if (position < 1 || static_cast<size_t>(position) > items.size()) return nullptr;
    return items[position - 1];
}

// Both arrays keep the order of kSpecialNames, since SetSpecial uses one index for all three. Each
// position other than 15 gets the second set, so callers must pass 15 or 16.
ActivityMagicBox::Special ActivityMagicBox::SpecialAt(int position) const {
    if (position == kSpecialFirst) {
        return {{donghuangzhong_3554_pos1, jubaopen_3555_pos1, fantianyin_3556_pos1},
                {donghuangzhong_lightEffect_pos1, jubaopen_lightEffect_pos1, fantianyin_lightEffect_pos1},
                fantianyin_shandian_pos1};
    }
    return {{donghuangzhong_3554_pos2, jubaopen_3555_pos2, fantianyin_3556_pos2},
            {donghuangzhong_lightEffect_pos2, jubaopen_lightEffect_pos2, fantianyin_lightEffect_pos2},
            fantianyin_shandian_pos2};
}

// Shows the one prize whose name matches and hides the other two. With dim set, the shown prize
// also loses its light; the third one has lightning besides, which goes out with it.
void ActivityMagicBox::SetSpecial(int position, const rewardItem& entry, bool dim) {
    const Special special = SpecialAt(position);
    for (size_t k = 0; k < kSpecialNames.size(); ++k) {
        const bool shown = entry.reward.name == kSpecialNames[k];
        SetActive(special.prizes[k], shown);
        if (!shown || !dim) continue;
        SetActive(special.lights[k], false);
        if (k + 1 == kSpecialNames.size()) SetActive(special.lightning, false);
    }
}

void ActivityMagicBox::InitItem() {
    const MsgMagicBoxInfo& info = *Info();
    const std::shared_ptr<const MsgMagicRewardList>& list = AllMagicData::inst()->msgMagicRewardList;
    if (!list) return;
    for (size_t i = 0; i < list->rewardArr.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        // Entries are matched by their pos, so the order of the list does not matter. A position
        // without an entry is skipped, and of two entries with the same pos the first counts.
        const auto entry = std::ranges::find(list->rewardArr, position, &rewardItem::pos);
        if (entry == list->rewardArr.end()) continue;
        const Ref<MagicItem> slot = ItemAt(position);
        if (!slot) {
            Log::Warning("The magic box has no slot for the prize at {0}", position);
            continue;
        }
        // The end of a round covers every slot, drawn or not.
        const bool won = info.isRoundEnd || IsUsed(info, position);
        if (position == kSpecialFirst || position == kSpecialSecond) SetSpecial(position, *entry, won);
        slot->InitMagicItem(*entry, won);
    }
}

void ActivityMagicBox::InitSlotBtn() {
    const MsgMagicBoxInfo& info = *Info();
    SetActive(slotAnim_mask, false);
    // With no draws left there are two cases. If the draw chance was already received, the button
    // turns gray and keeps its draw label; if not, it stays normal and its label leads to the
    // shop.
    const bool spent = info.hasGotSlotTime && info.slotTimes < 1;
    if (const Ref<Text> label = TextIn(slotBtn)) {
        label->text =
            Config::Str(!info.hasGotSlotTime && info.slotTimes < 1 ? "string_quchongzhi" : "string_choujiang");
    }
    if (slotBtn) {
        const Ref<Graphic> look = slotBtn->Get<Graphic>();
        spent ? Utils::SetGray(look, true) : Utils::SetNormal(look, true);
    }
    SetActive(img_time, info.slotTimes >= 1);
    if (const Ref<Text> badge = TextIn(img_time); badge && info.slotTimes >= 1) {
        badge->text = Format(Config::Str("string_Xci"), info.slotTimes);
    }
}

void ActivityMagicBox::InitFrameText() {
    const MsgMagicBoxInfo& info = *Info();
    // Stopping the old countdown first keeps two routines from both counting totalSecond down, as
    // this runs again with every state reply.
    if (countDown_) countDown_->Stop();
    if (!txt_frame) return;
    // The order of the cases matters: a closed box wins over a finished round, and both win over
    // the countdown.
    if (!info.isOpen) {
        txt_frame->text = Config::Str("string_benlunhuodongjieshu2");
    } else if (info.isRoundEnd) {
        txt_frame->text = Config::Str("string_benlunhuodongjieshu");
    } else if (info.hasGotSlotTime) {
        // The seconds must be set before the routine starts, since its first step already reads
        // them.
        totalSecond = info.dayLeftSeconds;
        countDown_ = StartRoutine(CountDown());
    } else {
        txt_frame->text = Config::Str("string_leijichongzhi30huodeyicichoujiangjihui");
    }
}

Routine ActivityMagicBox::CountDown() {
    while (ShowRemainTime()) co_await Seconds(1);
}

// Starting from 3, the calls show 2, 1 and 0, and the fourth asks for the state and ends the
// routine. The reply then reaches InitFrameText, which can start a new countdown.
bool ActivityMagicBox::ShowRemainTime() {
    if (totalSecond < 1) {
        NetSender::RequestMagicInfo();
        return false;
    }
    --totalSecond;
    if (txt_frame) {
        txt_frame->text =
            Format(Config::Str("string_Xhouchongzhikezaihuodechoujiangjihui"), Utils::FormatCountdown(totalSecond));
    }
    return true;
}

void ActivityMagicBox::OnBtnSlot() {
    if (!canSlotBtnUse) return;
    // Blocked before any check, so a second press cannot send another request while the first is
    // pending. AllowSlot or InitMaigc frees the button again.
    canSlotBtnUse = false;
    const MsgMagicBoxInfo* info = Info();
    if (!info || !info->isOpen) return;
    if (!info->hasGotSlotTime && info->slotTimes < 1) {
        LobbyContext::Inst()->showShop("gift", true);
        // No reply follows from opening the shop, so a timer frees the button after half a second.
        RunAction(GetNode(), GAction::Sequence(GAction::DelayTime(kShopRetrySeconds),
                                               GAction::CallFunc({this, &ActivityMagicBox::AllowSlot})));
        return;
    }
    if (info->isRoundEnd) return MessageBox::Inst()->Show(Config::Str("string_benlunhuodongjieshu"));
    if (info->slotTimes >= 1) NetSender::RequestMagicSlotResult();
}

// A refused draw changes nothing and frees the button; a drawn position that the grid lacks pays without its show.
void ActivityMagicBox::GetMagicSlotResultSuccess() {
    const std::shared_ptr<const MsgMagicSlotResult>& record = AllMagicData::inst()->msgMagicSlotResult;
    const MsgMagicBoxInfo* old = Info();
    if (!record || !old) return;
    if (!record->drawn) {
        Log::Warning("The magic box refused the draw with code {0}", record->code);
        SetActive(slotAnim_mask, false);
        return AllowSlot();
    }
    // Stored records are const and shared, so the change is made on a copy that then replaces the
    // stored one. The old pointer must not be used after that.
    auto info = std::make_shared<MsgMagicBoxInfo>(*old);
    const int position = record->slotResult.pos;
    // The count is still the one before the draw: 3 shows 2 on the badge, and 1 hides it.
    SetActive(img_time, info->slotTimes > 1);
    if (const Ref<Text> badge = TextIn(img_time); badge && info->slotTimes > 1) {
        badge->text = Format(Config::Str("string_Xci"), info->slotTimes - 1);
    }
    --info->slotTimes;
    // Taking the drawn position out here also keeps it out of the random flashes in Draw, which
    // read this list.
    if (info->canUsePos) std::erase(*info->canUsePos, position);
    if (!info->usedPositions) info->usedPositions.emplace();
    info->usedPositions->push_back(position);
    AllMagicData::inst()->msgMagicBoxInfo = info;
    // Keeps this result alive for the animation even if a later reply replaces the stored one.
    drawing_ = record;
    // An earlier hold still open is released first, because its number would be lost when the
    // field is overwritten.
    EndDrawHold();
    drawHold_ = HandlerPlayerProperty::inst()->RegisterBalanceHold(MsgGiftItem::kCreditSeconds);
    if (!ItemAt(position)) {
        Log::Warning("The magic box drew the position {0}, which it does not have", position);
        return ShowSlotResultFunc();
    }
    StartRoutine(Draw(position));
}

// Flashes random remaining slots, then splashes the won one. With the default 16 flashes of 0.12 s
// and 0.9 s of splashes, the reward comes after about 2.8 s.
Routine ActivityMagicBox::Draw(int position) {
    SetActive(slotAnim_mask, true);
    // A copy, since a state reply during the waits can replace the record that the list comes
    // from.
    const std::vector<int> left = Info()->canUsePos.value_or(std::vector<int>());
    // The pick below repeats until it differs from the last one. With a single position left it
    // might never end, so the flashes are skipped.
    if (left.size() >= 2) {
        for (int flash = 0; flash < splashTime; ++flash) {
            Audio::PlayEffect("magic_slot_random");
            int pick = lastSplashId;
            while (pick == lastSplashId) pick = left[Random::Range(0, static_cast<int>(left.size()))];
            lastSplashId = pick;
            if (const Ref<MagicItem> slot = ItemAt(pick)) slot->ShowEffectFunc();
            co_await Seconds(kFlashSeconds);
        }
    }
    Audio::PlayEffect("magic_slot_get");
    for (float wait : kSplashWaits) {
        if (const Ref<MagicItem> slot = ItemAt(position)) slot->ShowSplashFunc();
        co_await Seconds(wait);
    }
    ShowSlotResultFunc();
}

// Reached at the end of Draw, or directly when the grid lacks the drawn position. Without a stored
// draw it just lifts the cover.
void ActivityMagicBox::ShowSlotResultFunc() {
    SetActive(slotAnim_mask, false);
    if (!drawing_) return;
    const magicSlotResult& result = drawing_->slotResult;
    const std::vector<MsgGiftItem> prize{MsgGiftItem(Config::GetItemId(result.reward.name), result.reward.count)};
    // The hold is handed over and the field set to zero, so that a later EndDrawHold does not
    // release it before the credit arrives.
    HandlerPlayerProperty::inst()->HoldUntilCredited(prize, std::exchange(drawHold_, 0));
    GameReward::Inst().ShowReward(prize, std::nullopt, true);
    // The countdown would overwrite the texts set below; the state reply requested at the end
    // starts it again if needed.
    if (countDown_) countDown_->Stop();
    if (const Ref<MagicItem> slot = ItemAt(result.pos)) slot->SetMask(true);
    const MsgMagicBoxInfo& info = *Info();
    // An empty list of open positions means the last prize was drawn, so the text can say so
    // before the server's reply.
    if (txt_frame && info.canUsePos && info.canUsePos->empty()) {
        txt_frame->text = Config::Str("string_benlunhuodongjieshu");
    }
    if (txt_frame && !info.isOpen) txt_frame->text = Config::Str("string_benlunhuodongjieshu2");
    AllowSlot();
    NetSender::RequestMagicInfo();
}

// Without a draw there is no slot to cover.
void ActivityMagicBox::OnFinish() {
    if (!drawing_) return;
    if (const Ref<MagicItem> slot = ItemAt(drawing_->slotResult.pos)) slot->SetMask(true);
}

void ActivityMagicBox::OnBtnRuleOpen() {
    ruleObj = UIPopup::Load(kBundle, "magicbox_rule");
    if (!ruleObj) return;
    if (const Ref<Node> mask = ruleObj->Find("mask"); mask && mask->Get<Graphic>()) {
        // The fade starts from a fully clear mask, whatever alpha the template has.
        Color color = mask->Get<Graphic>()->color;
        color.a = 0;
        mask->Get<Graphic>()->color = color;
        RunAction(mask, GAction::FadeTo(0.417f, kRuleMaskAlpha));
    }
    if (const Ref<Node> anchor = ruleObj->Find("anchor")) {
        // The panel grows from 0.2 to 1.1 and settles at 1, about 0.3 s in all, before OnShown
        // runs.
        anchor->SetLocalScale(Vec3::All(0.2f));
        RunAction(anchor, GAction::Sequence(GAction::ScaleTo(0.13333f, 1.1f, 1.1f, 1)->Ease(EaseType::QuadOut),
                                            GAction::ScaleTo(0.16667f, 1, 1, 1)->Ease(EaseType::QuadIn),
                                            GAction::CallFunc({this, &ActivityMagicBox::OnShown})));
    }
    // Added when the template has none, so that a second component is not stacked on the node.
    if (!ruleObj->Get<SortingNode>()) ruleObj->Add<SortingNode>()->needTouch = true;
    Audio::PlayEffect("window_show");
}

void ActivityMagicBox::OnBtnClose() { CloseWindow(); }

void MagicBoxRule::Describe(Class<MagicBoxRule>& c) { c.Method("OnBtnRuleClose", &MagicBoxRule::OnBtnRuleClose); }

void MagicBoxRule::OnBtnRuleClose() {
    Destroy(GetNode());
    Audio::PlayEffect("window_hide");
}

void MagicBoxButton::Describe(Class<MagicBoxButton>& c) { c.Method("OnBtnClick", &MagicBoxButton::OnBtnClick); }

// The button listens from creation to destruction, not just while enabled, so replies reach it
// even when its node is hidden.
void MagicBoxButton::OnCreate() {
    EventCenter::Listen(Events::MAGIC_REWARDS_LIST, {this, &MagicBoxButton::OnRewardsList});
    EventCenter::Listen(Events::MAGIC_UI_REFRESH, {this, &MagicBoxButton::OnRefresh});
    EventCenter::Listen(Events::MAGIC_FINISH, {this, &MagicBoxButton::OnFinish});
}

void MagicBoxButton::OnDestroy() {
    EventCenter::Ignore(Events::MAGIC_REWARDS_LIST, {this, &MagicBoxButton::OnRewardsList});
    EventCenter::Ignore(Events::MAGIC_UI_REFRESH, {this, &MagicBoxButton::OnRefresh});
    EventCenter::Ignore(Events::MAGIC_FINISH, {this, &MagicBoxButton::OnFinish});
}

// MAGIC_CLICK_OPEN raises a flag that makes the next state reply ask for the prize list, and that
// list opens the window.
void MagicBoxButton::OnBtnClick() {
    NetSender::RequestMagicInfo();
    EventCenter::Trigger(Events::MAGIC_CLICK_OPEN);
}

// Asks for the state without raising the click flag, so a refresh alone does not open the window.
void MagicBoxButton::OnRefresh() { NetSender::RequestMagicInfo(); }

void MagicBoxButton::OnRewardsList() {
    Res::SyncGroups(
        {},
        {this,
         [](bool ok) {
             // If the resources could not be synced, no window opens; another press starts the
             // sequence again.
             if (!ok) return;
             // A second press before the window came finds it open, and the reply refreshes it.
             if (const Ref<ActivityMagicBox> box = UIPopup::Load<ActivityMagicBox>(kBundle, "activity_magicbox")) {
                 // The state event went out before this window existed, so it has to be filled by
                 // hand.
                 box->InitMaigc();
             }
         }},
        {"activity"});
}

// The message handlers are installed along with the types, because without them no reply would
// reach AllMagicData or raise the events used above.
void RegisterMagicBox() {
    Register<MagicItem, ActivityMagicBox, MagicBoxRule, MagicBoxButton>();
    InitMagicBoxHandlers();
}

}  // namespace Fish
