/*
 * Owns the shared Handler and HandlerContext objects and runs the set-up steps that subscribe the
 * message handlers. The steps only connect things; the work happens later, when a message arrives
 * and its handler writes into the shared objects.
 */
#include "plugin/handlers/handler.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "plugin/config/config.h"
#include "plugin/handlers/handler_context.h"
#include "plugin/handlers/setup_steps.h"

namespace Fish {

HandlerContext HandlerContext::inst;

void Handler::Describe(Class<Handler>& c) {
    c.RuntimeField("goldOfWealthLevel", &Handler::goldOfWealthLevel)
        .RuntimeField("goldOfWealthValue", &Handler::goldOfWealthValue)
        .RuntimeField("shenniuValue", &Handler::shenniuValue)
        .StaticProperty("inst", &inst);
}

// Built on the first call and then shared; C++ makes the initialisation of a local static happen
// once even when threads race for it.
const std::shared_ptr<Handler>& Handler::inst() {
    static const auto handler = std::make_shared<Handler>();
    return handler;
}

// One line for each step, in the order of setup_steps.h.
void Handler::Init() {
    using namespace Handlers;
    InitGame();
    InitLed();
    InitLobby();
    InitLobbyRooms();
    InitLobbyNotices();
    InitPlay();
    InitPlaySkill();
    InitPlayBoss();
    InitPlayDrill();
    InitPlayHammer();
    InitPlayDragonPlate();
    InitPlayLanternFish();
    InitPlaySbomb();
    InitBag();
    InitArtifact();
    InitGodOfWealth();
    InitPlayRuLaiShenZhang();
    InitWeaponPrivilege();
    InitFlapFace();
    InitFmod();
    InitShenniu();
    InitEquipment();
    InitCannonGift();
}

std::string Handler::GetTime(const std::string& timeStamp) {
    // The text must hold a whole number of seconds. A local date of 9 March fills {0} with 3 and
    // {1} with 9; the year is dropped.
    const DateTime local = WallClock::ToLocal(ParseInt64(timeStamp));
    return Config::StrFormat("{0}月{1}日", local.month, local.day);
}

}  // namespace Fish
