/*
 * Turns a `Json` into a `Value` by boxing a copy, and builds one back from any plain value, list
 * or map by recursion.
 */
#include "engine/base/json.h"
#include "engine/scene/value.h"

namespace engine {

Value Convert<Json>::To(const Json& json) { return std::make_shared<Json>(json); }

Json Convert<Json>::From(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil: return {};
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInteger();
        case Value::Kind::Number: return value.AsNumber();
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::List: return Json::Array(value.As<std::vector<Json>>());
        case Value::Kind::Map: {
            Json object = Json::Object();
            // Keys are read as text, so a numeric key 1 becomes the name "1".
            for (const auto& [name, member] : value.AsMap()) object.Set(name.AsText(), From(member));
            return object;
        }
        default:
            // A boxed `Json` is copied out; another boxed type, an object or a function throws.
            if (const std::shared_ptr<void> boxed = value.Unbox(typeid(Json))) return *static_cast<Json*>(boxed.get());
            value.ThrowMismatch("JSON");
    }
}

}  // namespace engine
