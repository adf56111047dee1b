/*
 * Lets scripts use registered C++ classes through two kinds of Lua value: a userdata proxy that
 * holds a `Value`, and a table for each class. Indexing either one ends in the same member lookup,
 * which caches its findings in Lua's registry by class and name; a proxy brings an instance to it,
 * a class table brings none. `OpenBindings` has to run first, since proxies take their metatable
 * from the registry and the lookup expects its cache table there.
 */
#include <lua.hpp>

#include <map>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/script/lua_vm.h"

namespace engine {
namespace {

// Keys in Lua's registry.
constexpr const char* kProxyMetatable = "engine.proxy";
constexpr const char* kProxiesById = "engine.proxies";  // Weak. One proxy an object, so that it can be a table key.
// Holds a table for each class's full name, mapping a member name to a field pointer, a method
// closure or an enumerator's number.
constexpr const char* kMembersByClass = "engine.members";

// Lua stores the bare address and keeps nothing alive, so whatever is pushed here must outlive its
// use by scripts.
void PushPointer(lua_State* L, const void* pointer) { lua_pushlightuserdata(L, const_cast<void*>(pointer)); }

// The cast is unchecked: the caller must know which type was pushed at that index.
template <class T>
const T& PointerAt(lua_State* L, int index) {
    return *static_cast<const T*>(lua_touserdata(L, index));
}

// Raises a Lua error when the value is no proxy, whereas `ProxyAt` returns null.
const Value& CheckProxy(lua_State* L, int index) {
    return *static_cast<const Value*>(luaL_checkudata(L, index, kProxyMetatable));
}

// The result has a type, so callers may dereference it. The two errors tell a dead object from a
// class that was not registered.
Instance LivingInstance(const Value& value, std::string_view member) {
    const Instance instance = Instance::Of(value);
    if (instance.type) return instance;
    if (value.GetKind() == Value::Kind::Object && !value.AsObject())
        throw Error("cannot reach '{0}': the object has been destroyed", member);
    throw Error("cannot reach '{0}': the object's class is not open to scripts", member);
}

/// Surplus arguments form a list with the last one, so that `f(a, b, c)` may stand for `f({a, b, c})`.
void GatherSurplus(ValueList& arguments, size_t arity) {
    // With arity 2 and arguments (a, b, c, d), the list takes b, c and d, and the call becomes (a,
    // {b, c, d}).
    if (arity == 0 || arguments.size() <= arity) return;
    ValueList gathered(arguments.begin() + arity - 1, arguments.end());
    arguments.resize(arity - 1);
    arguments.emplace_back(std::move(gathered));
}

/// The upvalues are the class, and any of its methods of that name.
int CallMethod(lua_State* L) {
    // The closure is cached by name alone, so this may be another overload than the one wanted. It
    // supplies the name and whether an object is expected; the overload is chosen below by the
    // number of arguments.
    const MethodInfo& named = PointerAt<MethodInfo>(L, lua_upvalueindex(2));
    if (!named.isStatic && !ProxyAt(L, 1))
        throw Error("{0}:{1} needs its object: call it with a colon", named.owner->name, named.name);
    // For an instance method index 1 is the object itself, so its arguments start at 2.
    ValueList arguments = ReadValues(L, named.isStatic ? 1 : 2);
    const Instance self = named.isStatic ? Instance() : LivingInstance(*ProxyAt(L, 1), named.name);
    const MethodInfo& method = *PointerAt<ClassInfo>(L, lua_upvalueindex(1)).FindMethod(named.name, arguments.size());
    GatherSurplus(arguments, method.arity);
    try {
        PushValue(L, method.Call(self, arguments));
    } catch (const std::exception& failure) {
        throw Error("{0}.{1}: {2}", method.owner->name, method.name, failure.what());
    }
    return 1;
}

// Leaves one value on the stack or throws. A field wins over a method of the same name, and a
// method over an enumerator.
void PushUncachedMember(lua_State* L, const ClassInfo& type, std::string_view name) {
    if (const FieldInfo* field = type.FindField(name)) return PushPointer(L, field);
    if (const MethodInfo* method = type.FindMethod(name)) {
        PushPointer(L, &type);
        PushPointer(L, method);
        return lua_pushcclosure(L, &FromLua<CallMethod>, 2);
    }
    for (const auto& [enumerator, number] : type.enumerators)
        if (enumerator == name) return lua_pushinteger(L, number);
    throw Error("{0} has no member '{1}'", type.name, name);
}

/// Looks up the member that is named at index 2. Returns a field; a method or an enumerator is left on the stack.
const FieldInfo* PushMember(lua_State* L, const ClassInfo& type) {
    const char* name = luaL_checkstring(L, 2);
    lua_getfield(L, LUA_REGISTRYINDEX, kMembersByClass);
    luaL_getsubtable(L, -1, type.fullName.c_str());
    // On a miss the stack holds the cache, the class's table, nil, the member and its copy, which
    // puts the class's table at -4. An unknown name throws before anything is stored.
    if (lua_getfield(L, -1, name) == LUA_TNIL) {
        PushUncachedMember(L, type, name);
        lua_pushvalue(L, -1);
        lua_setfield(L, -4, name);
    }
    // Only fields are cached as light userdata, so the Lua type alone tells them from closures and
    // integers.
    return lua_islightuserdata(L, -1) ? &PointerAt<FieldInfo>(L, -1) : nullptr;
}

/// The upvalues are the object and its signal.
template <bool on>
int ConnectSignal(lua_State* L) {
    // Called with a colon, so index 1 is the signal's table and the listener stands at 2. The
    // object comes from the upvalue and is checked anew at each call, as it may have died since
    // the table was made.
    const FieldInfo& signal = PointerAt<FieldInfo>(L, lua_upvalueindex(2));
    if (on) luaL_checktype(L, 2, LUA_TFUNCTION);
    const Value listener = ReadValue(L, 2);
    signal.Connect(LivingInstance(CheckProxy(L, lua_upvalueindex(1)), signal.name), listener, on);
    return 0;
}

/// A signal of the object at index 1, as a table with the methods Add, Remove and Clear.
void PushSignal(lua_State* L, const FieldInfo& signal) {
    constexpr luaL_Reg kMethods[] = {{"Add", &FromLua<ConnectSignal<true>>},
                                     {"Remove", &FromLua<ConnectSignal<false>>},
                                     {"Clear", &FromLua<ConnectSignal<false>>},
                                     {}};
    lua_newtable(L);
    // The proxy and the field become upvalues of all three methods; `luaL_setfuncs` pops both and
    // leaves the table on top.
    lua_pushvalue(L, 1);
    PushPointer(L, &signal);
    luaL_setfuncs(L, kMethods, 2);
}

// When no field comes back, the method or enumerator is already on top and is the result. A signal
// read through the class has no instance to connect to, so it goes through `Get`.
int GetMember(lua_State* L, const ClassInfo& type, Instance instance) {
    const FieldInfo* field = PushMember(L, type);
    if (field && field->connect && instance.type)
        PushSignal(L, *field);
    else if (field)
        PushValue(L, field->Get(instance));
    return 1;
}

// The new value is at index 3, as `__newindex` passes it. Methods and enumerators cannot be
// replaced.
int SetMember(lua_State* L, const ClassInfo& type, Instance instance) {
    const FieldInfo* field = PushMember(L, type);
    if (!field) throw Error("{0}.{1} is no field", type.name, lua_tostring(L, 2));
    field->Set(instance, ReadValue(L, 3));
    return 0;
}

// Serves the proxies: the object must be alive before its class is searched, even for a method or
// an enumerator.
template <int (*access)(lua_State*, const ClassInfo&, Instance)>
int OfObject(lua_State* L) {
    const Instance instance = LivingInstance(CheckProxy(L, 1), luaL_checkstring(L, 2));
    return access(L, *instance.type, instance);
}

// Serves the class tables: the class is the upvalue, and the empty instance tells `access` that
// there is no object.
template <int (*access)(lua_State*, const ClassInfo&, Instance)>
int OfClass(lua_State* L) {
    return access(L, PointerAt<ClassInfo>(L, lua_upvalueindex(1)), {});
}

// A finaliser of the script's own may still reach the proxy, so it is emptied and not destroyed.
int ReleaseProxy(lua_State* L) {
    *static_cast<Value*>(lua_touserdata(L, 1)) = Value();
    return 0;
}

// Each push of a boxed value makes a new proxy, so equality compares the addresses of the whole
// values. Objects share one proxy and are equal without this. The first test keeps two values
// without an address from being equal.
int AreSameRecord(lua_State* L) {
    const auto record = [L](int index) {
        const Value* value = ProxyAt(L, index);
        return value && value->GetKind() == Value::Kind::Boxed ? value->AsBox().whole : nullptr;
    };
    lua_pushboolean(L, record(1) && record(1) == record(2));
    return 1;
}

// Avoids `LivingInstance` so that printing a destroyed object doesn't throw. The address shown is
// the proxy's.
int DescribeProxy(lua_State* L) {
    const Instance instance = Instance::Of(CheckProxy(L, 1));
    lua_pushfstring(L, "%s: %p", instance.type ? instance.type->name.c_str() : "object", lua_topointer(L, 1));
    return 1;
}

// False for nil and for whatever else is no proxy; a boxed value counts as alive.
int IsAlive(lua_State* L) {
    const Value* value = ProxyAt(L, 1);
    lua_pushboolean(L, value && (value->GetKind() != Value::Kind::Object || value->AsObject()));
    return 1;
}

// The metatable comes after the construction, so `__gc` can't meet raw memory.
void PushNewProxy(lua_State* L, const Value& value) {
    new (lua_newuserdata(L, sizeof(Value))) Value(value);
    luaL_setmetatable(L, kProxyMetatable);
}

/// Pushes the table of a dotted name, and makes those on the way that are missing.
void PushNamespace(lua_State* L, const std::string& fullName) {
    lua_pushglobaltable(L);
    for (const std::string& name : Split(fullName, '.')) {
        lua_pushstring(L, name.c_str());
        // Raw access is needed because a table on the way may be a class with metamethods: for a
        // class nested in another, a plain read of the missing name would end in the "has no
        // member" error.
        if (lua_rawget(L, -2) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushstring(L, name.c_str());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        lua_remove(L, -2);
    }
}

// The table may already hold nested classes, and these are found before `__index` is asked.
void PushClass(lua_State* L, const ClassInfo& type) {
    constexpr luaL_Reg kMetamethods[] = {
        {"__index", &FromLua<OfClass<GetMember>>}, {"__newindex", &FromLua<OfClass<SetMember>>}, {}};
    PushNamespace(L, type.fullName);
    lua_newtable(L);
    PushPointer(L, &type);
    luaL_setfuncs(L, kMetamethods, 1);
    lua_setmetatable(L, -2);
}

}  // namespace

void OpenBindings(lua_State* L) {
    constexpr luaL_Reg kMetamethods[] = {
        {"__index", &FromLua<OfObject<GetMember>>}, {"__newindex", &FromLua<OfObject<SetMember>>},
        {"__eq", &FromLua<AreSameRecord>},          {"__tostring", &FromLua<DescribeProxy>},
        {"__gc", &FromLua<ReleaseProxy>},           {}};
    luaL_newmetatable(L, kProxyMetatable);
    luaL_setfuncs(L, kMetamethods, 0);
    // Lua's `getmetatable` then returns false for a proxy and `setmetatable` raises an error,
    // which keeps scripts from the metamethods.
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");

    luaL_getsubtable(L, LUA_REGISTRYINDEX, kProxiesById);
    // Weak values let a proxy be collected although it is listed here.
    PushValue(L, ValueMap{{"__mode", "v"}});
    lua_setmetatable(L, -2);

    luaL_getsubtable(L, LUA_REGISTRYINDEX, kMembersByClass);
    lua_register(L, "IsAlive", &FromLua<IsAlive>);
    lua_pop(L, 3);
}

void BindRegisteredClasses(lua_State* L) {
    // Short names are counted before any is bound: if a.Item and b.Item both exist, neither
    // becomes the global Item, and scripts use the full names.
    std::map<std::string_view, int> bearers;
    for (const ClassInfo* type : Registry::All()) ++bearers[type->name];
    for (const ClassInfo* type : Registry::All()) {
        PushClass(L, *type);
        const bool isNested = type->name.find('.') != std::string::npos;  // Reached through its outer class.
        if (bearers[type->name] == 1 && !isNested)
            lua_setglobal(L, type->name.c_str());
        else
            lua_pop(L, 1);
    }
}

void PushProxy(lua_State* L, const Value& value) {
    if (value.GetKind() != Value::Kind::Object) return PushNewProxy(L, value);
    const lua_Integer id = value.AsObject().Id();
    lua_getfield(L, LUA_REGISTRYINDEX, kProxiesById);
    if (lua_rawgeti(L, -1, id) == LUA_TNIL) {
        lua_pop(L, 1);
        PushNewProxy(L, value);
        // The stack is now the table, the proxy and its copy, hence -3 for the table.
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, id);
    }
    lua_remove(L, -2);
}

// The pointer leads into Lua's own memory and holds only while the proxy is kept from the
// collector.
const Value* ProxyAt(lua_State* L, int index) {
    return static_cast<const Value*>(luaL_testudata(L, index, kProxyMetatable));
}

}  // namespace engine
