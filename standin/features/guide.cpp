// The forced tutorial: a new guest owes it, each reported step is answered with the next, and its end pays what the
// tutorial gave, once, within what the tutorial can give, and the welcome gift's cards.
#include "standin/features/guide.h"

#include <algorithm>
#include <map>

#include "standin/features/fish_login.h"
#include "standin/features/newbie.h"

namespace standin {
namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kLastStep = 80010;
/// The tutorial's upgrade gives the second weapon.
constexpr int kWeaponAfterTutorial = 2102;

/// What the tutorial's table starts with; the gift, the upgrade and the catches there add to it.
constexpr int64_t kStartChip = 4000, kStartDiamond = 0;
/// The most that the tutorial can have given: its end pays no more than this, whatever the client says.
constexpr int64_t kMostChip = 100000, kMostDiamond = 50;
/// The welcome gift's cards, which the tutorial's table only lends: its end pays them, however the tutorial ended.
constexpr int kLockCard = 3101, kFreezeCard = 3102;
constexpr int64_t kGiftLocks = 2, kGiftFreezes = 2;

/// The step that the server names after each reported one. The others advance on the client alone.
const std::map<int, int> kNextStep{{10010, 10011}, {10011, 20010},     {20010, 30010},
                                   {30010, 40010}, {40010, 50010},     {50011, 60010},
                                   {60012, 70010}, {70011, kLastStep}, {kLastStep, kDone}};

/// The gold and diamonds of the tutorial's table at the last step that the client reported, within what the
/// tutorial can give: a tutorial taken up again, after a lost connection or in another run, starts from them rather
/// than from nothing, so that the welcome gift and the catches before it are not lost.
struct TutorialAssets {
    static constexpr const char* kSavedAs = "tutorial_assets";

    int64_t chip = kStartChip;
    int64_t diamond = kStartDiamond;

    Json Save() const { return {{"chip", chip}, {"diamond", diamond}}; }
    void Load(const Json& saved) {
        chip = saved.GetInt64("chip");
        diamond = saved.GetInt64("diamond");
    }
};

TutorialProgress& ProgressOf(Request& request) { return request.GetAccount().State<TutorialProgress>(); }

void KeepAssets(Request& request) {
    const Json& assets = request.params["asset_info"];
    if (!assets.IsObject()) return;
    TutorialAssets& kept = request.GetAccount().State<TutorialAssets>();
    kept.chip = std::clamp<int64_t>(assets.GetInt64("chip", kept.chip), 0, kMostChip);
    kept.diamond = std::clamp<int64_t>(assets.GetInt64("diamond", kept.diamond), 0, kMostDiamond);
}

void CommitStep(Request& request) {
    TutorialProgress& progress = ProgressOf(request);
    const auto next = kNextStep.find(request.params.GetInt("missionId"));
    if (progress.step == kDone || next == kNextStep.end())
        return request.Reply({{"reason", kRefused}, {"next_mission_id", progress.step}});
    progress.step = next->second;
    KeepAssets(request);
    request.Reply({{"reason", 0}, {"next_mission_id", progress.step}});
}

void Finish(Request& request) {
    TutorialProgress& progress = ProgressOf(request);
    if (!progress.unpaid) return request.Reply({{"reason", kRefused}});
    progress.step = kDone;
    progress.unpaid = false;
    Account& account = request.GetAccount();
    account.State<TutorialAssets>() = {};
    const int64_t chip = std::clamp<int64_t>(request.params.GetInt64("chip"), 0, kMostChip);
    const int64_t diamond = std::clamp<int64_t>(request.params.GetInt64("diamond"), 0, kMostDiamond);
    account.Add(kGold, chip);
    account.Add(kDiamond, diamond);
    account.Add(kLockCard, kGiftLocks);
    account.Add(kFreezeCard, kGiftFreezes);
    account.weaponId = std::max(account.weaponId, kWeaponAfterTutorial);
    request.Reply({{"reason", 0}, {"chip", chip}, {"diamond", diamond}});
    request.session.Send(account.ChangeMessage({kGold, kDiamond, kLockCard, kFreezeCard}));
}

void FillGameData(Account& account, int gameId, Json& gdata) {
    if (gameId != kFishGameId) return;
    const TutorialAssets& assets = account.State<TutorialAssets>();
    gdata.Set("is_need_new_user_guide_v3", account.State<TutorialProgress>().step)
        .Set("is_user_guide_fast_forward", true)
        .Set("new_user_guide_asset_info", {{"chip", assets.chip}, {"diamond", assets.diamond}});
}

const Feature guide("guide", [](Server& server) {
    server.fish.On("game/commit_user_guide_mission", CommitStep);
    server.fish.On("game/new_user_guide_finish", Finish);
    OnGameData(server, FillGameData);
});

}  // namespace

// A guest owes the tutorial with nothing yet (its end pays what it gave), and is a newcomer with the newcomers' tasks,
// draw and gifts.
void MarkNewGuest(Server& server, Account& account) {
    if (!server.State<TutorialRules>().newGuests) return;
    account.State<TutorialProgress>() = {.step = TutorialProgress::kFirstStep, .unpaid = true};
    NewbieState& newcomer = account.State<NewbieState>();
    newcomer.newbie = true;
    newcomer.threeDayOffered = true;
    account.gold = 0;
    account.diamonds = 0;
}

}  // namespace standin
