#pragma once

#include <functional>
#include <memory>

#include "engine/script/lua_state.h"

struct lua_State;

// What the files of this folder share. Nothing outside it includes this.
namespace engine {

/// Owns the interpreter. A running call holds it too, so a script may cause its own state to be closed.
class LuaVm : public std::enable_shared_from_this<LuaVm> {
public:
    LuaVm();
    ~LuaVm();
    static LuaVm& Of(lua_State* L);

    /// The only way from C++ into Lua: runs `work` on an empty stack, and turns a script error into an `Error`.
    void Run(const std::function<void(lua_State*)>& work);

    LuaState::Loader loader;

private:
    friend class LuaRef;

    lua_State* main_;
};

/// Keeps one script value alive from C++.
class LuaRef {
public:
    static std::shared_ptr<LuaRef> To(lua_State* L, int index);
    /// The script value that `value` is or was read from; null when there is none.
    static std::shared_ptr<LuaRef> In(const Value& value);

    LuaRef(lua_State* L, int index);
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;
    ~LuaRef();

    bool IsOpen() const { return !vm_.expired(); }
    bool BelongsTo(lua_State* L) const;
    void Push(lua_State* L) const;
    /// Runs `work` with this value alone on the stack. Throws when the state has been closed.
    void With(const std::function<void(lua_State*)>& work) const;

    const int type;
    const void* const address;

private:
    std::weak_ptr<LuaVm> vm_;
    int slot_;
};

/// Calls `body`, and turns what it throws into a script error at the calling line.
int CallFromLua(lua_State* L, int (*body)(lua_State*));

/// The only way from Lua into C++: push `&FromLua<Body>`.
template <int (*body)(lua_State*)>
int FromLua(lua_State* L) {
    return CallFromLua(L, body);
}

// Values across the border (lua_values.cpp).
void PushValue(lua_State* L, const Value& value);
/// Returns how many.
int PushValues(lua_State* L, const ValueList& values);
Value ReadValue(lua_State* L, int index);
/// From `first` to the top of the stack.
ValueList ReadValues(lua_State* L, int first);
void PushNativeFunction(lua_State* L, LuaState::NativeFunction function);

// C++ objects and classes as scripts see them (lua_bindings.cpp).
void OpenBindings(lua_State* L);
void BindRegisteredClasses(lua_State* L);
/// Pushes a userdata that holds `value`.
void PushProxy(lua_State* L, const Value& value);
/// Null when that is no such userdata.
const Value* ProxyAt(lua_State* L, int index);

}  // namespace engine
