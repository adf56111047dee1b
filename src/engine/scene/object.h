#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

/// Anything that a `Ref` can point to or that can own a `Callback`. Made and destroyed on the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique over the whole run.
    uint64_t InstanceId() const { return instanceId_; }

protected:
    /// Makes every `Ref` to this object test false from now on, ahead of its destructor.
    void RevokeRefs() { *lifeCell_ = 0; }

private:
    template <class>
    friend class Ref;
    friend class Lifecycle;

    uint64_t* lifeCell_;  // Holds the id while the object lives. Cells are reused but never freed.
    uint64_t instanceId_;
    uint32_t ownedAt_ = 0;  // Where the scene keeps it, once the scene owns it.
};

namespace detail {
[[noreturn]] void ThrowDeadRef(bool wasSet);
}

/// A weak handle: it tests false once its object is destroyed, and throws when it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* object) requires std::is_convertible_v<U*, T*> : Ref(object, object) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*>
        : pointer_(other.Peek()), cell_(other.cell_), id_(other.id_) {}
    /// A handle to a part or an interface of `whole`.
    Ref(T* part, const Object* whole) {
        if (!part) return;
        pointer_ = part;
        cell_ = whole->lifeCell_;
        id_ = whole->instanceId_;
    }

    explicit operator bool() const { return cell_ && *cell_ == id_; }
    T* operator->() const {
        if (!cell_ || *cell_ != id_) detail::ThrowDeadRef(cell_);
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    /// The object, or null. For use on the spot: never store the pointer.
    T* Peek() const { return cell_ && *cell_ == id_ ? pointer_ : nullptr; }

    /// Empty when the object is gone or is no `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if ((cast.pointer_ = dynamic_cast<U*>(Peek()))) cast.cell_ = cell_, cast.id_ = id_;
        return cast;
    }

    /// Identity outlives the object, so a `Ref` stays a valid key.
    uint64_t Id() const { return id_; }
    /// Asks the processor to fetch what a test of the handle reads, ahead of the test.
    void Prefetch() const { __builtin_prefetch(cell_); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id_ == other.id_;
    }
    bool operator==(const Object* object) const { return object ? id_ == object->InstanceId() : !*this; }
    std::strong_ordering operator<=>(const Ref& other) const { return id_ <=> other.id_; }

private:
    template <class>
    friend class Ref;

    T* pointer_ = nullptr;
    const uint64_t* cell_ = nullptr;
    uint64_t id_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Id(); }
};
