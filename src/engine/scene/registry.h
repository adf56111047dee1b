#pragma once

#include <bit>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/value.h"

// One registry by name. A class describes its members once, beside its code; templates, button bindings, animation
// events, cloning and scripts all work from that description.
//
//     void MailView::Describe(Class<MailView>& c) {
//         c.Base<WindowBase>().Field("mailText", &MailView::mailText).Method("OnBtnReceive", &MailView::OnBtnReceive);
//     }
//     void RegisterMail() { Register<MailView, MailItem>(); }
namespace engine {

class Component;
struct ClassInfo;

/// A described C++ object: its class and its address as that class. For use on the spot.
struct Instance {
    const ClassInfo* type = nullptr;
    void* address = nullptr;

    /// `type` is null when the value's class is not registered or its object is gone.
    static Instance Of(const Value& value);
    /// The address as `base`; null when that is no base of `type`.
    void* As(const ClassInfo& base) const;
};

namespace detail {

/// A member pointer, function pointer or offset whose type only its thunk knows.
struct ErasedPointer {
    template <class T>
    static ErasedPointer Of(T pointer) {
        ErasedPointer erased;
        // The pointer itself is what is kept, whatever it points to.
        std::memcpy(erased.bytes, &pointer, sizeof pointer);  // NOLINT(bugprone-sizeof-expression)
        return erased;
    }
    template <class T>
    T As() const {
        T pointer;
        std::memcpy(&pointer, bytes, sizeof pointer);
        return pointer;
    }

    char bytes[2 * sizeof(void*)] = {};
};

struct Accessor {
    Value (*thunk)(const ErasedPointer&, void* self, const Value* arguments, size_t count) = nullptr;
    ErasedPointer pointer;
};

}  // namespace detail

struct FieldInfo {
    enum class Use : uint8_t {
        Required,  // Set by templates and cloned. A reference must be bound.
        Optional,  // The same, but a reference may stay unbound.
        Runtime,   // Only for scripts.
        Static,
    };

    std::string name;
    const ClassInfo* owner;
    const ValueType* type;  // Null unless templates may set it.
    Use use;
    detail::Accessor getter, setter;
    void (*connect)(void* signal, const Value& listener, bool on) = nullptr;  // Null unless it is a `Signal`.

    bool IsAuthored() const { return type != nullptr; }
    /// A static field takes an empty instance.
    Value Get(Instance instance) const;
    void Set(Instance instance, const Value& value) const;
    /// Adds a listener to a signal, or removes it. Removing nil removes all that code added.
    void Connect(Instance instance, const Value& listener, bool on) const;
};

struct MethodInfo {
    std::string name;
    const ClassInfo* owner;
    size_t arity;
    bool isStatic;
    detail::Accessor accessor;

    /// Missing arguments are nil; surplus ones are ignored. A static method takes an empty instance.
    Value Call(Instance instance, const ValueList& arguments) const;
};

struct ClassInfo {
    std::string name;      // "MailView"
    std::string fullName;  // "Fish.MailView"
    const std::type_info* type = nullptr;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    Component* (*createComponent)() = nullptr;  // Null unless it is a component that can be made.
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    std::vector<std::pair<std::string, int64_t>> enumerators;

    // These also search the bases. Of methods with one name, the one with `arity` wins, else the first.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method, size_t arity = 0) const;
    bool IsA(const std::type_info& other) const;
};

/// A method of one object, chosen by name: what a template's `onClick: MailView.OnTab(2)` becomes.
struct MethodCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    ValueList arguments;  // When there are none, those of the signal are passed on.

    void operator()(const ValueList& signalArguments) const;
};

/// Every registered class.
class Registry {
public:
    /// By short name ("MailView") or full name ("Fish.MailView"). A short name that two classes share throws.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(const std::type_info& type);
    static std::vector<const ClassInfo*> All();
    /// Null when `type` is registered already.
    static ClassInfo* Add(const std::type_info& type);
};

namespace detail {

const Value& ArgumentAt(const Value* arguments, size_t count, size_t index);

template <class Result, class... Params, class Function, size_t... i>
Value CallWith(Function function, [[maybe_unused]] const Value* arguments, [[maybe_unused]] size_t count,
               std::index_sequence<i...>) {
    if constexpr (std::is_void_v<Result>) {
        function(Convert<std::decay_t<Params>>::From(ArgumentAt(arguments, count, i))...);
        return {};
    } else if constexpr (std::is_base_of_v<Object, std::decay_t<Result>>) {
        return &function(Convert<std::decay_t<Params>>::From(ArgumentAt(arguments, count, i))...);
    } else {
        return Convert<std::decay_t<Result>>::To(
            function(Convert<std::decay_t<Params>>::From(ArgumentAt(arguments, count, i))...));
    }
}

/// Calls a member function of `T`, or a function whose first parameter is a `T&`.
template <class T, class Pointer, class Result, class... Params>
struct BoundCall {
    static constexpr size_t kArity = sizeof...(Params);
    using ResultType = std::decay_t<Result>;

    static Value Thunk(const ErasedPointer& erased, void* self, const Value* arguments, size_t count) {
        auto call = [&](auto&&... values) -> Result {
            if constexpr (std::is_member_pointer_v<Pointer>)
                return (static_cast<T*>(self)->*erased.As<Pointer>())(std::move(values)...);
            else
                return erased.As<Pointer>()(*static_cast<T*>(self), std::move(values)...);
        };
        return CallWith<Result, Params...>(call, arguments, count, std::index_sequence_for<Params...>());
    }
};

template <class T, class Owner, class Result, class... Params>
BoundCall<T, Result (Owner::*)(Params...), Result, Params...> Bound(Result (Owner::*)(Params...));
template <class T, class Owner, class Result, class... Params>
BoundCall<T, Result (Owner::*)(Params...) const, Result, Params...> Bound(Result (Owner::*)(Params...) const);
template <class T, class Self, class Result, class... Params>
BoundCall<T, Result (*)(Self&, Params...), Result, Params...> Bound(Result (*)(Self&, Params...));

template <class Result, class... Params>
Accessor StaticCall(Result (*function)(Params...)) {
    return {[](const ErasedPointer& erased, void*, const Value* arguments, size_t count) {
                return CallWith<Result, Params...>(erased.As<Result (*)(Params...)>(), arguments, count,
                                                   std::index_sequence_for<Params...>());
            },
            ErasedPointer::Of(function)};
}

// Data is reached by offset (from null, for a static), so these exist once per type and not once per class.
template <class F>
F& DataAt(const ErasedPointer& offset, void* self) {
    return *reinterpret_cast<F*>(reinterpret_cast<uintptr_t>(self) + offset.As<uintptr_t>());
}
template <class F>
Value GetData(const ErasedPointer& offset, void* self, const Value*, size_t) {
    return Convert<F>::To(DataAt<F>(offset, self));
}
template <class F>
Value SetData(const ErasedPointer& offset, void* self, const Value* value, size_t) {
    DataAt<F>(offset, self) = Convert<F>::From(*value);
    return {};
}

void AddField(ClassInfo& info, std::string_view name, const ValueType* type, FieldInfo::Use use, Accessor getter,
              Accessor setter = {});
void AddMethod(ClassInfo& info, std::string_view name, size_t arity, bool isStatic, Accessor accessor);
void AddEnumerator(ClassInfo& info, std::string_view name, int64_t value);

}  // namespace detail

template <class... Types>
void Register();

/// What a class's `static void Describe(Class<T>&)` writes to. Wherever a method is asked for, a captureless
/// lambda that takes the object first will do: `+[](Text& self, int n) { ... }`.
template <class T>
class Class {
    using Use = FieldInfo::Use;

public:
    explicit Class(ClassInfo& info) : info_(info) {}

    /// Inherits the description of `B`. `Component` needs no naming.
    template <class B>
    Class& Base() {
        Register<B>();
        info_.base = Registry::Find(typeid(B));
        info_.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }

    /// Set by templates, copied by clones, open to scripts. A template must bind it if it is a reference.
    template <class F, class Owner>
    Class& Field(std::string_view name, F Owner::*member) {
        return Data<F>(name, member, &Convert<F>::kType, Use::Required);
    }
    /// A field that a template may leave unbound.
    template <class F, class Owner>
    Class& OptionalField(std::string_view name, F Owner::*member) {
        return Data<F>(name, member, &Convert<F>::kType, Use::Optional);
    }
    /// Run-time state that only scripts see.
    template <class F, class Owner>
    Class& RuntimeField(std::string_view name, F Owner::*member) {
        return Data<F>(name, member, nullptr, Use::Runtime);
    }
    /// Data that scripts may only read. It costs the least to compile.
    template <class F, class Owner>
    Class& ReadOnlyField(std::string_view name, F Owner::*member) {
        detail::AddField(info_, name, nullptr, Use::Runtime,
                         {&detail::GetData<std::remove_const_t<F>>, detail::ErasedPointer::Of<F T::*>(member)});
        return *this;
    }

    /// Like an optional field, through accessors. Templates and clones call the setter before the component is created.
    template <class Getter, class Setter>
    Class& Property(std::string_view name, Getter getter, Setter setter) {
        using Type = typename decltype(detail::Bound<T>(getter))::ResultType;
        detail::AddField(info_, name, &Convert<Type>::kType, Use::Optional, Bind(getter), Bind(setter));
        return *this;
    }
    template <class Getter, class Setter>
    Class& RuntimeProperty(std::string_view name, Getter getter, Setter setter) {
        detail::AddField(info_, name, nullptr, Use::Runtime, Bind(getter), Bind(setter));
        return *this;
    }
    template <class Getter>
    Class& ReadOnlyProperty(std::string_view name, Getter getter) {
        detail::AddField(info_, name, nullptr, Use::Runtime, Bind(getter));
        return *this;
    }

    template <class Function>
    Class& Method(std::string_view name, Function function) {
        detail::AddMethod(info_, name, decltype(detail::Bound<T>(function))::kArity, false, Bind(function));
        return *this;
    }

    template <class Result, class... Params>
    Class& Static(std::string_view name, Result (*function)(Params...)) {
        detail::AddMethod(info_, name, sizeof...(Params), true, detail::StaticCall(function));
        return *this;
    }
    /// Read-only when the variable is const.
    template <class F>
    Class& StaticField(std::string_view name, F* variable) {
        auto address = detail::ErasedPointer::Of(variable);
        detail::Accessor setter;
        if constexpr (!std::is_const_v<F>) setter = {&detail::SetData<F>, address};
        detail::AddField(info_, name, nullptr, Use::Static, {&detail::GetData<std::remove_const_t<F>>, address},
                         setter);
        return *this;
    }
    template <class Result>
    Class& StaticProperty(std::string_view name, Result (*getter)()) {
        detail::AddField(info_, name, nullptr, Use::Static, detail::StaticCall(getter));
        return *this;
    }
    template <class Result, class Param>
    Class& StaticProperty(std::string_view name, Result (*getter)(), void (*setter)(Param)) {
        detail::AddField(info_, name, nullptr, Use::Static, detail::StaticCall(getter), detail::StaticCall(setter));
        return *this;
    }

private:
    template <class F>
    Class& Data(std::string_view name, F T::*member, const ValueType* type, Use use) {
        auto offset = detail::ErasedPointer::Of(member);  // In the Itanium ABI, a data member pointer is its offset.
        detail::AddField(info_, name, type, use, {&detail::GetData<F>, offset}, {&detail::SetData<F>, offset});
        if constexpr (requires { Convert<F>::Connect; }) info_.fields.back().connect = &Convert<F>::Connect;
        return *this;
    }

    template <class Function>
    static detail::Accessor Bind(Function function) {
        return {&decltype(detail::Bound<T>(function))::Thunk, detail::ErasedPointer::Of(function)};
    }

    ClassInfo& info_;
};

/// Registers a class whose description lives elsewhere, such as a plain struct's.
template <class T>
void RegisterWith(void (*describe)(Class<T>&)) {
    ClassInfo* info = Registry::Add(typeid(T));
    if (!info) return;
    Class<T> description(*info);
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        description.template Base<Component>();
        if constexpr (std::is_default_constructible_v<T>)
            info->createComponent = []() -> Component* { return new T(); };
    }
    if (describe) describe(description);
}

/// Registers classes under their C++ names, each with its own `Describe` if it has one. Repeats are ignored.
template <class... Types>
void Register() {
    auto one = []<class T>(T*) {
        if constexpr (requires(Class<T> & description) { T::Describe(description); })
            RegisterWith<T>(&T::Describe);
        else
            RegisterWith<T>(nullptr);
    };
    (one(static_cast<Types*>(nullptr)), ...);
}

/// Lets templates and scripts write an enumeration's values by name.
template <class Enum>
void RegisterEnum(std::initializer_list<std::pair<std::string_view, Enum>> enumerators) {
    if (ClassInfo* info = Registry::Add(typeid(Enum)))
        for (auto [name, value] : enumerators) detail::AddEnumerator(*info, name, static_cast<int64_t>(value));
}

}  // namespace engine
