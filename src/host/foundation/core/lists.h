/*
 * Wraps std::vector in a list with int positions, and puts a reader-writer lock around that list
 * for use by several threads. ThreadSafeList reaches its inner list through a temporary that pairs
 * the lock with a reference, so the lock lasts for one statement, or for the whole loop when a
 * range-for holds the enumerator. If a position check throws, unwinding releases the lock.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <vector>

#include "engine/base/error.h"
#include "host/foundation/prelude.h"

namespace Host {

/// An indexed list whose every position is checked.
template <class T>
class ReorderableArray {
public:
    explicit ReorderableArray(int capacity = 0) { array_.reserve(Narrow<size_t>(capacity)); }

    // A negative index becomes a huge unsigned one, so `at` throws for it as it does for one past
    // the end.
    T& operator[](int index) { return array_.at(index); }
    const T& operator[](int index) const { return array_.at(index); }
    auto begin() const { return array_.begin(); }
    auto end() const { return array_.end(); }
    int Count() const { return static_cast<int>(array_.size()); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// -1 when it is not there.
    int IndexOf(const T& item) const {
        auto found = std::ranges::find(array_, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(T item) { array_.push_back(std::move(item)); }
    // An index equal to Count is allowed and appends.
    void Insert(int index, T item) { array_.insert(begin() + Within(index, Count()), std::move(item)); }
    // On an empty list the last allowed index is -1, so no index passes.
    void RemoveAt(int index) { array_.erase(begin() + Within(index, Count() - 1)); }
    void Clear() { array_.clear(); }

    bool Remove(const T& item) {
        // Takes out the first equal item; later duplicates stay.
        int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    std::vector<T> ToArray() const { return array_; }
    void CopyFrom(std::vector<T> items) { array_ = std::move(items); }
    void CopyTo(std::span<T> target, int index) const {
        // The whole list must fit behind `index`: 3 items in a target of 5 allow 0 to 2. A target
        // that is too small makes the limit negative, so it is refused before anything is written.
        std::ranges::copy(array_, target.begin() + Within(index, Narrow<int>(target.size()) - Count()));
    }

private:
    // Both ends count: `last` itself is a valid index.
    static int Within(int index, int last) {
        if (index < 0 || index > last) ThrowOutOfRange(index);
        return index;
    }

    std::vector<T> array_;
};

/// A loop's view of a ThreadSafeList. Writers wait for as long as it lives.
template <class T>
struct SafeEnumerator {
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    std::shared_lock<std::shared_mutex> lock;
    // Refers into the ThreadSafeList, which must therefore outlive the enumerator.
    const ReorderableArray<T>& list;
};

/// A list for many readers or one writer at a time. A thread that enumerates it must not also change it.
template <class T>
class ThreadSafeList {
public:
    SafeEnumerator<T> GetEnumerator() const { return {std::shared_lock(mutex_), list_}; }
    // The lock is gone when the answer arrives, so another thread may change the list before a
    // following Get or Set uses it.
    int Count() const { return GetEnumerator().list.Count(); }
    bool Contains(const T& item) const { return GetEnumerator().list.Contains(item); }
    int IndexOf(const T& item) const { return GetEnumerator().list.IndexOf(item); }
    // Returns a copy, made while the temporary enumerator still holds the lock; a reference would
    // outlive that protection.
    T Get(int index) const { return GetEnumerator().list[index]; }
    void CopyTo(std::span<T> target, int index) const { GetEnumerator().list.CopyTo(target, index); }

    void Set(int index, T item) { Write().list[index] = std::move(item); }
    void Add(T item) { Write().list.Add(std::move(item)); }
    void Insert(int index, T item) { Write().list.Insert(index, std::move(item)); }
    bool Remove(const T& item) { return Write().list.Remove(item); }
    void RemoveAt(int index) { Write().list.RemoveAt(index); }
    void Clear() { Write().list.Clear(); }

private:
    /// Holds the lock until the end of the statement.
    struct Writer {
        std::unique_lock<std::shared_mutex> lock;
        ReorderableArray<T>& list;
    };

    Writer Write() { return {std::unique_lock(mutex_), list_}; }

    ReorderableArray<T> list_;
    // Mutable so that the const readers can lock it.
    mutable std::shared_mutex mutex_;
};

}  // namespace Host
