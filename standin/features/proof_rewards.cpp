// The one-off rewards for a verified name and for a bound phone.
#include "standin/features/account_rewards.h"
#include "standin/features/sdk_account.h"
#include "standin/features/verification.h"

namespace standin {
namespace {

constexpr int64_t kVerifiedGold = 5000;
constexpr int64_t kPhoneDiamonds = 20;
constexpr int kRefused = 1;

// The two rewards have a flag each, so taking one leaves the other open.
struct ProofRewards {
    static constexpr const char* kSavedAs = "proof_rewards";
    Json Save() const { return {{"verifiedTaken", verifiedTaken}, {"phoneTaken", phoneTaken}}; }
    void Load(const Json& saved) {
        verifiedTaken = saved.GetBool("verifiedTaken");
        phoneTaken = saved.GetBool("phoneTaken");
    }

    bool verifiedTaken = false, phoneTaken = false;
};

// Phones are keyed by number and not by player, so the search walks the account service's whole
// map.
bool HasPhone(Server& server, int64_t userId) {
    for (const auto& [mobile, phone] : server.State<SdkAccounts>().phones)
        if (phone.userId == userId) return true;
    return false;
}

/// Pays one line once, when the player has earned it.
void Reward(Request& request, bool earned, bool& taken, int itemId, int64_t count) {
    // Not earned and already taken share one code, and neither changes anything, so a player may
    // ask again after earning the reward.
    if (!earned || taken) return request.Reply({{"code", kRefused}});
    // This is a reference into the account's ProofRewards, so setting it is what refuses the next
    // request.
    taken = true;
    const Json line{{"name", RewardName(itemId)}, {"count", count}};
    request.Reply({{"code", 0}, {"rwd", Json::Array({line})}});
    PayLines(request, Json::Array({line}));
}

void RewardVerification(Request& request) {
    Account& account = request.GetAccount();
    // A verified player's first request pays 5000 of kGold; the second finds verifiedTaken set and
    // gets kRefused.
    Reward(request, account.State<Verification>().verified, account.State<ProofRewards>().verifiedTaken, kGold,
           kVerifiedGold);
}

void RewardPhone(Request& request) {
    Account& account = request.GetAccount();
    // The phone is looked up anew at each request, so one bound since the last refusal counts at
    // once.
    Reward(request, HasPhone(request.server, account.userId), account.State<ProofRewards>().phoneTaken, kDiamond,
           kPhoneDiamonds);
}

const Feature proofRewards("proof_rewards", [](Server& server) {
    server.fish.On("game/certificationReward", RewardVerification);
    server.fish.On("game/bindPhoneReward", RewardPhone);
});

}  // namespace

}  // namespace standin
