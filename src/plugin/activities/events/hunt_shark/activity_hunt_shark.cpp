/*
 * Keeps the client's state of the hunt shark event: server replies are written into one shared
 * ActivityHuntShark model, or passed straight on, and announced through events.
 * InitActivityHuntShark ties the handlers to their messages, and those that fill the model raise
 * their event last, so listeners find it complete. The torpedo count has two sources, the full
 * state reply and the item changes that ChangeData reads. After torpedoes are taken or bought,
 * RequestHuntSharkState asks for the full state again.
 */
#include "plugin/activities/events/hunt_shark/activity_hunt_shark.h"

#include "engine/base/log.h"
#include "plugin/activities/events/hunt_shark/hunt_shark_views.h"
#include "plugin/battle/table/game.h"
#include "plugin/config/config.h"
#include "plugin/config/item_id.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/player/me.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/messages/account_records.h"
#include "plugin/messages/items.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/envelope.h"
#include "plugin/shop/bag/bag.h"

namespace Fish {
namespace {

constexpr float kTipSeconds = 2;
// A reason code of the server, shared by the replies to a strike and to the free torpedoes.
constexpr int kNotInEvent = 99;

ActivityHuntShark& Model() { return *ActivityHuntShark::inst(); }

void Tip(const char* key) { MessageTip::Inst()->Show(Config::Str(key), kTipSeconds); }

/// The rows of a single-damage ranking, each with the reward of its place; a row without one is left out.
std::vector<ActivityHuntShark::HurtItem> HurtRows(const std::vector<MsgHeroRankData::ResClass::UserInfoClass>& ranks,
                                                  const MsgHeroRankData::ResClass& res) {
    // Every rank gives one row, in the order received, and its place is its index plus one. With
    // five ranks and three rewards, places 4 and 5 get an empty icon and a count of 0; rewards
    // beyond the last rank are ignored.
    std::vector<ActivityHuntShark::HurtItem> rows;
    const auto& rewards = res.everydaySuperRewardForClientShow;
    // A place that the reward list doesn't reach keeps its row, without a reward.
    for (size_t i = 0; i < ranks.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        if (i >= rewards.size()) {
            Log::Warning("The single-damage ranking has no reward for place {0}", place);
            rows.push_back({place, "", 0, ranks[i].un, ranks[i].score});
            continue;
        }
        rows.push_back({place, Config::GetItemIcon(rewards[i].name), rewards[i].count, ranks[i].un, ranks[i].score});
    }
    return rows;
}

}  // namespace

namespace Handlers {
namespace {

void OnMsgHuntSharkBaseInfo(const Json& message) { EventCenter::Trigger(Events::EVT_HUNT_SHARK_BASE_INFO, message); }

void OnMsgHuntSharkMain(const MsgNewYearBattle& record) {
    ActivityHuntShark& model = Model();
    model.can_get_bfirecracker = record.can_get_bfirecracker;
    model.isReceived = record.isReceived == 1;
    model.torpedo = record.big_firecrackers;
    model.currHp = record.nian_hp;
    model.fullHp = record.nian_full_hp;
    model.vipPrivilege = record.vipPrivilege;
    // Emptied first, so names that this reply no longer carries don't survive from the one before.
    model.fishDrop = {};
    for (const auto& [name, value] : record.fishDrop) model.fishDrop[name] = value;
    EventCenter::Trigger(Events::EVT_UPDATE_NEW_YEAR_DATA);
}

// Turns a refusal into a text key. Code 0 means success and is handled before this is called;
// codes not listed share the general error text.
const char* StrikeRefusal(int reason) {
    switch (reason) {
        case 1: return "string_daojushuliangbugou";
        case 2: return "string_zuanshibuzu";
        case kNotInEvent: return "string_buzaihuodongshijiannei";
        default: return "string_neibucuowu";
    }
}

void OnMsgHitNian(const MsgNewYearHitNian& record) {
    if (record.reason == 0) {
        // The event gets its own shared copy, which can outlive the record. The pointer is null
        // when the reply has no addition, so listeners must test it.
        const auto addition = record.artifactAddition ? std::make_shared<MsgArtifactAddition>(*record.artifactAddition)
                                                      : std::shared_ptr<MsgArtifactAddition>();
        return EventCenter::Trigger(Events::EVT_RUN_BEAST_ACTION, record.rwx, record.damage, addition);
    }
    Tip(StrikeRefusal(record.reason));
    // The strike buttons wait for the strike's end; a refused one has none, so they are given back now.
    EventCenter::Trigger(Events::EVT_ACTIVITY_UNLOCK);
}

// The torpedoes taken free show in the reward popup, as a purchase's have their notice.
void OnMsgGetFirecracker(const MsgGetFireCracker& record) {
    switch (record.reason) {
        case 0:
            // The reply brings only the increase, so the full state is asked for again; the popup
            // is left out when nothing was added.
            RequestHuntSharkState(true, true);
            if (record.big_inc > 0)
                GameReward::Inst().ShowReward({MsgGiftItem(ItemId::TORPEDO_SHARK_FREE, record.big_inc)});
            return;
        case 1: return Tip("string_jinriyilingquguopaozhu");
        case kNotInEvent: return Tip("string_buzaihuodongshijiannei");
        default: return Tip("string_neibucuowu");
    }
}

void OnMsgHeroRank(const MsgSeckillingRank& record) {
    ActivityHuntShark& model = Model();
    model.myRank = record.myself.rank;
    model.myScore = record.myself.score;
    model.heros = record.rankDatas;
    // The rewards arrive as a list of lists and are flattened in order: {A, B} and {C} become A,
    // B, C. Without the clear, a second reply would append to the first.
    model.heroItems.clear();
    for (const auto& rewards : record.rankRewardForClientShow)
        model.heroItems.insert(model.heroItems.end(), rewards.begin(), rewards.end());
    EventCenter::Trigger(Events::EVT_UPDATE_RANKING_DATA);
}

void OnMsgHurtRank(const MsgHeroRankData& record) {
    ActivityHuntShark& model = Model();
    // The month and day come from the reply's own timestamp rather than the device's clock.
    const DateTime date = Utils::Timestamp2Date(record.res.nowTs);
    model.month = date.month;
    model.day = date.day;
    model.maxHurt = record.res.ownScore;
    model.rank = record.res.ownRank;
    model.hurtItems = HurtRows(record.res.nowRanks, record.res);
    // Yesterday's ranking is paired with the same reward list as today's.
    model.yesterday = HurtRows(record.res.ysRanks, record.res);
    EventCenter::Trigger(Events::EVT_ACTIVITY_CNYSINGDAMAGERANK);
}

void OnMsgBuyFirecracker(const Json& message) {
    // A failed purchase ends here, with no tip and no event from this handler.
    if (message["result"].GetInt("code") != 0) return;
    EventCenter::Trigger(Events::EVT_GET_FIRE_RESULT);
    // The model's count isn't touched by this handler; it changes when the requested state, or an
    // item change, arrives. The form of the request depends on whether a game is being played.
    RequestHuntSharkState(Game::playing, true);
}

void OnMsgChg(const MsgChg& record) { Model().ChangeData(record); }

}  // namespace

void InitActivityHuntShark() {
    NetCenter::Listen(Messages::game_get_cny_info, OnMsgHuntSharkBaseInfo);
    NetCenter::Listen(Messages::game_enterCNYDefend, OnMsgHuntSharkMain);
    NetCenter::Listen(Messages::game_hitNian, OnMsgHitNian);
    NetCenter::Listen(Messages::game_getFirecracker, OnMsgGetFirecracker);
    NetCenter::Listen(Messages::game_getCNYRank, OnMsgHeroRank);
    NetCenter::Listen(Messages::game_getCNYSingleDamageRank, OnMsgHurtRank);
    NetCenter::Listen(Messages::game_buyFirecrackerByConch, OnMsgBuyFirecracker);
    NetCenter::Listen(Messages::chg, OnMsgChg);
}

}  // namespace Handlers

void ActivityHuntShark::Describe(Class<ActivityHuntShark>& c) {
    c.StaticProperty("inst", &inst)
        .RuntimeField("torpedo", &ActivityHuntShark::torpedo)
        .RuntimeField("fullHp", &ActivityHuntShark::fullHp)
        .RuntimeField("currHp", &ActivityHuntShark::currHp)
        .RuntimeField("date", &ActivityHuntShark::date)
        .RuntimeField("hitCount", &ActivityHuntShark::hitCount);
}

const std::shared_ptr<ActivityHuntShark>& ActivityHuntShark::inst() {
    // Built on the first call and kept until the program ends; callers share this one object.
    static const auto model = std::make_shared<ActivityHuntShark>();
    return model;
}

// The change's own counts are read, since the bag may take the message after this.
void ActivityHuntShark::ChangeData(const MsgChg& record) {
    // Changes of other players are ignored, and so are changes that touch neither kind of torpedo,
    // so no needless update event is raised.
    if (record.userId != Me::userId) return;
    if (!record.itm.contains(kTorpedo) && !record.itm.contains(kFreeTorpedo)) return;
    // Counts in a change are totals, used in place of the bag's; the kind that the change leaves
    // out is read from the bag. If the change says 3 free ones and the bag holds 5 of the other
    // kind, torpedo becomes 8.
    const auto count = [&](int itemId) {
        return record.itm.contains(itemId) ? record.itm.at(itemId) : Bag::GetItemCount(itemId);
    };
    torpedo = count(kTorpedo) + count(kFreeTorpedo);
    EventCenter::Trigger(Events::EVT_UPDATE_NEW_YEAR_DATA);
}

void RequestHuntSharkState(bool tableForm, bool tableCommand) {
    // The two flags are independent: tableForm picks the sender, while tableCommand picks the
    // command and counts only during a game. With both true outside a game, the table sender is
    // used with the command "game".
    const std::string cmd = tableCommand && Game::playing ? "table_call2" : "game";
    tableForm ? NetSender::SendTableMsg(cmd, "enterCNYDefend") : NetSender::SendFishMsg(cmd, "enterCNYDefend");
}

// Registers the model and the views before the message handlers are attached.
void RegisterHuntShark() {
    Register<ActivityHuntShark>();
    RegisterHuntSharkViews();
    Handlers::InitActivityHuntShark();
}

}  // namespace Fish
