#include "plugin/config/config.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/battle/paths/fish_type.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/paths/track.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/player_stock.h"
#include "plugin/config/tables.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

Config::Rewards ReadRewards(const Json& settings, std::string_view name) {
    const Json& counts = settings[name];
    if (!counts.IsAbsent() && !counts.IsObject()) throw Error("{0} is not an object", name);
    Config::Rewards rewards;
    for (const auto& [itemId, count] : counts.Members()) {
        if (!count.IsInt()) throw Error("{0}: the count of item {1} is not an integer", name, itemId);
        rewards.emplace_back(ParseInt(itemId), count.AsInt());
    }
    return rewards;
}

}  // namespace

Config::Tables Config::inst;
PlayerStock PlayerStock::inst;

void Config::Init() {
    Tables loaded;
    loaded.Load();
    inst = std::move(loaded);
    Utils::itemOfRewardName = &ItemOfRewardName;
}

void Config::Reload() { Init(); }

void Config::Reset() {
    Init();
    FishType::Init();
    Path::Init();
    Track::Init();
}

std::string Config::Str(std::string_view key) {
    const auto found = inst.strs.find(std::string(key));
    return found == inst.strs.end() ? std::string(key) : Replace(found->second, "\\n", "\n");
}

bool Config::IsUseFishMedal() { return inst.jObjPublicConfig.GetBool("isUseFishMedal", true); }

Config::Rewards Config::WeekMemberReward() { return ReadRewards(inst.jObjPublicConfig, "weekMemberReward"); }

Config::Rewards Config::RealNameAuthReward() { return ReadRewards(inst.jObjPublicConfig, "realNameAuthReward"); }

std::string Config::RealNameAuthUrl() { return inst.jObjPublicConfig.GetString("realNameAuthUrl"); }

int Config::CloudId() { return inst.jObjPublicConfig.GetInt("cloudId"); }

std::string Config::BIReportUrl() { return inst.jObjPublicConfig.GetString("BIReportUrl"); }

int Config::vipRecharge(int vipLevel) { return inst.jObjPublicConfig.GetInt(Format("vipRecharge{0}", vipLevel)); }

}  // namespace Fish
