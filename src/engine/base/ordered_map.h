/*
 * Keeps key-value pairs in a vector and finds a key by walking it from the front. A new key goes
 * to the back through operator[], and iteration gives const access in that order.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added. Lookups are linear.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    auto find(const Key& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    // For a missing key the index equals the size, so the vector's at throws std::out_of_range.
    const Mapped& at(const Key& key) const { return entries_.at(find(key) - begin()).second; }

    // Adds a default value for a missing key. The reference may dangle once another key is added,
    // since the vector can reallocate.
    Mapped& operator[](const Key& key) {
        const size_t index = find(key) - begin();
        if (index == size()) entries_.emplace_back(key, Mapped{});
        return entries_[index].second;
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace engine
