#include "plugin/config/tables.h"

#include "engine/base/error.h"
#include "plugin/core/assets/asset.h"

namespace Fish {
namespace {

constexpr std::string_view kFolder = "config";

std::unordered_map<std::string, std::string> LoadTexts(std::string_view name) {
    std::unordered_map<std::string, std::string> texts;
    for (const TableRow& row : Config::LoadRawTable(name)) texts.emplace(row.Key(), row.Text("string_zhcn"));
    return texts;
}

// Unlike a table, this file may be missing.
Json LoadJsonFile(std::string_view name) {
    const auto text = Asset::LoadText(name, kFolder);
    if (!text) return Json::Object();
    try {
        Json json = Json::Parse(*text);
        if (!json.IsObject()) throw Error("expected a JSON object");
        return json;
    } catch (const std::exception& error) {
        throw Error("{0}: {1}", name, error.what());
    }
}

}  // namespace

RawTable Config::LoadRawTable(std::string_view tableName) {
    const auto text = Asset::LoadText(tableName, kFolder);
    if (!text) throw Error("the table {0} is missing", tableName);
    return RawTable(tableName, *text);
}

void Config::Tables::Load() {
    strs = LoadTexts("ct_language_key");
    jObjPublicConfig = LoadJsonFile("cj_public");
    FishTables::Load();
    CannonTables::Load();
    PlayerTables::Load();
    ShopTables::Load();
    TaskTables::Load();
    EventTables::Load();
    ActivityTables::Load();
}

}  // namespace Fish
