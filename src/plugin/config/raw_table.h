#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fish {

/// One line of a tab-separated table. A reader that rejects a cell throws an error naming table, line and column.
class TableRow {
public:
    /// What the rows of a table share.
    struct Header {
        std::string table;
        std::vector<std::string> columns;
    };

    TableRow(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells);

    const std::vector<std::string>& Columns() const { return header_->columns; }
    const std::string& Key() const { return cells_.front(); }
    int IntKey() const;

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;
    /// "1,2,3". Every piece must be a number, so the cell can't be empty.
    std::vector<int> Ints(std::string_view column) const;
    /// Like `Ints`, but what is not a number counts as 0; an empty cell gives {0}.
    std::vector<int> LenientInts(std::string_view column) const;
    /// "1,2;3": lenient lists between semicolons.
    std::vector<std::vector<int>> IntGroups(std::string_view column) const;
    /// "a,b". An empty cell gives no texts.
    std::vector<std::string> Texts(std::string_view column) const;

    /// Reads a cell with a grammar of its own; whatever `parse` throws is reported with the cell's place.
    template <class Parse>
    auto Read(std::string_view column, Parse parse) const {
        const std::string& cell = Text(column);
        try {
            return parse(cell);
        } catch (const std::exception& error) {
            Fail(column, error.what());
        }
    }

    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

private:
    std::shared_ptr<const Header> header_;
    int line_;
    std::vector<std::string> cells_;
};

/// A tab-separated table as text: a header line, then rows keyed by their first cell, in file order.
class RawTable {
public:
    /// Lines with the wrong number of cells are dropped. A repeated key replaces the earlier row in its place.
    RawTable(std::string_view name, std::string_view text);

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    size_t size() const { return rows_.size(); }

private:
    std::vector<TableRow> rows_;
};

}  // namespace Fish
