/*
 * Reads the game's tables and tracks from text files and answers lookups in them. Each accessor
 * keeps its own static cache, filled on the first request for a name and kept until the process
 * ends. ReadTrack joins each line of a track with its row in ct_fish, so reading a track also
 * reaches into the table cache.
 */
#include "standin/features/table/game_tables.h"

#include <map>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace standin {
namespace {

/// The files of one kind that have been read. All the servers of a process share them.
template <class Content>
class Cache {
public:
    // The lock is held while `read` runs, so a reader must not come back to the same cache.
    // ReadTrack does reach the tables, but they have a mutex of their own. When `read` throws,
    // nothing is stored and the next call tries again.
    const Content& Get(std::string_view name, Content (*read)(std::string_view)) {
        const std::scoped_lock lock(mutex_);
        auto found = contents_.find(name);
        if (found == contents_.end()) found = contents_.emplace(name, read(name)).first;
        // The reference outlives the lock because map nodes stay in place and no entry is erased
        // or changed.
        return found->second;
    }

private:
    std::mutex mutex_;
    std::map<std::string, Content, std::less<>> contents_;
};

/// The first line names the columns.
std::vector<Json> ReadRows(const std::string& file, char separator) {
    const auto lines = SplitLines(Files::Read(Files::Confine(Files::ProjectDir() / "content/fish/config", file)));
    const std::vector<std::string> columns = Split(lines.at(0), separator);
    std::vector<Json> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        if (IsBlank(lines[line])) continue;
        const std::vector<std::string> cells = Split(lines[line], separator);
        Json& row = rows.emplace_back();
        // A short line leaves its last columns unset, and cells beyond the header are dropped.
        for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) row.Set(columns[i], cells[i]);
    }
    return rows;
}

std::vector<Json> ReadTable(std::string_view name) { return ReadRows(Format("ct/{0}.tsv", name), '\t'); }

std::vector<Wave> ReadTrack(std::string_view track) {
    std::vector<Wave> waves;
    for (const Json& line : ReadRows(Format("tracks/{0}.txt", track), '|')) {
        const int fishResId = line.GetInt("fish");
        const Json fish = ConfigRow("ct_fish", "fishResId", fishResId);
        waves.push_back({fishResId, FishType{fish.At("fish_type").AsInt()}, fish.At("score").AsInt(),
                         line.GetDouble("enter"), line.GetDouble("exit")});
    }
    return waves;
}

}  // namespace

const std::vector<Json>& ConfigRows(std::string_view name) {
    static Cache<std::vector<Json>> tables;
    return tables.Get(name, ReadTable);
}

Json ConfigRow(std::string_view name, std::string_view column, int value) {
    for (const Json& row : ConfigRows(name)) {
        if (row.GetInt(column) == value) return row;
    }
    return {};
}

int WeaponCost(int weaponId) { return ConfigRow("ct_weapon", "weaponId", weaponId).At("weapon_cost").AsInt(); }

int WeaponStake(int weaponId) {
    const Json row = ConfigRow("ct_weapon", "weaponId", weaponId);
    const int cost = row.GetInt("weapon_cost");
    // A cost of 0 with a multiple of 500 gives a stake of 500.
    return cost > 0 ? cost : row.GetInt("multiple");
}

const std::vector<Wave>& TrackWaves(const std::string& track) {
    static Cache<std::vector<Wave>> tracks;
    return tracks.Get(track, ReadTrack);
}

}  // namespace standin
