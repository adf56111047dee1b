// The rating prompt's store page and its one reward, the suggestions, and the share's picture and reward.
#include "engine/base/files.h"
#include "standin/features/account_rewards.h"
#include "standin/features/achievements.h"

namespace standin {
namespace {

constexpr int64_t kRatingGold = 2000;
constexpr int64_t kShareGold = 1000;
constexpr int kRefused = 1;

// The rating and the share are claimed separately, once an account each.
struct RatingState {
    static constexpr const char* kSavedAs = "rating";
    Json Save() const {
        return {{"rewarded", rewarded}, {"shareRewarded", shareRewarded}, {"suggestions", suggestions}};
    }
    void Load(const Json& saved) {
        rewarded = saved.GetBool("rewarded");
        shareRewarded = saved.GetBool("shareRewarded");
        suggestions = saved["suggestions"].Items();
    }

    bool rewarded = false;
    bool shareRewarded = false;
    // Each entry is the whole set of parameters of one request, kept as it came.
    std::vector<Json> suggestions;
};

void SendStorePage(Request& request) {
    request.Reply(
        {{"code", 0}, {"res", {{"url", "https://store.fishhall.example/app/fish-hall?action=write-review"}}}});
}

void RewardRating(Request& request) {
    Account& account = request.GetAccount();
    // The exchange sets the flag and returns its old value in one step: the first request gets
    // false and is paid, later ones get true and are refused.
    if (std::exchange(account.State<RatingState>().rewarded, true)) return request.Reply({{"code", kRefused}});
    account.Add(kGold, kRatingGold);
    request.Reply({{"code", 0}, {"reward_chip", kRatingGold}});
    // Built after Add, so that it can report the gold with the reward in it.
    request.session.Send(account.ChangeMessage({kGold}));
}

void TakePraise(Request& request) {
    Account& account = request.GetAccount();
    // Only type 2 is stored; other types get the same answer and leave nothing behind.
    if (request.params.GetInt("type") == 2) account.State<RatingState>().suggestions.push_back(request.params);
    // The request arrives as five_star_praise but is answered under the action tu_cao, so the
    // answer is a message that spells out its action.
    request.session.Send("game", {{"action", "tu_cao"}, {"code", 0}, {"userId", account.userId}});
}

void RewardShare(Request& request) {
    // Comes before the claim is tested, so a share that no longer pays still counts.
    CountShare(request);
    Account& account = request.GetAccount();
    // As with the rating, the first share finds false here and goes on to the reward; from then on
    // the flag stays true.
    if (std::exchange(account.State<RatingState>().shareRewarded, true)) {
        return request.session.Send("get_share_info", {{"action", "share_complete_reward"}, {"code", kRefused}});
    }
    const Json line{{"name", RewardName(kGold)}, {"count", kShareGold}};
    // The outcome goes out under share_complete_reward, not under the request's own
    // share_complete, both here and in the refusal above.
    request.session.Send("get_share_info",
                         {{"action", "share_complete_reward"}, {"code", 0}, {"reward", Json::Array({line})}});
    // Pays the very line that the message showed, so the two cannot differ.
    PayLines(request, Json::Array({line}));
}

const Feature rating("rating", [](Server& server) {
    // The picture that the activity window's share page keeps for the native share.
    server.web.Serve("/kr3d/web/share/", engine::Files::ProjectDir() / "standin/data/share");
    server.fish.On("game/get_tu_cao_url", SendStorePage);
    server.fish.On("game/reward_tu_cao", RewardRating);
    server.fish.On("game/five_star_praise", TakePraise);
    server.fish.On("get_share_info/share_complete", RewardShare);
    // Sends back the page that the client named, under the action get.
    server.fish.On("get_share_info/get_share_info", [](Request& request) {
        request.session.Send("get_share_info",
                             {{"action", "get"}, {"code", 0}, {"page", request.params.GetString("page")}});
    });
});

}  // namespace
}  // namespace standin
