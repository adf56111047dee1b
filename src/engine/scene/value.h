#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/callback.h"

namespace engine {

class Json;
class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<Value, Value>>;
/// A callback whose arguments are known only at run time: how scripts and event buses see every callback.
using DynamicCallback = Callback<ValueList>;

/// How a C++ type becomes a `Value` (`To`) and back (`From`, which throws on a mismatch). Types with no
/// specialisation travel boxed. Specialise it to give a type a notation of its own in templates and scripts.
template <class T>
struct Convert;

/// A dynamically typed value: what events, templates and scripts pass to and from C++.
class Value {
public:
    enum class Kind : uint8_t { Nil, Bool, Integer, Number, Text, List, Map, Object, Boxed, Function };

    /// A shared C++ value that is no `Object`. `actual` and `whole` differ from the declared ones for a subclass.
    struct Box {
        std::shared_ptr<void> pointer;
        const std::type_info* declared = nullptr;
        const std::type_info* actual = nullptr;
        void* whole = nullptr;
    };

    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);
    Value(Box box);
    /// Numbers, handles, shared values and anything else that `Convert` knows.
    template <class T>
    Value(const T& value) requires(!std::is_array_v<T>) : Value(Convert<T>::To(value)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value OfBool(bool value);
    static Value OfInteger(int64_t value);
    static Value OfNumber(double value);
    /// Nil for an empty or dead handle.
    static Value OfObject(const Ref<Object>& object);
    static Value OfFunction(const DynamicCallback& function);

    Kind GetKind() const { return kind_; }
    bool IsNil() const { return kind_ == Kind::Nil; }
    template <class T>
    T As() const {
        return Convert<T>::From(*this);
    }

    // Each throws for another kind. Nil reads as false, as an empty text, list or map, and as no object or function.
    bool AsBool() const;
    /// Also takes a number without a fraction.
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    double AsNumber() const;
    /// Also takes a number.
    std::string AsText() const;
    const ValueList& AsList() const;
    const ValueMap& AsMap() const;
    const Ref<Object>& AsObject() const;
    const Box& AsBox() const;
    /// Also takes a boxed `MethodCall`.
    DynamicCallback AsFunction() const;
    /// The box's value as a `type`, or null when it is something else.
    std::shared_ptr<void> Unbox(const std::type_info& type) const;
    /// A map's member; nil when it is absent.
    const Value& Member(std::string_view key) const;

    /// The script table or function that this value was read from, if any. A script gets that very one back.
    const std::shared_ptr<void>& Origin() const { return origin_; }
    void SetOrigin(std::shared_ptr<void> origin) { origin_ = std::move(origin); }

    [[noreturn]] void ThrowMismatch(std::string_view expected) const;
    [[noreturn]] void ThrowMismatch(const std::type_info& expected) const;

private:
    Kind kind_ = Kind::Nil;
    int64_t integer_ = 0;
    double number_ = 0;
    Ref<Object> object_;
    std::shared_ptr<const void> shared_;
    std::shared_ptr<void> origin_;
};

/// The argument at `index`; nil when the sender gave fewer.
const Value& ArgumentAt(const ValueList& arguments, size_t index);

/// A class's name with its namespaces, as C++ writes it.
std::string TypeName(const std::type_info& type);

/// What a field holds, as far as the template loader and cloning must know.
struct ValueType {
    enum class Kind : uint8_t { Plain, Text, Reference, Shared, SharedConst, Struct, List, Map, Calls };

    Kind kind;
    const std::type_info* type;        // The class that is referred to, shared or held.
    const ValueType* element;          // Of a list or a map.
    Value (*roundTrip)(const Value&);  // Converts to the C++ type and back, which checks the value.
};

namespace detail {

template <class T>
Value RoundTrip(const Value& value) {
    return Convert<T>::To(Convert<T>::From(value));
}

int64_t EnumFrom(const std::type_info& type, const Value& value);
/// Sets the described fields of the `type` at `address` from a map.
void AssignFields(const std::type_info& type, void* address, const Value& map);
Value BoxOwned(void* value, void (*destroy)(void*), const std::type_info& type);

Value GeometryToValue(const Vec2& value);
Value GeometryToValue(const Vec3& value);
Value GeometryToValue(const Vec4& value);
Value GeometryToValue(const Color& value);
Value GeometryToValue(const Rect& value);
void ReadGeometry(const Value& value, Vec2& into);
void ReadGeometry(const Value& value, Vec3& into);
void ReadGeometry(const Value& value, Vec4& into);
void ReadGeometry(const Value& value, Color& into);
void ReadGeometry(const Value& value, Rect& into);

}  // namespace detail

/// The base of a `Convert` specialisation: says what kind of field its type makes.
template <class T, ValueType::Kind kind = ValueType::Kind::Plain, class Target = T>
struct ConvertsAs {
    static constexpr ValueType kType{kind, &typeid(Target), nullptr, &detail::RoundTrip<T>};
};

template <class T>
struct Convert : ConvertsAs<T, ValueType::Kind::Struct> {
    static Value To(const T& value) {
        return detail::BoxOwned(
            new T(value), [](void* box) { delete static_cast<T*>(box); }, typeid(T));
    }
    static T From(const Value& value) {
        if (std::shared_ptr<void> boxed = value.Unbox(typeid(T))) return *static_cast<T*>(boxed.get());
        if constexpr (std::is_default_constructible_v<T>) {
            T built{};
            detail::AssignFields(typeid(T), &built, value);
            return built;
        }
        value.ThrowMismatch(typeid(T));
    }
};

template <>
struct Convert<Value> : ConvertsAs<Value> {
    static Value To(const Value& value) { return value; }
    static Value From(const Value& value) { return value; }
};

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Convert<T> : ConvertsAs<T> {
    static Value To(T value) {
        if constexpr (std::is_same_v<T, bool>)
            return Value::OfBool(value);
        else if constexpr (std::is_floating_point_v<T>)
            return Value::OfNumber(value);
        else
            return Value::OfInteger(static_cast<int64_t>(value));
    }
    static T From(const Value& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value.AsBool();
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(value.AsNumber());
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(detail::EnumFrom(typeid(T), value));
        else if constexpr (sizeof(T) == sizeof(int64_t))
            return value.AsInteger(std::numeric_limits<T>::min());
        else
            return static_cast<T>(value.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <>
struct Convert<std::string> : ConvertsAs<std::string, ValueType::Kind::Text> {
    static Value To(const std::string& text) { return Value(text); }
    static std::string From(const Value& value) { return value.AsText(); }
};

/// Travels boxed, and is also read from plain values, lists and maps.
template <>
struct Convert<Json> : ConvertsAs<Json> {
    static Value To(const Json& json);
    static Json From(const Value& value);
};

// These two only serve as parameters: the text that `From` returns lives until the call ends.
template <>
struct Convert<std::string_view> {
    static Value To(std::string_view text) { return Value(std::string(text)); }
    static std::string From(const Value& value) { return value.AsText(); }
};
template <>
struct Convert<const char*> {
    static Value To(const char* text) { return Value(text); }
};

// Vectors are maps {x, y, ...} and are also read from lists; colours {r, g, b, a} also from "#rrggbb[aa]".
template <class T>
requires std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Rect>
struct Convert<T> : ConvertsAs<T> {
    static Value To(const T& value) { return detail::GeometryToValue(value); }
    static T From(const Value& value) {
        T read;
        detail::ReadGeometry(value, read);
        return read;
    }
};

template <class T>
struct Convert<Ref<T>> : ConvertsAs<Ref<T>, ValueType::Kind::Reference, T> {
    static Value To(const Ref<T>& object) { return Value::OfObject(object); }
    static Ref<T> From(const Value& value) {
        Ref<T> object = value.AsObject().template As<T>();
        if (!object && value.AsObject()) value.ThrowMismatch(typeid(T));
        return object;
    }
};

template <class T>
requires std::is_base_of_v<Object, T>
struct Convert<T*> {
    static Value To(T* object) { return Value::OfObject(object); }
};

template <class T>
struct Convert<std::shared_ptr<T>>
    : ConvertsAs<std::shared_ptr<T>, std::is_const_v<T> ? ValueType::Kind::SharedConst : ValueType::Kind::Shared, T> {
    using Mutable = std::remove_const_t<T>;

    static Value To(const std::shared_ptr<T>& shared) {
        auto* pointer = const_cast<Mutable*>(shared.get());
        if (!pointer) return {};
        void* whole = pointer;
        if constexpr (std::is_polymorphic_v<T>) whole = dynamic_cast<void*>(pointer);
        return Value::Box{{shared, pointer}, &typeid(T), &typeid(*pointer), whole};
    }
    static std::shared_ptr<T> From(const Value& value) {
        if (value.IsNil()) return nullptr;
        if (std::shared_ptr<void> boxed = value.Unbox(typeid(T))) return {boxed, static_cast<T*>(boxed.get())};
        if constexpr (std::is_default_constructible_v<Mutable>) {
            std::shared_ptr<Mutable> built(new Mutable());
            detail::AssignFields(typeid(T), built.get(), value);
            return built;
        }
        value.ThrowMismatch(typeid(T));
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr ValueType kType{Convert<T>::kType.kind, Convert<T>::kType.type, Convert<T>::kType.element,
                                     &detail::RoundTrip<std::optional<T>>};
    static Value To(const std::optional<T>& value) { return value ? Convert<T>::To(*value) : Value(); }
    static std::optional<T> From(const Value& value) {
        if (value.IsNil()) return std::nullopt;
        return Convert<T>::From(value);
    }
};

template <class T>
struct Convert<std::vector<T>> {
    static constexpr ValueType kType{ValueType::Kind::List, nullptr, &Convert<T>::kType, nullptr};
    static Value To(const std::vector<T>& items) {
        ValueList list;
        for (const T& item : items) list.push_back(Convert<T>::To(item));
        return list;
    }
    static std::vector<T> From(const Value& value) {
        std::vector<T> items;
        for (const Value& item : value.AsList()) items.push_back(Convert<T>::From(item));
        return items;
    }
};

template <class T, size_t size>
struct Convert<std::array<T, size>> {
    static constexpr ValueType kType{ValueType::Kind::List, nullptr, &Convert<T>::kType, nullptr};
    static Value To(const std::array<T, size>& items) { return ValueList(items.begin(), items.end()); }
    static std::array<T, size> From(const Value& value) {
        if (value.AsList().size() != size) value.ThrowMismatch("a list of " + std::to_string(size));
        std::array<T, size> items;
        for (size_t i = 0; i < size; ++i) items[i] = Convert<T>::From(value.AsList()[i]);
        return items;
    }
};

template <class Map>
requires requires { typename Map::mapped_type; }
struct Convert<Map> {
    using Key = typename Map::key_type;
    using Item = typename Map::mapped_type;

    static constexpr ValueType kType{ValueType::Kind::Map, nullptr, &Convert<Item>::kType, nullptr};
    static Value To(const Map& items) {
        ValueMap map;
        for (const auto& [key, item] : items) map.emplace_back(Convert<Key>::To(key), Convert<Item>::To(item));
        return map;
    }
    static Map From(const Value& value) {
        Map items;
        for (const auto& [key, item] : value.AsMap()) items[Convert<Key>::From(key)] = Convert<Item>::From(item);
        return items;
    }
};

/// The same callback, taking its arguments as values. It keeps the owner and compares equal to the original.
template <class... Args>
DynamicCallback ToDynamic(const Callback<Args...>& typed) {
    return DynamicCallback::Adapting(typed, [typed]([[maybe_unused]] const ValueList& arguments) {
        [&]<size_t... i>(std::index_sequence<i...>) { typed(Convert<Args>::From(ArgumentAt(arguments, i))...); }
        (std::index_sequence_for<Args...>());
    });
}

template <class... Args>
struct Convert<Callback<Args...>> : ConvertsAs<Callback<Args...>, ValueType::Kind::Calls> {
    static Value To(const Callback<Args...>& callback) { return Value::OfFunction(ToDynamic(callback)); }
    static Callback<Args...> From(const Value& value) {
        DynamicCallback function = value.AsFunction();
        return Callback<Args...>::Adapting(
            function, [function](const Args&... args) { function(ValueList{Convert<Args>::To(args)...}); });
    }
};

template <>
struct Convert<DynamicCallback> : ConvertsAs<DynamicCallback, ValueType::Kind::Calls> {
    static Value To(const DynamicCallback& callback) { return Value::OfFunction(callback); }
    static DynamicCallback From(const Value& value) { return value.AsFunction(); }
};

}  // namespace engine

extern template class std::vector<engine::Value>;
