/*
 * Gives C++ access to script functions and tables through shared references. Each operation runs
 * inside `With`, which holds the reference for its duration and supplies the Lua stack with the
 * held value on it; dotted paths are then walked one key at a time.
 */
#include "engine/script/lua_handles.h"

#include <lua.hpp>

#include "engine/base/error.h"
#include "engine/script/lua_vm.h"

namespace engine {
namespace {

// The work finds the held value at index 1, which is also the top at first.
void With(const LuaHandle& handle, const std::function<void(lua_State*)>& work) {
    const std::shared_ptr<LuaRef> ref = handle.Held();  // The script may make its holder drop the handle.
    if (!ref) throw Error("The script handle is empty");
    ref->With(work);
}

/// Replaces the table on top of the stack by what the path leads to, or by nil.
void Follow(lua_State* L, std::string_view path) {
    // For "a.b.c" this reads a, then recurses with "b.c" and "c". Without a dot, `substr` takes
    // the whole path. Once a step is no table, nil is carried to the end.
    const size_t dot = path.find('.');
    if (lua_istable(L, -1))
        lua_getfield(L, -1, std::string(path.substr(0, dot)).c_str());
    else
        lua_pushnil(L);
    lua_remove(L, -2);
    if (dot != path.npos) Follow(L, path.substr(dot + 1));
}

// Null when the path leads to another type, which makes the handle built from it empty.
std::shared_ptr<LuaRef> RefAt(const LuaTable& table, std::string_view path, int type) {
    std::shared_ptr<LuaRef> found;
    With(table, [&](lua_State* L) {
        Follow(L, path);
        if (lua_type(L, -1) == type) found = LuaRef::To(L, -1);
    });
    return found;
}

// Nil passes the check; a reference of the wrong type throws.
std::shared_ptr<LuaRef> RefIn(const Value& value, int type, std::string_view expected) {
    std::shared_ptr<LuaRef> ref = LuaRef::In(value);
    if (!value.IsNil() && (!ref || ref->type != type)) value.ThrowMismatch(expected);
    return ref;
}

// An empty handle gives nil here, where `With` would throw.
Value ValueOf(const LuaHandle& handle) {
    Value value;
    if (handle) With(handle, [&](lua_State* L) { value = ReadValue(L, 1); });
    return value;
}

}  // namespace

LuaHandle::operator bool() const { return ref_ && ref_->IsOpen(); }

bool LuaHandle::operator==(const LuaHandle& other) const {
    // Separate references to one script value are equal by address; an empty handle equals only
    // another empty one.
    return ref_ && other.ref_ ? ref_->address == other.ref_->address : ref_ == other.ref_;
}

ValueList LuaFunction::Call(const ValueList& arguments) const {
    ValueList results;
    With(*this, [&](lua_State* L) {
        // `lua_call` removes the function and its arguments, so the results start at index 1.
        lua_call(L, PushValues(L, arguments), LUA_MULTRET);
        results = ReadValues(L, 1);
    });
    return results;
}

Value LuaTable::Get(std::string_view path) const {
    Value value;
    With(*this, [&](lua_State* L) {
        Follow(L, path);
        value = ReadValue(L, -1);
    });
    return value;
}

LuaTable LuaTable::GetTable(std::string_view path) const { return LuaTable(RefAt(*this, path, LUA_TTABLE)); }

LuaFunction LuaTable::GetFunction(std::string_view path) const {
    return LuaFunction(RefAt(*this, path, LUA_TFUNCTION));
}

void LuaTable::Set(std::string_view path, const Value& value) const {
    With(*this, [&](lua_State* L) {
        // For "a.b.c" the walk goes to "a.b" and c is set there. The last key may be new, but
        // tables before it are not created.
        const size_t dot = path.rfind('.');
        if (dot != path.npos) Follow(L, path.substr(0, dot));
        if (!lua_istable(L, -1)) throw Error("cannot set {0}: there is no table {1}", path, path.substr(0, dot));
        PushValue(L, value);
        lua_setfield(L, -2, std::string(dot == path.npos ? path : path.substr(dot + 1)).c_str());
    });
}

Value LuaTable::Contents() const { return ValueOf(*this); }

Value Convert<LuaFunction>::To(const LuaFunction& function) { return ValueOf(function); }

LuaFunction Convert<LuaFunction>::From(const Value& value) {
    return LuaFunction(RefIn(value, LUA_TFUNCTION, "a script function"));
}

// Passes the reference itself, not a copy of the contents as `Contents` does, so the receiver
// works on the same table.
Value Convert<LuaTable>::To(const LuaTable& table) { return table.Held(); }

LuaTable Convert<LuaTable>::From(const Value& value) { return LuaTable(RefIn(value, LUA_TTABLE, "a script table")); }

}  // namespace engine
