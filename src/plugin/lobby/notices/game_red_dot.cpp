/*
 * Lights or hides one dot node by asking GameNotify about the names in dotName. The answer is
 * worked out afresh when the component is enabled, when its name changes and at each GAME_NOTIFY
 * event it listens to.
 */
#include "plugin/lobby/notices/game_red_dot.h"

#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/lobby_events.h"
#include "plugin/lobby/notices/game_notify.h"

namespace Fish {

void GameRedDot::Describe(Class<GameRedDot>& c) {
    c.Field("dot", &GameRedDot::dot)
        .OptionalField("dotName", &GameRedDot::dotName)
        .Method("SetDotName", &GameRedDot::SetDotName)
        .Method("SetDotVisibleDefault", &GameRedDot::SetDotVisibleDefault)
        .Method("SetDotVisible", &GameRedDot::SetDotVisible)
        .Method("ListenNotify", &GameRedDot::ListenNotify)
        .Method("IgnoreNotify", &GameRedDot::IgnoreNotify);
}

void GameRedDot::OnEnable() {
    // Events fired before the component began to listen were missed, so the dot is brought up to
    // date here.
    SetDotVisibleDefault();
    ListenNotify();
}

void GameRedDot::OnDisable() { IgnoreNotify(); }

void GameRedDot::ListenNotify() { EventCenter::Listen(Events::GAME_NOTIFY, {this, &GameRedDot::SetDotVisibleDefault}); }

void GameRedDot::IgnoreNotify() { EventCenter::Ignore(Events::GAME_NOTIFY, {this, &GameRedDot::SetDotVisibleDefault}); }

void GameRedDot::SetDotName(std::string name) {
    dotName = std::move(name);
    SetDotVisibleDefault();
}

void GameRedDot::SetDotVisibleDefault() {
    const GameNotify& notify = *GameNotify::Inst();
    bool lit = false;
    for (const std::string& part : Split(dotName, "|")) {
        // The assignment is intended: lit keeps the last answer. For "a|b" with only "b" noticed,
        // the first pass gives false and the second gives true and stops.
        if ((lit = notify.GetNotify(part))) break;
    }
    SetDotVisible(lit);
}

void GameRedDot::SetDotVisible(bool visible) { dot->SetActive(visible); }

}  // namespace Fish
