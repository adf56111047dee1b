#include "plugin/messages/msg_base.h"

#include "plugin/messages/wire.h"

namespace Fish {
namespace {

template <class T>
T ReadMember(const Json& object, std::string_view key, T fallback) {
    if (!object.IsObject()) throw Error("no object to read \"{0}\" from", key);
    Wire::ReadOrKeep(object[key], fallback);
    return fallback;
}

}  // namespace

int MsgBase::Int(const Json& object, std::string_view key, int fallback) { return ReadMember(object, key, fallback); }

int64_t MsgBase::Long(const Json& object, std::string_view key, int64_t fallback) {
    return ReadMember(object, key, fallback);
}

float MsgBase::Float(const Json& object, std::string_view key, float fallback) {
    return ReadMember(object, key, fallback);
}

double MsgBase::Double(const Json& object, std::string_view key, float fallback) {
    return ReadMember<double>(object, key, fallback);
}

bool MsgBase::Bool(const Json& object, std::string_view key, bool fallback) {
    return ReadMember(object, key, fallback);
}

std::string MsgBase::String(const Json& object, std::string_view key, std::string_view fallback) {
    return ReadMember(object, key, std::string(fallback));
}

}  // namespace Fish
