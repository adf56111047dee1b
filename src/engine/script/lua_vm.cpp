/*
 * Guards the crossings between C++ and Lua. `LuaVm::Run` enters Lua through a protected call and
 * rethrows a failure as an `Error`, while `CallFromLua` catches C++ exceptions and raises them as
 * Lua errors, so a failure can climb through nested calls of both kinds. `LuaRef` pins a script
 * value in the registry but holds the VM weakly, so it does not keep the state open.
 */
#include "engine/script/lua_vm.h"

#include <lua.hpp>

#include "engine/base/error.h"

namespace engine {
namespace {

// Lua copies this space from the main thread into each new coroutine, so the owner is found from
// any of them.
LuaVm*& OwnerOf(lua_State* L) { return *static_cast<LuaVm**>(lua_getextraspace(L)); }

/// An error that has passed through C++ on its way up keeps the traceback of the place where it arose.
int AddTraceback(lua_State* L) {
    const char* message = luaL_tolstring(L, 1, nullptr);
    if (std::string_view(message).find("stack traceback:") == std::string_view::npos) luaL_traceback(L, L, message, 1);
    return 1;
}

int DoWork(lua_State* L) {
    const auto& work = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(L, 1));
    // Removes the pointer, so that `work` starts on an empty stack.
    lua_pop(L, 1);
    work(L);
    return 0;
}

}  // namespace

// Lua is built as C++: its own errors are exceptions of a private type, which unwind these frames and pass the catch.
int CallFromLua(lua_State* L, int (*body)(lua_State*)) {
    std::string reason;
    try {
        return body(L);
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    lua_settop(L, 0);
    // Raised outside the handler, once the caught exception is gone. The "%s" keeps percent signs
    // in the message from being read as formats.
    return luaL_error(L, "%s", reason.c_str());
}

LuaVm::LuaVm() : main_(luaL_newstate()) {
    if (!main_) throw std::bad_alloc();
    OwnerOf(main_) = this;
}

LuaVm::~LuaVm() { lua_close(main_); }

LuaVm& LuaVm::Of(lua_State* L) { return *OwnerOf(L); }

void LuaVm::Run(const std::function<void(lua_State*)>& work) {
    const std::shared_ptr<LuaVm> keptOpen = shared_from_this();
    // Room for the message handler, the function and its argument. The handler lands at `top + 1`,
    // the index given to `lua_pcall`.
    if (!lua_checkstack(main_, 3)) throw Error("The script stack is full");
    const int top = lua_gettop(main_);
    lua_pushcfunction(main_, &AddTraceback);
    lua_pushcfunction(main_, &FromLua<DoWork>);
    lua_pushlightuserdata(main_, const_cast<std::function<void(lua_State*)>*>(&work));
    const bool failed = lua_pcall(main_, 1, 0, top + 1) != LUA_OK;
    // Copied before the stack is cut back, since Lua may free the string once it is popped.
    const std::string message = failed && lua_isstring(main_, -1) ? lua_tostring(main_, -1) : "";
    lua_settop(main_, top);
    if (failed) throw Error("{0}", message);
}

std::shared_ptr<LuaRef> LuaRef::To(lua_State* L, int index) { return std::make_shared<LuaRef>(L, index); }

std::shared_ptr<LuaRef> LuaRef::In(const Value& value) {
    return std::static_pointer_cast<LuaRef>(value.Origin() ? value.Origin() : value.Unbox(typeid(LuaRef)));
}

LuaRef::LuaRef(lua_State* L, int index)
    : type(lua_type(L, index)), address(lua_topointer(L, index)), vm_(LuaVm::Of(L).weak_from_this()) {
    lua_pushvalue(L, index);
    // `luaL_ref` pops the copy pushed above, which leaves the caller's stack as it was.
    slot_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

LuaRef::~LuaRef() {
    const std::shared_ptr<LuaVm> vm = vm_.lock();
    if (vm && lua_checkstack(vm->main_, 1)) luaL_unref(vm->main_, LUA_REGISTRYINDEX, slot_);
}

bool LuaRef::BelongsTo(lua_State* L) const { return vm_.lock().get() == &LuaVm::Of(L); }

void LuaRef::Push(lua_State* L) const {
    if (!BelongsTo(L)) throw Error("The value belongs to another script state");
    // All coroutines of a state share the registry, so the value can be pushed onto any of them.
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot_);
}

void LuaRef::With(const std::function<void(lua_State*)>& work) const {
    const std::shared_ptr<LuaVm> vm = vm_.lock();
    if (!vm) throw Error("The script state has been closed");
    vm->Run([&](lua_State* L) {
        Push(L);
        work(L);
    });
}

}  // namespace engine
