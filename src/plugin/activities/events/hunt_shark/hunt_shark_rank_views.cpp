/*
 * Fills the two shark rankings and yesterday's popup from the shared ActivityHuntShark model. The
 * hero and single-damage pages each send their request on creation, listen for their update event
 * only while enabled, and redraw from the model when it fires, so the model must hold the new data
 * before the event is triggered. FillRows builds the lists from one template row, and the row
 * components then write a single entry into their widgets. The popup sends nothing and listens to
 * nothing: it shows what the model holds at the moment it is created.
 */
#include "plugin/activities/events/hunt_shark/hunt_shark_rank_views.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/activities/common/activity_tips.h"
#include "plugin/config/config.h"
#include "plugin/config/item_rows.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/net/requests/envelope.h"

namespace Fish {
namespace {

// Five places with a row of their own plus the one shared row for 6 to 10; longer lists are cut to
// this many rows.
constexpr size_t kHurtRows = 6;
constexpr int kSharedPlace = 6;
constexpr int kMonthCard = 3088;
// Length of the prefix cut off before the id is parsed: "item:13088" leaves "3088", which is the
// form that kMonthCard and Config::GetItem take.
constexpr size_t kNamePrefix = 6;  // "item:1"

ActivityHuntShark& Model() { return *ActivityHuntShark::inst(); }

std::string Vip(int level) { return Config::StrFormat("string_vipX", level); }

// Accepts either a scroll view, whose rows sit under viewport/content, or a plain node that holds
// the rows itself. Null comes back only for a null list.
Ref<Node> ContentOf(const Ref<Node>& list) {
    if (!list) return nullptr;
    const Ref<Node> content = list->Find("viewport/content");
    return content ? content : list;
}

}  // namespace

// Can be called again on a list already filled, since the old copies go first. A list that is null
// or has no child is left alone, because there is no row to copy. Since the copies are made after
// the first row was filled, they start with the first entry's contents, so fill has to overwrite
// whatever differs from row to row.
void FillRows(const Ref<Node>& list, size_t count, const std::function<void(const Ref<Node>& row, size_t i)>& fill) {
    const Ref<Node> content = ContentOf(list);
    if (!content || content->ChildCount() == 0) return;
    const Ref<Node> first = content->Child(0);
    // Runs from the last child down to index 1, so that removing one cannot shift those still to
    // be visited, and spares the template at index 0.
    for (int i = content->ChildCount() - 1; i >= 1; --i) Destroy(content->Child(i));
    // Set before the loop, so that the template is already active when it is copied.
    first->SetActive(count > 0);
    for (size_t i = 0; i < count; ++i) {
        const Ref<Node> row = i == 0 ? first : first->Clone(content);
        row->SetName(Format("{0}_{1}", first->Name().substr(0, first->Name().find('#')), i + 1));
        fill(row, i);
    }
}

// The hero ranking.

void HuntSharkRankHero::Describe(Class<HuntSharkRankHero>& c) {
    // The strings are separate from the C++ names: renaming a member does not change the name it
    // is described under.
    c.Field("date", &HuntSharkRankHero::date)
        .Field("myRank", &HuntSharkRankHero::myRank)
        .Field("myScore", &HuntSharkRankHero::myScore)
        .Field("head", &HuntSharkRankHero::head)
        .Field("myName", &HuntSharkRankHero::myName)
        .Field("myVip", &HuntSharkRankHero::myVip)
        .Field("scrooView", &HuntSharkRankHero::scrooView)
        .Field("pointers", &HuntSharkRankHero::pointers)
        .Field("icons", &HuntSharkRankHero::icons)
        .Field("descs", &HuntSharkRankHero::descs);
}

void HuntSharkRankHero::OnCreate() { NetSender::SendFishMsg("game", "getCNYRank"); }

void HuntSharkRankHero::OnEnable() {
    EventCenter::Listen(Events::EVT_UPDATE_RANKING_DATA, {this, &HuntSharkRankHero::OnEvtHeroRank});
}

void HuntSharkRankHero::OnDisable() {
    EventCenter::Ignore(Events::EVT_UPDATE_RANKING_DATA, {this, &HuntSharkRankHero::OnEvtHeroRank});
}

// Three names get a fixed text that ignores the count, and the month card puts its count into a
// text about days. Any other name shows the bare number, so a count of 5 reads "5".
std::string HuntSharkRankHero::GetItemCount(const std::string& name, int count) {
    if (name == "item:13088") return Config::StrFormat("string_yuekaXtian", count);
    if (name == "item:13133") return Config::Str("string_shouchongchongzhika");
    if (name == "item:13181") return Config::Str("string_yuwangding");
    if (name == "item:13179") return Config::Str("string_lianjinlu");
    return std::to_string(count);
}

// Redraws the whole page from the model. Each widget is tested first, so a layout without one of
// them still shows the rest.
void HuntSharkRankHero::OnEvtHeroRank() {
    const ActivityHuntShark& model = Model();
    if (date) date->text = model.date;
    if (myRank) myRank->SetRank(model.myRank);
    if (myScore) myScore->text = Utils::GetGainNumberString(model.myScore);
    if (head) Utils::SetHeadSprite(Me::headUrl, head);
    if (myName) myName->text = EscapeRichText(Me::name);
    if (myVip) myVip->text = Vip(Me::vipLevel);
    FillRows(scrooView, model.heros.size(), [&](const Ref<Node>& row, size_t i) {
        if (const Ref<HuntSharkRankHeroItem> item = row->Get<HuntSharkRankHeroItem>()) item->Init(model.heros[i]);
    });
    // Reward i belongs to pointer, icon and text i. The loop ends with the shorter of rewards and
    // pointers, while icons and texts may be shorter still and are checked one by one below.
    for (size_t i = 0; i < model.heroItems.size() && i < pointers.size(); ++i) {
        const MsgSeckillingRank::RankRewardClass& reward = model.heroItems[i];
        // Passes over names without the prefix or with nothing after it, which would leave no id
        // to parse. The slot keeps its look and the index still advances, so later rewards stay in
        // their own slots.
        if (!reward.name.starts_with("item:1") || reward.name.size() <= kNamePrefix) continue;
        const int itemId = ParseInt(reward.name.substr(kNamePrefix));
        const Ref<Image> icon = i < icons.size() ? icons[i] : nullptr;
        const Ref<Text> desc = i < descs.size() ? descs[i] : nullptr;
        // The month card is handled before the item lookup, with a fixed sprite and a text in
        // days. Its tips pointer is removed, as this branch has no title or description to give
        // it.
        if (itemId == kMonthCard) {
            if (icon) icon->sprite = Asset::LoadSprite("atlas_icon", "icon_month_card");
            if (desc) desc->text = Config::StrFormat("string_yuekaXtian", reward.count);
            if (pointers[i]) DestroyComponent(pointers[i]);
            continue;
        }
        const auto item = Config::GetItem(itemId);
        // An id without a config row leaves its slot unchanged.
        if (!item) continue;
        if (icon) icon->sprite = Asset::LoadSprite("atlas_icon", item->icon);
        if (desc) desc->text = GetItemCount(reward.name, reward.count);
        if (pointers[i]) {
            pointers[i]->title = Config::Str(item->itemName);
            pointers[i]->desc = Config::Str(item->itemDesc);
        }
    }
}

void HuntSharkRankHeroItem::Describe(Class<HuntSharkRankHeroItem>& c) {
    c.Field("rank", &HuntSharkRankHeroItem::rank)
        .Field("score", &HuntSharkRankHeroItem::score)
        .Field("head", &HuntSharkRankHeroItem::head)
        .Field("name", &HuntSharkRankHeroItem::name)
        .Field("vip", &HuntSharkRankHeroItem::vip);
}

// Names come from other players, so they are escaped to keep rich text marks in them from being
// taken as formatting.
void HuntSharkRankHeroItem::Init(const MsgSeckillingRank::RankDataClass& row) {
    if (rank) rank->SetRank(row.rank);
    if (score) score->text = Utils::GetGainNumberString(row.detail.rankValue);
    if (head) Utils::SetHeadSprite(row.detail.headUrl, head);
    if (name) name->text = EscapeRichText(row.detail.name);
    if (vip) vip->text = Vip(row.detail.vip);
}

// The single-damage ranking.

void HuntSharkRankHurtItem::Describe(Class<HuntSharkRankHurtItem>& c) {
    c.Field("bg", &HuntSharkRankHurtItem::bg)
        .Field("medal", &HuntSharkRankHurtItem::medal)
        .Field("rank", &HuntSharkRankHurtItem::rank)
        .Field("icon", &HuntSharkRankHurtItem::icon)
        .Field("count", &HuntSharkRankHurtItem::count)
        .Field("userName", &HuntSharkRankHurtItem::userName)
        .Field("score", &HuntSharkRankHurtItem::score);
}

// Takes over the fields described for the base. Init is not virtual, so a row must be fetched as
// HuntSharkYesterdayItem to be filled by yesterday's rules.
void HuntSharkYesterdayItem::Describe(Class<HuntSharkYesterdayItem>& c) { c.Base<HuntSharkRankHurtItem>(); }

// Both kinds of row share this drawing, and the flag changes only the place and name texts. Places
// 1 to 3 get their own card and a medal, so place 2 takes kCards[1] and "common_medal_2"; any
// other place gets the blue card and its place as text.
void HuntSharkRankHurtItem::Fill(const ActivityHuntShark::HurtItem& item, bool yesterday) {
    static constexpr const char* kCards[] = {"arena_lobby_card_yellow", "arena_lobby_card_purple",
                                             "arena_lobby_card_green"};
    const int place = item.rank;
    if (bg)
        bg->sprite = Asset::LoadSprite("atlas_arena_lobby",
                                       place >= 1 && place <= 3 ? kCards[place - 1] : "arena_lobby_card_blue");
    const bool medalled = place >= 1 && place <= 3;
    if (medal) {
        medal->GetNode()->SetActive(medalled);
        if (medalled) medal->sprite = Asset::LoadSprite("atlas_common", "common_medal_" + std::to_string(place));
    }
    if (rank) {
        rank->GetNode()->SetActive(!medalled);
        // Yesterday's rows may carry the real place, so 8 reads "6-10" there. Today's list uses
        // exactly 6 for the shared row, and any other number is shown as it is.
        const bool shared = yesterday ? place >= kSharedPlace : place == kSharedPlace;
        rank->text = shared ? "6-10" : std::to_string(place);
    }
    // An entry without an icon counts as having no reward, which hides both the icon and its
    // count.
    const bool rewarded = !item.itemIcon.empty();
    if (icon) {
        icon->GetNode()->SetActive(rewarded);
        if (rewarded) icon->sprite = Asset::LoadSprite("atlas_icon", item.itemIcon);
    }
    if (count) {
        count->GetNode()->SetActive(rewarded);
        count->text = "x" + std::to_string(item.itemCount);
    }
    // Today's shared row stands for several players, so it shows a fixed text instead of a name.
    // Yesterday's rows show the player's name at any place.
    if (userName)
        userName->text =
            !yesterday && place == kSharedPlace ? Config::Str("string_qian10ming") : EscapeRichText(item.userName);
    if (score) score->text = Utils::GetGainNumberString(item.score);
}

void HuntSharkRankHurt::Describe(Class<HuntSharkRankHurt>& c) {
    c.Field("month", &HuntSharkRankHurt::month)
        .Field("day", &HuntSharkRankHurt::day)
        .Field("maxHurt", &HuntSharkRankHurt::maxHurt)
        .Field("rank", &HuntSharkRankHurt::rank)
        .Field("scrooView", &HuntSharkRankHurt::scrooView)
        .OptionalField("empty", &HuntSharkRankHurt::empty)
        .Method("OnBtnYesterday", &HuntSharkRankHurt::OnBtnYesterday);
}

void HuntSharkRankHurt::OnCreate() { NetSender::SendFishMsg("game", "getCNYSingleDamageRank"); }

void HuntSharkRankHurt::OnEnable() {
    EventCenter::Listen(Events::EVT_ACTIVITY_CNYSINGDAMAGERANK, {this, &HuntSharkRankHurt::OnEvtHurtRank});
}

void HuntSharkRankHurt::OnDisable() {
    EventCenter::Ignore(Events::EVT_ACTIVITY_CNYSINGDAMAGERANK, {this, &HuntSharkRankHurt::OnEvtHurtRank});
}

// Runs on the event that follows the request in OnCreate. The heading values come from the model
// as well, so they change together with the rows.
void HuntSharkRankHurt::OnEvtHurtRank() {
    const ActivityHuntShark& model = Model();
    if (month) month->text = std::to_string(model.month);
    if (day) day->text = std::to_string(model.day);
    if (maxHurt) maxHurt->text = Utils::GetGainNumberString(model.maxHurt);
    if (rank) rank->text = std::to_string(model.rank);
    // Switched both ways, so that the note goes away again once an update brings entries.
    if (empty) empty->SetActive(model.hurtItems.empty());
    FillRows(scrooView, std::min(model.hurtItems.size(), kHurtRows), [&](const Ref<Node>& row, size_t i) {
        if (const Ref<HuntSharkRankHurtItem> item = row->Get<HuntSharkRankHurtItem>()) item->Init(model.hurtItems[i]);
    });
}

void HuntSharkRankHurt::OnBtnYesterday() { UIPopup::Load("ui_activity_hunt_shark", "yesterday", false); }

void HuntSharkYesterday::Describe(Class<HuntSharkYesterday>& c) {
    c.Base<WindowBase>()
        .Field("scrooView", &HuntSharkYesterday::scrooView)
        .OptionalField("empty", &HuntSharkYesterday::empty);
}

// Filled once, here, so a later change of the model does not reach an open popup. OnBtnYesterday
// opens it from today's page.
void HuntSharkYesterday::OnCreate() {
    const ActivityHuntShark& model = Model();
    if (empty) empty->SetActive(model.yesterday.empty());
    FillRows(scrooView, std::min(model.yesterday.size(), kHurtRows), [&](const Ref<Node>& row, size_t i) {
        if (const Ref<HuntSharkYesterdayItem> item = row->Get<HuntSharkYesterdayItem>()) item->Init(model.yesterday[i]);
    });
}

void RegisterHuntSharkRankViews() {
    Register<HuntSharkRankHero, HuntSharkRankHeroItem, HuntSharkRankHurtItem, HuntSharkYesterdayItem, HuntSharkRankHurt,
             HuntSharkYesterday>();
}

}  // namespace Fish
