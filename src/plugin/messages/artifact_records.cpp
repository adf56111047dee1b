/*
 * Reads the player's artifacts, their upgrade texts and the answer to using one. The server names
 * artifacts by text, and RewardId::FromConfig turns those names into the int ids that the records
 * use, both for single items and for map keys. This lets an artifact's texts be looked up by the
 * itemId of its Item.
 */
#include "plugin/messages/artifact_records.h"

#include "plugin/config/config.h"
#include "plugin/messages/record_table.h"
#include "plugin/messages/rewards.h"

namespace Fish {

using namespace Wire;

namespace {

template <class Value>
std::map<int, Value> ByItemId(const Json& in) {
    std::map<int, Value> values;
    // The name is converted before it is used as a key, so uniqueness is a matter of ids, not of
    // names. Value picks how the entry is read: a list of texts for dict, a single text for desc.
    for (const auto& [name, value] : Members(in)) AddOnce(values, RewardId::FromConfig(name), ReadAs<Value>(value));
    return values;
}

}  // namespace

void MsgGetArtifactInfo::Item::Describe(Fields<Item>& f) {
    // Computed is used because the key holds a name while the member is an int; the lambda reads
    // the text and converts it.
    f.Computed("itemId", &Item::itemId, [](const Json& in) { return RewardId::FromConfig(String(in, "itemId")); })
        .Field("itemIcon", &Item::itemIcon)
        .Field("itemName", &Item::itemName)
        .Field("level", &Item::level)
        .Field("state", &Item::state)
        .Field("currCount", &Item::currCount)
        .Field("needCount", &Item::needCount)
        .Field("addition", &Item::addition);
}

void MsgGetArtifactInfo::Describe(Fields<MsgGetArtifactInfo>& f) {
    f.In("result").Field("items", &MsgGetArtifactInfo::items, "artifact_info");
}

void MsgArtifactConfig::Describe(Fields<MsgArtifactConfig>& f) {
    // Member and key names differ: dict comes from "conf" and desc from "tips". Both go through
    // the same id conversion, so one item id finds its entry in either map.
    f.In("result")
        .Field("dict", &MsgArtifactConfig::dict, "conf", ByItemId<std::vector<std::string>>)
        .Field("desc", &MsgArtifactConfig::desc, "tips", ByItemId<std::string>);
}

void MsgArtifactUse::Describe(Fields<MsgArtifactUse>& f) { f.In("result").Field("code", &MsgArtifactUse::code); }

void AddArtifactRecords(RecordTable& table) {
    table.Add<MsgGetArtifactInfo>({"game_get_artifact_info"});
    table.Add<MsgArtifactConfig>({"game_get_artifact_upgrade_conf"});
    table.Add<MsgArtifactUse>({"game_use_artifact"});
}

}  // namespace Fish
