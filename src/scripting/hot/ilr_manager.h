#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/patch/modules.h"
#include "engine/script/lua_state.h"
#include "plugin/core/prelude.h"

namespace Fish {

/// Where the hot-update module comes from.
struct ILRDefine {
    static constexpr const char* StrAssemblyTemperDir = "Temp/Assembly";
    static constexpr const char* StrScriptAssembliesDir = "Library/ScriptAssemblies";
    static constexpr const char* StrMyAssemblyDir = "Assets/ILR/GameData";
    static constexpr const char* StrGameAssemblyName = "Game";
    static constexpr const char* StrMyGameDataFileName = "GameData";
    static constexpr const char* StrMyGameDataDebugFileName = "GameDataDebug";
    static constexpr const char* StrMyBindingFolderPath = "Assets/ILR/Scripts/ILRBinding";
    static constexpr const char* StrMyAdapterFolderPath = "Assets/ILR/Scripts/Temper";
};

/// The domain that runs the hot-update module: a script chunk whose globals are a table of its own, over the shared
/// state's. Its "types" are the tables it defines, found by dotted name.
class ILRDomain : public Object {
public:
    ILRDomain(LuaState& lua, const std::string& source, const std::string& chunkName);

    /// Empty when there is no such table.
    LuaTable GetType(const std::string& fullName) const { return environment_.GetTable(fullName); }
    std::vector<std::string> TypeNames() const;
    /// A new instance of a module class: its `new` when it has one, otherwise a table that inherits from it.
    Value Instantiate(const std::string& fullName) const;

    LuaState& lua;

private:
    LuaTable environment_;
};

/// A static entry method of the module, bound once.
class IStaticMethod {
public:
    virtual ~IStaticMethod() = default;
    virtual Value Invoke() = 0;
    virtual Value Invoke(const Value& a) = 0;
    virtual Value Invoke(const Value& a, const Value& b) = 0;
    virtual Value Invoke(const Value& a, const Value& b, const Value& c) = 0;
    virtual Value Invoke(const ValueList& arguments) = 0;
};

/// Calls a function of a module table. The argument count is checked against the one it was bound with.
class ILRStaticMethod final : public IStaticMethod {
public:
    ILRStaticMethod(const ILRDomain& appDomain, const std::string& typeName, const std::string& methodName,
                    int paramsCount);

    Value Invoke() override { return Call(0, {}); }
    Value Invoke(const Value& a) override { return Call(1, {a}); }
    Value Invoke(const Value& a, const Value& b) override { return Call(2, {a, b}); }
    Value Invoke(const Value& a, const Value& b, const Value& c) override { return Call(3, {a, b, c}); }
    Value Invoke(const ValueList& arguments) override { return Call(static_cast<int>(arguments.size()), arguments); }

private:
    Value Call(int count, const ValueList& arguments);

    LuaFunction _method;
    ValueList _params;
};

/// Hosts the hot-update module: loads it when the game starts, calls "HotGame.Main.Start" once and "Update" every
/// frame, and lets scene objects be driven by the module's classes.
class ILRManager final : public Module {
public:
    struct CreateParameters {
        bool IsEnableInterpreter = true;
    };

    static void Describe(Class<ILRManager>& c);
    /// Anything but CreateParameters is refused.
    explicit ILRManager(const std::any& param);
    static Ref<ILRManager> Instance() { return Modules::Find<ILRManager>(); }

    void StartGame();
    void Update() override;
    std::string Status() const override;

    void CreateHotBehaviour(const Ref<Component>& behaviour, const std::string& className);
    void DestroyHotBehaviour(const Ref<Component>& behaviour);

    /// A module class's instance, for the framework's managers.
    Value CreateInstance(const std::string& typeName) const;
    /// None when nothing was recorded for the type.
    std::optional<std::string> GetAttribute(const std::string& typeName) const;
    /// Throws for a type that has one already.
    void CacheGameAttribute(const std::string& typeName, const std::string& attribute);
    void Release();

    std::optional<std::string> _dllStream, _pdbStream;
    bool _isEnableInterpreter = true;
    std::unique_ptr<IStaticMethod> _startFun, _updateFun, _lateUpdateFun, _createBehaviour, _destroyBehaviour;
    std::unique_ptr<ILRDomain> ILRDomain_;
    std::vector<std::string> GameAssemblyTypes;

    /// Builds that are not optimised load the module with its symbols.
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif

private:
    std::optional<std::string> ReadModule(const char* location) const;
    void LoadGameData();
    /// With the symbols: the name of the module's source, so that its errors and tracebacks name that file.
    void LoadGameDataWithDebug();
    void InitGameProgram();

    std::map<std::string, std::string> _cacheAttributes;
};

/// What the module uses to hear the game: events by name and server messages by dispatch key.
class ILRBindings {
public:
    static void Describe(Class<ILRBindings>& c);

    static void ListenEvent(const std::string& name, const LuaFunction& func);
    static void IgnoreEvent(const std::string& name, const LuaFunction& func);
    /// The function gets the key's record, or the received message when the key has none.
    static void ListenMessage(const std::string& cmdAction, const LuaFunction& func);
    static void IgnoreMessage(const std::string& cmdAction, const LuaFunction& func);
};

}  // namespace Fish
