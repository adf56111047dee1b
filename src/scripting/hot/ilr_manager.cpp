/*
 * Loads the hot-update module's script into a domain with globals of its own and connects the game
 * to the functions of its entry table. StartGame reads the module, builds the domain over the
 * host's running script state, binds the entry functions and then invokes Start. From then on
 * frame updates and the requests of scene objects go through those bound functions, and do nothing
 * while they are unbound. In the other direction, ILRBindings wraps the module's functions as
 * listeners for events and server messages, owned by the current domain.
 */
#include "scripting/hot/ilr_manager.h"

#include "engine/assets/resource_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "plugin/core/events/event_center.h"
#include "plugin/net/net_center.h"
#include "scripting/hot/ilr_register.h"
#include "scripting/lua_manager.h"

namespace Fish {
namespace {

constexpr const char* kEntryType = "HotGame.Main";
constexpr const char* kModuleAsset = "Assets/ILR/GameData/GameData";
constexpr const char* kSymbolsAsset = "Assets/ILR/GameData/GameDataDebug";

}  // namespace

ILRDomain::ILRDomain(LuaState& state, const std::string& source, const std::string& chunkName)
    : lua(state), environment_(state.NewEnvironment()) {
    // Running the chunk is what defines the module's types, so GetType and TypeNames have
    // something to find once the constructor is done.
    lua.DoString(source, chunkName, environment_);
}

std::vector<std::string> ILRDomain::TypeNames() const {
    // A type is a table inside a table of the module's own globals, as its namespaces are: "HotGame.Main".
    static constexpr const char* kListTypes = R"(
        local names = {}
        for space, members in pairs(...) do
            if type(space) == "string" and type(members) == "table" then
                for name, member in pairs(members) do
                    if type(name) == "string" and type(member) == "table" then table.insert(names, space .. "." .. name) end
                end
            end
        end
        table.sort(names)
        return names)";
    std::vector<std::string> names;
    // The script text is wrapped in a function so that the environment can be handed in as "...".
    // With HotGame = {Main = {}, Version = 3} it lists "HotGame.Main" alone: a number is no type,
    // and HotGame itself is only the space. Tables nested deeper are not reached.
    const LuaFunction list =
        lua.DoString(Format("return function(...) {0} end", kListTypes), "types").at(0).As<LuaFunction>();
    const ValueList results = list.Call({Convert<LuaTable>::To(environment_)});
    for (const Value& name : results.at(0).AsList()) names.push_back(name.AsText());
    return names;
}

Value ILRDomain::Instantiate(const std::string& fullName) const {
    const LuaTable type = GetType(fullName);
    if (!type) throw Error("The hot-update module has no type {0}", fullName);
    // The type is passed as the first argument, as the script call Type:new() would do.
    if (const LuaFunction create = type.GetFunction("new")) return create.Call({Convert<LuaTable>::To(type)}).at(0);
    const LuaTable instance = lua.NewTable();
    const LuaFunction inherit =
        lua.DoString("return function(instance, type) return setmetatable(instance, {__index = type}) end", "inherit")
            .at(0)
            .As<LuaFunction>();
    // Fields missing from the instance are looked up in the type, while assignments stay on the
    // instance. No constructor code runs on this path.
    return inherit.Call({Convert<LuaTable>::To(instance), Convert<LuaTable>::To(type)}).at(0);
}

ILRStaticMethod::ILRStaticMethod(const ILRDomain& appDomain, const std::string& typeName, const std::string& methodName,
                                 int paramsCount)
    : _params(paramsCount) {
    // The lookup happens here once, so a missing type or function fails at binding and not at the
    // first call. A later reassignment of that function in the module's table is not picked up.
    const LuaTable type = appDomain.GetType(typeName);
    if (!type) throw Error("The hot-update module has no type {0}", typeName);
    _method = type.GetFunction(methodName);
    if (!_method) throw Error("The hot-update type {0} has no method {1}", typeName, methodName);
}

Value ILRStaticMethod::Call(int count, const ValueList& arguments) {
    // Must come before the copy, which would otherwise write past the end of _params when there
    // are too many arguments. Bound with 2, a call with 1 is refused as well, so no argument of an
    // earlier call slips in.
    if (count != static_cast<int>(_params.size()))
        throw std::out_of_range(Format("The method takes {0} arguments, not {1}", _params.size(), count));
    std::ranges::copy(arguments, _params.begin());
    ValueList results = _method.Call(_params);
    // A script function that returns nothing yields an empty value; of several results only the
    // first is kept.
    return results.empty() ? Value() : results.front();
}

void ILRManager::Describe(Class<ILRManager>& c) {
    c.StaticProperty("Instance", &Instance)
        .Method("CreateHotBehaviour", &ILRManager::CreateHotBehaviour)
        .Method("DestroyHotBehaviour", &ILRManager::DestroyHotBehaviour);
}

ILRManager::ILRManager(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so both cases meet the error below.
    const auto* parameters = std::any_cast<CreateParameters>(&param);
    if (!parameters) throw Error("ILRManager create param is invalid.");
    _isEnableInterpreter = parameters->IsEnableInterpreter;
}

// No build opens a port for a script debugger: the symbols serve the log alone.
void ILRManager::StartGame() {
    if (kDebugBuild) {
        LoadGameDataWithDebug();
    } else {
        LoadGameData();
    }
    // Needs the domain that either branch above has just made, and must precede Start, which is
    // bound in it.
    InitGameProgram();
    if (_startFun) _startFun->Invoke();
}

std::optional<std::string> ILRManager::ReadModule(const char* location) const {
    std::optional<std::string> bytes = ResourceManager::Read(location);
    // Both failures throw, so a caller that gets a result may dereference it unchecked.
    if (!bytes) throw Error("The hot-update module {0} is missing", location);
    if (!_isEnableInterpreter) throw Error("A natively compiled build must run the hot-update module interpreted");
    return bytes;
}

namespace {

LuaState& ScriptState() {
    Host::LuaManager& manager = *Host::LuaManager::Instance();
    // The host's script state has to be up before StartGame, because the domain shares it and does
    // not create one.
    if (!manager.lua) throw Error("The script state is not running");
    return *manager.lua;
}

}  // namespace

void ILRManager::LoadGameData() {
    _dllStream = ReadModule(kModuleAsset);
    ILRDomain_ = std::make_unique<ILRDomain>(ScriptState(), *_dllStream, ILRDefine::StrMyGameDataFileName);
}

void ILRManager::LoadGameDataWithDebug() {
    _dllStream = ReadModule(kModuleAsset);
    _pdbStream = ReadModule(kSymbolsAsset);
    // The symbols name the module's source file, on their first line.
    const std::string source = Trim(_pdbStream->substr(0, _pdbStream->find('\n')));
    // A symbols text without a line break is taken whole, since find then gives npos; only a blank
    // first line ends here.
    if (source.empty()) throw Error("The hot-update module's symbols {0} name no source", kSymbolsAsset);
    ILRDomain_ = std::make_unique<ILRDomain>(ScriptState(), *_dllStream, source);
}

void ILRManager::InitGameProgram() {
    ILRRegister::Register(*ILRDomain_);
    // All five functions must exist in the module, even if empty, because binding throws for a
    // missing one. The numbers are their argument counts: CreateBehaviour takes the object and its
    // class name, DestroyBehaviour the object alone.
    _startFun = std::make_unique<ILRStaticMethod>(*ILRDomain_, kEntryType, "Start", 0);
    _updateFun = std::make_unique<ILRStaticMethod>(*ILRDomain_, kEntryType, "Update", 0);
    _lateUpdateFun = std::make_unique<ILRStaticMethod>(*ILRDomain_, kEntryType, "LateUpdate", 0);
    _createBehaviour = std::make_unique<ILRStaticMethod>(*ILRDomain_, kEntryType, "CreateBehaviour", 2);
    _destroyBehaviour = std::make_unique<ILRStaticMethod>(*ILRDomain_, kEntryType, "DestroyBehaviour", 1);
    // A snapshot taken before Start runs, so types that Start defines are not in it.
    GameAssemblyTypes = ILRDomain_->TypeNames();
}

void ILRManager::Update() {
    if (_updateFun) _updateFun->Invoke();
}

std::string ILRManager::Status() const {
    return Format("ILRManager interpreter {0}", _isEnableInterpreter ? "on" : "off");
}

void ILRManager::CreateHotBehaviour(const Ref<Component>& behaviour, const std::string& className) {
    // Before the module is bound the request is dropped, not queued.
    if (_createBehaviour) _createBehaviour->Invoke(Value::OfObject(behaviour), className);
}

void ILRManager::DestroyHotBehaviour(const Ref<Component>& behaviour) {
    if (_destroyBehaviour) _destroyBehaviour->Invoke(Value::OfObject(behaviour));
}

Value ILRManager::CreateInstance(const std::string& typeName) const {
    // Without a running module this always throws. The registry is consulted only to choose the
    // message: a known component class has to be added to a node, and any other name is unknown.
    if (!_isEnableInterpreter || !ILRDomain_) {
        const ClassInfo* type = Registry::Find(typeName);
        if (!type || !type->createComponent) throw Error("There is no class {0}", typeName);
        throw Error("{0} can only be added to a node", typeName);
    }
    return ILRDomain_->Instantiate(typeName);
}

std::optional<std::string> ILRManager::GetAttribute(const std::string& typeName) const {
    const auto found = _cacheAttributes.find(typeName);
    return found == _cacheAttributes.end() ? std::nullopt : std::optional(found->second);
}

void ILRManager::CacheGameAttribute(const std::string& typeName, const std::string& attribute) {
    // emplace leaves an existing entry untouched, so the first attribute survives the error.
    if (!_cacheAttributes.emplace(typeName, attribute).second)
        throw Error("The type {0} has an attribute already", typeName);
}

void ILRManager::Release() {
    // Frees only the texts that were read. The domain has already run them, so the module and its
    // bound functions go on working.
    _dllStream.reset();
    _pdbStream.reset();
}

void ILRBindings::Describe(Class<ILRBindings>& c) {
    c.Static("ListenEvent", &ListenEvent)
        .Static("IgnoreEvent", &IgnoreEvent)
        .Static("ListenMessage", &ListenMessage)
        .Static("IgnoreMessage", &IgnoreMessage);
}

namespace {

/// The running module's domain, which owns what the module listens to: a module that is loaded again starts deaf.
Ref<Object> RunningDomain() {
    const Ref<ILRManager> manager = ILRManager::Instance();
    return manager && manager->ILRDomain_ ? Ref<Object>(manager->ILRDomain_.get()) : Ref<Object>();
}

// Made from one function, they are equal, so that the module can remove what it added.
DynamicCallback EventListener(const LuaFunction& func) {
    return Convert<LuaFunction>::To(func).AsFunction().OwnedBy(RunningDomain());
}

// The module is handed the key's record, or the message itself when the key has none.
MessageListener HotMessageListener(const LuaFunction& func) {
    const DynamicCallback call = EventListener(func);
    // The plain callback is passed beside the lambda because lambdas cannot be compared, and
    // IgnoreMessage has to recognise a listener made from the same function.
    return MessageListener(Callback<ReceivedMessage>::Adapting(call, [call](const ReceivedMessage& message) {
        call(
            {message.record ? Convert<std::shared_ptr<MsgBase>>::To(message.record) : Convert<Json>::To(message.json)});
    }));
}

}  // namespace

void ILRBindings::ListenEvent(const std::string& name, const LuaFunction& func) {
    EventCenter::Listen(name, EventListener(func));
}

void ILRBindings::IgnoreEvent(const std::string& name, const LuaFunction& func) {
    // Builds a new listener that equals the one added earlier, so the module must pass the same
    // function object; a fresh closure with the same body does not match.
    EventCenter::Ignore(name, EventListener(func));
}

void ILRBindings::ListenMessage(const std::string& cmdAction, const LuaFunction& func) {
    NetCenter::ListenHot(cmdAction, HotMessageListener(func));
}

void ILRBindings::IgnoreMessage(const std::string& cmdAction, const LuaFunction& func) {
    NetCenter::IgnoreHot(cmdAction, HotMessageListener(func));
}

}  // namespace Fish
