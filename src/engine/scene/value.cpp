/*
 * Stores one value whose kind is known only at run time, and reads it back with checks. Booleans
 * and numbers lie in the value itself; texts, lists, maps, boxes and functions lie behind
 * `shared_`, so copies of a value share them. The `As` methods test `kind_` before they touch that
 * storage, and report a wrong kind through `ThrowMismatch`, which words its message with
 * `Describe`. Geometry is written as maps and read from lists or maps through `ReadNumbers`.
 */
#include "engine/scene/value.h"

#include <cxxabi.h>

#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "engine/scene/registry.h"

template class std::vector<engine::Value>;

namespace engine {

namespace {

// Stands for a missing member or argument. It is returned by reference, so it must outlive the
// calls that hand it out.
const Value kNil;

// The cast is unchecked: `T` must be the very type that was stored for the value's kind, so test
// the kind first.
template <class T>
const T& Held(const std::shared_ptr<const void>& shared) {
    return *static_cast<const T*>(shared.get());
}

// Each kind is read only by a method that accepts it. A mismatch raised in here would call
// `Describe` again, without end.
std::string Describe(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil: return "nothing";
        case Value::Kind::Bool: return ToText(value.AsBool());
        case Value::Kind::Integer:
        case Value::Kind::Number: return value.AsText();
        case Value::Kind::Text: return Format("\"{0}\"", value.AsText());
        case Value::Kind::List: return Format("a list of {0}", value.AsList().size());
        case Value::Kind::Map: return "a map";
        case Value::Kind::Boxed: return TypeName(*value.AsBox().actual);
        case Value::Kind::Function: return "a function";
        case Value::Kind::Object: {
            // The kind stays `Object` after the object is gone, so the pointer is tested before
            // `typeid` looks through it.
            const Object* object = value.AsObject().Peek();
            return object ? TypeName(typeid(*object)) : "a destroyed object";
        }
    }
    // Only memory that is no value gets here. Nothing that can throw is called, since a mismatch describes its value.
    return "no value";
}

/// Reads [1, 2] or {x: 1, y: 2} over `numbers`; those beyond the first `required` may be left out.
void ReadNumbers(const Value& value, std::initializer_list<std::pair<const char*, float*>> numbers, size_t required) {
    bool isList = value.GetKind() == Value::Kind::List;
    // Nil is refused here although `AsList` and `AsMap` would take it as empty: for a `Vec2` the
    // error reads "expected 2 numbers, got nothing".
    if (!isList && value.GetKind() != Value::Kind::Map) value.ThrowMismatch(Format("{0} numbers", numbers.size()));
    size_t index = 0;
    for (auto [name, number] : numbers) {
        const Value& given = isList ? ArgumentAt(value.AsList(), index) : value.Member(name);
        // An optional number left out keeps what the caller had in it: [1, 2] read into a `Vec3`
        // leaves `z` alone. List items beyond the last name are ignored. If a later number fails,
        // the earlier ones have already been written.
        if (index++ < required || !given.IsNil()) *number = given.As<float>();
    }
}

Color ParseColor(const Value& value) {
    std::string digits = value.AsText();
    // Without an alpha the colour is opaque: "#ffd84a" has 7 characters and becomes "#ffd84aff"
    // with 9. Its channels are then 255, 216, 74 and 255, from the highest byte down.
    if (digits.size() == 7) digits += "ff";
    std::optional<int64_t> rgba =
        digits.size() == 9 && digits[0] == '#' ? TryParseInt64(digits.substr(1), 16) : std::nullopt;
    if (!rgba) value.ThrowMismatch("a colour such as \"#ffd84a\"");
    auto channel = [&](int shift) { return static_cast<int>(*rgba >> shift & 0xff); };
    return Color::Bytes(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
// A null pointer becomes an empty text, since `std::string` can't be built from one.
Value::Value(const char* text) : Value(std::string(text ? text : "")) {}
Value::Value(std::string text) : kind_(Kind::Text), shared_(std::make_shared<std::string>(std::move(text))) {}
Value::Value(ValueList list) : kind_(Kind::List), shared_(std::make_shared<ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : kind_(Kind::Map), shared_(std::make_shared<ValueMap>(std::move(map))) {}
Value::Value(Box box) : kind_(Kind::Boxed), shared_(std::make_shared<Box>(std::move(box))) {}
Value::Value(const Value&) = default;
// What a move leaves is nothing, never a kind without its contents.
Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::Nil)),
      integer_(std::exchange(other.integer_, 0)),
      number_(std::exchange(other.number_, 0)),
      object_(std::move(other.object_)),
      shared_(std::move(other.shared_)),
      origin_(std::move(other.origin_)) {}
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    kind_ = std::exchange(other.kind_, Kind::Nil);
    integer_ = std::exchange(other.integer_, 0);
    number_ = std::exchange(other.number_, 0);
    object_ = std::move(other.object_);
    shared_ = std::move(other.shared_);
    origin_ = std::move(other.origin_);
    return *this;
}
Value::~Value() = default;

// The flag is kept in `integer_` as 0 or 1, where `AsBool` reads it. Nil holds 0 there and so
// reads as false.
Value Value::OfBool(bool flag) {
    Value value = OfInteger(flag);
    value.kind_ = Kind::Bool;
    return value;
}

Value Value::OfInteger(int64_t integer) {
    Value value;
    value.kind_ = Kind::Integer;
    value.integer_ = integer;
    return value;
}

Value Value::OfNumber(double number) {
    Value value;
    value.kind_ = Kind::Number;
    value.number_ = number;
    return value;
}

// A reference that tests false gives Nil, not an `Object` without a target.
Value Value::OfObject(const Ref<Object>& object) {
    Value value;
    if (object) value.kind_ = Kind::Object, value.object_ = object;
    return value;
}

Value Value::OfFunction(const DynamicCallback& function) {
    Value value;
    if (function) value.kind_ = Kind::Function, value.shared_ = std::make_shared<DynamicCallback>(function);
    return value;
}

bool Value::AsBool() const {
    if (kind_ != Kind::Bool && kind_ != Kind::Nil) ThrowMismatch("true or false");
    return integer_ != 0;
}

int64_t Value::AsInteger(int64_t min, int64_t max) const {
    // 3.0 passes as 3, while 3.5 is refused. NaN fails too, as it equals nothing, but infinity
    // equals its own truncation and goes on to `Narrow`.
    bool whole = kind_ == Kind::Number && number_ == std::trunc(number_);
    if (kind_ != Kind::Integer && !whole) ThrowMismatch("a whole number");
    int64_t integer = whole ? Narrow<int64_t>(number_) : integer_;
    if (integer < min || integer > max) ThrowMismatch(Format("a number from {0} to {1}", min, max));
    return integer;
}

double Value::AsNumber() const {
    // Integers beyond 2^53 may be rounded, as a double can't hold them all.
    if (kind_ == Kind::Integer) return static_cast<double>(integer_);
    if (kind_ != Kind::Number) ThrowMismatch("a number");
    return number_;
}

// Numbers are turned into text and Nil into an empty one, but a boolean is a mismatch.
std::string Value::AsText() const {
    switch (kind_) {
        case Kind::Text: return Held<std::string>(shared_);
        case Kind::Integer: return ToText(integer_);
        case Kind::Number: return ToText(number_);
        case Kind::Nil: return "";
        default: ThrowMismatch("a text");
    }
}

// A script's empty table is both an empty list and an empty map.
const ValueList& Value::AsList() const {
    static const ValueList kEmpty;
    if (kind_ == Kind::List) return Held<ValueList>(shared_);
    // `AsMap` is asked only when the kind is `Map`, which it answers directly. Dropping that test
    // would let the two methods call each other forever.
    if (kind_ != Kind::Nil && !(kind_ == Kind::Map && AsMap().empty())) ThrowMismatch("a list");
    return kEmpty;
}

const ValueMap& Value::AsMap() const {
    static const ValueMap kEmpty;
    if (kind_ == Kind::Map) return Held<ValueMap>(shared_);
    if (kind_ != Kind::Nil && !(kind_ == Kind::List && AsList().empty())) ThrowMismatch("a map");
    return kEmpty;
}

const Ref<Object>& Value::AsObject() const {
    if (kind_ != Kind::Object && kind_ != Kind::Nil) ThrowMismatch("an object");
    return object_;
}

const Value::Box& Value::AsBox() const {
    if (kind_ != Kind::Boxed) ThrowMismatch("a record");
    return Held<Box>(shared_);
}

DynamicCallback Value::AsFunction() const {
    if (kind_ == Kind::Nil) return {};
    if (kind_ == Kind::Function) return Held<DynamicCallback>(shared_);
    // A boxed `MethodCall` serves as a function as well. The lambda holds the shared pointer, so
    // the call outlives this value, and whatever it returns is dropped.
    auto call = std::static_pointer_cast<MethodCall>(Unbox(typeid(MethodCall)));
    if (!call) ThrowMismatch("a function");
    return {call->target, [call](const ValueList& arguments) { (*call)(arguments); }};
}

// Tries the cheapest match first: the type the box was declared with, then the actual type of the
// whole object, then a registered class that the object can be viewed as. The last two results
// point to another address but share ownership with `box.pointer`, so they keep the contents
// alive. Null means that nothing fitted.
std::shared_ptr<void> Value::Unbox(const std::type_info& type) const {
    if (kind_ != Kind::Boxed) return nullptr;
    const Box& box = AsBox();
    if (*box.declared == type) return box.pointer;
    if (*box.actual == type) return {box.pointer, box.whole};
    const ClassInfo* wanted = Registry::Find(type);
    void* address = wanted ? Instance::Of(*this).As(*wanted) : nullptr;
    return address ? std::shared_ptr<void>(box.pointer, address) : nullptr;
}

// Looks through the entries in order and skips keys that are not text. The reference points into
// this value's map, so it must not outlive that storage. On Nil the map is empty and the answer is
// `kNil`; other kinds throw in `AsMap`, save for an empty list.
const Value& Value::Member(std::string_view key) const {
    for (const auto& [name, member] : AsMap())
        if (name.kind_ == Kind::Text && Held<std::string>(name.shared_) == key) return member;
    return kNil;
}

void Value::ThrowMismatch(std::string_view expected) const {
    throw Error("expected {0}, got {1}", expected, Describe(*this));
}

void Value::ThrowMismatch(const std::type_info& expected) const { ThrowMismatch(TypeName(expected)); }

const Value& ArgumentAt(const ValueList& arguments, size_t index) {
    return detail::ArgumentAt(arguments.data(), arguments.size(), index);
}

// With 2 arguments, index 2 gives nil, so a caller may leave out trailing ones.
const Value& detail::ArgumentAt(const Value* arguments, size_t count, size_t index) {
    return index < count ? arguments[index] : kNil;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `std::free`. It is null on failure, and
    // the raw name serves instead.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     &std::free);
    return name ? name.get() : type.name();
}

// Takes ownership of `value`: `destroy` runs when the last holder of the box's pointer lets go.
// Declared and actual type are the same here, so the whole object is `value` itself.
Value detail::BoxOwned(void* value, void (*destroy)(void*), const std::type_info& type) {
    return Value::Box{{value, destroy}, &type, &type, value};
}

// The keys must match those that `ReadGeometry` looks up below, so that a written value can be
// read back.
Value detail::GeometryToValue(const Vec2& v) { return ValueMap{{"x", v.x}, {"y", v.y}}; }
Value detail::GeometryToValue(const Vec3& v) { return ValueMap{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
Value detail::GeometryToValue(const Vec4& v) { return ValueMap{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
Value detail::GeometryToValue(const Color& c) { return ValueMap{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
Value detail::GeometryToValue(const Rect& r) {
    return ValueMap{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

void detail::ReadGeometry(const Value& value, Vec2& v) { ReadNumbers(value, {{"x", &v.x}, {"y", &v.y}}, 2); }
void detail::ReadGeometry(const Value& value, Vec3& v) {
    // Only `x` and `y` are required, so a flat position will do for a `Vec3`.
    ReadNumbers(value, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}, 2);
}
void detail::ReadGeometry(const Value& value, Vec4& v) {
    ReadNumbers(value, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}, 4);
}
void detail::ReadGeometry(const Value& value, Rect& r) {
    ReadNumbers(value, {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}, 4);
}
void detail::ReadGeometry(const Value& value, Color& c) {
    // Text is tested first because `ReadNumbers` takes lists and maps only. In those the alpha may
    // be left out, and then `c.a` stays as it was.
    if (value.GetKind() == Value::Kind::Text)
        c = ParseColor(value);
    else
        ReadNumbers(value, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}, 3);
}

}  // namespace engine
