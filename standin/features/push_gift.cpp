// The weekly gift for allowing notices, and the list of reminders that the device should raise.
#include "standin/features/push_gift.h"

#include "standin/features/account_rewards.h"
#include "standin/features/hatch.h"

namespace standin {
namespace {

constexpr int kRefused = 1;
constexpr int kTaken = 1;
constexpr int kClaimable = 0;
constexpr int64_t kWeekSeconds = 7 * 24 * 3600;
constexpr int64_t kMondayOffset = 3 * 24 * 3600;  // The Unix epoch fell on a Thursday.

struct PushGift {
    static constexpr const char* kSavedAs = "push_gift";
    Json Save() const { return {{"taken_week", takenWeek}}; }
    // A save without a week loads as -1, which no time since the epoch gives, so the gift is open.
    void Load(const Json& saved) { takenWeek = saved.GetInt64("taken_week", -1); }

    /// The week, counted from the epoch's Monday, in which the gift was last taken.
    int64_t takenWeek = -1;
};

// The data is read at the first call and kept, so later calls return the same object.
const Json& GiftData() {
    static const Json data = Data("activity/push_gift");
    return data;
}

// Weeks turn on Monday at 00:00 UTC. The first Monday after the epoch starts at second 345600;
// with the offset that is 604800, so week 1 begins there.
int64_t WeekOf(double unixNow) { return (static_cast<int64_t>(unixNow) + kMondayOffset) / kWeekSeconds; }

// Takes the offset off again: from week 0 it gives 604800 - 259200 = 345600, the first second of
// week 1.
int64_t NextWeekStart(double unixNow) { return (WeekOf(unixNow) + 1) * kWeekSeconds - kMondayOffset; }

Json GiftState(Request& request) {
    const double now = request.server.clock.Now();
    // Nothing has to reset the gift: once the week's number moves on, the two differ and it is
    // claimable again.
    const bool taken = request.GetAccount().State<PushGift>().takenWeek == WeekOf(now);
    return {{"state", taken ? kTaken : kClaimable}, {"next_ts", NextWeekStart(now)}};
}

void GiftInfo(Request& request) { request.Reply({{"code", 0}, {"res", GiftState(request)}}); }

void TakeGift(Request& request) {
    PushGift& gift = request.GetAccount().State<PushGift>();
    // Worked out once, so that the test and the mark agree even if the week turns meanwhile.
    const int64_t week = WeekOf(request.server.clock.Now());
    if (gift.takenWeek == week) return request.Reply({{"code", kRefused}});
    gift.takenWeek = week;
    const Json& rewards = GiftData()["rewards"];
    request.Reply({{"code", 0}, {"res", {{"rewards", rewards}}}});
    PayLines(request, rewards);
}

// The hatching reminders follow the player's pits.
Json Notices(Request& request) {
    // Held by value because one player's hatching reminders are added to it, while GiftData serves
    // all players.
    Json notices = GiftData()["notices"];
    const Json reminders = HatchReminders(request.server, request.GetAccount());
    for (const Json& reminder : reminders.Items()) notices.Add(reminder);
    return notices;
}

void NoticeList(Request& request) { request.Reply({{"code", 0}, {"ret", {{"push_list", Notices(request)}}}}); }

const Feature pushGift("push_gift", [](Server& server) {
    server.fish.On("game/push_gift_info", GiftInfo);
    server.fish.On("game/get_push_gift_reward", TakeGift);
    server.fish.On("game/personalize_push", NoticeList);
});

}  // namespace

// Nobody asked for this message, so it names the action itself; the list sits under the same keys
// as in NoticeList.
void TellNotices(Request& request) {
    request.session.Send("game",
                         {{"action", "personalize_push"}, {"code", 0}, {"ret", {{"push_list", Notices(request)}}}});
}

}  // namespace standin
