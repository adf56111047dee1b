/*
 * Converts between C++ `Value`s and values on the Lua stack. `PushValue` first looks for the
 * script value that a `Value` was read from and pushes that again, so a table that visits C++
 * returns as the same table; failing that, it builds tables recursively or wraps the value in a
 * proxy. `ReadValue` goes the other way with a fresh `Reader`, which remembers the tables it has
 * met. C++ callables become C closures with a proxy as their first upvalue, entered through
 * `FromLua` so that exceptions turn into script errors.
 */
#include <lua.hpp>

#include <unordered_map>

#include "engine/base/json.h"
#include "engine/script/lua_vm.h"

namespace engine {
namespace {

/// What one level of a nested value may put on the stack.
constexpr int kSlotsPerLevel = 8;
// The outermost table is read with 32 levels left and each plain table inside with one fewer, so a
// table nested 33 deep arrives with 0 and is held by reference instead of copied.
constexpr int kMaxCopiedDepth = 32;

void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

void PushJson(lua_State* L, const Json& json) {
    // While a child is built, its parent table and perhaps a key stay on the stack, so each level
    // of recursion has to ask for room again.
    luaL_checkstack(L, kSlotsPerLevel, "JSON");
    switch (json.GetKind()) {
        case Json::Kind::Absent: return lua_pushnil(L);
        case Json::Kind::Null: return lua_pushlightuserdata(L, nullptr);  // This is cjson.null.
        case Json::Kind::Bool: return lua_pushboolean(L, json.AsBool());
        case Json::Kind::Int: return lua_pushinteger(L, json.AsInt64());
        case Json::Kind::Double: return lua_pushnumber(L, json.AsDouble());
        case Json::Kind::String: return PushText(L, json.AsString());
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    lua_createtable(L, json.Items().size(), json.Members().size());
    lua_Integer position = 0;
    for (const Json& item : json.Items()) {
        PushJson(L, item);
        // The counter is raised before the store, so the first item gets key 1. A JSON null is
        // stored as a light userdata, not nil, and therefore leaves no hole.
        lua_rawseti(L, -2, ++position);
    }
    for (const auto& [key, member] : json.Members()) {
        PushText(L, key);
        PushJson(L, member);
        lua_rawset(L, -3);
    }
}

// Index 0 becomes key 1. A Nil item stores nothing: a, Nil, c gives a table with keys 1 and 3
// only.
void PushList(lua_State* L, const ValueList& items) {
    lua_createtable(L, items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
        PushValue(L, items[i]);
        lua_rawseti(L, -2, i + 1);
    }
}

void PushMap(lua_State* L, const ValueMap& entries) {
    lua_createtable(L, 0, entries.size());
    for (const auto& [key, item] : entries) {
        PushValue(L, key);
        PushValue(L, item);
        lua_rawset(L, -3);
    }
}

void PushBoxed(lua_State* L, const Value& value) {
    const Value::Box& box = value.AsBox();
    // JSON is unpacked into plain tables and a reference yields the value it refers to; other
    // boxed types stay opaque to scripts behind a proxy.
    if (*box.declared == typeid(Json)) return PushJson(L, *static_cast<const Json*>(box.pointer.get()));
    if (*box.declared == typeid(LuaRef)) return LuaRef::In(value)->Push(L);
    PushProxy(L, value);
}

const Value& Upvalue(lua_State* L) { return *ProxyAt(L, lua_upvalueindex(1)); }

int CallCallback(lua_State* L) {
    // Returning 0 means that a script calling such a callback gets no results.
    Upvalue(L).AsFunction()(ReadValues(L, 1));
    return 0;
}

int CallNativeFunction(lua_State* L) {
    const auto function = Upvalue(L).As<std::shared_ptr<LuaState::NativeFunction>>();
    // The results are pushed above the arguments; the returned count tells Lua how many of the
    // topmost slots to take.
    return PushValues(L, (*function)(ReadValues(L, 1)));
}

/// A C++ callback that a script hands back is itself again, so that it can be told from others.
Value ReadFunction(lua_State* L, int index) {
    const std::shared_ptr<LuaRef> ref = LuaRef::To(L, index);
    Value value;
    // Only closures made by `PushValue` for a Function value match here. Those from
    // `PushNativeFunction` have another body and are wrapped like script functions.
    if (lua_tocfunction(L, index) == &FromLua<CallCallback>) {
        lua_getupvalue(L, index, 1);
        value = *ProxyAt(L, -1);
        lua_pop(L, 1);
    } else {
        // The reference keeps the Lua function from being collected, so its address cannot pass to
        // another function in the meantime. What the script function returns is dropped.
        value = DynamicCallback::Identified(ref->address, [function = LuaFunction(ref)](const ValueList& arguments) {
            if (function) function.Call(arguments);
        });
    }
    value.SetOrigin(ref);
    return value;
}

/// Copies script values. Nobody knows yet whether C++ wants a table's contents or the table itself, so the copy
/// remembers its origin. Cycles, and the tables inside an object (a table with a metatable), are only held.
class Reader {
public:
    explicit Reader(lua_State* state) : L(state) {}

    Value Read(int index, int depthLeft) {
        luaL_checkstack(L, kSlotsPerLevel, "table");
        switch (lua_type(L, index)) {
            case LUA_TNONE:
            case LUA_TNIL: return {};
            case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
            case LUA_TNUMBER:
                return lua_isinteger(L, index) ? Value(lua_tointeger(L, index)) : Value(lua_tonumber(L, index));
            // Numbers were handled above, so `lua_tostring` never converts a key in place, which
            // would confuse the `lua_next` loop in `ReadMap`. The explicit length keeps embedded
            // zero bytes.
            case LUA_TSTRING: return std::string(lua_tostring(L, index), lua_rawlen(L, index));
            case LUA_TFUNCTION: return ReadFunction(L, index);
            // Reading a table pushes onto the stack, which would shift what a relative index
            // means.
            case LUA_TTABLE: return ReadTable(lua_absindex(L, index), depthLeft);
        }
        if (lua_islightuserdata(L, index) && !lua_touserdata(L, index)) return Json(nullptr);
        if (const Value* held = ProxyAt(L, index)) return *held;
        return LuaRef::To(L, index);
    }

private:
    Value ReadTable(int index, int depthLeft) {
        if (const auto known = seen_.find(lua_topointer(L, index)); known != seen_.end()) return known->second;
        const std::shared_ptr<LuaRef> ref = LuaRef::To(L, index);
        // Left out of `seen_`, so the same table can still be copied if it turns up again at a
        // shallower level.
        if (depthLeft == 0) return ref;
        // Must come before the contents are read: with `t.self = t`, the inner `t` finds this
        // reference and the recursion ends.
        seen_[ref->address] = ref;

        const bool isObject = lua_getmetatable(L, index);
        if (isObject) lua_pop(L, 1);
        const int depthInside = isObject ? 0 : depthLeft - 1;
        Value copy = IsList(index) ? Value(ReadList(index, depthInside)) : Value(ReadMap(index, depthInside));
        copy.SetOrigin(ref);
        // The finished copy replaces the bare reference, so later mentions of the table get its
        // contents too.
        return seen_[ref->address] = copy;
    }

    /// Its keys are 1 to n. An empty table counts as a map, which also reads as an empty list.
    bool IsList(int index) {
        const lua_Integer length = lua_rawlen(L, index);
        lua_Integer keys = 0;
        bool inRange = true;
        for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1), ++keys)
            inRange = inRange && lua_isinteger(L, -2) && lua_tointeger(L, -2) >= 1 && lua_tointeger(L, -2) <= length;
        // Keys are distinct, so n keys within 1 to n must be exactly 1 to n. {10, 20, 30} has
        // length 3 and 3 keys; {10, 20, x = 30} fails because "x" is no integer.
        return length > 0 && inRange && keys == length;
    }

    ValueList ReadList(int index, int depthLeft) {
        ValueList items(lua_rawlen(L, index));
        for (size_t i = 0; i < items.size(); ++i) {
            lua_rawgeti(L, index, i + 1);
            items[i] = Read(-1, depthLeft);
            lua_pop(L, 1);
        }
        return items;
    }

    ValueMap ReadMap(int index, int depthLeft) {
        ValueMap entries;
        // Only the value is popped, since `lua_next` needs the key to go on. Keys are read with
        // depth 0, so a table used as a key is merely held.
        for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) entries.emplace_back(Read(-2, 0), Read(-1, depthLeft));
        return entries;
    }

    lua_State* L;
    std::unordered_map<const void*, Value> seen_;
};

}  // namespace

void PushValue(lua_State* L, const Value& value) {
    luaL_checkstack(L, kSlotsPerLevel, "value");
    // A value from another state falls through and is rebuilt from its copied contents.
    if (value.Origin() && LuaRef::In(value)->BelongsTo(L)) return LuaRef::In(value)->Push(L);
    switch (value.GetKind()) {
        case Value::Kind::Nil: return lua_pushnil(L);
        case Value::Kind::Bool: return lua_pushboolean(L, value.AsBool());
        case Value::Kind::Integer: return lua_pushinteger(L, value.AsInteger());
        case Value::Kind::Number: return lua_pushnumber(L, value.AsNumber());
        case Value::Kind::Text: return PushText(L, value.AsText());
        case Value::Kind::List: return PushList(L, value.AsList());
        case Value::Kind::Map: return PushMap(L, value.AsMap());
        case Value::Kind::Object: return PushProxy(L, value);
        case Value::Kind::Boxed: return PushBoxed(L, value);
        case Value::Kind::Function: PushProxy(L, value); return lua_pushcclosure(L, &FromLua<CallCallback>, 1);
    }
}

int PushValues(lua_State* L, const ValueList& values) {
    for (const Value& value : values) PushValue(L, value);
    return values.size();
}

Value ReadValue(lua_State* L, int index) { return Reader(L).Read(index, kMaxCopiedDepth); }

ValueList ReadValues(lua_State* L, int first) {
    ValueList values;
    for (int index = first, top = lua_gettop(L); index <= top; ++index) values.push_back(ReadValue(L, index));
    return values;
}

void PushNativeFunction(lua_State* L, LuaState::NativeFunction function) {
    // `CallNativeFunction` asks the proxy for this exact shared pointer type, so the two must
    // change together.
    PushProxy(L, std::make_shared<LuaState::NativeFunction>(std::move(function)));
    lua_pushcclosure(L, &FromLua<CallNativeFunction>, 1);
}

}  // namespace engine
