/*
 * Takes the server's mini-game replies, keeps the local player's cards in the MiniGame singleton
 * and passes the news on as events. A handler drops or undoes a refused reply first, then stores
 * what belongs to the local seat, then triggers the event that the views listen for. Ends are
 * announced for whichever seat finished, while draw and spin details go out for the local seat
 * alone. InitMiniGame has to run before replies can arrive, and RegisterCardGames makes the card
 * classes known to the registry.
 */
#include "plugin/minigames/card_games/mini_game.h"

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/events/minigame_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/mini_game_records.h"
#include "plugin/minigames/card_games/card_views.h"
#include "plugin/minigames/card_games/mermaid_game.h"
#include "plugin/minigames/card_games/phantom_chief.h"
#include "plugin/net/net_center.h"

namespace Fish {

void MiniGame::Describe(Class<MiniGame>& c) {
    c.RuntimeField("level", &MiniGame::level)
        .RuntimeField("cardNum", &MiniGame::cardNum)
        .RuntimeField("multi", &MiniGame::multi)
        .RuntimeField("cardId", &MiniGame::cardId)
        .RuntimeField("roomId", &MiniGame::roomId);
}

// Overwrites the local count with the server's, so presses and landed cards counted since the last
// message are settled here. The event comes last because its listeners read these fields.
void MiniGame::SetMiniGameInfo(const MsgMiniGameInfo& info) {
    level = info.level;
    cardNum = info.cardNum;
    multi = info.multi;
    cardDic = info.cardDic;
    roomId = info.roomId;
    EventCenter::Trigger(Events::GET_MINI_GAME_DATA, false);
}

void MiniGame::MiniGameStart(const MsgMiniGameStart& start) {
    if (start.reason != 0) return;
    if (start.cardId == kMermaidCard) {
        multi = start.multi;
        // The reply may lack its reward list; an empty one then replaces the previous card's
        // values, so none of them carry over into this game.
        reward1 = start.reward.value_or(std::vector<int>{});
        cardId = start.cardId;
    } else if (start.cardId == kChestCard) {
        multi = start.multi;
        reward1 = start.reward1.value_or(std::vector<int>{});
        reward2 = start.reward2;
        cardId = start.cardId;
    }
}

namespace Handlers {
namespace {

void OnMsgMiniGameInfo(const MsgMiniGameInfo& msg) { MiniGame::Inst()->SetMiniGameInfo(msg); }

// Another seat's start must not replace the card that the local player is about to open, so only the local seat's is
// kept; every seat's is announced, for the logos.
void OnMsgMiniGameStart(const MsgMiniGameStart& msg) {
    const bool mine = msg.seatId == Game::seatId;
    if (msg.reason != 0) {
        if (mine) {
            // The press took a card before the reply; a refusal gives it back.
            ++MiniGame::Inst()->cardNum;
            EventCenter::Trigger(Events::GET_MINI_GAME_DATA, true);
        }
        return;
    }
    if (mine) MiniGame::Inst()->MiniGameStart(msg);
    EventCenter::Trigger(Events::START_MINI_GAME, msg.seatId, msg.cardId);
}

// An end is raised for any seat and before the local draw. For another seat's last draw just
// MINI_GAME_END goes out; for the local seat's, MINI_GAME_END and then MINI_GAME_DRAW.
void OnMsgMiniGameDraw(const MsgMiniGameDraw& msg) {
    if (msg.reason != 0) return;
    if (msg.isEnd == 1) EventCenter::Trigger(Events::MINI_GAME_END, msg.totalWin, msg.seatId);
    if (msg.seatId == Game::seatId)
        EventCenter::Trigger(Events::MINI_GAME_DRAW, msg.isEnd, msg.seatId, msg.loc, msg.win, msg.totalWin, msg.reward);
}

void OnMsgMiniGameSpin(const MsgMiniGameSpin& msg) {
    if (msg.reason != 0) return;
    // There is no end flag to test here: an accepted spin always finishes its game.
    EventCenter::Trigger(Events::MINI_GAME_END, msg.totalWin, msg.seatId);
    if (msg.seatId == Game::seatId) EventCenter::Trigger(Events::MINI_SPIN_OVER, msg.reward, msg.win, msg.totalWin);
}

}  // namespace

void InitMiniGame() {
    NetCenter::Listen(Messages::miniGame_info, OnMsgMiniGameInfo);
    NetCenter::Listen(Messages::mini_game_start, OnMsgMiniGameStart);
    NetCenter::Listen(Messages::miniGame_draw, OnMsgMiniGameDraw);
    NetCenter::Listen(Messages::miniGame_spin, OnMsgMiniGameSpin);
}

}  // namespace Handlers

void RegisterCardGames() {
    Register<MiniGame>();
    RegisterCardViews();
    RegisterMermaidGame();
    RegisterPhantomChief();
}

}  // namespace Fish
