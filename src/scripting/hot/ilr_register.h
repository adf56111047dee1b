#pragma once

#include <string>

#include "engine/script/lua_handles.h"
#include "plugin/core/prelude.h"

namespace Fish {

class ILRDomain;

/// Prepares a domain for the module before its entry methods are bound.
class ILRRegister {
public:
    static void Register(ILRDomain& domain);
};

/// A method of one module object that a host type forwards to, looked up on the first call. A module class names
/// itself in "__typename" and the host type it extends in "__base".
class AdaptMethod {
public:
    AdaptMethod(const ILRDomain& appDomain, LuaTable instance, std::string name, int paramCount, bool checkInvokeBase);

    /// None when the method is missing and the host's own behaviour may run instead.
    Value Invoke(const ValueList& paramList);
    /// Ask after Invoke: whether the host's own behaviour should run.
    bool ShouldInvokeBase() const { return _checkInvokeBase && !_method; }

private:
    LuaTable _instance;
    std::string _name;
    int _paramCount;
    bool _checkInvokeBase;
    LuaFunction _method;
    bool _isFind = false;
};

}  // namespace Fish
