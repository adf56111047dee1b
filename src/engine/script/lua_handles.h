#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/value.h"

// Script values that C++ holds. A handle keeps its value from the collector, and tests false when it is empty or its
// state has been closed; using it then throws.
namespace engine {

class LuaRef;

/// What the handles share. Two are equal when they hold the same script value.
class LuaHandle {
public:
    LuaHandle() = default;
    explicit LuaHandle(std::shared_ptr<LuaRef> ref) : ref_(std::move(ref)) {}

    explicit operator bool() const;
    bool operator==(const LuaHandle& other) const;
    const std::shared_ptr<LuaRef>& Held() const { return ref_; }

private:
    std::shared_ptr<LuaRef> ref_;
};

/// A script function.
class LuaFunction : public LuaHandle {
public:
    using LuaHandle::LuaHandle;

    /// All of its results. A script error is thrown as an `Error` with the script's line and a traceback.
    ValueList Call(const ValueList& arguments = {}) const;
};

/// A script table. A path is a key, or several joined by dots: "FishLua.insts.table1".
class LuaTable : public LuaHandle {
public:
    using LuaHandle::LuaHandle;

    /// Nil when the path leads nowhere. A table comes as a list or a map.
    Value Get(std::string_view path) const;
    // Empty when there is nothing of that kind.
    LuaTable GetTable(std::string_view path) const;
    LuaFunction GetFunction(std::string_view path) const;
    /// Throws when a table on the way is missing.
    void Set(std::string_view path, const Value& value) const;
    /// Its present contents as a list or a map.
    Value Contents() const;
};

template <>
struct Convert<LuaFunction> : ConvertsAs<LuaFunction> {
    static Value To(const LuaFunction& function);
    static LuaFunction From(const Value& value);
};

template <>
struct Convert<LuaTable> : ConvertsAs<LuaTable> {
    static Value To(const LuaTable& table);
    static LuaTable From(const Value& value);
};

}  // namespace engine
