/*
 * Holds the one loaded set of tables and answers for display texts and public settings. Init
 * builds the set, Reload and Reset go through Init, and the getters read from inst. Display texts
 * have a second source, a file shipped with the client, which Str searches after the tables.
 */
#include "plugin/config/config.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/battle/paths/fish_type.h"
#include "plugin/battle/paths/path.h"
#include "plugin/battle/paths/track.h"
#include "plugin/config/item_rows.h"
#include "plugin/config/player_stock.h"
#include "plugin/config/raw_table.h"
#include "plugin/config/tables.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

constexpr std::string_view kHallTexts = "boot/texts.tsv";

// An absent setting is accepted, while a present one that is not an object throws, as does a count
// that is not an integer. A member "101" with the value 500 becomes the pair (101, 500).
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

// The texts of the hall's own screens, which speak before the fish game has downloaded its tables. They come with
// the client.
const std::unordered_map<std::string, std::string>& HallTexts() {
    static std::unordered_map<std::string, std::string> texts;
    static bool read = false;
    if (read) return texts;
    const std::optional<AssetFile> file = Assets::Read(kHallTexts);
    if (!file) return texts;
    // Set only once the file was found, so a call made too early returns an empty map and the next
    // one tries again.
    read = true;
    for (const TableRow& row : RawTable("texts", file->bytes)) texts.emplace(row.Key(), row.Text("string_zhcn"));
    return texts;
}

}  // namespace

Config::Tables Config::inst;
PlayerStock PlayerStock::inst;

void Config::Init() {
    // Filled apart from inst, so that a throw from Load leaves the current tables untouched.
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
    // The loaded tables come first, so their text wins over the client's for the same key.
    // as_const gives both list entries the same pointer type.
    for (const std::unordered_map<std::string, std::string>* strs : {&std::as_const(inst.strs), &HallTexts()}) {
        if (const auto found = strs->find(std::string(key)); found != strs->end())
            return Replace(found->second, "\\n", "\n");
    }
    return std::string(key);
}

bool Config::IsUseFishMedal() { return inst.jObjPublicConfig.GetBool("isUseFishMedal", true); }

Config::Rewards Config::WeekMemberReward() { return ReadRewards(inst.jObjPublicConfig, "weekMemberReward"); }

Config::Rewards Config::RealNameAuthReward() { return ReadRewards(inst.jObjPublicConfig, "realNameAuthReward"); }

std::string Config::RealNameAuthUrl() { return inst.jObjPublicConfig.GetString("realNameAuthUrl"); }

int Config::CloudId() { return inst.jObjPublicConfig.GetInt("cloudId"); }

std::string Config::BIReportUrl() { return inst.jObjPublicConfig.GetString("BIReportUrl"); }

// Each level has a setting of its own: level 3 reads "vipRecharge3".
int Config::vipRecharge(int vipLevel) { return inst.jObjPublicConfig.GetInt(Format("vipRecharge{0}", vipLevel)); }

}  // namespace Fish
