// The month's sign-in: one day's reward a day, in order.
#include "standin/features/sign_in.h"

#include "standin/features/account_rewards.h"
#include "standin/features/fish_login.h"

namespace standin {
namespace {

// Answers the request for the calendar and the claim of the day's reward, both from the same data
// and the account's SignInState. The number of days taken is also the index of the next reward, so
// a claim moves it on by one and marks today as taken. The hall's game data carries that mark too.
constexpr int kRefused = 1;

void SendCalendar(Request& request) {
    const SignInState& state = request.GetAccount().State<SignInState>();
    const Json calendar = Data("account/sign_in");
    Json items = Json::Array();
    for (const Json& kind : calendar["items"].Items()) items.Add({{"kindId", kind}});
    request.Reply({{"isCheckined", state.takenToday ? 1 : 0},
                   {"days", state.days},
                   {"especial", calendar["especial"]},
                   {"count", calendar["count"]},
                   {"items", items},
                   {"doubles", calendar["doubles"]}});
}

void TakeToday(Request& request) {
    SignInState& state = request.GetAccount().State<SignInState>();
    const Json calendar = Data("account/sign_in");
    // Past the last item there is nothing left to index, so a finished calendar is refused just as
    // a second claim on one day is.
    if (state.takenToday || state.days >= calendar["items"].Size()) return request.Reply({{"code", kRefused}});
    const std::string kind = calendar["items"][state.days].AsString();
    const int itemId = ItemOfReward(kind);
    const Json line{{"name", RewardName(itemId)}, {"count", calendar["count"][state.days]}};
    // The line above must be built before this step: with days at 3 the claim pays items[3], the
    // fourth reward, and leaves days at 4.
    ++state.days;
    state.takenToday = true;
    request.Reply({{"code", 0}, {"rwd", Json::Array({line})}});
    PayLines(request, Json::Array({line}));
}

const Feature signIn("sign_in", [](Server& server) {
    server.fish.On("month_checkin_fish/update_new", SendCalendar);
    server.fish.On("month_checkin_fish/checkin_new", TakeToday);
    OnGameData(server, [](Account& account, int gameId, Json& gdata) {
        if (gameId == kHallGameId) gdata.Set("checkIn", account.State<SignInState>().takenToday ? 1 : 0);
    });
});

}  // namespace
}  // namespace standin
