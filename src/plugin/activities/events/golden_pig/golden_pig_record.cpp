/*
 * Shows the golden pig's jackpots, the biggest win and the list of recent winners. The page asks
 * the server for the record when it is created, and the answer comes back as an event that fills
 * the whole page. Later pool events only move the three counters, which read their values from the
 * shared GoldenPig model. Both events are heard only while the page is enabled. Each winner,
 * including the champion, is drawn by the same item component.
 */
#include "plugin/activities/events/golden_pig/golden_pig_record.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "plugin/activities/events/golden_pig/golden_pig.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/core/util/utils.h"
#include "plugin/core/widgets/list_widgets.h"
#include "plugin/core/widgets/roll_widgets.h"
#include "plugin/messages/golden_pig_records.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/weapons/fire/logic.h"

namespace Fish {
namespace {

constexpr char kAtlas[] = "atlas_activity_golden_pig";
// All in seconds, the unit in which a win's age arrives.
constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;

}  // namespace

void GoldenPigRecordItem::Describe(Class<GoldenPigRecordItem>& c) {
    c.Field("head", &GoldenPigRecordItem::head)
        .Field("userName", &GoldenPigRecordItem::userName)
        .Field("vip", &GoldenPigRecordItem::vip)
        .Field("time", &GoldenPigRecordItem::time)
        .Field("room", &GoldenPigRecordItem::room)
        .Field("spoilBg", &GoldenPigRecordItem::spoilBg)
        .Field("spoil", &GoldenPigRecordItem::spoil)
        .Field("prize", &GoldenPigRecordItem::prize);
}

void GoldenPigRecordItem::Init(const MsgAuPigRecordItemData& record) {
    Utils::SetHeadSprite(record.purl, head);
    // The name is chosen by a player, so it is escaped to keep any markup in it from being read as
    // rich text.
    userName->text = EscapeRichText(record.name);
    vip->text = Config::StrFormat("string_vipX", record.vipLevel);
    time->text = formatTime(record.fromNow);
    room->text = Config::StrFormat("string_Xhaofang", record.minGunLv);
    // The bar and the text below it both come from the same share, so they cannot disagree.
    spoilBg->sprite = Asset::LoadSprite(kAtlas, GetSpoilBg(record.spoils));
    spoil->text = Config::StrFormat("string_guafenjiangchiX", record.spoils);
    prize->text = Config::StrFormat("string_huodeX", Utils::GetGainNumberString(record.lotteryChip));
}

// A win of a day ago or more is told in days.
std::string GoldenPigRecordItem::formatTime(int64_t seconds) {
    // The tests run from the smallest unit up and the divisions round down: 59 stays in seconds,
    // 7250 becomes 2 hours and 90000 becomes 1 day. A negative age would also be told in seconds.
    if (seconds < kMinute) return Config::StrFormat("string_Xmiaoqian", seconds);
    if (seconds < kHour) return Config::StrFormat("string_Xfenzhongqian", seconds / kMinute);
    if (seconds < kDay) return Config::StrFormat("string_Xxiaoshiqian", seconds / kHour);
    return Config::StrFormat("string_Xtianqian", seconds / kDay);
}

// Only shares of exactly 60 and 20 have their own bar; any other value gets the third.
std::string GoldenPigRecordItem::GetSpoilBg(int spoils) {
    if (spoils == 60) return "bar1";
    if (spoils == 20) return "bar2";
    return "bar3";
}

void GoldenPigRecord::Describe(Class<GoldenPigRecord>& c) {
    c.Field("pool1", &GoldenPigRecord::pool1)
        .Field("pool2", &GoldenPigRecord::pool2)
        .Field("pool3", &GoldenPigRecord::pool3)
        .Field("champion", &GoldenPigRecord::champion)
        .Field("scrollView", &GoldenPigRecord::scrollView)
        .Method("OnBtn30", &GoldenPigRecord::OnBtn30)
        .Method("OnBtn300", &GoldenPigRecord::OnBtn300)
        .Method("OnBtn800", &GoldenPigRecord::OnBtn800)
        .Method("OnBtnRule", &GoldenPigRecord::OnBtnRule);
}

// Nothing is filled in here: the page gets its content when the reply is passed on as
// EVT_GOLDEN_PIG_RECORD.
void GoldenPigRecord::OnCreate() { NetSender::SendFishMsg("game", "get_golden_pig_lottery_record"); }

void GoldenPigRecord::OnEnable() {
    // A record that arrives while the page is disabled is not shown later, as enabling does not
    // send the request again.
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_RECORD, {this, &GoldenPigRecord::OnEvtGoldenPigRecord});
    EventCenter::Listen(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, {this, &GoldenPigRecord::OnEvtGoldenPigPool});
}

void GoldenPigRecord::OnDisable() {
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_RECORD, {this, &GoldenPigRecord::OnEvtGoldenPigRecord});
    EventCenter::Ignore(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, {this, &GoldenPigRecord::OnEvtGoldenPigPool});
}

void GoldenPigRecord::OnEvtGoldenPigRecord(std::shared_ptr<MsgAuPigBossUpdate> record) {
    const std::array<Ref<UIRollPool>, 3> pools{pool1, pool2, pool3};
    // Each counter gets a starting value even when the record holds fewer than three pools; those
    // without one start at 0.
    for (size_t i = 0; i < pools.size(); ++i)
        pools[i]->Init(i < record->lotteryPool.size() ? record->lotteryPool[i] : 0);
    // Until somebody has won, there is no biggest win to show.
    const bool won = record->highestRecord.lotteryChip > 0;
    champion->GetNode()->SetActive(won);
    // The caption and the notice are found by name and may be absent from the layout, unlike the
    // champion's item, which must be wired.
    if (const Ref<Node> caption = GetNode()->Find("champion_caption")) caption->SetActive(won);
    if (const Ref<Node> none = GetNode()->Find("no_winner")) none->SetActive(!won);
    // Without a win the item is hidden and keeps its old content, so it is filled only when it is
    // shown.
    if (won) champion->Init(record->highestRecord);
    // Rows are copied anew for each record; without clearing first, a second record would add its
    // rows to the old ones.
    scrollView->Clear();
    for (int i = 0; i < std::ssize(record->recordList); ++i) {
        // A row that cannot be made or that lacks the item component is skipped, and the remaining
        // winners are still listed.
        if (const Ref<Node> row = scrollView->Copy(i))
            if (const Ref<GoldenPigRecordItem> item = row->Get<GoldenPigRecordItem>())
                item->Init(record->recordList[i]);
    }
}

void GoldenPigRecord::OnEvtGoldenPigPool() {
    const GoldenPig& pig = *GoldenPig::inst();
    const std::array<Ref<UIRollPool>, 3> pools{pool1, pool2, pool3};
    // A tier that the model does not have leaves its counter as it is, where the full record above
    // would put it at 0.
    for (int i = 0; i < std::ssize(pools); ++i)
        if (const std::optional<int64_t> pool = pig.Pool(i)) pools[i]->Set(*pool);
}

// The three buttons lead to the tiers in the order of the pools, so the first belongs to pool1.
// The ids are the same as in the tier list of the golden pig's model and must change together with
// it.
void GoldenPigRecord::OnBtn30() { Logic::EnterGameRoom(28002, false); }
void GoldenPigRecord::OnBtn300() { Logic::EnterGameRoom(28003, false); }
void GoldenPigRecord::OnBtn800() { Logic::EnterGameRoom(28005, false); }

void GoldenPigRecord::OnBtnRule() { UIPopup::Load("ui_activity_golden_pig", "rules", false); }

void RegisterGoldenPigRecord() { Register<GoldenPigRecord, GoldenPigRecordItem>(); }

}  // namespace Fish
