/*
 * Splits a tab-separated text into rows and converts their cells on request. The rows of a table
 * share one header, which supplies column positions and the table's name for errors. Cells stay
 * text until a reader asks for them, so a malformed number goes unnoticed until its column is
 * read.
 */
#include "plugin/config/raw_table.h"

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "plugin/core/prelude.h"

namespace Fish {
namespace {

std::vector<int> ParseInts(std::string_view text) {
    std::vector<int> numbers;
    for (const auto& piece : Split(text, ',')) numbers.push_back(ParseInt(piece));
    return numbers;
}

// A piece that can't be read becomes 0 and keeps its position: "4,x,6" gives {4, 0, 6}.
std::vector<int> ParseLenientInts(std::string_view text) {
    std::vector<int> numbers;
    for (const auto& piece : Split(text, ',')) numbers.push_back(TryParseInt(piece).value_or(0));
    return numbers;
}

}  // namespace

TableRow::TableRow(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells)
    : header_(std::move(header)), line_(line), cells_(std::move(cells)) {}

int TableRow::IntKey() const {
    // Tried without throwing, so that the error can name the first column and quote the key.
    const auto key = TryParseInt(Key());
    if (!key) Fail(Columns().front(), Format("the key \"{0}\" is not a whole number", Key()));
    return *key;
}

const std::string& TableRow::Text(std::string_view column) const {
    // From the back: of two columns with one name, the later holds.
    for (size_t i = cells_.size(); i-- > 0;) {
        if (Columns()[i] == column) return cells_[i];
    }
    Fail(column, "the table has no such column");
}

int TableRow::Int(std::string_view column) const { return Read(column, ParseInt); }

float TableRow::Float(std::string_view column) const { return Read(column, ParseFloat); }

std::vector<int> TableRow::Ints(std::string_view column) const { return Read(column, ParseInts); }

std::vector<int> TableRow::LenientInts(std::string_view column) const { return ParseLenientInts(Text(column)); }

// An empty cell gives one group that holds a single 0, not an empty list.
std::vector<std::vector<int>> TableRow::IntGroups(std::string_view column) const {
    std::vector<std::vector<int>> groups;
    for (const auto& group : Split(Text(column), ';')) groups.push_back(ParseLenientInts(group));
    return groups;
}

std::vector<std::string> TableRow::Texts(std::string_view column) const {
    const std::string& cell = Text(column);
    return cell.empty() ? std::vector<std::string>{} : Split(cell, ',');
}

void TableRow::Fail(std::string_view column, std::string_view problem) const {
    throw Error("{0}, line {1}, column {2}: {3}", header_->table, line_, column, problem);
}

RawTable::RawTable(std::string_view name, std::string_view text) {
    // Carriage returns go first; otherwise they would cling to the last column's name and cells.
    const auto lines = Split(Replace(text, "\r", ""), '\n');
    const auto header = std::make_shared<TableRow::Header>(TableRow::Header{std::string(name), Split(lines[0], '\t')});

    std::unordered_map<std::string, size_t> placeOfKey;
    for (size_t i = 1; i < lines.size(); ++i) {
        auto cells = Split(lines[i], '\t');
        // A blank last line splits into one cell, so it drops out here when the table has several
        // columns.
        if (cells.size() != header->columns.size()) continue;
        TableRow row(header, static_cast<int>(i + 1), std::move(cells));
        // The key is copied into the map before the row is moved away. With keys 5, 6, 5 the third
        // row finds place 0 and overwrites it, leaving two rows in the order 5, 6.
        const auto [place, isNew] = placeOfKey.emplace(row.Key(), rows_.size());
        if (isNew) {
            rows_.push_back(std::move(row));
        } else {
            rows_[place->second] = std::move(row);
        }
    }
}

}  // namespace Fish
