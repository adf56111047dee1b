/*
 * Throws for a record of the wrong class or none; kept out of RecordAs, so no template repeats it.
 */
#include "plugin/net/message_listener.h"

#include "engine/base/error.h"
#include "engine/scene/value.h"

namespace Fish {

void ReceivedMessage::ThrowNot(const std::type_info& wanted) const {
    const MsgBase* actual = record.get();
    throw Error("A listener takes {0}, but the message has {1}", TypeName(wanted),
                actual ? TypeName(typeid(*actual)) : "no record");
}

}  // namespace Fish
