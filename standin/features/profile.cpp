// The player's name, sex and head picture, and the redemption codes.
#include "standin/features/account_rewards.h"

namespace standin {
namespace {

constexpr int kNameEmpty = 1, kNameNotEnoughDiamonds = 3, kNameUnchanged = 4;
constexpr int kRenamePrice = 500;
constexpr int kWrongCode = 1, kUsedCode = 2;

// Holds only what the rename price and the codes depend on; the name, sex and picture are kept in
// the account and its userData.
struct Profile {
    static constexpr const char* kSavedAs = "profile";
    Json Save() const {
        return {{"renames", renames}, {"usedCodes", std::vector<std::string>(usedCodes.begin(), usedCodes.end())}};
    }
    void Load(const Json& saved) {
        renames = saved.GetInt("renames");
        for (const Json& code : saved["usedCodes"].Items()) usedCodes.insert(code.AsString());
    }

    int renames = 0;  ///< The first is free.
    std::set<std::string> usedCodes;
};

// Uses the same test as Rename: code 0 while the next rename is free, 1 once it costs
// kRenamePrice.
void AskRenameCost(Request& request) {
    request.Reply({{"code", request.GetAccount().State<Profile>().renames == 0 ? 0 : 1}});
}

void Rename(Request& request) {
    Account& account = request.GetAccount();
    Profile& profile = account.State<Profile>();
    const std::string name = request.params.GetString("name");
    if (name.empty()) return request.Reply({{"code", kNameEmpty}});
    if (name == account.name) return request.Reply({{"code", kNameUnchanged}});
    // Read before the count goes up, because the reply and the balance message still need it.
    const bool free = profile.renames == 0;
    // A free rename never reaches Spend. An empty or unchanged name was turned away above, so it
    // costs nothing and does not use up the free rename.
    if (!free && !account.Spend(kDiamond, kRenamePrice)) return request.Reply({{"code", kNameNotEnoughDiamonds}});
    ++profile.renames;
    // The name is held both here and in userData, and the two must change together.
    account.name = name;
    account.userData.Set("name", name);
    request.Reply({{"code", 0}, {"name", name}, {"isFree", free ? 1 : 0}});
    if (!free) request.session.Send(account.ChangeMessage({kDiamond}));
}

void SetSex(Request& request) {
    const int sex = request.params.GetInt("sex");
    request.GetAccount().userData.Set("sex", sex);
    request.Reply({{"code", 0}, {"sex", sex}});
}

void SetHead(Request& request) {
    const std::string purl = request.params.GetString("purl");
    request.GetAccount().userData.Set("purl", purl);
    request.Reply({{"code", 0}, {"purl", purl}, {"isUpload", 0}});
}

void Redeem(Request& request) {
    const std::string code = request.params.GetString("giftsId");
    const Json lines = Data("account/codes")["codes"][code];
    // A known code leads to an array of reward lines. Anything else is refused here, before it
    // could enter usedCodes.
    if (!lines.IsArray()) return request.Reply({{"code", kWrongCode}});
    // The insert both tests and marks the code: it reports false when the code was there already.
    if (!request.GetAccount().State<Profile>().usedCodes.insert(code).second)
        return request.Reply({{"code", kUsedCode}});
    request.Reply({{"code", 0}, {"rwitems", lines}});
    PayLines(request, lines);
}

const Feature profile("profile", [](Server& server) {
    server.fish.On("user/freeSetName", AskRenameCost);
    server.fish.On("user/setName", Rename);
    server.fish.On("user/setSex", SetSex);
    server.fish.On("user/setPurl", SetHead);
    server.fish.On("user/fishExCode", Redeem);
});

}  // namespace
}  // namespace standin
