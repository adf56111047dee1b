/*
 * Reads how boss death scenes are cut into stretches and picks the stretches for a number of
 * rounds. A cell holds stretches separated by "|", each written as "begin_end_speed". Lookups
 * prefer the round's own column and fall back to the default stretch; a column can be replaced in
 * memory while the program runs.
 */
#include "plugin/config/recording_rows.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/config/tables.h"

namespace Fish {
namespace {

bool HasColumn(int round) { return round >= Config::Recording::kFirstRound && round <= Config::Recording::kLastRound; }

Config::RecordRound ParseRecordRound(std::string_view content) {
    if (content.empty()) throw Error("Recording round content is empty.");
    // Empty pieces are dropped before counting, so a doubled or trailing "_" does no harm:
    // "0_1.5_2_" still has three numbers.
    const auto numbers = Split(content, '_', EmptyPieces::Drop);
    if (numbers.size() != 3) throw Error("Recording round content is invalid : {0}", content);
    return {ParseFloat(numbers[0]), ParseFloat(numbers[1]), ParseFloat(numbers[2])};
}

}  // namespace

// "0_1_1|2_3_0.5" gives two stretches. Empty content gives none and throws nothing, unlike an
// empty single stretch.
std::vector<Config::RecordRound> Config::ParseRecrodRounds(std::string_view content) {
    std::vector<RecordRound> rounds;
    for (const auto& piece : Split(content, '|', EmptyPieces::Drop)) rounds.push_back(ParseRecordRound(piece));
    return rounds;
}

std::string Config::RecordRound::ToString() const {
    return Format("{0}_{1}_{2}", BeginTime, EndTime, static_cast<float>(Speed));
}

Config::Recording Config::Recording::Read(const TableRow& row) {
    // The default is required: an empty "default" cell throws, while empty round columns are
    // accepted.
    Recording recording{.fish_id = row.IntKey(), .defaultTime = row.Read("default", ParseRecordRound)};
    for (int round = kFirstRound; round <= kLastRound; ++round) {
        // Round 3 is stored at index 0 and round 10 at index 7.
        recording.times[round - kFirstRound] = row.Read(Format("time{0}", round), ParseRecrodRounds);
    }
    return recording;
}

Config::Row<Config::Recording> Config::GetRecording(int fishID) { return inst.Recordings.Find(fishID); }

bool Config::HasRecordingFishBoss(int bossID) { return GetRecording(bossID) != nullptr; }

// Gives an empty list for an unknown fish. A round outside 3 to 10, or one whose column is empty,
// gives the default stretch alone.
std::vector<Config::RecordRound> Config::GetRecordRounds(int fishID, int round) {
    const auto recording = GetRecording(fishID);
    if (!recording) return {};
    if (HasColumn(round)) {
        const auto& stretches = recording->times[round - Recording::kFirstRound];
        if (!stretches.empty()) return stretches;
    }
    return {recording->defaultTime};
}

void Config::RuntimeSaveRecordingData(int bossID, int round, std::string_view roundContent) {
    const auto recording = inst.Recordings.Find(bossID);
    if (!recording) throw std::out_of_range(ToText(bossID));
    if (!HasColumn(round)) throw std::invalid_argument(ToText(round));
    // Parsing finishes before the assignment, so content that throws leaves the old stretches in
    // place. Empty content clears the round, which then uses the default again.
    recording->times[round - Recording::kFirstRound] = ParseRecrodRounds(roundContent);
}

}  // namespace Fish
