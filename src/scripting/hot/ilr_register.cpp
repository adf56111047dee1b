/*
 * Forwards host calls to named functions of one module object: AdaptMethod resolves its function
 * on the first Invoke and keeps the outcome, found or missing, for later calls and for
 * ShouldInvokeBase.
 */
#include "scripting/hot/ilr_register.h"

#include "engine/base/error.h"
#include "scripting/hot/ilr_manager.h"

namespace Fish {

// Callbacks, converters and values cross by the script binding itself; the generated bindings are the registry's.
void ILRRegister::Register(ILRDomain& domain) { domain.lua.BindClasses(); }

AdaptMethod::AdaptMethod(const ILRDomain& /*appDomain*/, LuaTable instance, std::string name, int paramCount,
                         bool checkInvokeBase)
    : _instance(std::move(instance)),
      _name(std::move(name)),
      _paramCount(paramCount),
      _checkInvokeBase(checkInvokeBase) {}

Value AdaptMethod::Invoke(const ValueList& paramList) {
    if (!_isFind) {
        // Set before the lookup, so a missing required method throws on the first call and later
        // calls just return an empty value.
        _isFind = true;
        _method = _instance.GetFunction(_name);
        if (!_method && !_checkInvokeBase) {
            const Value type = _instance.Get("__typename"), base = _instance.Get("__base");
            throw Error("Can't find the hotfix method: {0}.{1}:{2}, paramCount={3}",
                        type.GetKind() == Value::Kind::Text ? type.AsText() : "", _name,
                        base.GetKind() == Value::Kind::Text ? base.AsText() : "", _paramCount);
        }
    }
    if (!_method) return {};
    // The object goes first, as Lua's colon call passes self: Invoke({5}) calls the function with
    // (object, 5).
    ValueList arguments{Convert<LuaTable>::To(_instance)};
    arguments.insert(arguments.end(), paramList.begin(), paramList.end());
    ValueList results = _method.Call(arguments);
    return results.empty() ? Value() : results.front();
}

}  // namespace Fish
