#pragma once

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "host/foundation/prelude.h"

namespace Host {

/// Typed readers of an object's members. A missing member gives the default; one that cannot be converted throws, and
/// so does null, except as a text (empty) or a 32-bit integer (the default).
class JsonUtility {
public:
    static std::string ToString(const Json& obj, std::string_view key, std::string_view defaultValue) {
        return obj.GetString(key, obj.Has(key) ? "" : defaultValue);
    }
    static int ToInt(const Json& obj, std::string_view key, int defaultValue) { return obj.GetInt(key, defaultValue); }
    static bool ToBool(const Json& obj, std::string_view key, bool defaultValue) {
        return NotNull(obj, key).AsBool(defaultValue);
    }
    static int64_t ToLong(const Json& obj, std::string_view key, int64_t defaultValue) {
        return NotNull(obj, key).AsInt64(defaultValue);
    }
    static float ToFloat(const Json& obj, std::string_view key, float defaultValue) {
        return NotNull(obj, key).AsFloat(defaultValue);
    }
    static double ToDouble(const Json& obj, std::string_view key, double defaultValue) {
        return NotNull(obj, key).AsDouble(defaultValue);
    }

    /// Integers or texts; each item is read from its text.
    template <class T>
    static std::vector<T> ToList(const Json& array) {
        std::vector<T> list;
        for (const Json& item : array.Items()) {
            if constexpr (std::is_integral_v<T>)
                list.push_back(Narrow<T>(ParseInt64(item.AsString())));
            else
                list.push_back(item.AsString());
        }
        return list;
    }

private:
    static const Json& NotNull(const Json& obj, std::string_view key) {
        if (obj[key].IsNull()) throw Error("member '{0}' is null", key);
        return obj[key];
    }
};

}  // namespace Host
