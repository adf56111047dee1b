#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Fish {

/// Shared rows that are found by key and walked in the order they were added.
template <class Key, class T>
class KeyedTable {
public:
    /// False, and nothing is added, when the key is taken.
    bool Add(Key key, std::shared_ptr<T> row) {
        if (!byKey_.emplace(std::move(key), rows_.size()).second) return false;
        rows_.push_back(std::move(row));
        return true;
    }

    const std::vector<std::shared_ptr<T>>& Rows() const { return rows_; }

    std::shared_ptr<T> Find(const Key& key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : rows_[found->second];
    }

    template <class Predicate>
    std::shared_ptr<T> FindFirst(Predicate matches) const {
        const auto found = std::ranges::find_if(rows_, [&](const auto& row) { return matches(*row); });
        return found == rows_.end() ? nullptr : *found;
    }

private:
    std::vector<std::shared_ptr<T>> rows_;
    /// Positions in `rows_`: a map that is the same for every row type is compiled once, not once a table.
    std::unordered_map<Key, size_t> byKey_;
};

/// A field of a row, or its zero value when there is no row.
template <class Row, class Field>
Field FieldOf(const std::shared_ptr<Row>& row, Field std::remove_const_t<Row>::*field) {
    return row ? (*row).*field : Field{};
}

template <class Row, class Field>
std::optional<Field> OptionalFieldOf(const std::shared_ptr<Row>& row, Field std::remove_const_t<Row>::*field) {
    if (!row) return std::nullopt;
    return (*row).*field;
}

}  // namespace Fish
