#include "plugin/messages/fields.h"

#include "plugin/config/config.h"

namespace Fish {

std::string Wire::DisplayText(const Json& object, std::string_view key) {
    return Config::Str(MsgBase::String(object, key));
}

}  // namespace Fish
