// The server's arena messages: they fill the model, open the lobby's windows and tell the match table.

#include "engine/base/log.h"
#include "plugin/activities/events/arena/arena_lobby.h"
#include "plugin/battle/table/arena.h"
#include "plugin/config/config.h"
#include "plugin/core/events/activity_events.h"
#include "plugin/core/loading/scene_loading.h"
#include "plugin/core/message_keys.h"
#include "plugin/core/ui/message_box.h"
#include "plugin/core/ui/ui_popup.h"
#include "plugin/handlers/player_property/handler_player_property.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/lobby/reward/game_reward.h"
#include "plugin/net/net_center.h"
#include "plugin/net/requests/arena_requests.h"
#include "plugin/net/requests/table_requests.h"

namespace Fish::Handlers {
namespace {

constexpr const char* kLobbyBundle = "ui_arena_lobby";

/// Why the server would not seat the player, by the reason it gives, in the player's language.
std::string EntryRefusal(int reason) {
    const auto text = [](const char* key) { return Config::Str(key); };
    switch (reason) {
        case 1: return text("比赛时间为每日 09:00--24:00，报名截止时间23：30，请您准时参赛赢大奖！");
        case 2: return text("抱歉，比赛报名截止时间为23:30，请您准时参赛赢大奖哦！");
        case 3: return text("不满足报名条件");
        case 4: return text("非常抱歉，您再次报名需要的钻石不足，无法参赛。");
        case 5:
        case 6: return text("哇哦，开始游戏失败了。请您再次尝试开始比赛。");
        // Reasons 7 and 8 reuse the texts that ArenaMain::GetChallengeState shows for its own
        // check, so a refusal reads the same from either side.
        case 7: return text(ArenaMain::kNeedsCannonText);
        case 8: return text(ArenaMain::kNeedsGoldText);
        // An unlisted reason gives an empty text; OnMsgArenaMatchEnter still shows its box and
        // still leaves the game.
        default: return "";
    }
}

void OnMsgArenaMatchList(const MsgArenaList& msg) {
    // Replaces the whole list. ArenaMain::GetChallengeState reads its thresholds from the first
    // entry.
    Arena::inst().matchList = msg.rooms;
    Log::Info("The arena lists {0} matches", msg.rooms.size());
}

void OnMsgArenaMatchInfo(std::shared_ptr<MsgArenaInfo> msg) {
    // Stored before the window is loaded, because ArenaMain::OnStart reads the model and leaves
    // the window unfilled when it finds nothing there.
    Arena::inst().arenaInfo = std::move(msg);
    UIPopup::Load(kLobbyBundle, "arena_main", false);
}

// The server answers an entry only to refuse it; a seat comes as the table's own messages.
void OnMsgArenaMatchEnter(const Json& msg) {
    const int reason = msg["result"].GetInt("reason");
    // The scene change waits for the box's callback, while the LeaveGame below is sent at once,
    // without waiting for the player.
    MessageBox::Inst()->Show({kNoOwner, [] { SceneLoading::LoadScene("lobby", "lobby"); }}, EntryRefusal(reason));
    NetSender::LeaveGame();
}

void OnMsgArenaMatchFamous(const MsgArenaFamous& msg) {
    if (const Ref<ArenaKing> window = UIPopup::Load<ArenaKing>(kLobbyBundle, "arena_king", false)) window->SetData(msg);
}

void OnMsgArenaMatchRewardList(std::shared_ptr<MsgArenaRewardList> msg) {
    Arena& arena = Arena::inst();
    // A stored list doubles as the sign that the reward window is open, since
    // ArenaReward::OnDisable clears it. In that case the open window is told to redraw; otherwise
    // a new one is loaded.
    if (arena.matchRewardInfo) {
        // The model is updated before the event, because the window redraws from the model and not
        // from the event's argument.
        arena.matchRewardInfo = msg;
        EventCenter::Trigger(Events::EVT_RECV_ARENA_REWARD_INFO, msg);
        return;
    }
    arena.matchRewardInfo = std::move(msg);
    if (const Ref<ArenaReward> window = UIPopup::Load<ArenaReward>(kLobbyBundle, "arena_reward", false))
        window->SetData();
}

void OnMsgArenaMatchInfoYstd(const MsgArenaYstd& msg) {
    if (const Ref<ArenaYest> window = UIPopup::Load<ArenaYest>(kLobbyBundle, "arena_yesterday", false))
        window->SetData(msg);
}

// A refused claim pays nothing: the credits that its lines queued as they were read go with it.
void OnMsgArenaMatchReward(const MsgArenaReward& msg) {
    if (msg.reason != 0) {
        HandlerPlayerProperty::inst()->DropCredits(msg.reward);
        return MessageBox::Inst()->Show(Config::Str("奖励领取失败,稍后重试"));
    }
    GameReward::Inst().ShowReward(msg.reward, {}, true);
    // The answer comes back through OnMsgArenaMatchRewardList, which redraws the reward window if
    // it is still open.
    NetSender::ArenaRewardList();
}

void OnMsgArenaMatchEndNotify(const Json& msg) {
    EventCenter::Trigger(Events::EVT_ARENA_TASK_END_NOTIFY, msg["result"].GetInt("minutesLeft"));
}

/// Leaves the table for the lobby.
void GotoLobby() { NetSender::LeaveGame(); }

void OnMsgArenaMatchResult(std::shared_ptr<MsgArenaMatchResult> msg) {
    // Reasons -1 and 0 carry a result to show and pass the message on. Any other reason ends the
    // match without one: listeners get an event with no data, and the box's callback leaves the
    // game.
    if (msg->reason == -1 || msg->reason == 0) {
        EventCenter::Trigger(Events::EVT_ARENA_END, msg);
        return;
    }
    EventCenter::Trigger(Events::EVT_ARENA_ABORTION);
    MessageBox::Inst()->Show({kNoOwner, GotoLobby}, Config::Str("您在24:00比赛结束前没能完成比赛，下次要抓紧时间哦"));
}

void OnMsgArenaMatchTlmtTask(std::shared_ptr<MsgArenaTlmtTask> msg) {
    EventCenter::Trigger(Events::EVT_ARENA_TASK, msg);
}

}  // namespace

void InitArena() {
    NetCenter::Listen(Messages::match_list, OnMsgArenaMatchList);
    NetCenter::Listen(Messages::match_info, OnMsgArenaMatchInfo);
    NetCenter::Listen(Messages::match_enter, OnMsgArenaMatchEnter);
    NetCenter::Listen(Messages::match_famous, OnMsgArenaMatchFamous);
    NetCenter::Listen(Messages::match_reward_list, OnMsgArenaMatchRewardList);
    NetCenter::Listen(Messages::match_info_ystd, OnMsgArenaMatchInfoYstd);
    NetCenter::Listen(Messages::match_reward, OnMsgArenaMatchReward);
    NetCenter::Listen(Messages::match_end_notify, OnMsgArenaMatchEndNotify);
    NetCenter::Listen(Messages::match_result, OnMsgArenaMatchResult);
    // The three task messages share one handler and one event. The key is not passed on, so
    // listeners have only the message itself to tell the phases apart.
    for (const char* key : {Messages::tlmt_task_ready, Messages::tlmt_task_start, Messages::tlmt_task_finish})
        NetCenter::Listen(key, OnMsgArenaMatchTlmtTask);
}

}  // namespace Fish::Handlers
