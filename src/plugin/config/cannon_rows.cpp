/*
 * Reads the cannon tables and answers questions about cannons: their resource names, whether one
 * can be upgraded, and how their specialities read as text. The full set sits in cfgCannons;
 * RefreshCannon picks from it the cannons that the other methods search. Much depends on a
 * cannon's curLevel, which is not read from the table but chooses the style and the upgrade
 * materials. The speciality texts take the level as an argument instead.
 */
#include "plugin/config/cannon_rows.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/config/player_stock.h"
#include "plugin/config/tables.h"
#include "plugin/core/analytics/bi.h"

namespace Fish {
namespace {

using Materials = std::vector<Config::Cannon::Item>;

// The first colour marks the step in force, the second the steps before and after it.
constexpr std::string_view kCurrentColor = "#fAE53B";
constexpr std::string_view kOtherColor = "#849D9E";

// "item:count,item:count;item:count". A segment without materials is dropped, so the later ones move up.
std::vector<Materials> ParseMaterials(std::string_view cell) {
    std::vector<Materials> steps;
    for (const auto& segment : Split(cell, ';')) {
        Materials materials;
        for (const auto& entry : Split(segment, ',')) {
            const auto parts = Split(entry, ':');
            // An entry that isn't exactly "item:count" is skipped without an error.
            if (parts.size() == 2) materials.push_back({ParseInt(parts[0]), ParseInt(parts[1])});
        }
        // For example, "7:2;;8:1" gives two steps, with item 8 at index 1. CheckMaterial indexes
        // this list by level, so a dropped segment shifts the cost of each later level.
        if (!materials.empty()) steps.push_back(std::move(materials));
    }
    return steps;
}

// "level:percent;level:percent", or "0" for none.
std::vector<Config::CannonSpecialityLevel> ParseLevels(std::string_view cell) {
    std::vector<Config::CannonSpecialityLevel> levels;
    if (cell == "0") return levels;
    for (const auto& piece : Split(cell, ';')) {
        const auto parts = Split(piece, ':');
        // Stricter than ParseMaterials: a piece without a percent stops the load instead of being
        // skipped.
        if (parts.size() < 2) throw Error("expected level:percent, found \"{0}\"", piece);
        levels.push_back({ParseInt(parts[0]), ParseInt(parts[1])});
    }
    return levels;
}

// Whether the player's stock covers the step from the current level to the next. That step sits at
// index curLevel, so level 0 uses the first entry, and a cannon at its highest level or without a
// listed step gives false.
bool CheckMaterial(const Config::Cannon& cannon) {
    const int level = cannon.curLevel;
    if (level < 0 || level >= cannon.maxLevel || level >= std::ssize(cannon.material)) return false;
    return std::ranges::all_of(cannon.material[level], [](const Config::Cannon::Item& needed) {
        return PlayerStock::inst.displayedCount(needed.itemId) >= needed.count;
    });
}

bool CanUpgrade(const Config::Cannon& cannon) {
    return cannon.maxLevel > 1 && cannon.now_open == 1 && CheckMaterial(cannon);
}

/// The index of the last step that the cannon's level has unlocked.
std::optional<size_t> CurrentStep(const Config::CannonSpeciality& speciality, int curLevel) {
    // Counts down without letting the unsigned index wrap, and an empty list skips the loop. It
    // relies on levels that rise: with 1, 10 and 20, a curLevel of 12 gives index 1.
    for (size_t step = speciality.levels.size(); step-- > 0;) {
        if (curLevel >= speciality.levels[step].level) return step;
    }
    return std::nullopt;
}

// Steps are shown from 1 though they are indexed from 0. The closing "unlocked" word appears only
// once curLevel has reached the step's level.
std::string StepText(const Config::CannonSpeciality& speciality, size_t step, int curLevel) {
    const auto [level, percent] = speciality.levels[step];
    return Format("{0}{1}{2}% [{3}{4}] {5}", step + 1, Config::Str("string_ji:"), percent, level,
                  Config::Str("string_xingkejiesuo"), curLevel >= level ? Config::Str("string_yijiesuo") : "");
}

std::string Colored(std::string_view color, std::string_view text) {
    return Format("<color={0}>{1}</color>", color, text);
}

}  // namespace

// Some members have other names than their columns: maxLevel comes from "level" and isLaserFury
// from "fury_type". No column sets curLevel, so it starts at its default.
Config::Cannon Config::Cannon::Read(const TableRow& row) {
    return {
        .cannonId = row.IntKey(),
        .maxLevel = row.Int("level"),
        .series = row.Int("series"),
        .series_icon = row.Int("series_icon"),
        .name = row.Text("name"),
        .quality = row.Int("quality"),
        .tag = row.Int("tag"),
        .width = row.Float("width"),
        .frag_id = row.Int("frag_id"),
        .series_id = row.Int("series_id"),
        .item_id = row.Int("item_id"),
        .now_open = row.Int("now_open"),
        .isLaserFury = row.Int("fury_type"),
        .style = row.LenientInts("style"),
        .fire = row.LenientInts("fire"),
        .fury = row.LenientInts("fury"),
        .fireAudio = Split(row.Text("audio"), ','),
        .furyAudio = Split(row.Text("audio"), ','),
        .effect = row.IntGroups("effect"),
        .speciality = row.IntGroups("speciality"),
        .material = row.Read("material", ParseMaterials),
        .method = row.LenientInts("method"),
    };
}

Config::CannonEffect Config::CannonEffect::Read(const TableRow& row) {
    return {
        .id = row.IntKey(),
        .name = row.Text("name"),
        .icon = row.Text("icon"),
        .detail = row.Text("detail"),
        .desc = row.Text("desc"),
    };
}

Config::CannonSpeciality Config::CannonSpeciality::Read(const TableRow& row) {
    return {
        .id = row.IntKey(),
        .name = row.Text("name"),
        .icon = row.Text("icon"),
        .desc = row.Text("desc"),
        .levels = row.Read("unlock", ParseLevels),
    };
}

Config::CannonMethod Config::CannonMethod::Read(const TableRow& row) {
    return {
        .id = row.IntKey(),
        .icon = row.Text("icon"),
        .desc = row.Text("desc"),
        .action = row.Int("action"),
    };
}

Config::ConfigSeries Config::ConfigSeries::Read(const TableRow& row) {
    return {
        .seriesId = row.IntKey(),
        .series = row.Text("series"),
        .seriesIcon = row.Text("series_icon"),
    };
}

// Starts from an empty set, so cannons missing from the new list drop out. Ids that the table
// doesn't know are skipped.
void Config::RefreshCannon(const std::vector<int>& cannonIds) {
    inst.cannons = {};
    for (int id : cannonIds) {
        if (auto cannon = inst.cfgCannons.Find(id)) inst.cannons.Add(id, std::move(cannon));
    }
}

std::vector<std::shared_ptr<Config::Cannon>> Config::GetCannons() { return inst.cannons.Rows(); }

// Accepts a cannon id or the id of its item. The cannon id is tried first and wins if a number
// happens to be both.
std::shared_ptr<Config::Cannon> Config::GetCannon(int id) {
    if (auto cannon = inst.cannons.Find(id)) return cannon;
    return inst.cannons.FindFirst([&](const Cannon& cannon) { return cannon.item_id == id; });
}

std::string Config::GetCannonResStr(int id) {
    const auto cannon = inst.cannons.Find(id);
    if (!cannon) return "1";
    const int styles = static_cast<int>(cannon->style.size());
    if (cannon->maxLevel < 2 || styles < 2) return ToText(id);
    // The clamp keeps the index within the styles: with three of them, level 0 takes the first and
    // level 5 the third. For cannon 109 with styles 1, 2, 3 at level 2 the result is "109_2".
    return Format("{0}_{1}", id, cannon->style[std::clamp(cannon->curLevel, 1, styles) - 1]);
}

void Config::BiCanUP(int bievent, std::string_view key1, int value1) {
    // Reports 1 as soon as a single cannon in the refreshed set can be upgraded.
    const int state = inst.cannons.FindFirst(CanUpgrade) ? 1 : 0;
    BI::ReportBi(bievent, {{std::string(key1), value1}, {"proj_state", state}});
}

std::string Config::GetCannonSpecialityDesc(int id, int curLevel) {
    const auto speciality = GetCannonSpeciality(id);
    if (!speciality) return "";
    if (speciality->levels.empty()) return speciality->desc;

    const auto current = CurrentStep(*speciality, curLevel);
    std::vector<std::string> lines;
    for (size_t step = 0; step < speciality->levels.size(); ++step) {
        // If no step is unlocked, current is empty and equals no index, so each line gets the
        // other colour.
        lines.push_back(Colored(step == current ? kCurrentColor : kOtherColor, StepText(*speciality, step, curLevel)));
    }
    return Join(lines, "\n");
}

// Returns the level that unlocked the step in force, or 0 with text left untouched when there is
// none.
int Config::GetCannonSpecialityUnlockedDesc(int id, int curLevel, std::string& text) {
    const auto speciality = GetCannonSpeciality(id);
    const auto step = speciality ? CurrentStep(*speciality, curLevel) : std::nullopt;
    if (!step) return 0;
    text = Colored(kCurrentColor, speciality->desc + "\n" + StepText(*speciality, *step, curLevel));
    return speciality->levels[*step].level;
}

std::string Config::GetCannonUnlockedSpecialityDesc(int cannonId, int curLevel) {
    const auto cannon = inst.cannons.Find(cannonId);
    if (!cannon) return "";

    std::string bestText;
    int bestLevel = 0;
    for (const auto& group : cannon->speciality) {
        for (int id : group) {
            std::string text;
            const int level = GetCannonSpecialityUnlockedDesc(id, curLevel, text);
            // The highest unlock level wins and a tie keeps the earlier speciality. Starting from
            // 0 also passes over those with nothing unlocked.
            if (level <= bestLevel) continue;
            bestLevel = level;
            bestText = std::move(text);
        }
    }
    return bestText;
}

Config::Row<Config::CannonEffect> Config::GetCannonEffect(int id) { return inst.cannonEffects.Find(id); }

Config::Row<Config::CannonMethod> Config::GetCannonMethod(int id) { return inst.cannonMethods.Find(id); }

// Both description methods above go through this lookup and test its result for null.
Config::Row<Config::CannonSpeciality> Config::GetCannonSpeciality(int id) { return inst.cannonSpeciality.Find(id); }

Config::Row<Config::ConfigSeries> Config::GetSeries(int id) { return inst.configSeriesDic.Find(id); }

}  // namespace Fish
