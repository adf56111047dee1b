#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace Fish {

template <class T>
class Fields;

/// Base of the typed records that received messages are turned into. fields.h says how a record is written.
struct MsgBase {
    virtual ~MsgBase() = default;

    /// Builds the record that belongs to a dispatch key; null when the key has none. Throws on a malformed message.
    static std::shared_ptr<MsgBase> Convert(std::string_view cmdAction, const engine::Json& jobj);

    // The field readers give the default for a missing key, and throw when `object` is no object or the value doesn't
    // convert. A JSON null is the default to Int, the empty text to String, and an error to the others.
    static int Int(const engine::Json& object, std::string_view key, int fallback = 0);
    static int64_t Long(const engine::Json& object, std::string_view key, int64_t fallback = 0);
    static float Float(const engine::Json& object, std::string_view key, float fallback = 0);
    static double Double(const engine::Json& object, std::string_view key, float fallback = 0);
    static bool Bool(const engine::Json& object, std::string_view key, bool fallback = false);
    /// An object or an array gives its indented JSON text.
    static std::string String(const engine::Json& object, std::string_view key, std::string_view fallback = {});
};

/// Opens every record class to the scripts.
void RegisterMessages();

}  // namespace Fish
