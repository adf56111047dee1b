/*
 * Stores the class descriptions and uses them to read, write and call members by name.
 * Registration adds a ClassInfo, which is then filled through the detail functions and found again
 * by C++ type or by name. To reach a member, a value is first turned into an Instance, whose
 * address is then converted to the class that declared the member, and the member's thunk does the
 * typed work. Descriptions are linked by plain pointers, so a ClassInfo must stay where it was
 * created.
 */
#include "engine/scene/registry.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/class_names.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

// The deque keeps each ClassInfo in place as more are added, which the pointers in both maps rely
// on. byName is a multimap because two classes may share a short name; that becomes an error only
// when the name is looked up.
struct Classes {
    std::deque<ClassInfo> all;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
    std::multimap<std::string, const ClassInfo*, std::less<>> byName;
};

Classes& Known() {
    static Classes classes;
    return classes;
}

// Fails both for an empty instance and for one whose class does not derive from the member's
// owner.
void* AddressFor(Instance instance, const ClassInfo& owner, std::string_view member) {
    void* address = instance.As(owner);
    if (!address) throw Error("{0}.{1} needs a living {0}", owner.name, member);
    return address;
}

}  // namespace

Instance Instance::Of(const Value& value) {
    if (value.GetKind() == Value::Kind::Boxed) {
        const Value::Box& box = value.AsBox();
        // The actual class goes with the address of the whole object. If it is not registered, the
        // declared class is used with the pointer of that type; the two addresses may differ and
        // must not be mixed.
        if (const ClassInfo* actual = Registry::Find(*box.actual)) return {actual, box.whole};
        return {Registry::Find(*box.declared), box.pointer.get()};
    }
    Object* object = value.GetKind() == Value::Kind::Object ? value.AsObject().Peek() : nullptr;
    if (!object) return {};
    // typeid names the most derived class, so the address must be that of the whole object, which
    // dynamic_cast to void* gives.
    if (const ClassInfo* type = Registry::Find(typeid(*object))) return {type, dynamic_cast<void*>(object)};
    // A component of an unregistered class can still be used through the members described for
    // Component.
    if (auto* component = dynamic_cast<Component*>(object)) return {Registry::Find(typeid(Component)), component};
    return {};
}

// Each step up adjusts the address, because a base may lie at an offset within the derived object.
// Comparing descriptions by address works since a type is registered only once. A null address
// stays null through the casts.
void* Instance::As(const ClassInfo& base) const {
    void* at = address;
    for (const ClassInfo* info = type; info; info = info->base) {
        if (info == &base) return at;
        if (info->base) at = info->toBase(at);
    }
    return nullptr;
}

Value FieldInfo::Get(Instance instance) const {
    // A static field's pointer holds its full address, which is added to a null self.
    return getter.thunk(getter.pointer, use == Use::Static ? nullptr : AddressFor(instance, *owner, name), nullptr, 0);
}

void FieldInfo::Set(Instance instance, const Value& value) const {
    if (!setter.thunk) throw Error("{0}.{1} is read-only", owner->name, name);
    setter.thunk(setter.pointer, use == Use::Static ? nullptr : AddressFor(instance, *owner, name), &value, 1);
}

void FieldInfo::Connect(Instance instance, const Value& listener, bool on) const {
    if (!connect) throw Error("{0}.{1} is no signal", owner->name, name);
    // The getter's pointer is the signal's offset in its owner, so its address can be formed as a
    // char without knowing the signal's type.
    connect(&detail::DataAt<char>(getter.pointer, AddressFor(instance, *owner, name)), listener, on);
}

Value MethodInfo::Call(Instance instance, const ValueList& arguments) const {
    return accessor.thunk(accessor.pointer, isStatic ? nullptr : AddressFor(instance, *owner, name), arguments.data(),
                          arguments.size());
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    for (const FieldInfo& candidate : fields)
        if (candidate.name == field) return &candidate;
    return base ? base->FindField(field) : nullptr;
}

// An exact arity further up the bases beats a mere name match in the derived class: if the class
// has a method with no parameters and its base has one of the same name with one, arity 1 finds
// the base's.
const MethodInfo* ClassInfo::FindMethod(std::string_view method, size_t arity) const {
    const MethodInfo* first = nullptr;
    for (const ClassInfo* info = this; info; info = info->base) {
        for (const MethodInfo& candidate : info->methods) {
            if (candidate.name != method) continue;
            if (candidate.arity == arity) return &candidate;
            if (!first) first = &candidate;
        }
    }
    return first;
}

bool ClassInfo::IsA(const std::type_info& other) const { return *type == other || (base && base->IsA(other)); }

void MethodCall::operator()(const ValueList& signalArguments) const {
    // A call whose target has been destroyed does nothing, so a listener may outlive its object.
    if (target) method->Call(Instance::Of(target), arguments.empty() ? signalArguments : arguments);
}

const ClassInfo* Registry::Find(std::string_view name) {
    auto [first, last] = Known().byName.equal_range(name);
    if (first == last) return nullptr;
    if (auto second = std::next(first); second != last)
        throw Error("\"{0}\" could be {1} or {2}", name, first->second->fullName, second->second->fullName);
    return first->second;
}

const ClassInfo* Registry::Find(const std::type_info& type) {
    auto found = Known().byType.find(type);
    return found != Known().byType.end() ? found->second : nullptr;
}

std::vector<const ClassInfo*> Registry::All() {
    std::vector<const ClassInfo*> all;
    for (const ClassInfo& info : Known().all) all.push_back(&info);
    return all;
}

// The class is entered before its description is filled in, so a repeated registration gets null
// and stops there.
ClassInfo* Registry::Add(const std::type_info& type) {
    if (Find(type)) return nullptr;
    Classes& known = Known();
    ClassInfo& info = known.all.emplace_back();
    info.type = &type;
    // The anonymous namespace marker is removed first, as it would no longer match once its "::"
    // had become a dot.
    info.fullName = Replace(Replace(TypeName(type), "(anonymous namespace)::", ""), "::", ".");
    // Only the namespace is dropped, so that a nested "MsgGiftStore.Item" doesn't take the name of a component.
    info.name = info.fullName.substr(info.fullName.find('.') + 1);
    known.byType.emplace(type, &info);
    known.byName.emplace(info.name, &info);
    // Entered a second time only if the names differ; otherwise Find would see two entries and
    // call the name ambiguous.
    if (info.fullName != info.name) known.byName.emplace(info.fullName, &info);
    return &info;
}

// Changes the description in place, so pointers to it stay valid. Both old names are dropped and
// no longer find the class.
void RenameClass(const std::type_info& type, std::string_view fullName) {
    Classes& known = Known();
    const auto found =
        std::find_if(known.all.begin(), known.all.end(), [&](const ClassInfo& i) { return *i.type == type; });
    if (found == known.all.end()) throw Error("{0} is not registered", TypeName(type));
    ClassInfo& info = *found;
    std::erase_if(known.byName, [&](const auto& entry) { return entry.second == &info; });
    info.fullName = fullName;
    // Without a dot, find returns npos, and adding 1 wraps to 0, so the short name is the whole
    // name.
    info.name = info.fullName.substr(info.fullName.find('.') + 1);
    known.byName.emplace(info.name, &info);
    if (info.fullName != info.name) known.byName.emplace(info.fullName, &info);
}

// Appends at the end, which Class::Data relies on when it sets connect on the last field.
void detail::AddField(ClassInfo& info, std::string_view name, const ValueType* type, FieldInfo::Use use,
                      Accessor getter, Accessor setter) {
    info.fields.push_back({std::string(name), &info, type, use, getter, setter});
}

void detail::AddMethod(ClassInfo& info, std::string_view name, size_t arity, bool isStatic, Accessor accessor) {
    info.methods.push_back({std::string(name), &info, arity, isStatic, accessor});
}

void detail::AddEnumerator(ClassInfo& info, std::string_view name, int64_t value) {
    info.enumerators.emplace_back(name, value);
}

// Text is matched against the enumerators, and the first match wins. Other values, and those of
// unregistered enumerations, are read as integers with 32-bit limits. The names are collected only
// for the error message.
int64_t detail::EnumFrom(const std::type_info& type, const Value& value) {
    const ClassInfo* info = Registry::Find(type);
    if (!info || value.GetKind() != Value::Kind::Text) return value.AsInteger(INT32_MIN, INT32_MAX);
    std::vector<std::string> names;
    for (const auto& [name, number] : info->enumerators) {
        if (name == value.AsText()) return number;
        names.push_back(name);
    }
    value.ThrowMismatch("one of " + Join(names, ", "));
}

// Fields that the map does not mention keep their values. Entries are applied one by one, so those
// before a failing entry stay assigned.
void detail::AssignFields(const std::type_info& type, void* address, const Value& map) {
    const ClassInfo* info = Registry::Find(type);
    if (!info || map.IsNil() || map.GetKind() == Value::Kind::Boxed) map.ThrowMismatch(type);
    for (const auto& [name, value] : map.AsMap()) {
        const FieldInfo* field = info->FindField(name.AsText());
        if (!field) throw Error("{0} has no field \"{1}\"", info->name, name.AsText());
        // Set converts the address for inherited fields, so the derived class and its address are
        // right here even when a base owns the field.
        field->Set({info, address}, value);
    }
}

}  // namespace engine
