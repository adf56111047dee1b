/*
 * Keeps objects that are no longer needed and hands them out again, the last one returned first.
 * ObjectPool lends shared pointers, counts what it has made and runs optional actions on the way
 * out and back; CollectionPool puts one such static pool behind each collection type. StObjectPool
 * instead passes sole ownership in and out under a mutex and resets nothing itself.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "host/foundation/core/q_debug.h"

namespace Host {

/// Hands out elements again that have been given back. Main thread only.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}

    std::shared_ptr<T> Get() {
        if (stack_.empty()) {
            // A new element takes the same way out as a reused one, so actionOnGet_ runs for both.
            stack_.push_back(std::make_shared<T>());
            ++countAll_;
        }
        std::shared_ptr<T> element = std::move(stack_.back());
        stack_.pop_back();
        if (actionOnGet_) actionOnGet_(*element);
        return element;
    }

    void Release(const std::shared_ptr<T>& element) {
        if (!element) return;
        // Compares pointers across all idle elements. Without this check an element released twice
        // would be lent to two holders at once.
        if (std::ranges::find(stack_, element) != stack_.end())
            return QDebug::LogErrorFormat("Internal error. Trying to destroy object that is already released to pool.");
        if (actionOnRelease_) actionOnRelease_(*element);
        stack_.push_back(element);
    }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(stack_.size()); }
    // Counts what was made and is not idle: with 3 made and 1 returned it is 2. An element that
    // its holder dropped without Release still counts as active.
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    std::vector<std::shared_ptr<T>> stack_;
    Action actionOnGet_, actionOnRelease_;
    int countAll_ = 0;
};

/// Temporary collections, which come back empty and keep their capacity.
template <class Collection>
class CollectionPool {
public:
    static std::shared_ptr<Collection> Get() { return pool_.Get(); }
    // The caller's pointer still leads to the collection afterwards, but must not be used: the
    // next Get may hand the same one to somebody else.
    static void Release(const std::shared_ptr<Collection>& collection) { pool_.Release(collection); }

private:
    // Clearing on release rather than on Get frees the items at once instead of keeping them alive
    // in the pool.
    static inline ObjectPool<Collection> pool_{{}, [](Collection& collection) { collection.clear(); }};
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

/// One pool of records for each type, for any thread. Whoever frees a record cleans it first.
template <class T>
class StObjectPool {
public:
    static std::unique_ptr<T> Get() {
        std::lock_guard lock(syncLock_);
        // A new item is value-initialized, while a reused one comes back in the state in which it
        // was freed.
        if (stackItem_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(stackItem_.back());
        stackItem_.pop_back();
        return item;
    }

    static void Free(std::unique_ptr<T> item) {
        std::lock_guard lock(syncLock_);
        if (item) stackItem_.push_back(std::move(item));
    }

    static void Clear() {
        std::lock_guard lock(syncLock_);
        // Destroys the idle items under the lock, so a destructor of T must not call this pool:
        // the mutex is not recursive.
        stackItem_.clear();
    }

private:
    static inline std::vector<std::unique_ptr<T>> stackItem_;
    static inline std::mutex syncLock_;
};

}  // namespace Host
