/*
 * Runs small Lua scripts against a live scene and checks, from both sides, what crosses the border
 * between script and C++. The fixture registers the test classes, binds them to a fresh state,
 * serves script files from a map, and puts one `Puppet` into the globals. Most tests pass source
 * to `Do`, where a failed `assert` in the script surfaces as a C++ exception, or to `ErrorOf`,
 * which turns the exception into text to match. The tests then read the puppet's fields, its
 * static counters or the globals to see what the script really changed.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/signal.h"
#include "engine/script/lua_state.h"
#include "tests/support/expected_errors.h"
#include "tests/support/restoring.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

enum class Mood { Calm, Angry };

struct Prize {
    static void Describe(Class<Prize>& c) { c.Field("count", &Prize::count); }

    int64_t count = 0;
};

// Offers the scripts one member of each kind that has to be converted: an enum, a list of structs,
// a signal, a shared object, JSON, a free value, a table and a callback.
struct Puppet : Component {
    static void Describe(Class<Puppet>& c) {
        c.Field("mood", &Puppet::mood)
            .Field("steps", &Puppet::steps)
            .Field("onPull", &Puppet::onPull)
            .RuntimeField("prize", &Puppet::prize)
            .RuntimeField("message", &Puppet::message)
            .RuntimeField("luggage", &Puppet::luggage)
            .RuntimeField("script", &Puppet::script)
            .RuntimeField("done", &Puppet::done)
            .StaticField("made", &made)
            .Method(
                "Pull", +[](Puppet& self, int force) { self.onPull.Emit(force); })
            .Method(
                "Pull", +[](Puppet& self) { self.onPull.Emit(1); })
            .Static(
                "Count", +[](const std::vector<int>& items) { return items.size(); })
            .Static("Guard", &Guard);
    }
    /// Counts how often its frame is left, by whichever way.
    static void Guard(const Callback<>& body) {
        // A `shared_ptr` made from a null pointer and a deleter still calls the deleter when it
        // goes. That makes it a scope guard: the count rises whether `body` returns or throws, but
        // not if the frame is skipped without running destructors.
        const std::shared_ptr<void> leaving(nullptr, [](void*) { ++unwound; });
        body();
    }

    static inline int made = 0, unwound = 0;
    Mood mood = Mood::Calm;
    std::vector<Vec2> steps;
    Signal<int> onPull;
    std::shared_ptr<Prize> prize = std::make_shared<Prize>();
    Json message;
    Value luggage;
    LuaTable script;
    Callback<int> done;
};

class Lua : public testing::Test {
protected:
    // Runs anew for each test, so the registrations must bear repetition within one process.
    // Classes and enum are described before `BindClasses` hands them to the state.
    Lua() {
        RegisterSceneClasses();
        Register<Prize, Puppet>();
        RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        lua->BindClasses();
        // The loader looks into `files` at the time of the call, so a test may fill the map after
        // the fixture is built. An unknown name gives no value, which is different from an empty
        // script.
        lua->SetLoader([this](const std::string& name) -> std::optional<std::string> {
            if (!files.contains(name)) return std::nullopt;
            return files[name];
        });
        puppet = Node::Create("puppet")->Add<Puppet>();
        lua->Globals().Set("puppet", puppet);
    }
    // The scene goes while the state still exists, since the puppet's fields can hold tables and
    // functions that belong to it. The members follow in reverse order, with the counters restored
    // last.
    ~Lua() override { Scene::Shutdown(); }

    // Keeps only the first result. Many scripts here return nothing, and that has to be accepted
    // too.
    Value Do(std::string_view source) { return ArgumentAt(lua->DoString(source, "test"), 0); }
    // A script that succeeds yields a text of its own, so a matcher looking for a reason fails and
    // shows "no error".
    std::string ErrorOf(std::string_view source) {
        try {
            Do(source);
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }

    /// What the scripts count through the puppet's class.
    const Restoring<int, int> counters{Puppet::made, Puppet::unwound};
    std::optional<LuaState> lua{std::in_place};
    std::map<std::string, std::string> files;
    Ref<Puppet> puppet;
};

TEST_F(Lua, ReachesWhatClassesDescribe) {
    // The id is 2^53 + 1, the first whole number a double can't hold; passing through one would
    // turn it into 9007199254740992.
    puppet->message = Json::Parse(R"({"id": 9007199254740993, "tags": ["a", null]})");
    // Points and list items may be given by position or by name, and a coordinate left out becomes
    // 0. A component has to give the same Lua object each time, or it couldn't serve as a table
    // key. `Count` takes its list as a table or as loose arguments, so `made` is 2 + 3 = 5. A JSON
    // null stays visible as cjson's null, as a nil would leave a hole in the list, and the empty
    // table comes back as an object.
    Do(R"(
        local lamp = engine.Node.Create("lamp")
        lamp.localPosition = {x = 1, y = 2}
        assert(lamp.localPosition.y == 2 and lamp:Add("Puppet") == lamp:Get("Puppet"))
        assert(({[lamp:Get("Puppet")] = true})[lamp:Get("Puppet")])

        puppet.mood = Mood.Angry
        puppet.steps = {{1, 2}, {x = 3, y = 4}}
        assert(#puppet.steps == 2 and puppet.steps[2].x == 3)
        puppet.prize.count = 1 << 60
        assert(puppet.prize == puppet.prize)
        Puppet.made = Puppet.Count({7, 8}) + Puppet.Count(1, 2, 3)

        local message = puppet.message
        assert(message.id == 9007199254740993 and message.tags[2] == require("cjson").null)
        message.more = {}
        puppet.message = message)");
    EXPECT_EQ(Scene::Find("lamp")->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(puppet->mood, Mood::Angry);
    EXPECT_EQ(puppet->steps.at(0), (Vec2{1, 2}));
    EXPECT_EQ(puppet->prize->count, int64_t{1} << 60);
    EXPECT_EQ(Puppet::made, 5);
    EXPECT_EQ(puppet->message, Json::Parse(R"({"id": 9007199254740993, "tags": ["a", null], "more": {}})"));
}

TEST_F(Lua, FunctionsAreCallbacks) {
    // Adding the function twice registers it once, so the running total goes 10, then 11 from the
    // pull inside a coroutine. The pull of 100 comes after the removal and adds nothing, `done`
    // adds 1000, and the call from C++ below adds 20, which makes 1031.
    Do(R"(
        pulled = 0
        function OnPull(force) pulled = pulled + force end
        puppet.onPull:Add(OnPull)
        puppet.onPull:Add(OnPull)
        puppet:Pull(10)
        coroutine.wrap(function() puppet:Pull() end)()
        puppet.onPull:Remove(OnPull)
        puppet:Pull(100)
        puppet.done = OnPull
        puppet.done(1000))");
    lua->CollectGarbage();
    puppet->done(20);
    EXPECT_EQ(lua->Globals().Get("pulled").As<int>(), 1031);
    // Equality goes by the Lua function behind the callback, so separate conversions of the same
    // function compare equal.
    EXPECT_EQ(puppet->done, Do("return OnPull").As<Callback<int>>());
    EXPECT_EQ(puppet->done, Do("return puppet.done").As<Callback<int>>());
    EXPECT_NE(puppet->done, Do("return print").As<Callback<int>>());
}

TEST_F(Lua, TablesKeepTheirIdentity) {
    // The table contains itself, and its function is reachable only through the metatable. `ring`
    // is local to the chunk, so after the collection below only the puppet's fields keep it alive.
    Do(R"(
        local ring = setmetatable({inner = {n = 1}}, {__index = {Twice = function(n) return n, n * 2 end}})
        ring.self = ring
        puppet.script = ring
        puppet.luggage = {_G, ring}
        assert(puppet.script == ring and puppet.luggage[2] == ring))");
    lua->CollectGarbage();
    const LuaTable script = puppet->script;
    // A dotted path is followed table by table. Going through `self` ends in the original table,
    // so the script sees the change under `inner.n`.
    script.Set("self.inner.n", 5);
    EXPECT_EQ(Do("return puppet.script.inner.n").As<int>(), 5);
    // Results count from zero here, unlike in Lua: 4 gives 4 and 8, and `at(1)` is the 8.
    EXPECT_EQ(script.GetFunction("Twice").Call({4}).at(1).As<int>(), 8);
    EXPECT_EQ(script.GetTable("self"), script);
    EXPECT_EQ(script.GetTable("inner").Contents().Member("n").As<int>(), 5);
    // Looking up a missing path gives an empty function, while writing through a missing table
    // throws, as no tables are created on the way.
    EXPECT_FALSE(script.GetFunction("no.such.function"));
    EXPECT_THROW(script.Set("no.table", 1), Error);
}

TEST_F(Lua, LoadsOnlyTextAndOnlyThroughItsLoader) {
    // `require` turns the dots of a module's name into slashes for the loader, yet passes the
    // dotted name to the module, hence "app.util!" below. The main file starts with a byte order
    // mark, which has to be skipped before Lua parses it.
    files = {{"app/util", "runs = (runs or 0) + 1 return {name = ...}"},
             {"main.lua", "\xEF\xBB\xBF mine = require('app.util').name .. this return require('app.util')"},
             {"compiled", Do("return string.dump(function() end)").AsText()}};
    const LuaTable environment = lua->NewEnvironment();
    // The second argument is source that runs ahead of the file, in the same scope, so its local
    // `this` is visible there. Assignments land in the environment and not in the globals. The
    // required module runs in the globals instead, and once only although it is asked for twice.
    EXPECT_TRUE(lua->DoFile("main.lua", "local this = '!'", environment).at(0).As<LuaTable>());
    EXPECT_EQ(environment.Get("mine").AsText(), "app.util!");
    EXPECT_TRUE(Do("return mine").IsNil());
    EXPECT_EQ(Do("return runs").As<int>(), 1);

    EXPECT_THROW(lua->DoFile("compiled"), Error);
    EXPECT_THROW(lua->DoFile("absent"), Error);
    for (const char* source : {"require 'compiled'", "dofile 'compiled'", "assert(load(string.dump(dofile), '', 'b'))"})
        EXPECT_THAT(ErrorOf(source), HasSubstr("binary chunk")) << source;
    EXPECT_THAT(ErrorOf("require 'ltn12'"), HasSubstr("cannot open ltn12"));
}

// The library's `load` takes compiled chunks. No script gets hold of it, not from the stack of a reader function
// that it calls, and no compiled chunk runs, however it is handed over.
TEST_F(Lua, NoScriptReachesTheLibrarysLoad) {
    // `Once` makes a reader that gives its piece on the first call and nil on the second, which is
    // how `load` learns that the source has ended. Text is accepted even with mode "b", so the
    // mode never opens the way for compiled chunks. The reader that asks for `debug.getinfo` fails
    // because the table holds `traceback` alone, and `load` reports this as its second result. The
    // sweep over the libraries leaves out `print` and `write`, which would put the raw bytes into
    // the output.
    Do(R"(
        local function Once(piece) return function() local given = piece; piece = nil; return given end end
        assert(load(Once("return ...")) (4) == 4 and load("return x", "n", "b", {x = 3})() == 3)
        local raw
        local chunk, why = load(function() raw = debug.getinfo(2, "f").func end)
        assert(raw == nil and not chunk and why:find("getinfo"), why)
        for name in pairs(debug) do assert(name == "traceback", name) end

        local compiled = string.dump(function() ran = true end)
        for _, mode in ipairs {"b", "bt"} do
            for _, given in ipairs {compiled, Once(compiled), Once("\27Lua")} do
                chunk, why = load(given, "compiled", mode)
                assert(not chunk and why:find("binary chunk"), why)
            end
        end
        assert(not load(function() return {} end))
        -- Nor does a function of any library, handed a compiled chunk, make of it something that runs.
        for _, library in pairs(package.loaded) do
            for name, call in pairs(type(library) == "table" and library or {}) do
                if type(call) == "function" and call ~= print and name ~= "write" then
                    local _, made = pcall(call, compiled, "compiled", "b")
                    if type(made) == "function" then pcall(made) end
                end
            end
        end
        assert(not ran))");
}

TEST_F(Lua, HasItsLibraries) {
    lua->Globals().Set("Swap", lua->NewFunction([](const ValueList& two) { return ValueList{two.at(1), two.at(0)}; }));
    // JSON has no infinity, NaN or hexadecimal numbers, and 1e999 is too large for a double, so
    // each of these must be refused. Instances made by `new` are checked as well, since they carry
    // their own configuration. The plain module raises an error, and the variant `cjson.safe`
    // returns nil.
    Do(R"(
        assert(require("cjson").decode('{"a": [1]}').a[1] == 1)
        assert(not pcall(require("cjson").decode, "{") and require("cjson.safe").decode("{") == nil)
        for _, text in ipairs {'{"chip": 1e999}', '[-1e400]', '{"a": {"b": NaN}}', '[Infinity]', '[0x10]'} do
            for _, cjson in ipairs {require "cjson", require "cjson".new()} do
                assert(not pcall(cjson.decode, text), text)
            end
            assert(require("cjson.safe").decode(text) == nil and require("cjson.safe").new().decode(text) == nil, text)
        end
        assert(require("cjson").decode('{"chip": -1.5e3}').chip == -1500)
        assert(require("socket.core").gettime() > 0 and require("mime.core").b64("abc") == "YWJj")
        print(Swap("left", 2)))");
    // Both results of the native function reach `print` in swapped order, joined by a tab, and
    // `print` ends up in the engine's log.
    EXPECT_TRUE(WasLogged("2\tleft"));
}

// What a downloaded script may do: no program started, no library loaded, no connection opened, no environment read,
// and files in the game's own folders only, the program's own for reading, and only content for writing: the player's
// own files, directly in the data folder, are neither read nor written.
TEST_F(Lua, ScriptsKeepToTheGamesFolders) {
    // One file lies beside the data folder and the other directly in it. Both exist with known
    // contents, so a refusal can't be mistaken for a file that is merely absent.
    const Files::Path outside = Files::DataDir().parent_path() / "outside.txt", player = Files::DataDir() / "url.json";
    Files::Write(outside, "secret");
    Files::Write(player, R"({"isdebug": "0"})");
    std::filesystem::create_directories(Files::DataDir() / "notes");
    lua->Globals().Set("outside", outside.string());
    lua->Globals().Set("player", player.string());
    lua->Globals().Set("settings", (Files::ProjectDir() / "settings.yaml").string());
    lua->Globals().Set("mine", (Files::DataDir() / "notes/notes.txt").string());
    // Relative names count from the data folder, so "notes/notes.txt" and the absolute `mine` are
    // one file. "notes/../url.json" leads back to the player's file and must be refused like its
    // plain name. Renaming is tried in both directions, because either end could lie where writing
    // is not allowed.
    Do(R"(
        assert(io.open("notes/notes.txt", "w")):write("kept"):close()
        assert(io.open(mine):read("a") == "kept" and io.lines("notes/notes.txt")() == "kept")
        assert(io.open(settings):read("l") and not io.open(settings, "a"))
        assert(not io.open(player) and not io.open("url.json") and not pcall(io.lines, "notes/../url.json"))
        for _, name in ipairs {player, "url.json", "notes/../url.json", "stored_settings.json"} do
            local file, why = io.open(name, "w")
            assert(not file and why:find("not in the game's folders"), name)
            assert(not io.open(name, "a") and not os.remove(name) and not os.rename(mine, name), name)
        end
        assert(os.rename("notes/notes.txt", "notes/moved.txt") and os.remove("notes/moved.txt"))
        for _, name in ipairs {outside, "../outside.txt", "/etc/passwd"} do
            local file, why = io.open(name)
            assert(not file and why:find("not in the game's folders"), name)
            assert(not io.open(name, "w") and not os.remove(name) and not pcall(io.lines, name), name)
            assert(not pcall(io.input, name) and not pcall(io.output, name), name)
        end
        assert(not os.rename(mine, outside))
        assert(not (io.popen or os.execute or os.exit or package.loadlib or package.searchpath or io.tmpfile))
        assert(not os.getenv)
        local socket = require "socket.core"
        assert(socket.gettime() > 0 and socket.newtry and socket.protect)
        assert(not (socket.tcp or socket.tcp6 or socket.udp or socket.udp6 or socket.connect or socket.dns))
        assert(not (debug.getupvalue or debug.setupvalue or debug.getregistry or debug.getlocal or debug.sethook))
        assert(debug.traceback and os.time))");
    // Opening a file with "w" empties it even if nothing is written, so unchanged contents show
    // that the refusal came before the file was opened.
    EXPECT_EQ(Files::Read(outside), "secret");
    EXPECT_EQ(Files::Read(player), R"({"isdebug": "0"})");
}

TEST_F(Lua, MisuseIsAnErrorWithTheScriptsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"return puppet.colour", "Puppet has no member 'colour'"},
        {"puppet.Pull(3)", "call it with a colon"},
        {"puppet:Pull('hard')", "Puppet.Pull: expected a whole number"},
        {"puppet:Pull(1 << 40)", "expected a number from"},
        {"puppet.Pull(puppet.prize)", "needs a living Puppet"},
        {"puppet.Pull = 1", "is no field"},
        {"return Puppet.mood", "needs a living Puppet"},
        {"puppet.onPull:Add(nil)", "function expected"},
        {"local ring = {} ring.ring = ring puppet.message = ring", "expected JSON"},
    };
    for (const auto& [source, reason] : cases)
        EXPECT_THAT(ErrorOf(std::string("\n") + source), AllOf(HasSubstr("test:2:"), HasSubstr(reason)));
}

TEST_F(Lua, SurvivesADestroyedNode) {
    const Ref<Node> node = puppet->GetNode();
    lua->Globals().Set("node", node);
    // Fetches the method and the signal while the puppet lives. Later they are used without going
    // through it, so each has to check for itself that its object still exists.
    Do("pull, signal = puppet.Pull, puppet.onPull");
    Destroy(node);
    // The destruction is deferred, so it takes a frame before the node is gone.
    Frame::Step(0.1f);
    for (const char* source : {"return node.name", "node.name = 'x'", "pull(puppet)", "signal:Add(print)"})
        EXPECT_THAT(ErrorOf(source), HasSubstr("has been destroyed")) << source;
    EXPECT_FALSE(Do("return IsAlive(node) or IsAlive(nil)").AsBool());
}

TEST_F(Lua, ErrorsUnwindTheFramesBetween) {
    const std::string error = ErrorOf(R"(local function Deep() error("deep trouble") end
        Puppet.Guard(function() Puppet.Guard(Deep) end))");
    EXPECT_THAT(error, AllOf(HasSubstr("test:1: deep trouble"), HasSubstr("stack traceback")));
    EXPECT_EQ(Puppet::unwound, 2);

    // An error value needn't be text: the table passes through the guard and `pcall` reports
    // false. Yielding across a C++ frame and recursing through one without end must both come back
    // as ordinary errors.
    EXPECT_FALSE(Do("return pcall(Puppet.Guard, function() error({}) end)").AsBool());
    EXPECT_THAT(ErrorOf("coroutine.wrap(function() Puppet.Guard(coroutine.yield) end)()"), HasSubstr("yield"));
    EXPECT_THAT(ErrorOf("local function Again() Puppet.Guard(Again) end Again()"), HasSubstr("overflow"));
}

TEST_F(Lua, HandlesOutliveTheirState) {
    // Drops the state while one of its own functions is still running. The function has to finish
    // all the same, and the mood it sets after `Close` shows that it does.
    lua->Globals().Set("Close", lua->NewFunction([this](const ValueList&) {
        lua.reset();
        return ValueList();
    }));
    Do("puppet.script = {} puppet.done = function() Close() puppet.mood = 'Angry' end");
    puppet->done(1);
    EXPECT_EQ(puppet->mood, Mood::Angry);
    // With the state gone, calling the callback does nothing, and the table handle tests false and
    // throws when read.
    puppet->done(2);
    EXPECT_FALSE(puppet->script);
    EXPECT_THROW(puppet->script.Get("x"), Error);
}

}  // namespace
}  // namespace engine
