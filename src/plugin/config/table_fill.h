#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "plugin/config/config.h"
#include "plugin/config/keyed_table.h"
#include "plugin/config/raw_table.h"

namespace Fish {

/// Not make_shared, whose control block with its allocator costs more to compile for each row type.
template <class T>
std::shared_ptr<T> SharedRow(const TableRow& row) {
    return std::shared_ptr<T>(new T(T::Read(row)));
}

/// Fills a table with the rows of the raw table of that name, each read by `T::Read`. For this folder only.
template <class T>
void Fill(KeyedTable<int, T>& table, std::string_view name) {
    for (const TableRow& row : Config::LoadRawTable(name)) {
        // "7" and "07" are different lines of the raw table.
        const bool added = table.Add(row.IntKey(), SharedRow<T>(row));
        if (!added) row.Fail(row.Columns().front(), "an earlier line has the same key");
    }
}

template <class T>
void Fill(KeyedTable<std::string, T>& table, std::string_view name) {
    for (const TableRow& row : Config::LoadRawTable(name)) table.Add(row.Key(), SharedRow<T>(row));
}

template <class T>
void FillByPosition(KeyedTable<int, T>& table, std::string_view name) {
    int position = 0;
    for (const TableRow& row : Config::LoadRawTable(name)) table.Add(position++, SharedRow<T>(row));
}

}  // namespace Fish
