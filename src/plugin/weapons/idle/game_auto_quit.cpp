#include "plugin/weapons/idle/game_auto_quit.h"

#include <string>

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/battle/table/game.h"
#include "plugin/battle/table/play.h"
#include "plugin/net/requests/table_requests.h"
#include "plugin/weapons/fire/auto_fire.h"

namespace Fish {

void GameAutoQuit::Describe(Class<GameAutoQuit>& c) {
    c.Field("tipsNode", &GameAutoQuit::tipsNode)
        .Field("tipsSecond", &GameAutoQuit::tipsSecond)
        .RuntimeField("seconds", &GameAutoQuit::seconds)
        .Method("OnTimer", &GameAutoQuit::OnTimer);
}

void GameAutoQuit::OnStart() {
    tipsNode->SetActive(false);
    Schedule::Every(1, 1, {this, &GameAutoQuit::OnTimer});
}

// Only a fresh press counts: a finger held down since before does not keep the player at the table.
void GameAutoQuit::OnUpdate() {
    if (!left_ && IsCounting() && Input::PointerWentDown()) Reset();
}

void GameAutoQuit::OnTimer() {
    if (!IsCounting()) return;
    if (Game::play && Game::play->isSkillAuto) {
        Reset();
        return;
    }
    --seconds;
    if (seconds <= 0) {
        Schedule::Cancel({this, &GameAutoQuit::OnTimer});
        left_ = true;
        tipsNode->SetActive(false);
        NetSender::LeaveGame();
        return;
    }
    if (seconds <= kCountdownSeconds) {
        tipsSecond->text = std::to_string(seconds);
        tipsNode->SetActive(true);
    }
}

void GameAutoQuit::Reset() {
    seconds = kIdleSeconds;
    tipsNode->SetActive(false);
}

// The count neither runs nor resets off the table or while auto-fire shoots for the player.
bool GameAutoQuit::IsCounting() { return Game::playing && !AutoFire::inst.isAutoFire; }

}  // namespace Fish
