// The meters of the fortune boss and of the bull boss.

#include "plugin/core/events/battle_events.h"
#include "plugin/core/message_keys.h"
#include "plugin/handlers/handler.h"
#include "plugin/handlers/setup_steps.h"
#include "plugin/messages/boss_records.h"
#include "plugin/net/net_center.h"

namespace Fish::Handlers {
namespace {

// The fields are written before the event goes out, so a listener that reads `Handler::inst()`
// rather than the arguments meets the new meter. The type is kept in the handler alone; the event
// carries level, value and maximum, in that order.
void MsgFortuneBossValue(const MsgFortuneBoss& msg) {
    Handler& handler = *Handler::inst();
    handler.goldOfWealthValue = msg.value;
    handler.goldOfWealthType = msg.type;
    handler.goldOfWealthLevel = msg.level;
    handler.maxValue = msg.maxValue;
    EventCenter::Trigger(Events::GOD_OF_WEALTH_UP, msg.level, msg.value, msg.maxValue);
}

// Same order as the fortune boss: store, then announce. This meter has no level, so its event
// carries two numbers, value and maximum.
void MsgShenniuBossValue(const MsgShenniu& msg) {
    Handler& handler = *Handler::inst();
    handler.shenniuValue = msg.value;
    handler.shenniuType = msg.type;
    handler.shenniuMaxValue = msg.maxValue;
    EventCenter::Trigger(Events::EVT_SHENNIU_UPDATE, msg.value, msg.maxValue);
}

}  // namespace

void InitGodOfWealth() { NetCenter::Listen(Messages::fortune_boss_update, MsgFortuneBossValue); }

void InitShenniu() { NetCenter::Listen(Messages::shenniu_update, MsgShenniuBossValue); }

}  // namespace Fish::Handlers
