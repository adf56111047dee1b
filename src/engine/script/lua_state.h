#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/script/lua_handles.h"

namespace engine {

class LuaVm;

/// A Lua 5.3 state with the standard libraries, "cjson", "cjson.safe", "socket.core" and "mime.core"
/// (docs/scripting.md). It runs source text only, and gets all files from its loader. Main thread only.
///
/// Whatever runs script code throws an `Error` with the script's line and a traceback when that code fails.
class LuaState {
public:
    /// A script's text by its name; none when there is no such script. `require "a.b"` asks for "a/b".
    using Loader = std::function<std::optional<std::string>(const std::string& name)>;
    using NativeFunction = std::function<ValueList(const ValueList& arguments)>;

    LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// Serves `DoFile` and the scripts' `require`, `dofile` and `loadfile` from now on.
    void SetLoader(Loader loader);
    /// Shows the scripts every class that is registered by now, under its full name ("Fish.GAction") and, unless
    /// two share it, its short one.
    void BindClasses();

    /// Returns what the chunk returns. With an `environment`, that table holds the chunk's globals.
    ValueList DoString(std::string_view source, const std::string& chunkName, const LuaTable& environment = {});
    /// Runs `prefix` and the file's text as one chunk. Throws "cannot open ..." when the loader has no such file.
    ValueList DoFile(const std::string& name, std::string_view prefix = {}, const LuaTable& environment = {});

    LuaTable Globals();
    LuaTable NewTable();
    /// A table that sees the globals and keeps to itself what is assigned.
    LuaTable NewEnvironment();
    /// For the rare function that belongs to no class. What it throws becomes a script error.
    LuaFunction NewFunction(NativeFunction function);
    void CollectGarbage();

private:
    std::shared_ptr<LuaVm> vm_;
};

}  // namespace engine
