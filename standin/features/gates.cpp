// What an account meets at its logins, so that the features behind a gate can be reached by playing: the setting
// "standin.gates" holds, by user id ("guests" for every guest that the servers make), the gold that the account
// comes with, the lowest cannon that it holds, the balls of the paid pinball window, whether it is a newcomer and
// whether it is offered the newcomer's purchases. See docs/standin.md.
#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "standin/features/fish_login.h"
#include "standin/features/guide.h"
#include "standin/features/newbie.h"
#include "standin/features/newcomer.h"
#include "standin/features/pinball.h"
#include "standin/features/table/game_tables.h"

namespace standin {
namespace {

constexpr const char* kSetting = "standin.gates";

/// The account's own gates, else those of the guests for an account that the servers made.
Json GatesOf(const Account& account) {
    const Json gates = engine::Settings::Get(kSetting);
    if (!gates.IsObject()) return {};
    if (const Json& own = gates[std::to_string(account.userId)]; own.IsObject()) return own;
    if (account.madeAt > 0 && gates["guests"].IsObject()) return gates["guests"];
    return {};
}

void Apply(Session& session) {
    Account& account = session.GetAccount();
    const Json gates = GatesOf(account);
    // The tutorial has its own gold and cannons; the gates wait for the first login after it.
    if (!gates.IsObject() || account.State<TutorialProgress>().step != 0) return;
    if (gates.Has("gold")) account.gold = std::max<int64_t>(0, gates.GetInt64("gold"));
    if (gates.Has("cannon")) {
        const int cannon = gates.GetInt("cannon");
        if (ConfigRow("ct_weapon", "weaponId", cannon).IsAbsent()) {
            Log::Warning("{0}: there is no cannon {1}", kSetting, cannon);
        } else {
            account.weaponId = std::max(account.weaponId, cannon);
        }
    }
    if (gates.Has("pinball_balls")) {
        Pinball& pinball = account.State<Pinball>();
        pinball.paidBalls = std::max(pinball.paidBalls, gates.GetInt("pinball_balls"));
    }
    if (gates.Has("newbie")) account.State<NewbieState>().newbie = gates.GetBool("newbie");
    if (gates.Has("newcomer_shop")) account.State<NewcomerOffers>().open = gates.GetBool("newcomer_shop");
    SendUserInfo(session);
    SendGameData(session, kFishGameId);
    // The newcomer's offers are in the hall's data.
    if (gates.Has("newcomer_shop")) SendGameData(session, kHallGameId);
}

const Feature gates("gates", [](Server& server) { server.fish.OnLoggedIn(Apply); });

}  // namespace
}  // namespace standin
