/*
 * Reads the server's "game_get_game_config" reply into a MsgGameConfig. The plain values under
 * "result" come first, then ReadConfigList uses the type among them to choose which single member
 * takes the "config" list. World boss rewards in that list are read as NianReward, whose text goes
 * through RewardText to be translated.
 */
#include "plugin/messages/game_config_records.h"

#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "plugin/config/config.h"
#include "plugin/messages/record_table.h"

namespace Fish {

using namespace Wire;

namespace {

/// Laser rewards carry their kind and count inside the text, so they are translated through a format.
std::string RewardText(const Json& in) {
    // The first group is greedy and runs to the last asterisk that has digits after it: "激光A*2*3"
    // splits into "A*2" and "3", and "激光A*5" into "A" and "5".
    static const Regex laser(R"(激光(.*)\*(\d+))");
    const std::string text = Config::Str(MsgBase::String(in, "desc"));
    const auto match = laser.Find(text);
    return match ? Config::StrFormat("激光{0}*{1}", (*match)[1], (*match)[2]) : Config::Str(text);
}

// Needs `configType` already filled, so it must stay behind that field in the chain. A type that
// matches no branch leaves all four members as they were, with the optional ones unset.
void ReadConfigList(MsgGameConfig& record, const Json& in) {
    const std::string& type = record.configType;
    if (type == "vip_desc") {
        ReadValue(At(in, "config"), record.configs);
    } else if (type == "display_wing" || type == "display_wing_new") {
        for (const Json& wing : Elements(in, "config")) Log::Debug("display_wing:{0}", TextOf(wing));
        ReadValue(At(in, "config"), record.wings);
    } else if (type == "display_gun_crg" || type == "display_gun_crg_new") {
        ReadValue(At(in, "config"), record.guns);
    } else if (type == "big_nian") {
        ReadValue(At(in, "config"), record.nianRewards);
    }
}

}  // namespace

void NianReward::Describe(Fields<NianReward>& f) {
    f.Field("pic", &NianReward::pic, "icon").Computed("desc", &NianReward::desc, RewardText);
}

void MsgGameConfig::Describe(Fields<MsgGameConfig>& f) {
    f.In("result")
        .Wide("userId", &MsgGameConfig::userId)
        .Field("gameId", &MsgGameConfig::gameId)
        .Field("code", &MsgGameConfig::code)
        .Field("configType", &MsgGameConfig::configType, "config_type")
        .Unread("configs", &MsgGameConfig::configs)
        .Unread("wings", &MsgGameConfig::wings)
        .Unread("guns", &MsgGameConfig::guns)
        .Unread("nianRewards", &MsgGameConfig::nianRewards)
        .Then(ReadConfigList);
}

void AddGameConfigRecords(RecordTable& table) { table.Add<MsgGameConfig>({"game_get_game_config"}); }

}  // namespace Fish
