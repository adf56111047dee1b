#include "engine/script/lua_state.h"

#include <lua.hpp>

#include <filesystem>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/script/lua_vm.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_mime_core(lua_State* L);
}

namespace engine {
namespace {

/// Compiled chunks are not verified, and a broken one can corrupt memory.
constexpr const char* kTextOnly = "t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every way in which a script loads code is sent through the loader, and takes text only. `load` is the engine's own,
// so that the library's, which would take a compiled chunk, is held by nothing a script can reach.
constexpr std::string_view kLoadingRules = R"(
local read = ...
local load = load

function loadfile(name, _, ...)
    local source = read(name)
    if not source then return nil, "cannot open " .. tostring(name) end
    return load(source, "@" .. name, "t", ...)
end

function dofile(name) return assert(loadfile(name))() end

package.loadlib = nil
package.searchers = {package.searchers[1], function(module)
    local name = module:gsub("%.lua$", ""):gsub("%.", "/")
    local source = read(name)
    if not source then return "\n\tcannot open " .. name end
    return assert(load(source, "@" .. name .. ".lua", "t")), name
end}
)";

// Scripts come with downloaded packs: they start no program, read no environment, open no connection and touch files in
// the game's own folders only, writing only where content lives. The socket module keeps its clock and its helpers.
// Of the debug library only the traceback stays: the rest reaches the functions on the stack and those that these
// wrappers hold, the registry, locals and hooks.
constexpr std::string_view kConfinementRules = R"(
local confine = ...
local open, lines, input, output, remove, rename = io.open, io.lines, io.input, io.output, os.remove, os.rename

local function Refused(name) return nil, tostring(name) .. ": not in the game's folders" end
local function Confined(name, mode)
    return confine(name, mode) or error(select(2, Refused(name)), 3)
end

function io.open(name, mode)
    local path = confine(name, mode or "r")
    if not path then return Refused(name) end
    return open(path, mode)
end
function io.lines(name, ...)
    if name == nil then return lines() end
    return lines(Confined(name, "r"), ...)
end
function io.input(file)
    if type(file) == "string" then file = Confined(file, "r") end
    return input(file)
end
function io.output(file)
    if type(file) == "string" then file = Confined(file, "w") end
    return output(file)
end
function os.remove(name)
    local path = confine(name, "w")
    if not path then return Refused(name) end
    return remove(path)
end
function os.rename(from, to)
    local source, target = confine(from, "w"), confine(to, "w")
    if not source then return Refused(from) end
    if not target then return Refused(to) end
    return rename(source, target)
end

io.popen, io.tmpfile, os.execute, os.exit, os.getenv, os.tmpname, package.searchpath = nil, nil, nil, nil, nil, nil, nil

local openSocket = package.preload["socket.core"]
package.preload["socket.core"] = function(...)
    local full, kept = openSocket(...), {}
    for _, name in ipairs {"_VERSION", "gettime", "sleep", "skip", "newtry", "protect"} do kept[name] = full[name] end
    return kept
end
for name in pairs(debug) do
    if name ~= "traceback" then debug[name] = nil end
end
)";

// What the servers send is decoded with finite numbers only: NaN, infinities and numbers too large for a double are
// refused where they are read, as the engine's own JSON refuses them.
constexpr std::string_view kDecodingRules = R"(
local huge = math.huge

local function Finite(value)
    if type(value) == "number" then
        if value ~= value or value == huge or value == -huge then error("a number that is not finite", 0) end
    elseif type(value) == "table" then
        for _, item in pairs(value) do Finite(item) end
    end
    return value
end

local function Guard(module, safe)
    local decode, new = module.decode, module.new
    module.decode_invalid_numbers(false)
    if safe then
        module.decode = function(text)
            local value, why = decode(text)
            if value == nil then return nil, why end
            local finite, problem = pcall(Finite, value)
            if not finite then return nil, problem end
            return value
        end
    else
        module.decode = function(text) return Finite(decode(text)) end
    end
    module.new = function() return Guard(new(), safe) end
    return module
end

Guard(require "cjson", false)
Guard(require "cjson.safe", true)
)";

std::optional<std::string> ReadScript(const LuaVm& vm, const std::string& name) {
    const LuaState::Loader loader = vm.loader;  // It may install another one.
    std::optional<std::string> source = loader ? loader(name) : std::nullopt;
    if (source && source->starts_with(kByteOrderMark)) source->erase(0, kByteOrderMark.size());
    return source;
}

// Where `load` keeps the last piece that a reader function gave, so that it lives while Lua reads it.
constexpr int kPieceSlot = 5;

const char* NextPiece(lua_State* L, void* /*unused*/, size_t* size) {
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
    lua_replace(L, kPieceSlot);
    return lua_tolstring(L, kPieceSlot, size);
}

/// `load` as the base library has it, from a text or a reader function, but for source text only, whatever mode the
/// script asks for.
int LoadText(lua_State* L) {
    size_t length = 0;
    const char* text = lua_tolstring(L, 1, &length);
    const char* name = luaL_optstring(L, 2, text ? text : "=(load)");
    const bool hasEnvironment = !lua_isnone(L, 4);
    int status = LUA_OK;
    if (text) {
        status = luaL_loadbufferx(L, text, length, name, kTextOnly);
    } else {
        luaL_checktype(L, 1, LUA_TFUNCTION);
        lua_settop(L, kPieceSlot);
        status = lua_load(L, &NextPiece, nullptr, name, kTextOnly);
    }
    if (status != LUA_OK) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    if (hasEnvironment) {
        lua_pushvalue(L, 4);
        if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
    }
    return 1;
}

int ReadForScript(lua_State* L) {
    PushValue(L, ReadScript(LuaVm::Of(L), luaL_checkstring(L, 1)));
    return 1;
}

int ConfineForScript(lua_State* L) {
    const std::string_view mode = luaL_optstring(L, 2, "r");
    const char* name = luaL_checkstring(L, 1);
    const bool writes = mode.find_first_of("wa+") != std::string_view::npos;
    if (const auto path = Files::TryScriptPath(name, writes)) {
        lua_pushstring(L, path->c_str());
    } else {
        Log::Warning("A script was refused: {0}: not a place where the scripts may {1}", name,
                     writes ? "write" : "read");
        lua_pushnil(L);
    }
    return 1;
}

int Print(lua_State* L) {
    std::vector<std::string> texts;
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
        texts.emplace_back(luaL_tolstring(L, index, nullptr));
        lua_pop(L, 1);
    }
    Log::Info("{0}", Join(texts, "\t"));
    return 0;
}

void PushChunk(lua_State* L, std::string_view source, const std::string& name) {
    if (luaL_loadbufferx(L, source.data(), source.size(), ("@" + name).c_str(), kTextOnly) != LUA_OK) lua_error(L);
}

void OpenLibraries(lua_State* L) {
    constexpr luaL_Reg kPreloaded[] = {{"socket.core", &luaopen_socket_core}, {"mime.core", &luaopen_mime_core}, {}};
    luaL_openlibs(L);
    luaL_requiref(L, "cjson", &luaopen_cjson, false);
    luaL_requiref(L, "cjson.safe", &luaopen_cjson_safe, false);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    luaL_setfuncs(L, kPreloaded, 0);
    lua_register(L, "print", &FromLua<Print>);
    lua_register(L, "load", &FromLua<LoadText>);

    PushChunk(L, kLoadingRules, "loading rules");
    lua_pushcfunction(L, &FromLua<ReadForScript>);
    lua_call(L, 1, 0);
    PushChunk(L, kConfinementRules, "confinement rules");
    lua_pushcfunction(L, &FromLua<ConfineForScript>);
    lua_call(L, 1, 0);
    PushChunk(L, kDecodingRules, "decoding rules");
    lua_call(L, 0, 0);
}

/// Holds what `push` leaves on top of the stack.
std::shared_ptr<LuaRef> Hold(LuaVm& vm, const std::function<void(lua_State*)>& push) {
    std::shared_ptr<LuaRef> ref;
    vm.Run([&](lua_State* L) {
        push(L);
        ref = LuaRef::To(L, -1);
    });
    return ref;
}

}  // namespace

LuaState::LuaState() : vm_(std::make_shared<LuaVm>()) {
    vm_->Run(&OpenBindings);
    vm_->Run(&OpenLibraries);
}

void LuaState::SetLoader(Loader loader) { vm_->loader = std::move(loader); }

void LuaState::BindClasses() { vm_->Run(&BindRegisteredClasses); }

ValueList LuaState::DoString(std::string_view source, const std::string& chunkName, const LuaTable& environment) {
    const LuaFunction chunk(Hold(*vm_, [&](lua_State* L) {
        PushChunk(L, source, chunkName);
        if (!environment.Held()) return;
        environment.Held()->Push(L);
        lua_setupvalue(L, -2, 1);
    }));
    return chunk.Call();
}

ValueList LuaState::DoFile(const std::string& name, std::string_view prefix, const LuaTable& environment) {
    const std::optional<std::string> source = ReadScript(*vm_, name);
    if (!source) throw Error("cannot open {0}", name);
    return DoString(std::string(prefix) + *source, name, environment);
}

LuaTable LuaState::Globals() {
    return LuaTable(Hold(*vm_, [](lua_State* L) { lua_pushglobaltable(L); }));
}

LuaTable LuaState::NewTable() {
    return LuaTable(Hold(*vm_, [](lua_State* L) { lua_newtable(L); }));
}

LuaTable LuaState::NewEnvironment() {
    return LuaTable(Hold(*vm_, [](lua_State* L) {
        lua_newtable(L);
        lua_newtable(L);
        lua_pushglobaltable(L);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
    }));
}

LuaFunction LuaState::NewFunction(NativeFunction function) {
    return LuaFunction(Hold(*vm_, [&](lua_State* L) { PushNativeFunction(L, std::move(function)); }));
}

void LuaState::CollectGarbage() {
    vm_->Run([](lua_State* L) { lua_gc(L, LUA_GCCOLLECT, 0); });
}

}  // namespace engine
